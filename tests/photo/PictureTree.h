#pragma once
// Real temporary folders of empty picture files for the stepping tests: stepping looks only at
// names, so empty files are enough.
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace phototest {

class PictureTree {
public:
    std::string Root() const { return dir_.path().toStdString(); }
    std::string At(const std::string& relative) const { return Root() + "/" + relative; }

    // Creates the folder with one empty file per name; returns its path.
    std::string Folder(const std::string& relative, std::initializer_list<const char*> files = {}) const
    {
        const std::string folder = At(relative);
        std::filesystem::create_directories(folder);
        for (const char* name : files)
            std::ofstream(folder + "/" + name, std::ios::binary);
        return folder;
    }

private:
    QTemporaryDir dir_;
};

} // namespace phototest
