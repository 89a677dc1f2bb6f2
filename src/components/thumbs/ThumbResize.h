#pragma once
// The thumbnail library's only scaler: separable, per channel, in fixed point. Enlarging uses
// cubic Lagrange weights over four samples; shrinking averages the covered area exactly. The
// results are bit-for-bit those of the arithmetic the thumbnails were always made with.
#include "components/Bitmap24.h"

namespace lumadesk {

// Resamples the bitmap to exactly width × height: rows first when the width differs, then
// columns when the height differs. An empty bitmap or a target without area is left as it is
// and gives false.
bool ResizeBitmap(Bitmap24& bitmap, int width, int height);

struct TFitSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TFitSize&, const TFitSize&) = default;
};

// The size a width × height picture takes in a maxWidth × maxHeight box, keeping its
// proportions and never growing: the size itself when it fits; else the long side takes the
// box and the other follows (truncated), corrected when it still overflows. Never below 1 × 1.
TFitSize FitSize(int width, int height, int maxWidth, int maxHeight);

// Shrinks the bitmap to FitSize (a bitmap that fits stays untouched). False for an empty
// bitmap or a box without area.
bool FitBitmap(Bitmap24& bitmap, int maxWidth, int maxHeight);

} // namespace lumadesk
