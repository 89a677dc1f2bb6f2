#pragma once
// Where the program keeps its files: the program folder (settings, folder and music lists,
// textures made by the user, the wallpaper bitmap) and the installed data folder (shipped
// textures). Paths are UTF-8 with "/" and no trailing "/".
#include <string>

namespace lumadesk {

struct AppPaths {
    std::string ProgramFolder;  // settings, lists, frame/ textures of the user, wallpaper bitmap
    std::string ExecutableName; // file name of the executable; the settings file takes it + ".ini"
    std::string DataFolder;     // installed data (shipped frame textures, help), read only

    std::string SettingsFile() const { return Join(ProgramFolder, ExecutableName + ".ini"); }
    std::string DirListFile() const { return Join(ProgramFolder, "Dir.dat"); }
    std::string BgmListFile() const { return Join(ProgramFolder, "BGM.dat"); }
    std::string FrameFolder() const { return Join(ProgramFolder, "frame"); }
    std::string WallpaperFile() const { return Join(ProgramFolder, "Lumadesk壁紙.bmp"); }

    // A shipped file by its path relative to the program folder ("frame/wood2.jpg"): the
    // program folder's copy when there is one, else the data folder's; "" when neither exists.
    std::string FindShippedFile(const std::string& relative) const;

    // Folders for an executable at exePath, with environment values given explicitly so that
    // the choice can be tested: the executable's folder when it is writable and the program is
    // not installed (no documents under ../share/lumadesk), else xdgConfigHome/lumadesk
    // (xdgConfigHome "" or relative: home/.config). The config folder is created here when
    // missing, and the settings and lists an installed program kept beside itself move there once.
    static AppPaths ForExecutable(const std::string& exePath, const std::string& xdgConfigHome,
                                  const std::string& home);
    // The folders of the running program (/proc/self/exe and the environment).
    static AppPaths Detect();

    static std::string Join(const std::string& folder, const std::string& name);
};

} // namespace lumadesk
