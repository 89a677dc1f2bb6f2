#pragma once
// Our own Windows bitmap reader and writer.
#include "components/Bitmap24.h"

#include <cstdint>
#include <span>
#include <vector>

namespace lumadesk {

// Reads 1, 2, 4, 8 bits a pixel (palette), 16 (555, or any bit fields such as 565), 24 and
// 32 bits (BGRx, or bit fields; alpha is not used), RLE8 and RLE4, bottom-up and top-down,
// with the OS/2 1.x, Windows 3 and later (V4, V5) headers. Palette indexes beyond the palette
// are black; pixels an RLE stream skips take palette entry 0. Throws EPictureError for a file
// that is not a bitmap, is cut short, uses an unsupported compression, or is beyond the limits.
Bitmap24 DecodeBmp(std::span<const std::uint8_t> data);

// Writes a 24-bit, bottom-up, uncompressed bitmap file.
std::vector<std::uint8_t> EncodeBmp(const Bitmap24& bitmap);

} // namespace lumadesk
