#pragma once
// Reduction of a true-colour picture to at most 256 palette colours, as a GIF frame holds them:
// a palette chosen by the reduction method and each pixel mapped to it by a colour lookup
// through the ditherer of the dither mode, in serpentine row order.
#include "components/Bitmap24.h"
#include "components/picture/GifImage.h"

#include <cstdint>
#include <vector>

namespace lumadesk {

// Reduction methods (the numbers are the ones the save settings map to).
enum class GifReduction : int {
    Monochrome = 4, // black and white
    GrayScale = 5,  // 256 greys
    Netscape = 6,   // the 216-colour cube
    Quantize = 7,   // 2^ReductionBits colours from the octree quantiser
};

enum class GifDither : int {
    Nearest = 0,        // nearest colour, no diffusion
    FloydSteinberg = 1,
    Stucki = 2,
    Sierra = 3,
    JaJuNi = 4,         // Jarvis, Judice and Ninke
    SteveArche = 5,     // Stevenson and Arce
    Burkes = 6,
};

// A palette picture: one index a pixel, rows top-down, no padding.
struct IndexedBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indexes; // width × height
    GifColorMap palette;

    std::uint8_t index(int x, int y) const
    {
        return indexes[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
    }
    GifColor color(int x, int y) const { return palette[index(x, y)]; }
};

// The palette picture of Bitmap: the method's palette (2 entries, 256, 216, or
// 2^ReductionBits from CreateOptimizedPaletteFromDIB with 8 colour bits) and every pixel
// dithered to it. ReductionBits matters only for Quantize and must then be 1..8 (the save
// settings use 3..8). A method, dither mode or ReductionBits outside these throws
// EPictureError: a picture must never be saved empty as if nothing went wrong.
IndexedBitmap ReduceColors(const Bitmap24& Bitmap, GifReduction ColorReduction, GifDither DitherMode,
                           int ReductionBits = 8);

} // namespace lumadesk
