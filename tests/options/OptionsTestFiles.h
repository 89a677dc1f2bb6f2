#pragma once
// Small file helpers for the options tests: real temporary folders and files.
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace optionstest {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteRaw(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// A temporary folder that stands for the program folder and holds the test's pictures and music.
class TempFolder {
public:
    std::string Path() const { return dir_.path().toStdString(); }
    // Creates a folder (with its parents) below the temporary folder; returns its full path.
    std::string Dir(const std::string& relative) const
    {
        const fs::path p = fs::path(Path()) / relative;
        fs::create_directories(p);
        return p.string();
    }
    // Creates an empty file (and its folders); returns its full path.
    std::string File(const std::string& relative) const
    {
        const fs::path p = fs::path(Path()) / relative;
        fs::create_directories(p.parent_path());
        WriteRaw(p, "");
        return p.string();
    }
    std::string At(const std::string& relative) const { return (fs::path(Path()) / relative).string(); }

private:
    QTemporaryDir dir_;
};

// Lowers the file-size limit of this process for one scope, so that writes beyond it fail.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_ {};
    void (*oldHandler_)(int) = nullptr;
};

} // namespace optionstest
