#pragma once
// GIF encoding through giflib: a true-colour picture is reduced to a palette picture (with the
// chosen reduction and dither), its colour map optimised to the colours it uses, most used
// first, and written as one frame, interlaced or not, with a transparent colour or not.
#include "components/Bitmap24.h"
#include "components/gifreduce/ReduceColors.h"
#include "components/picture/GifImage.h"

#include <cstdint>
#include <vector>

namespace lumadesk {

struct GifEncodeOptions {
    GifReduction reduction = GifReduction::Quantize;
    int reductionBits = 8;        // Quantize: 2^reductionBits colours, 1..8
    GifDither dither = GifDither::Nearest;
    bool interlace = false;
    // Colour to show as transparent, 0x00BBGGRR, or -1 for none. The colour of the reduced
    // picture's map nearest to it (smallest sum of absolute channel differences, the first of
    // equal ones) becomes the transparent index.
    std::int32_t transparentColor = -1;
};

// Sets reduction and reductionBits from the position in the save settings' list of
// reductions: 0..5 the octree with 3..8 bits (8 to 256 colours), 6 the 216-colour cube,
// 7 black and white, 8 256 greys. Throws EPictureError for another position.
void SetGifReductionFromList(GifEncodeOptions& options, int listIndex);

// The GIF image EncodeGif writes: one frame of the picture's size with its pixels reduced, the
// colour map optimised (a global map, sorted by use), interlace and transparency as asked.
// Throws EPictureError for an empty bitmap or options outside their ranges.
GifImage MakeGifImage(const Bitmap24& bitmap, const GifEncodeOptions& options = {});

// Writes a GIF image: the logical screen with its global map and background index, the loop
// extension before the frame the image names, and every frame that has pixels with its
// graphic control extension, position, local map and interlace. Colour maps are filled up with
// black to the power of two the format needs; an image whose frames use no map at all gets a
// black one. With globalMapSorted the screen descriptor says the global map is sorted by use
// (as the colour-map optimiser leaves it). Throws EPictureError when a frame's pixels do not
// match its size or the library reports an error.
std::vector<std::uint8_t> WriteGif(const GifImage& image, bool globalMapSorted = false);

// MakeGifImage, then WriteGif (with a sorted global map).
std::vector<std::uint8_t> EncodeGif(const Bitmap24& bitmap, const GifEncodeOptions& options = {});

} // namespace lumadesk
