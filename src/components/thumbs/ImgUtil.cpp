#include "components/thumbs/ImgUtil.h"

#include "components/picture/BmpCodec.h"
#include "components/picture/Picture.h"
#include "components/picture/PictureError.h"
#include "components/picture/PngCodec.h"
#include "components/picture/PictureLimits.h"
#include "components/thumbs/ThumbJpeg.h"
#include "components/thumbs/ThumbResize.h"

#include <QCryptographicHash>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QMimeDatabase>
#include <QMutex>
#include <QPainter>
#include <QTextOption>
#include <QThread>
#include <QUrl>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace lumadesk {

namespace fs = std::filesystem;

std::string LowerExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

namespace {

bool IsFolder(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(fs::path(path), ec);
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(fs::path(path), ec);
}

const std::map<std::string, int>& ExtensionTypes()
{
    static const std::map<std::string, int> types = {
        {".bmp", ftBitmap},     {".jpg", ftJpeg},       {".jpeg", ftJpeg},   {".ico", ftIcon},
        {".cur", ftCursor},     {".ani", ftAniCursor},  {".emf", ftEnhMetafile}, {".wmf", ftMetafile},
        {".exe", ftProgram},    {".dll", ftLibrary},    {".html", ftWebPage}, {".htm", ftWebPage},
        {".txt", ftText},       {".eml", ftMail},       {".avi", ftVideo},
    };
    return types;
}

// A QImage of any format made into the work bitmap over a background colour.
Bitmap24 BitmapFromImage(const QImage& image, TImgColor background)
{
    QImage rgb(image.size(), QImage::Format_RGB32);
    rgb.fill(QColor(background & 0xFF, (background >> 8) & 0xFF, (background >> 16) & 0xFF));
    {
        QPainter p(&rgb);
        p.drawImage(0, 0, image);
    }
    Bitmap24 out(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        std::uint8_t* o = out.row(y);
        for (int x = 0; x < rgb.width(); ++x, o += 3) {
            o[0] = static_cast<std::uint8_t>(qBlue(in[x]));
            o[1] = static_cast<std::uint8_t>(qGreen(in[x]));
            o[2] = static_cast<std::uint8_t>(qRed(in[x]));
        }
    }
    return out;
}

bool OnUiThread()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

QMutex& IconMutex()
{
    static QMutex mutex;
    return mutex;
}

std::map<std::string, QImage>& IconCache()
{
    static std::map<std::string, QImage> cache;
    return cache;
}

} // namespace

TImgUtil::TImgUtil() : ThumbnailCacheFolder(DefaultThumbnailCacheFolder())
{
    FFont.setPointSize(12);
}

TImgUtil TImgUtil::CopySettings() const
{
    TImgUtil copy;
    copy.FBKColor = FBKColor;
    copy.FAviFramePos = FAviFramePos;
    copy.FFont = FFont;
    copy.CustomLoader = CustomLoader;
    copy.ThumbnailCacheFolder = ThumbnailCacheFolder;
    copy.VideoFrame = VideoFrame;
    return copy;
}

void TImgUtil::SetBKColor(TImgColor Color)
{
    if (Color == FBKColor)
        return;
    FBKColor = Color;
    if (OnChange)
        OnChange();
}

void TImgUtil::SetAviFramePos(int Value)
{
    if (Value >= 0 && Value <= 100)
        FAviFramePos = Value;
}

int TImgUtil::GetFileType(const std::string& FileName)
{
    const std::string ext = LowerExtension(FileName);
    if (CustomLoader && CustomLoader->CanLoad(FileName)) {
        FileType = ftCustom;
        return 0;
    }
    if (ext.empty()) {
        if (FileName == "/" || IsFolder(FileName)) {
            FileType = ftFolder;
            return 0;
        }
    } else {
        const auto& types = ExtensionTypes();
        if (const auto it = types.find(ext); it != types.end()) {
            FileType = it->second;
            return 0;
        }
    }
    FileType = ftUnknown;
    return 3;
}

int TImgUtil::LoadImage(const std::string& FileName, int Width, int Height)
{
    FileType = ftUnknown;
    Bitmap = Bitmap24();
    IconShown = false;
    IconName.clear();
    if (!Exists(FileName))
        return 1;
    const int classified = GetFileType(FileName);
    switch (classified != 0 ? ftUnknown : FileType) {
    case ftUnknown:
    case ftIcon:
    case ftCursor:
    case ftAniCursor:
    case ftProgram:
    case ftLibrary:
    case ftFolder:
        LoadShellIcon(FileName);
        return 0;
    default:
        break;
    }
    int result = -1;
    try {
        result = LoadByType(FileName, Width, Height);
    } catch (...) {
        result = -1;
    }
    if (result != 0)
        LoadShellIcon(FileName);
    return result;
}

