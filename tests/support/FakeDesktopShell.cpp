#include "FakeDesktopShell.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace lumadesk {

TDesktopResult FakeDesktopShell::SetWallpaper(const std::string& File)
{
    Log.push_back("wallpaper " + File);
    std::ifstream in(File, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    WallpaperBytes.push_back(bytes.str());
    return WallpaperResult;
}

bool FakeDesktopShell::MoveToTrash(const std::string& File)
{
    Log.push_back("trash " + File);
    if (!TrashWorks)
        return false;
    std::error_code ec;
    std::filesystem::create_directories(Trashed(), ec);
    std::filesystem::rename(File, Trashed() + "/" + std::filesystem::path(File).filename().string(), ec);
    return !ec;
}

} // namespace lumadesk
