#pragma once
// JPEG through libjpeg-turbo: decoding (colour, greyscale, CMYK and YCCK, baseline and
// progressive) with the library's DCT scaling, and encoding with quality, progressive and grey.
#include "components/Bitmap24.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lumadesk {

struct JpegInfo {
    int width = 0;
    int height = 0;
    int components = 0;     // 1 grey, 3 colour, 4 CMYK or YCCK
    bool progressive = false;
    bool adobeMarker = false;
};

// Reads the header only. Throws EPictureError when the data is not a readable JPEG header.
JpegInfo ReadJpegInfo(std::span<const std::uint8_t> data);

// The DCT scale (1, 2, 4 or 8: the decoded size is 1/scale of the picture, rounded up) that
// still covers a box of boxWidth × boxHeight: a picture of exactly the box's size is decoded
// whole; otherwise the largest scale whose picture width div scale and height div scale are
// both at least the box's. A box without area gives 1.
int JpegScaleForBox(int width, int height, int boxWidth, int boxHeight);

// Decodes at 1/scale of the picture's size (scale 1, 2, 4 or 8). The size limits apply to the
// picture's own size. CMYK is converted to colour; a file with an Adobe marker holds inverted
// CMYK, as Adobe's programs write it. Library warnings (a file cut short, damaged entropy data)
// are silenced: what could be decoded is kept and the rest stays grey, as the library leaves it.
// Throws EPictureError for anything the library reports as an error.
Bitmap24 DecodeJpeg(std::span<const std::uint8_t> data, int scale = 1);

struct JpegEncodeOptions {
    int quality = 90;       // 1..100; other values are clamped
    bool progressive = false;
    bool grey = false;      // one 8-bit grey component
};

// Encodes a bitmap. Throws EPictureError for an empty bitmap or a library error.
std::vector<std::uint8_t> EncodeJpeg(const Bitmap24& bitmap, const JpegEncodeOptions& options = {});

} // namespace lumadesk