int TImgUtil::LoadByType(const std::string& FileName, int Width, int Height)
{
    switch (FileType) {
    case ftCustom:
        // A loader that says yes but delivers nothing has failed: an empty bitmap cannot be
        // fitted into the box.
        if (!CustomLoader->Load(FileName, Bitmap) || Bitmap.empty())
            return -1;
        return FitBitmap(Bitmap, Width, Height) ? 0 : -1;
    case ftBitmap:
        Bitmap = DecodeBmp(ReadPictureFile(FileName));
        return FitBitmap(Bitmap, Width, Height) ? 0 : -1;
    case ftJpeg: {
        bool exact = false;
        Bitmap = DecodeJpegThumbnail(ReadPictureFile(FileName), Width, Height, &exact);
        if (exact)
            return 0;
        return FitBitmap(Bitmap, Width, Height) ? 0 : -1;
    }
    case ftText:
        return LoadText(FileName, Width, Height);
    case ftVideo:
        if (LoadCachedThumbnail(FileName, Width, Height))
            return 0;
        if (VideoFrame) {
            const QImage frame = VideoFrame(FileName, FAviFramePos);
            if (!frame.isNull()) {
                Bitmap = BitmapFromImage(frame, FBKColor);
                return FitBitmap(Bitmap, Width, Height) ? 0 : -1;
            }
        }
        return -1;
    case ftEnhMetafile:
    case ftMetafile:
    case ftWebPage:
    case ftMail:
        // These are drawn by the desktop's thumbnailers, never by us: what they left in the
        // thumbnail cache shows, else the file type's icon.
        return LoadCachedThumbnail(FileName, Width, Height) ? 0 : -1;
    default:
        return -1;
    }
}

int TImgUtil::LoadText(const std::string& FileName, int Width, int Height)
{
    if (!Exists(FileName) || Width < 1 || Height < 1)
        return 1;
    const QFontMetrics metrics(FFont);
    const int lineHeight = metrics.height();
    if (lineHeight <= 0)
        return 1;
    const int w = 2 * Width;
    const int h = 2 * Height;
    const std::string head = ReadTextHead(FileName, h / lineHeight + 1, w / 2 + 1);
    QImage canvas(w, h, QImage::Format_RGB32);
    canvas.fill(QColor(FBKColor & 0xFF, (FBKColor >> 8) & 0xFF, (FBKColor >> 16) & 0xFF));
    {
        QPainter p(&canvas);
        p.setFont(FFont);
        p.setPen(QColor(Qt::black));
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTabStopDistance(8.0 * metrics.horizontalAdvance(QLatin1Char(' ')));
        // Drawn as it stands: an "&" in the file is a character, never a mnemonic.
        p.drawText(QRectF(0, 0, w, h), QString::fromUtf8(head.data(), static_cast<int>(head.size())), option);
    }
    Bitmap = BitmapFromImage(canvas, FBKColor);
    return FitBitmap(Bitmap, Width, Height) ? 0 : 1;
}

bool TImgUtil::LoadCachedThumbnail(const std::string& FileName, int Width, int Height)
{
    if (ThumbnailCacheFolder.empty())
        return false;
    struct stat st {};
    if (::stat(FileName.c_str(), &st) != 0)
        return false;
    const std::string uri = ThumbnailUri(FileName);
    const std::string name = ThumbnailCacheName(FileName);
    for (const char* size : {"normal", "large", "x-large", "xx-large"}) {
        const std::string path = ThumbnailCacheFolder + "/" + size + "/" + name;
        if (!Exists(path))
            continue;
        // A cached thumbnail is a PNG like any other, read by the same decoder: it may claim no
        // more than its bytes hold, and its chunks cost no more than the bytes they hold.
        try {
            const std::vector<std::uint8_t> bytes = ReadPictureFile(path);
            // A thumbnail of another file or of an older state of this one is not used.
            if (PngText(bytes, "Thumb::URI") != uri)
                continue;
            const std::optional<std::string> mtime = PngText(bytes, "Thumb::MTime");
            long long seconds = 0;
            if (!mtime || std::from_chars(mtime->data(), mtime->data() + mtime->size(), seconds).ptr != mtime->data() + mtime->size() ||
                seconds != static_cast<long long>(st.st_mtime))
                continue;
            TPicture picture;
            picture.loadFromMemory(bytes, PictureFormat::Png);
            Bitmap = picture.takeBitmap(FBKColor);
        } catch (const EPictureError&) {
            continue;
        }
        return FitBitmap(Bitmap, Width, Height);
    }
    return false;
}

