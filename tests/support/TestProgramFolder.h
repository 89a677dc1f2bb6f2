#pragma once
// A temporary program folder for one test: the settings file and the list files of the window
// under test live there and vanish with it.
#include "platform/AppPaths.h"

#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

namespace lumadesk {

class TestProgramFolder {
public:
    TestProgramFolder()
    {
        Paths.ProgramFolder = dir_.path().toStdString();
        Paths.ExecutableName = "lumadesk";
        Paths.DataFolder = Paths.ProgramFolder;
    }

    std::string Path(const std::string& name) const { return AppPaths::Join(Paths.ProgramFolder, name); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    AppPaths Paths;

private:
    QTemporaryDir dir_;
};

} // namespace lumadesk
