#pragma once
// PNG through libpng: every colour type and bit depth (16-bit samples are scaled to 8 bits,
// palettes and low bit depths expanded), interlaced or not, with its transparency kept; and
// encoding with compression level, grey, Adam7 interlace and a transparent colour.
#include "components/Bitmap24.h"
#include "components/picture/BitmapBGRA.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumadesk {

struct PngImage {
    int width = 0;
    int height = 0;
    // As stored in the file.
    int colorType = 0;      // PNG colour type: 0 grey, 2 colour, 3 palette, 4 grey+alpha, 6 colour+alpha
    int bitDepth = 0;
    bool interlaced = false;
    // True for the colour types with an alpha channel and for a palette with transparency.
    bool hasAlphaChannel = false;
    // The one transparent colour (tRNS) of a grey or colour picture as 0x00BBGGRR, scaled to
    // 8 bits a channel the way the pixels are; -1 when there is none.
    std::int32_t transparentColor = -1;
    // Exactly one of the two holds the pixels: `withAlpha` when the picture has any
    // transparency (alpha channel or transparent colour), `opaque` otherwise.
    Bitmap24 opaque;
    BitmapBGRA withAlpha;

    bool transparent() const { return hasAlphaChannel || transparentColor >= 0; }
};

// Throws EPictureError for a damaged, cut-short or unsupported file, or one beyond the limits.
PngImage DecodePng(std::span<const std::uint8_t> data);

// The text of the first text chunk (tEXt, zTXt or iTXt) under `keyword`, as its bytes stand (a
// compressed text inflated); nothing when no whole chunk of the file has it. Only the bytes
// the file holds are read, and a text is given up past `maxBytes`.
std::optional<std::string> PngText(std::span<const std::uint8_t> data, std::string_view keyword,
                                   std::size_t maxBytes = 64 * 1024);

struct PngEncodeOptions {
    int level = -1;               // zlib level 0 (none) .. 9 (best); -1 the library's default
    bool grey = false;            // one 8-bit grey channel
    bool interlace = false;       // Adam7
    // Colour written as the transparent colour (tRNS), 0x00BBGGRR, or -1 for none. In a grey
    // picture the colour's grey value becomes transparent.
    std::int32_t transparentColor = -1;
};

std::vector<std::uint8_t> EncodePng(const Bitmap24& bitmap, const PngEncodeOptions& options = {});

// The grey value the PNG and JPEG encoders give a colour (ITU-R BT.601 weights).
std::uint8_t GreyOf(std::uint8_t r, std::uint8_t g, std::uint8_t b);

} // namespace lumadesk
