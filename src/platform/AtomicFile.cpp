#include "platform/AtomicFile.h"

#include "platform/MessageService.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace lumadesk {

namespace {

bool Fail(const std::string& path, const std::string& reason, std::string* error)
{
    if (error)
        *error = WithSystemText(path + " に書き込めません", reason);
    return false;
}

std::string Reason(const char* step, int err)
{
    return std::string(step) + ": " + std::strerror(err);
}

// The file a write to `path` should replace: the target of a symbolic link, else `path`.
std::string ResolveTarget(const std::string& path)
{
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec))
        return path;
    std::filesystem::path link = std::filesystem::read_symlink(path, ec);
    if (ec)
        return path;
    if (link.is_relative())
        link = std::filesystem::path(path).parent_path() / link;
    return link.lexically_normal().string();
}

// Makes a rename in `folder` durable; a failure here cannot undo the write, so it is not reported.
void SyncFolder(const std::filesystem::path& folder)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Fills a fresh temporary file: its mode, its bytes, flushed to disk. On failure the step that
// failed, with errno set.
const char* FillTemporary(int fd, const std::filesystem::path& target, std::string_view bytes)
{
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0)
        return "chmod";
    if (!WriteAll(fd, bytes))
        return "write";
    if (::fsync(fd) != 0)
        return "fsync";
    return nullptr;
}

// Gives the unnamed file `fd` a fresh name in `folder` beginning with `prefix`; false when the
// system cannot name such a file (no /proc, or a file system without the feature).
bool NameUnnamedFile(int fd, const std::filesystem::path& folder, const std::string& prefix, std::string& name)
{
    static std::atomic<unsigned> counter {0};
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = (folder / (prefix + std::to_string(::getpid()) + "." + std::to_string(counter++))).string();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// A writer killed between naming its file and the rename leaves that name behind; the name holds
// the writer's process id, so a later write removes the names of writers that no longer run.
void RemoveNamesOfEndedWriters(const std::filesystem::path& folder, const std::string& prefix)
{
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t dot = rest.find('.');
        if (dot == std::string::npos || dot == 0 || rest.find_first_not_of("0123456789.") != std::string::npos)
            continue;
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            ::unlink(it->path().c_str());
    }
}

// The process's umask, read without changing it (umask() would, for a moment, for every
// thread); the common 022 when the system does not tell.
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtol(line.c_str() + 6, nullptr, 8)) & 0777;
    }
    return 022;
}

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error, TNewFileAccess access)
{
    // The system applies the umask to the mode a file is created with.
    const mode_t created = access == TNewFileAccess::Umask ? 0666 : 0600;
    if (path.empty())
        return Fail(path, "empty file name", error);
    const std::filesystem::path target(ResolveTarget(path));
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const std::string prefix = "." + target.filename().string() + ".";

    // The bytes go first into a file without a name, which gets its name only once it is whole
    // and on disk: a writer killed while writing leaves nothing behind in the folder.
    const int unnamed = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, created);
    if (unnamed >= 0) {
        if (const char* step = FillTemporary(unnamed, target, bytes)) {
            const int err = errno;
            ::close(unnamed);
            return Fail(path, Reason(step, err), error);
        }
        std::string temp;
        if (NameUnnamedFile(unnamed, folder, prefix, temp)) {
            const bool renamed = ::rename(temp.c_str(), target.c_str()) == 0;
            const int err = errno;
            ::close(unnamed);
            if (!renamed) {
                ::unlink(temp.c_str());
                return Fail(path, Reason("rename", err), error);
            }
            SyncFolder(folder);
            RemoveNamesOfEndedWriters(folder, prefix);
            return true;
        }
        ::close(unnamed);
        // Not possible here: write again through a named temporary file.
    }

    std::string temp = (folder / (prefix + "XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(path, Reason("create", errno), error);
    // mkostemp makes the file private; a new file open to others gets its mode here (an existing
    // one gets its own below).
    if (access == TNewFileAccess::Umask)
        ::fchmod(fd, created & ~CurrentUmask());

    bool open = true;
    auto abandon = [&](const char* step) {
        const int err = errno;
        if (open)
            ::close(fd);
        ::unlink(temp.c_str());
        return Fail(path, Reason(step, err), error);
    };

    if (const char* step = FillTemporary(fd, target, bytes))
        return abandon(step);
    open = false;
    if (::close(fd) != 0)
        return abandon("close");
    if (::rename(temp.c_str(), target.c_str()) != 0)
        return abandon("rename");
    SyncFolder(folder);
    return true;
}

} // namespace lumadesk
