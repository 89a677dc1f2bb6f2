#include "platform/TemporaryFile.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace lumadesk {

namespace {

constexpr const char* kPrefix = ".lumadesk-tmp-";

std::string Join(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string ProcPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// A fresh temporary name in `folder`: short and of our own, whatever the final name is. The
// process id tells a later writer whether the one that made it still runs.
std::string NextName(const std::string& folder)
{
    static std::atomic<unsigned> counter {0};
    return Join(folder, kPrefix + std::to_string(::getpid()) + "." + std::to_string(counter++));
}

constexpr int kAttempts = 100;

} // namespace

TemporaryFile::TemporaryFile(const std::string& folder, mode_t mode)
    : folder_(folder.empty() ? "." : folder)
{
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd_ >= 0) {
        // Such a file can be named only through /proc.
        if (::access(ProcPath(fd_).c_str(), F_OK) == 0)
            return;
        ::close(fd_);
        fd_ = -1;
    }
    // A file system without unnamed files: a named one, made exclusively.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string name = NextName(folder_);
        fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd_ >= 0) {
            name_ = name;
            return;
        }
        if (errno != EEXIST)
            break;
    }
    error_ = errno;
}

TemporaryFile::~TemporaryFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!placed_ && !name_.empty())
        ::unlink(name_.c_str());
}

std::string TemporaryFile::Path() const
{
    return name_.empty() ? ProcPath(fd_) : name_;
}

int TemporaryFile::CloseNamed()
{
    if (fd_ < 0)
        return 0;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
}

int TemporaryFile::PlaceAs(const std::string& target)
{
    if (name_.empty() && fd_ >= 0) {
        // A link to the unnamed file refuses an existing name, as a no-replace rename does.
        if (::linkat(AT_FDCWD, ProcPath(fd_).c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) != 0)
            return errno;
        placed_ = true;
        CloseNamed();
        return 0;
    }
    if (const int err = CloseNamed())
        return err;
    if (const int err = RenameWithoutReplacing(name_, target))
        return err;
    placed_ = true;
    return 0;
}

int TemporaryFile::Replace(const std::string& target)
{
    if (name_.empty() && fd_ >= 0) {
        // A rename replaces in one step, so the file needs a name first.
        for (int attempt = 0; attempt < kAttempts && name_.empty(); ++attempt) {
            const std::string name = NextName(folder_);
            if (::linkat(AT_FDCWD, ProcPath(fd_).c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                name_ = name;
            else if (errno != EEXIST)
                return errno;
        }
        if (name_.empty())
            return EEXIST;
    }
    if (const int err = CloseNamed())
        return err;
    if (::rename(name_.c_str(), target.c_str()) != 0)
        return errno;
    placed_ = true;
    return 0;
}

int RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    const int err = errno;
    if (err != EINVAL && err != ENOSYS)
        return err;
    // A file system without the no-replace flag: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

void RemoveTemporariesOfEndedWriters(const std::string& folder)
{
    const std::string prefix = kPrefix;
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

} // namespace lumadesk
