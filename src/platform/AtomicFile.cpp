#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace lumadesk {

namespace {

bool Fail(const std::string& path, const std::string& reason, std::string* error)
{
    if (error)
        *error = path + " に書き込めません\r" + reason;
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

} // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error)
{
    if (path.empty())
        return Fail(path, "empty file name", error);
    const std::filesystem::path target(ResolveTarget(path));
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";

    std::string tempName = ".";
    tempName += target.filename().string();
    tempName += ".XXXXXX";
    std::string temp = (folder / tempName).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return Fail(path, Reason("create", errno), error);

    bool open = true;
    auto abandon = [&](const char* step) {
        const int err = errno;
        if (open)
            ::close(fd);
        ::unlink(temp.c_str());
        return Fail(path, Reason(step, err), error);
    };

    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode) && ::fchmod(fd, old.st_mode & 07777) != 0)
        return abandon("chmod");
    if (!WriteAll(fd, bytes))
        return abandon("write");
    if (::fsync(fd) != 0)
        return abandon("fsync");
    open = false;
    if (::close(fd) != 0)
        return abandon("close");
    if (::rename(temp.c_str(), target.c_str()) != 0)
        return abandon("rename");

    // Make the rename itself durable; a failure here cannot undo the write, so it is not reported.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

} // namespace lumadesk
