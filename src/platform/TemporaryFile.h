#pragma once
// A file written aside and put in place only once it is whole: the copy of a picture, a saved
// picture, the settings. Its name never grows from the final name (a final name may already
// fill the file system's 255 bytes), and where the file system allows it has no name at all
// until it is put in place, so a writer killed meanwhile leaves nothing behind.
#include <string>
#include <sys/types.h>

namespace lumadesk {

class TemporaryFile {
public:
    // Creates the file in `folder`, open for reading and writing, with `mode` less the umask.
    // Without a name where the file system allows it, else as ".lumadesk-tmp-<pid>.<n>".
    TemporaryFile(const std::string& folder, mode_t mode);
    // Removes the file unless it was put in place.
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Whether the file was made; else Error() says why.
    bool Ok() const { return fd_ >= 0; }
    int Error() const { return error_; }
    int Fd() const { return fd_; }
    // A path that reaches the file while it is written (through /proc for one without a name).
    std::string Path() const;

    // Puts the file in place as `target` unless that name is taken; closes it. Returns 0, or
    // an errno value (EEXIST when the name is taken) and the file stays temporary.
    int PlaceAs(const std::string& target);
    // Puts the file in place of `target` in one step, replacing what is there; closes it.
    // Returns 0, or an errno value and the file stays temporary.
    int Replace(const std::string& target);

private:
    int CloseNamed();

    std::string folder_;
    std::string name_; // "" while the file has no name
    int fd_ = -1;
    int error_ = 0;
    bool placed_ = false;
};

// Gives `from` the name `to` unless `to` exists, also on file systems without a no-replace
// rename. Returns 0 or an errno value.
int RenameWithoutReplacing(const std::string& from, const std::string& to);

// Removes from `folder` the temporary names of writers that no longer run (killed between
// naming their file and putting it in place).
void RemoveTemporariesOfEndedWriters(const std::string& folder);

} // namespace lumadesk
