#include "components/picture/Picture.h"

#include "components/picture/BmpCodec.h"
#include "components/picture/GifDecoder.h"
#include "components/picture/JpegCodec.h"
#include "components/picture/PictureError.h"
#include "components/picture/PngCodec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

namespace lumadesk {
namespace {

constexpr std::uint64_t kMaxFileBytes = std::uint64_t{2} << 30;

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerExtension(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return {};
    std::string ext(name.substr(dot));
    for (char& c : ext)
        c = lowerAscii(c);
    return ext;
}

std::string systemError(const std::string& what, const std::string& path)
{
    return what + " \"" + path + "\": " + std::strerror(errno) + ".";
}

struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::optional<PictureFormat> PictureFormatForPath(std::string_view path)
{
    const std::string ext = lowerExtension(path);
    if (ext == ".jpg" || ext == ".jpeg" || ext == ".jpe")
        return PictureFormat::Jpeg;
    if (ext == ".bmp")
        return PictureFormat::Bitmap;
    if (ext == ".gif")
        return PictureFormat::Gif;
    if (ext == ".png")
        return PictureFormat::Png;
    return std::nullopt;
}

const char* PictureFormatExtension(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg: return ".jpg";
    case PictureFormat::Bitmap: return ".bmp";
    case PictureFormat::Gif: return ".gif";
    case PictureFormat::Png: return ".png";
    }
    return "";
}

std::vector<std::uint8_t> ReadPictureFile(const std::string& path)
{
    FileDescriptor file;
    file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file.fd < 0)
        throw EPictureError(systemError("Cannot open", path));
    struct stat st {};
    if (::fstat(file.fd, &st) != 0)
        throw EPictureError(systemError("Cannot read", path));
    if (!S_ISREG(st.st_mode))
        throw EPictureError("Cannot read \"" + path + "\": it is not a file.");
    if (static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes)
        throw EPictureError("Cannot read \"" + path + "\": the file is too large.");

    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EPictureError(systemError("Cannot read", path));
        if (n == 0)
            break; // the file shrank while being read: decode what is there
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

void WritePictureFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    FileDescriptor file;
    file.fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file.fd < 0)
        throw EPictureError(systemError("Cannot write", path));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(file.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw EPictureError(systemError("Cannot write", path));
        done += static_cast<std::size_t>(n);
    }
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0)
        throw EPictureError(systemError("Cannot write", path));
}

Bitmap24 ComposeOver(const BitmapBGRA& pixels, std::uint32_t background)
{
    const unsigned bb = (background >> 16) & 0xff, bg = (background >> 8) & 0xff, br = background & 0xff;
    Bitmap24 out(pixels.width, pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* src = pixels.row(y);
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < pixels.width; ++x, src += 4, dst += 3) {
            const unsigned a = src[3], na = 255 - a;
            dst[0] = static_cast<std::uint8_t>((src[0] * a + bb * na + 127) / 255);
            dst[1] = static_cast<std::uint8_t>((src[1] * a + bg * na + 127) / 255);
            dst[2] = static_cast<std::uint8_t>((src[2] * a + br * na + 127) / 255);
        }
    }
    return out;
}

void TPicture::loadFromFile(const std::string& path, const DecodeOptions& options)
{
    const std::optional<PictureFormat> format = PictureFormatForPath(path);
    if (!format)
        throw EPictureError("\"" + path + "\" is not a picture file of a known type.");
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadPictureFile(path);
    } catch (const std::bad_alloc&) {
        throw EPictureError("There is not enough memory to read \"" + path + "\".");
    }
    loadFromMemory(bytes, *format, options);
}

void TPicture::loadFromMemory(std::span<const std::uint8_t> data, PictureFormat format,
                              const DecodeOptions& options)
{
    TPicture next;
    next.format_ = format;
    try {
        switch (format) {
        case PictureFormat::Jpeg: {
            int scale = options.jpegScale;
            if (options.jpegBoxWidth > 0 && options.jpegBoxHeight > 0) {
                const JpegInfo info = ReadJpegInfo(data);
                scale = JpegScaleForBox(info.width, info.height, options.jpegBoxWidth,
                                        options.jpegBoxHeight);
            }
            next.opaque_ = std::make_shared<Bitmap24>(DecodeJpeg(data, scale));
            break;
        }
        case PictureFormat::Bitmap:
            next.opaque_ = std::make_shared<Bitmap24>(DecodeBmp(data));
            break;
        case PictureFormat::Png: {
            PngImage png = DecodePng(data);
            next.alphaChannel_ = png.hasAlphaChannel;
            next.transparentColor_ = png.transparentColor;
            if (png.transparent())
                next.bgra_ = std::make_shared<const BitmapBGRA>(std::move(png.withAlpha));
            else
                next.opaque_ = std::make_shared<Bitmap24>(std::move(png.opaque));
            break;
        }
        case PictureFormat::Gif:
            next.gif_ = std::make_shared<const GifImage>(DecodeGif(data));
            break;
        }
    } catch (const std::bad_alloc&) {
        throw EPictureError("There is not enough memory to decode the picture.");
    }
    if (next.opaque_) {
        next.width_ = next.opaque_->width();
        next.height_ = next.opaque_->height();
    } else if (next.bgra_) {
        next.width_ = next.bgra_->width;
        next.height_ = next.bgra_->height;
    } else if (next.gif_) {
        next.width_ = next.gif_->screenWidth;
        next.height_ = next.gif_->screenHeight;
    }
    if (next.width_ <= 0 || next.height_ <= 0)
        throw EPictureError("The picture has no pixels.");
    *this = std::move(next);
}

TPicture TPicture::fromFile(const std::string& path, const DecodeOptions& options)
{
    TPicture picture;
    picture.loadFromFile(path, options);
    return picture;
}

TPicture TPicture::fromBitmap(Bitmap24 bitmap, PictureFormat format)
{
    TPicture picture;
    picture.format_ = format;
    picture.width_ = bitmap.width();
    picture.height_ = bitmap.height();
    if (!bitmap.empty())
        picture.opaque_ = std::make_shared<Bitmap24>(std::move(bitmap));
    else
        picture.width_ = picture.height_ = 0;
    return picture;
}

void TPicture::clear()
{
    *this = TPicture();
}

bool TPicture::hasTransparency() const
{
    return bgra_ != nullptr || (gif_ && gif_->anyTransparent());
}

std::shared_ptr<const Bitmap24> TPicture::bitmap(std::uint32_t background) const
{
    background &= 0x00FFFFFF;
    if (opaque_)
        return opaque_;
    if (!bgra_ && !gif_)
        return nullptr;
    if (cached_ && cachedBackground_ == background)
        return cached_;
    cached_ = std::make_shared<Bitmap24>(bgra_ ? ComposeOver(*bgra_, background)
                                                    : ComposeGifFirstFrame(*gif_, background));
    cachedBackground_ = background;
    return cached_;
}

Bitmap24 TPicture::takeBitmap(std::uint32_t background)
{
    background &= 0x00FFFFFF;
    const auto take = [](std::shared_ptr<Bitmap24>& held) {
        return held.use_count() == 1 ? std::move(*held) : Bitmap24(*held);
    };
    Bitmap24 out;
    if (opaque_)
        out = take(opaque_);
    else if (cached_ && cachedBackground_ == background)
        out = take(cached_);
    else if (bgra_)
        out = ComposeOver(*bgra_, background);
    else if (gif_)
        out = ComposeGifFirstFrame(*gif_, background);
    clear();
    return out;
}

} // namespace lumadesk
