#include "platform/SingleInstance.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumadesk {

namespace {

std::string ErrorText(const std::string& what, const std::string& path, int err)
{
    return what + " " + path + ": " + std::strerror(err);
}

// A folder in /tmp is only trusted when it is ours and nobody else can write into it.
bool IsPrivateFolder(const std::string& path, std::string& error)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        error = ErrorText("cannot examine", path, errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 022) != 0) {
        error = "not a private folder: " + path;
        return false;
    }
    return true;
}

} // namespace

std::string SingleInstance::DefaultFolder(std::string& error)
{
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/') {
        struct stat st {};
        if (::stat(runtime, &st) == 0 && S_ISDIR(st.st_mode))
            return runtime;
    }
    const std::string folder = "/tmp/lumadesk-" + std::to_string(::getuid());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        error = ErrorText("cannot create", folder, errno);
        return {};
    }
    return IsPrivateFolder(folder, error) ? folder : std::string();
}

std::unique_ptr<SingleInstance> SingleInstance::Join(const std::string& name,
                                                     const std::string& folder,
                                                     std::string& error)
{
    const std::string path = folder + "/" + name + ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = ErrorText("cannot open", path, errno);
        return nullptr;
    }
    // Try exclusive first: it fails exactly when another instance holds its shared lock.
    // Only then take the shared lock; turning a held shared lock into an exclusive one could
    // lose it on failure.
    bool other = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            error = ErrorText("cannot lock", path, errno);
            ::close(fd);
            return nullptr;
        }
        other = true;
    }
    // From exclusive this is a downgrade that cannot fail; from nothing it waits at most for
    // another instance that is between these same two steps.
    int rc;
    do {
        rc = ::flock(fd, LOCK_SH);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        error = ErrorText("cannot lock", path, errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<SingleInstance>(new SingleInstance(fd, path, other));
}

SingleInstance::SingleInstance(int fd, std::string path, bool otherWasRunning)
    : fd_(fd)
    , path_(std::move(path))
    , otherWasRunning_(otherWasRunning)
{
}

SingleInstance::~SingleInstance()
{
    // Closing the last descriptor of the open file releases the lock; the file stays, as
    // removing it could race with an instance that has just opened it.
    ::close(fd_);
}

} // namespace lumadesk
