#pragma once
// Builders for picture files used as test fixtures: PNG of any colour type and bit depth
// (through libpng), GIF written byte by byte (so a test can put any index, map, position,
// extension or cut into it), bitmaps of any depth and compression, and CMYK JPEG files.
#include "components/Bitmap24.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace lumadesk::fixtures {

using Bytes = std::vector<std::uint8_t>;
using Rgb = std::array<std::uint8_t, 3>; // red, green, blue

// A small colourful picture: every pixel differs from its neighbours in each channel.
Bitmap24 PatternBitmap(int width, int height);
// Whether two bitmaps have the same size and the same pixels.
bool SamePixels(const Bitmap24& a, const Bitmap24& b);
// Blue, green, red of a bitmap pixel as one Rgb (red first), for readable expectations.
Rgb PixelOf(const Bitmap24& bitmap, int x, int y);

struct PngFixture {
    int width = 0;
    int height = 0;
    int colorType = 0;       // 0 grey, 2 colour, 3 palette, 4 grey+alpha, 6 colour+alpha
    int bitDepth = 8;
    bool interlace = false;
    // width × height × channels samples, rows top-down, each within the bit depth.
    std::vector<std::uint16_t> samples{};
    std::vector<Rgb> palette{};
    std::vector<std::uint8_t> paletteAlpha{};               // tRNS of a palette picture
    std::optional<std::array<std::uint16_t, 3>> transparent{}; // tRNS: grey in [0], or r, g, b
};
Bytes MakePng(const PngFixture& png);
// The signature and header chunk of a PNG of any claimed size, with no image data.
Bytes MakePngHeader(std::uint32_t width, std::uint32_t height);

struct GifControlFixture {
    int disposal = 0;
    int delay = 0;
    int transparentIndex = -1;
};

struct GifFrameFixture {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indexes{}; // width × height, rows top-down
    std::vector<Rgb> localMap{};       // 2, 4, ... 256 entries, or empty
    bool interlace = false;
    std::optional<GifControlFixture> control{};
    int codeSize = 0;                  // LZW minimum code size; 0: 8
};

struct GifFixture {
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<Rgb> globalMap{};      // 2, 4, ... 256 entries, or empty
    int backgroundIndex = 0;
    std::optional<int> loopCount{};    // NETSCAPE2.0 extension
    std::size_t loopBeforeFrame = 0;   // where the loop extension goes (frame count: after all)
    std::vector<GifFrameFixture> frames{};
    bool trailer = true;
};
Bytes MakeGif(const GifFixture& gif);

struct BmpFixture {
    int width = 0;
    int height = 0;                    // negative: rows stored top-down
    int bpp = 24;
    std::uint32_t compression = 0;     // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    std::uint32_t headerSize = 40;     // 12 (OS/2 1.x), 40, 108 or 124
    std::vector<Rgb> palette{};
    std::array<std::uint32_t, 3> masks{}; // red, green, blue for bit fields
    Bytes data{};                      // pixel data as stored (padded rows, or an RLE stream)
};
Bytes MakeBmp(const BmpFixture& bmp);
// Stores pixel values (rows top-down: palette indexes for 1..8 bits, the pixel word for 16 and
// 32 bits, 0xRRGGBB for 24 bits) as padded bitmap rows, bottom-up unless topDown.
Bytes PackBmpRows(int width, int height, int bpp, const std::vector<std::uint32_t>& values,
                  bool topDown = false);

// A JPEG written from CMYK samples (c, m, y, k as ink amounts, 255 = full ink). With the Adobe
// marker the samples are stored inverted, as Adobe's programs do; `ycck` stores them as YCCK.
Bytes MakeCmykJpeg(int width, int height, const std::vector<std::array<std::uint8_t, 4>>& cmyk,
                   bool adobeMarker, bool ycck = false);

// Writes bytes to a file (the folder must exist) and returns its path.
std::string WriteFile(const std::string& folder, const std::string& name, const Bytes& bytes);

} // namespace lumadesk::fixtures
