#pragma once
// Turns any path the thumbnail panel is given into a small 24-bit bitmap that fits a box: a
// picture decoded and shrunk, a text file's head drawn as text, a video or a page by the
// thumbnail the desktop's file managers keep (freedesktop thumbnail cache, read only), and
// everything else, or anything that fails, by the icon of its file type on the background
// colour. Safe to use on a worker thread; theme icons are only looked up on the UI thread (a
// worker uses the built-in icon and names the theme icon it wanted in IconName).
#include "components/Bitmap24.h"

#include <QFont>
#include <QImage>

#include <cstdint>
#include <functional>
#include <string>

namespace lumadesk {

// A loader for file types the library does not know itself; asked before every built-in type.
// Must be callable from worker threads.
class TImgCustom {
public:
    virtual ~TImgCustom() = default;
    virtual bool CanLoad(const std::string& FileName) const = 0;
    // Loads the file into Bitmap (any size); true when Bitmap now holds the picture.
    virtual bool Load(const std::string& FileName, Bitmap24& Bitmap) const = 0;
};

// A file name's extension with its dot, ASCII letters in lower case; "" when the name has none.
std::string LowerExtension(const std::string& path);

// File type codes of TImgUtil::FileType.
enum TImgFileType : int {
    ftUnknown = 0,
    ftBitmap = 2,
    ftJpeg = 3,
    ftIcon = 4,
    ftCursor = 5,
    ftAniCursor = 6,
    ftEnhMetafile = 7,
    ftMetafile = 8,
    ftProgram = 9,
    ftLibrary = 10,
    ftWebPage = 11,
    ftText = 12,
    ftMail = 13,
    ftFolder = 14,
    ftCustom = 15,
    ftVideo = 16,
};

// 0x00BBGGRR, red in the low byte.
using TImgColor = std::uint32_t;

class TImgUtil {
public:
    TImgUtil();
    // Copies the settings (colour, frame position, font, custom loader), not the last result
    // and not OnChange: what a worker needs to make thumbnails like this loader.
    TImgUtil CopySettings() const;

    TImgColor BKColor() const { return FBKColor; }
    // Fires OnChange when the colour really changes.
    void SetBKColor(TImgColor Color);
    std::function<void()> OnChange;

    // Where in a video the frame is taken, percent of its length; values outside 0..100 are
    // ignored.
    int AviFramePos() const { return FAviFramePos; }
    void SetAviFramePos(int Value);

    const QFont& Font() const { return FFont; }
    void SetFont(const QFont& Font) { FFont = Font; }

    // Not owned.
    const TImgCustom* CustomLoader = nullptr;

    // A frame of a video at a percentage of its length (null image: none); must be callable
    // from worker threads. Without it videos show the desktop's cached thumbnail or an icon.
    std::function<QImage(const std::string& Path, int Percent)> VideoFrame;

    // The freedesktop thumbnail folder ($XDG_CACHE_HOME/thumbnails, else ~/.cache/thumbnails);
    // tests point it elsewhere.
    std::string ThumbnailCacheFolder;

    // The result of the last load.
    Bitmap24 Bitmap;
    int FileType = ftUnknown;
    // The last load shows an icon (no picture of the file), and the theme icon it stands for
    // ("" when none; a worker's load then shows the built-in icon in its place).
    bool IconShown = false;
    std::string IconName;

    // Classifies the path: sets FileType; 0, or 3 when no rule matched.
    int GetFileType(const std::string& FileName);

    // Loads the path into Bitmap, fitted into Width × Height. 0 on success; 1 when the path is
    // neither a file nor a folder (Bitmap empty); a failing loader's non-zero code, with the
    // file type's icon in Bitmap.
    int LoadImage(const std::string& FileName, int Width, int Height);

    // The icon for the last load on the background colour, made again from a theme icon found
    // later on the UI thread.
    void ShowIcon(const QImage& Icon);

private:
    int LoadByType(const std::string& FileName, int Width, int Height);
    int LoadText(const std::string& FileName, int Width, int Height);
    bool LoadCachedThumbnail(const std::string& FileName, int Width, int Height);
    void LoadShellIcon(const std::string& FileName);

    TImgColor FBKColor = 0x00FFFFFF;
    int FAviFramePos = 20;
    QFont FFont;
};

// The head of a text file as the text thumbnail shows it: at most MaxLines lines of at most
// MaxCols + 1 characters (UTF-8 sequences are kept whole), lines joined by CR LF, CR dropped,
// and the rest of a 1024-byte chunk skipped after a zero byte. Empty for MaxLines < 1 or a file
// that cannot be read.
std::string ReadTextHead(const std::string& FileName, int MaxLines, int MaxCols);

// The file's URI as the thumbnail cache names it (file:// and the percent-encoded path), and
// the cached thumbnail's file name in a size folder (MD5 of the URI + ".png").
std::string ThumbnailUri(const std::string& FileName);
std::string ThumbnailCacheName(const std::string& FileName);

// The theme icon name of a path's MIME type (with its generic name as second choice), worked
// out from the file name and, for folders, from the file system.
struct TIconNames {
    std::string Name;
    std::string Generic;
};
TIconNames IconNamesFor(const std::string& FileName);

// The icon for an icon name: the desktop's icon theme (UI thread only), else the built-in one.
// Remembered per name.
QImage ThemeIcon(const TIconNames& Names);
// The built-in icons: a folder, or a page.
QImage BuiltInIcon(bool Folder);

// The built-in folder for freedesktop thumbnails of this user.
std::string DefaultThumbnailCacheFolder();

} // namespace lumadesk
