#pragma once
// The wallpaper bitmap handed to the desktop. It alternates between two names, so that a desktop
// which keeps the picture of a name it was given before still sees a new one; the file of the
// other name goes once the desktop has taken the new one.
#include "components/Bitmap24.h"
#include "platform/DesktopShell.h"

#include <string>

namespace lumadesk {

// The second name beside the wallpaper file: "_2" before the extension.
std::string SecondWallpaperFile(const std::string& First);

// The name to write next: the second while the first exists, else the first.
std::string NextWallpaperFile(const std::string& First, bool FirstExists);

// Writes Picture as a 24-bit bitmap under the next name (whole, through a temporary file) and
// gives it to the desktop. On success the other name's file is removed; on failure the new file
// is removed and the reason returned, the wallpaper in use stays.
TDesktopResult SetWallpaperPicture(const Bitmap24& Picture, const std::string& WallpaperFile, DesktopShell& Desktop);

inline constexpr const char kWallTrimFirst[] = "「切り取り」ボタンを押してから実行してください。";
inline constexpr const char kNoPictureForWallpaper[] = "壁紙にする画像が表示されていません。";

} // namespace lumadesk
