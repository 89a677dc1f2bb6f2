#pragma once
// Resampling a decoded picture to the size a render asks for, and the sharpening after it.
#include "components/Bitmap24.h"
#include "settings/StandGeometry.h"

namespace lumadesk {

struct TPhotoFields;

// Nearest-neighbour resize. Target pixel x takes source column Round(x / sx + 0.5), halves to
// even, limited to the last column, with sx = Width / source width (rows likewise): enlarging
// 4 columns to 8 takes 0, 1, 2, 2, 2, 3, 3, 3, halving takes every even column. A Width or
// Height below 1 is taken as 1; a source without pixels throws std::invalid_argument.
Bitmap24 ResizeBitmapNearest(const Bitmap24& Source, int Width, int Height);

// The view-quality settings a render uses.
struct TResampleOptions {
    int ResizeType = 1;          // 0 nearest neighbour; otherwise area average / bilinear
    int SharpenType = 1;         // 0 none, 1 weak, 2 medium, 3 strong; other values sharpen nothing
    bool SharpStandOnly = true;  // no sharpening while the window is maximised
    bool CanEnlarge = true;      // full screen enlarges pictures smaller than its area
};
TResampleOptions ResampleOptionsOf(const TPhotoFields& Fields);

enum class TResampleKind {
    Unchanged,   // the picture itself, at its own size
    Nearest,
    AreaAverage, // shrinking
    Bilinear,    // enlarging
};

struct TResamplePlan {
    TResampleKind Kind = TResampleKind::Unchanged;
    int SharpenType = 0; // 0: not sharpened
    bool operator==(const TResamplePlan&) const = default;
};

// The choice a render makes for a target: s = 1 keeps the picture unchanged (even with
// sharpening on); enlarging in a maximised window without CanEnlarge keeps it too (the painting
// centres it at its own size); otherwise nearest neighbour, or area average when shrinking and
// bilinear when enlarging. Only the two smooth stretches are sharpened, and in a maximised window
// only when SharpStandOnly is off.
TResamplePlan PlanResample(const TTargetSize& Target, const TResampleOptions& Options, bool Maximised);

// Runs a plan on the decoded picture. An Unchanged plan returns a copy of Decoded; a caller that
// can share the decoded pixels checks the plan first and skips the copy.
Bitmap24 RunResample(const Bitmap24& Decoded, const TTargetSize& Target, const TResamplePlan& Plan);

// PlanResample and RunResample together: the fitted bitmap of a render.
Bitmap24 ResampleForDisplay(const Bitmap24& Decoded, const TTargetSize& Target,
                            const TResampleOptions& Options, bool Maximised);

} // namespace lumadesk
