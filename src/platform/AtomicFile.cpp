#include "platform/AtomicFile.h"

#include "platform/MessageService.h"
#include "platform/TemporaryFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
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

std::mutex gUnmadeMutex;
std::map<std::string, std::string> gUnmadeFolders; // folder -> why it could not be made

std::string FolderKey(const std::filesystem::path& folder)
{
    std::string key = folder.lexically_normal().generic_string();
    while (key.size() > 1 && key.back() == '/')
        key.pop_back();
    return key;
}

// Why a temporary file could not be made in `folder`: the system's error, unless the folder is
// missing because it could not be made, which is the cause to report.
std::string CreateFailure(const std::filesystem::path& folder, int err)
{
    if (err == ENOENT) {
        std::error_code ec;
        const std::lock_guard<std::mutex> lock(gUnmadeMutex);
        const auto it = gUnmadeFolders.find(FolderKey(folder));
        if (it != gUnmadeFolders.end() && !std::filesystem::is_directory(folder, ec))
            return it->second;
    }
    return Reason("create", err);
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

} // namespace

void NoteFolderNotMade(const std::string& folder, const std::string& reason)
{
    const std::lock_guard<std::mutex> lock(gUnmadeMutex);
    gUnmadeFolders[FolderKey(folder)] = reason;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error, TNewFileAccess access)
{
    // The system applies the umask to the mode a file is created with.
    const mode_t created = access == TNewFileAccess::Umask ? 0666 : 0600;
    if (path.empty())
        return Fail(path, "empty file name", error);
    const std::filesystem::path target(ResolveTarget(path));
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";

    // The bytes go first into a file aside, which takes the file's place only once it is whole
    // and on disk.
    TemporaryFile temp(folder.string(), created);
    if (!temp.Ok())
        return Fail(path, CreateFailure(folder, temp.Error()), error);
    if (const char* step = FillTemporary(temp.Fd(), target, bytes))
        return Fail(path, Reason(step, errno), error);
    if (const int err = temp.Replace(target.string()))
        return Fail(path, Reason("rename", err), error);
    SyncFolder(folder);
    RemoveTemporariesOfEndedWriters(folder.string());
    return true;
}

int ReadWholeFile(const std::string& path, std::string& bytes, std::string* error)
{
    bytes.clear();
    const auto failed = [&](int err) {
        bytes.clear();
        if (error)
            *error = WithSystemText(path + " を読み込めません", std::strerror(err));
        return err;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return failed(errno);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int err = errno;
            ::close(fd);
            return failed(err);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return 0;
}

} // namespace lumadesk
