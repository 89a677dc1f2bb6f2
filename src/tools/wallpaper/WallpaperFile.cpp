#include "tools/wallpaper/WallpaperFile.h"

#include "components/picture/BmpCodec.h"
#include "platform/AtomicFile.h"
#include "platform/MessageService.h"

#include <filesystem>
#include <string_view>

namespace lumadesk {

namespace fs = std::filesystem;

std::string SecondWallpaperFile(const std::string& First)
{
    const std::string::size_type slash = First.rfind('/');
    const std::string::size_type dot = First.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return First + "_2";
    return First.substr(0, dot) + "_2" + First.substr(dot);
}

std::string NextWallpaperFile(const std::string& First, bool FirstExists)
{
    return FirstExists ? SecondWallpaperFile(First) : First;
}

TDesktopResult SetWallpaperPicture(const Bitmap24& Picture, const std::string& WallpaperFile, DesktopShell& Desktop)
{
    std::error_code ec;
    const std::string file = NextWallpaperFile(WallpaperFile, fs::exists(WallpaperFile, ec));
    const std::string other = file == WallpaperFile ? SecondWallpaperFile(WallpaperFile) : WallpaperFile;
    std::string error;
    try {
        const std::vector<std::uint8_t> bytes = EncodeBmp(Picture);
        if (!WriteFileAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                 &error))
            return TDesktopResult::Failed(error);
    } catch (const std::exception& e) {
        return TDesktopResult::Failed(WithSystemText("壁紙の画像を作れません。", e.what()));
    }
    const TDesktopResult set = Desktop.SetWallpaper(file);
    if (!set.Ok) {
        fs::remove(file, ec);
        return set;
    }
    fs::remove(other, ec);
    return set;
}

} // namespace lumadesk
