#include "FakeDesktopShell.h"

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

} // namespace lumadesk
