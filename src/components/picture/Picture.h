#pragma once
// The loaded picture file: decoded once by the decoder registered for the file's extension,
// then asked for its size, transparency, GIF frames and the 24-bit work bitmap as often as
// needed without decoding again.
#include "components/Bitmap24.h"
#include "components/picture/BitmapBGRA.h"
#include "components/picture/GifImage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumadesk {

enum class PictureFormat { Bitmap, Jpeg, Gif, Png };

// The format registered for a path's extension (from the last dot of the file name, ASCII case
// ignored): ".jpg", ".jpeg", ".jpe" JPEG; ".bmp" bitmap; ".gif" GIF; ".png" PNG. Nothing for
// any other extension or none.
std::optional<PictureFormat> PictureFormatForPath(std::string_view path);

// The extension a format is saved with: ".jpg", ".bmp", ".gif", ".png".
const char* PictureFormatExtension(PictureFormat format);

struct DecodeOptions {
    // JPEG only: decode at 1/jpegScale of the size (1, 2, 4, 8)...
    int jpegScale = 1;
    // ...or, when both are above 0, at the smallest DCT scale that still covers this box
    // (JpegScaleForBox); this replaces jpegScale.
    int jpegBoxWidth = 0;
    int jpegBoxHeight = 0;
};

inline constexpr std::uint32_t kWhite = 0x00FFFFFF;

class TPicture {
public:
    TPicture() = default;

    // Loads a file through the format registered for its extension; the content is not sniffed,
    // so a file whose content does not match its extension fails. Throws EPictureError for an
    // unknown extension, a missing or unreadable file and every decoding failure; the picture
    // then keeps what it held before.
    void loadFromFile(const std::string& path, const DecodeOptions& options = {});
    // The same for data in memory, with the format given.
    void loadFromMemory(std::span<const std::uint8_t> data, PictureFormat format,
                        const DecodeOptions& options = {});
    static TPicture fromFile(const std::string& path, const DecodeOptions& options = {});

    // Wraps a bitmap (an opaque picture of the given format).
    static TPicture fromBitmap(Bitmap24 bitmap, PictureFormat format = PictureFormat::Bitmap);

    void clear();
    bool empty() const { return width_ == 0; }
    // The decoded size (a scaled JPEG has its scaled size; a GIF the size of its screen).
    int width() const { return width_; }
    int height() const { return height_; }
    PictureFormat format() const { return format_; }

    // Any transparency at all: a PNG alpha channel or transparent colour, or a GIF frame with a
    // transparent index.
    bool hasTransparency() const;
    // PNG: an alpha channel (colour types 4 and 6, or a palette with transparency).
    bool hasAlphaChannel() const { return alphaChannel_; }
    // PNG: the transparent colour (tRNS) of a grey or colour picture as 0x00BBGGRR; -1 if none.
    std::int32_t transparentColor() const { return transparentColor_; }

    // The GIF with all its frames; null for other formats.
    const GifImage* gif() const { return gif_.get(); }
    std::shared_ptr<const GifImage> sharedGif() const { return gif_; }
    // The PNG pixels with their alpha (blue, green, red, alpha); null unless the PNG has
    // transparency.
    std::shared_ptr<const BitmapBGRA> alphaPixels() const { return bgra_; }

    // The picture at its own size as a 24-bit work bitmap. Transparent pixels show `background`
    // (0x00BBGGRR): PNG alpha is blended over it; a GIF shows its first frame over a screen of
    // that colour. Opaque pictures ignore it and share their decoded pixels without copying.
    // The result of a transparent picture is kept for the last background asked for. Null for
    // an empty picture. Not safe to call from two threads at once on one object.
    std::shared_ptr<const Bitmap24> bitmap(std::uint32_t background = kWhite) const;
    // What bitmap(background) gives, handed over as the caller's own: the picture is empty
    // afterwards. Pixels nobody else shares are moved, not copied, and a transparent picture or a
    // GIF is composed straight into the result.
    Bitmap24 takeBitmap(std::uint32_t background = kWhite);

private:
    PictureFormat format_ = PictureFormat::Bitmap;
    int width_ = 0;
    int height_ = 0;
    bool alphaChannel_ = false;
    std::int32_t transparentColor_ = -1;
    std::shared_ptr<Bitmap24> opaque_; // never changed while shared
    std::shared_ptr<const BitmapBGRA> bgra_;
    std::shared_ptr<const GifImage> gif_;
    mutable std::uint32_t cachedBackground_ = 0;
    mutable std::shared_ptr<Bitmap24> cached_;
};

// Blends straight-alpha pixels over one colour (0x00BBGGRR).
Bitmap24 ComposeOver(const BitmapBGRA& pixels, std::uint32_t background);

// Whole-file helpers for the picture files: reading refuses anything but a regular file and
// files over 2 GiB; writing replaces the file in place (no temporary file: callers that need an
// atomic replacement write through their own helper). Both throw EPictureError.
std::vector<std::uint8_t> ReadPictureFile(const std::string& path);
void WritePictureFile(const std::string& path, std::span<const std::uint8_t> bytes);

} // namespace lumadesk
