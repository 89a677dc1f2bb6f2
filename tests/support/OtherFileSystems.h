#pragma once
// Folders on file systems other than the one of the temporary folder, for moves that cannot be
// a rename and for trashes at the top of another mount.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumadesk {

// A fresh folder on /dev/shm when that is a file system of its own, removed at the end; its
// path is "" otherwise.
class ShmFolder {
public:
    ShmFolder()
    {
        struct stat shm {};
        struct stat tmp {};
        if (::stat("/dev/shm", &shm) != 0 || ::stat(std::filesystem::temp_directory_path().c_str(), &tmp) != 0
            || shm.st_dev == tmp.st_dev)
            return;
        char name[] = "/dev/shm/lumadesk-test-XXXXXX";
        if (::mkdtemp(name))
            path_ = name;
    }
    ~ShmFolder()
    {
        if (!path_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(path_, ec);
        }
    }
    ShmFolder(const ShmFolder&) = delete;
    ShmFolder& operator=(const ShmFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A size-limited tmpfs mounted on a folder, when this process may mount; unmounted at the end.
class SmallFileSystem {
public:
    SmallFileSystem(const std::string& at, const char* size)
        : at_(at)
    {
        std::filesystem::create_directories(at_);
        const std::string options = std::string("size=") + size;
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;
    bool Mounted() const { return mounted_; }

private:
    std::string at_;
    bool mounted_ = false;
};

} // namespace lumadesk
