#pragma once
// Copying, moving, renaming and trashing the user's pictures, and making folders. Nothing here
// replaces an existing file, copies a file onto itself or deletes a file for good unless that
// is asked for by name; every operation tells as a value what happened to its one file.
#include <string>
#include <string_view>

namespace lumadesk {

enum class TFileOpKind {
    Done,
    TargetExists,     // a file of that name is there already; it was not replaced
    SameFile,         // source and target are one file (through a link, a "/" at the end ...)
    SourceMissing,    // the file is not there (any more)
    FolderMissing,    // the folder to work in is not there
    InvalidName,      // a new name that is empty, ".", ".." or holds "/"
    NotWritable,      // no permission, or a read-only file system
    NoSpace,          // the disk or the quota is full, or the file is too large for it
    Changed,          // the file changed while it was being copied; the source was kept
    VerifyFailed,     // the copy read back differs from the source; the source was kept
    TrashUnavailable, // no trash on the file's file system can take it
    LinkUnreachable,  // a link that would not reach its file from the new place; it was kept
    LinkBroken,       // a link to copy reaches no file: there is nothing to copy
    Failed,           // anything else; Reason says what
};

// How a result counts in a report: done, skipped (nothing was tried: the name was taken, the
// file was gone or the same), or failed (something was tried and went wrong).
enum class TFileOutcome { Done, Skipped, Failed };
TFileOutcome OutcomeOf(TFileOpKind kind);

struct TFileOp {
    TFileOpKind Kind = TFileOpKind::Failed;
    std::string Source; // the file or folder the operation was asked for
    std::string Target; // where it went, or would have gone; "" when there is no such place
    std::string Reason; // the system's error text, when there was one
    bool Ok() const { return Kind == TFileOpKind::Done; }
};

// Why an operation did not happen, in a few Japanese words with the system's text where it
// adds something; "" for Done.
std::string FileOpReason(const TFileOp& op);

// Whether two paths reach one file or folder (same device and inode), following links;
// false when either is missing.
bool SameFile(const std::string& a, const std::string& b);

// Whether `name` can be given to a file or folder inside a folder: not empty, not "." or "..",
// and without "/" or NUL.
bool IsValidNewName(std::string_view name);

// Paths are absolute, "/"-separated byte strings; a folder may end in "/".
class FileOperations {
public:
    virtual ~FileOperations() = default;

    // Copies a file into a folder under its own name. An existing name is never replaced.
    // A copy holds the picture itself: a symbolic link is copied as the file it reaches, under
    // the link's name, so that the copy outlives the original; LinkBroken when it reaches no file.
    virtual TFileOp CopyInto(const std::string& file, const std::string& folder) = 0;
    // Moves a file into a folder under its own name; across file systems it copies, checks the
    // copy and only then removes the source. An existing name is never replaced. A symbolic
    // link moves as a link, written so that it reaches the same file from the new folder, and
    // stays where it is when it cannot (LinkUnreachable: it reaches nothing now, or would not
    // from there).
    virtual TFileOp MoveInto(const std::string& file, const std::string& folder) = 0;
    // Moves a link into a folder when the file it reaches has just gone to `reached` (an absolute
    // path) in the same command: the new link reaches it there, relative when the link was
    // relative, absolute when it was absolute. LinkUnreachable (the link kept) when it would not.
    virtual TFileOp MoveLinkInto(const std::string& link, const std::string& folder, const std::string& reached) = 0;
    // Gives a file or folder a new name in its own folder. An existing name is never replaced.
    virtual TFileOp Rename(const std::string& path, const std::string& newName) = 0;
    // Moves a file into the freedesktop trash of its file system (restorable by a file
    // manager); TrashUnavailable when there is none that can take it. A name too long for the
    // trash is shortened there; its info file keeps the full path.
    virtual TFileOp Trash(const std::string& file) = 0;
    // Removes a file for good: only after the user has said so.
    virtual TFileOp DeletePermanently(const std::string& file) = 0;
    // Makes the folder `name` inside the existing folder `parent`.
    virtual TFileOp MakeFolder(const std::string& parent, const std::string& name) = 0;
    // Makes a folder and every missing folder above it.
    virtual TFileOp MakeFolderPath(const std::string& folder) = 0;
};

class PosixFileOperations : public FileOperations {
public:
    // dataHome: the folder holding the home trash ("" = $XDG_DATA_HOME, else ~/.local/share).
    explicit PosixFileOperations(std::string dataHome = {});

    TFileOp CopyInto(const std::string& file, const std::string& folder) override;
    TFileOp MoveInto(const std::string& file, const std::string& folder) override;
    TFileOp MoveLinkInto(const std::string& link, const std::string& folder, const std::string& reached) override;
    TFileOp Rename(const std::string& path, const std::string& newName) override;
    TFileOp Trash(const std::string& file) override;
    TFileOp DeletePermanently(const std::string& file) override;
    TFileOp MakeFolder(const std::string& parent, const std::string& name) override;
    TFileOp MakeFolderPath(const std::string& folder) override;

    // The home trash folder in use ("<data home>/Trash").
    std::string HomeTrash() const;

protected:
    // Runs once a copy is complete in its temporary file and flushed, before it is compared
    // with the source: tests damage the copy here to see that the source is kept.
    virtual void AfterCopy(const std::string& tempFile);

private:
    TFileOp Transfer(const std::string& file, const std::string& folder, bool move);
    TFileOp CopyVerified(const std::string& file, const std::string& target, bool removeSource);
    TFileOp CopyLinkedFile(const std::string& link, const std::string& target);
    // reachedAfter: where the link's file went in this command ("": it stays where it is).
    TFileOp MoveLink(const std::string& link, const std::string& target, const std::string& reachedAfter = {});

    std::string dataHome_;
};

// The path with every byte other than letters, digits and "-._~/" percent-encoded, as the
// trash's info files keep paths.
std::string PercentEncodePath(std::string_view path);

} // namespace lumadesk
