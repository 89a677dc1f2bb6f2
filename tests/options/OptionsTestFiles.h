#pragma once
// Small file helpers for the options tests: real temporary folders and files.
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace optionstest {

namespace fs = std::filesystem;

using lumadesk::testfiles::ReadAll;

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

using lumadesk::FileSizeLimit;

} // namespace optionstest