void TImgUtil::LoadShellIcon(const std::string& FileName)
{
    const TIconNames names = IconNamesFor(FileName);
    IconShown = true;
    QImage icon = ThemeIcon(names);
    if (icon.isNull()) {
        // Off the UI thread the theme cannot be asked; the caller may ask it later.
        IconName = names.Name;
        icon = BuiltInIcon(names.Name == "inode-directory");
    }
    ShowIcon(icon);
}

void TImgUtil::ShowIcon(const QImage& Icon)
{
    IconShown = true;
    Bitmap = BitmapFromImage(Icon, FBKColor);
}

// ---- Text head ----------------------------------------------------------------------------------

std::string ReadTextHead(const std::string& FileName, int MaxLines, int MaxCols)
{
    std::string text;
    if (MaxLines < 1)
        return text;
    std::FILE* f = std::fopen(FileName.c_str(), "rb");
    if (!f)
        return text;
    int lines = 0;
    int cols = 0;
    bool keepContinuation = false;
    unsigned char chunk[1024];
    bool done = false;
    while (!done) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, f);
        if (got == 0)
            break;
        for (std::size_t i = 0; i < got; ++i) {
            const unsigned char b = chunk[i];
            if (b == 0)
                break; // the rest of this chunk is skipped
            if (b == 10) {
                if (++lines >= MaxLines) {
                    done = true;
                    break;
                }
                text += "\r\n";
                cols = 0;
                continue;
            }
            if (b == 13)
                continue;
            // Columns count characters: the bytes that continue a UTF-8 sequence go with the
            // character they belong to, so a line is never cut inside one.
            if ((b & 0xC0) == 0x80) {
                if (keepContinuation)
                    text += static_cast<char>(b);
                continue;
            }
            keepContinuation = cols <= MaxCols;
            if (keepContinuation)
                text += static_cast<char>(b);
            ++cols;
        }
    }
    std::fclose(f);
    return text;
}

// ---- Thumbnail cache ------------------------------------------------------------------------

std::string ThumbnailUri(const std::string& FileName)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(fs::path(FileName), ec);
    const QString path = QString::fromStdString(ec ? FileName : absolute.lexically_normal().string());
    return QUrl::fromLocalFile(path).toEncoded(QUrl::FullyEncoded).toStdString();
}

std::string ThumbnailCacheName(const std::string& FileName)
{
    const std::string uri = ThumbnailUri(FileName);
    const QByteArray md5 = QCryptographicHash::hash(QByteArray(uri.data(), static_cast<qsizetype>(uri.size())),
                                                    QCryptographicHash::Md5);
    return md5.toHex().toStdString() + ".png";
}

std::string DefaultThumbnailCacheFolder()
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/')
        return std::string(cache) + "/thumbnails";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.cache/thumbnails";
    return {};
}

// ---- Icons ----------------------------------------------------------------------------------

TIconNames IconNamesFor(const std::string& FileName)
{
    const QMimeDatabase db;
    const QString path = QString::fromStdString(FileName);
    const QMimeType mime = IsFolder(FileName) ? db.mimeTypeForName(QStringLiteral("inode/directory"))
                                              : db.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return {mime.iconName().toStdString(), mime.genericIconName().toStdString()};
}

QImage ThemeIcon(const TIconNames& Names)
{
    const std::string key = Names.Name + "|" + Names.Generic;
    {
        QMutexLocker lock(&IconMutex());
        if (const auto it = IconCache().find(key); it != IconCache().end())
            return it->second;
    }
    if (!OnUiThread())
        return {};
    QIcon icon = QIcon::fromTheme(QString::fromStdString(Names.Name));
    if (icon.isNull())
        icon = QIcon::fromTheme(QString::fromStdString(Names.Generic));
    QImage image;
    if (!icon.isNull())
        image = icon.pixmap(32, 32).toImage();
    if (image.isNull() || image.width() != 32 || image.height() != 32)
        image = BuiltInIcon(Names.Name == "inode-directory");
    QMutexLocker lock(&IconMutex());
    IconCache()[key] = image;
    return image;
}

QImage BuiltInIcon(bool Folder)
{
    QImage icon(32, 32, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(64, 64, 64));
    if (Folder) {
        p.setBrush(QColor(230, 190, 90));
        p.drawRect(2, 6, 12, 4);
        p.drawRect(2, 9, 27, 19);
    } else {
        const QPoint page[] = {{6, 2}, {20, 2}, {26, 8}, {26, 29}, {6, 29}};
        p.setBrush(Qt::white);
        p.drawPolygon(page, 5);
        p.drawLine(20, 2, 20, 8);
        p.drawLine(20, 8, 26, 8);
        p.setPen(QColor(150, 150, 150));
        for (int y = 13; y <= 25; y += 4)
            p.drawLine(10, y, 22, y);
    }
    return icon;
}

} // namespace lumadesk
