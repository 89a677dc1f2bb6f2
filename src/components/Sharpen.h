#pragma once
// The 3 x 3 sharpen kernels applied after a stretch. Each output channel is the weighted sum of
// the pixel and its four direct neighbours (the diagonal ones weigh 0), neighbours outside the
// picture being black, rounded half to even and limited to 0..255:
//   weak:   centre 1.5, left/right/up/down -0.125
//   medium: centre 2.0, left/right/up/down -0.25
//   strong: centre 2.5, left/right/up/down -0.375
// Every kernel sums to 1, so flat areas keep their value; the outermost rows and columns
// brighten because their black neighbours weigh negatively.
#include "components/BitmapUtils.h"

#include <cstdint>

namespace lumadesk {

// Callbacks for FilterBitmap (UserData is not used). They compute in double precision.
int SharpenPixelWeak(int X, int Y, const FilterWindow& Window, std::uint8_t* Pixel, int UserData);
int SharpenPixelMedium(int X, int Y, const FilterWindow& Window, std::uint8_t* Pixel, int UserData);
int SharpenPixelStrong(int X, int Y, const FilterWindow& Window, std::uint8_t* Pixel, int UserData);

// The callback for a sharpen type (1 weak, 2 medium, 3 strong); std::invalid_argument otherwise.
FilterCallback SharpenCallback(int SharpenType);

// FilterBitmap(Source, SharpenCallback(SharpenType), 0), computed in integers on several
// threads; the result is identical. SharpenType 1..3, std::invalid_argument otherwise.
Bitmap24 SharpenBitmap(const Bitmap24& Source, int SharpenType);

// Rounds N / 8 to the nearest integer, halves to even (the kernels' weights are eighths, so
// eight times a weighted sum is a whole number).
constexpr int RoundEighths(int N)
{
    return (N + 3 + ((N >> 3) & 1)) >> 3;
}

} // namespace lumadesk
