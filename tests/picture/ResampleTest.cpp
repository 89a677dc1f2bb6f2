// Resampling a decoded picture for display: the nearest-neighbour rule, the choice between
// copying, nearest, area average and bilinear, and when the result is sharpened.
#include "picture/Resample.h"

#include "components/BitmapUtils.h"
#include "components/Sharpen.h"
#include "settings/PhotoSettings.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <vector>

using namespace lumadesk;

namespace {

// Each pixel names its own column (blue) and row (green).
Bitmap24 Coordinates(int width, int height)
{
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            b.pixel(x, y)[0] = static_cast<std::uint8_t>(x);
            b.pixel(x, y)[1] = static_cast<std::uint8_t>(y);
            b.pixel(x, y)[2] = 200;
        }
    return b;
}

Bitmap24 RandomPicture(int width, int height, unsigned seed)
{
    std::mt19937 rng(seed);
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 3 * width; ++x)
            b.row(y)[x] = static_cast<std::uint8_t>(rng());
    return b;
}

TTargetSize Shrink() { return {30, 20, 30, 60}; }
TTargetSize Same() { return {60, 40, 60, 60}; }
TTargetSize Enlarge() { return {90, 60, 90, 60}; }

} // namespace

TEST(ResizeBitmapNearest, AddsAHalfAndRoundsHalvesToEven)
{
    struct Case { int sw, sh, w, h; std::vector<int> columns, rows; };
    for (const Case& c : {
             Case{4, 2, 8, 4, {0, 1, 2, 2, 2, 3, 3, 3}, {0, 1, 1, 1}}, // enlarging: last rows limited
             Case{8, 6, 4, 3, {0, 2, 4, 6}, {0, 2, 4}},                // halving: every even one
             Case{3, 3, 3, 3, {0, 2, 2}, {0, 2, 2}},                   // same size shifts by a half
             Case{5, 1, 2, 1, {0, 3}, {0}},
         }) {
        const Bitmap24 out = ResizeBitmapNearest(Coordinates(c.sw, c.sh), c.w, c.h);
        ASSERT_EQ(out.width(), c.w);
        ASSERT_EQ(out.height(), c.h);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                EXPECT_EQ(out.pixel(x, y)[0], c.columns[std::size_t(x)]) << c.sw << "->" << c.w << " x " << x;
                EXPECT_EQ(out.pixel(x, y)[1], c.rows[std::size_t(y)]) << c.sh << "->" << c.h << " y " << y;
                EXPECT_EQ(out.pixel(x, y)[2], 200);
            }
    }
}

TEST(ResizeBitmapNearest, SizesBelowOneGiveOnePixelAndAnEmptySourceIsRefused)
{
    const Bitmap24 out = ResizeBitmapNearest(Coordinates(4, 4), 0, -3);
    EXPECT_EQ(out.width(), 1);
    EXPECT_EQ(out.height(), 1);
    EXPECT_THROW(ResizeBitmapNearest(Bitmap24(), 8, 8), std::invalid_argument);
    EXPECT_THROW(ResizeBitmapNearest(Bitmap24(0, 5), 8, 8), std::invalid_argument);
}

TEST(ResizeBitmapNearest, LargePicturesGiveTheSameResultAsSmallBands)
{
    // Big enough to be split into bands on several threads: compare with a row-by-row reading
    // of the rule.
    const Bitmap24 source = RandomPicture(700, 500, 3);
    const Bitmap24 out = ResizeBitmapNearest(source, 1500, 1100);
    const double sx = 1500.0 / 700, sy = 1100.0 / 500;
    for (int y = 0; y < out.height(); y += 7)
        for (int x = 0; x < out.width(); x += 5) {
            const int cx = std::min<int>(int(std::nearbyint(x / sx + 0.5)), 699);
            const int cy = std::min<int>(int(std::nearbyint(y / sy + 0.5)), 499);
            ASSERT_EQ(0, std::memcmp(out.pixel(x, y), source.pixel(cx, cy), 3)) << x << ", " << y;
        }
}

TEST(PlanResample, ChoosesTheStretchAndTheSharpen)
{
    struct Case { const char* what; TTargetSize target; int resize, sharpen; bool standOnly, canEnlarge, maximised;
                  TResamplePlan expected; };
    using K = TResampleKind;
    for (const Case& c : {
             Case{"shrink", Shrink(), 1, 1, true, true, false, {K::AreaAverage, 1}},
             Case{"shrink, nearest never sharpened", Shrink(), 0, 3, true, true, false, {K::Nearest, 0}},
             Case{"same size, even with sharpening", Same(), 1, 3, false, true, false, {K::Unchanged, 0}},
             Case{"same size, nearest", Same(), 0, 1, false, true, true, {K::Unchanged, 0}},
             Case{"enlarge", Enlarge(), 1, 2, true, true, false, {K::Bilinear, 2}},
             Case{"photo stand always enlarges", Enlarge(), 1, 1, true, false, false, {K::Bilinear, 1}},
             Case{"full screen without enlarging", Enlarge(), 1, 1, true, false, true, {K::Unchanged, 0}},
             Case{"full screen without enlarging, nearest", Enlarge(), 0, 1, true, false, true, {K::Unchanged, 0}},
             Case{"full screen shrinks anyway", Shrink(), 1, 1, true, false, true, {K::AreaAverage, 0}},
             Case{"full screen, sharpen in stand only", Enlarge(), 1, 3, true, true, true, {K::Bilinear, 0}},
             Case{"full screen, sharpen everywhere", Enlarge(), 1, 3, false, true, true, {K::Bilinear, 3}},
             Case{"no sharpening", Shrink(), 1, 0, false, true, false, {K::AreaAverage, 0}},
             Case{"unknown sharpen type", Shrink(), 1, 7, false, true, false, {K::AreaAverage, 0}},
         }) {
        const TResampleOptions options{c.resize, c.sharpen, c.standOnly, c.canEnlarge};
        EXPECT_EQ(PlanResample(c.target, options, c.maximised), c.expected) << c.what;
    }
}

TEST(ResampleForDisplay, ProducesThePlannedPixels)
{
    const Bitmap24 source = RandomPicture(60, 40, 7);
    const TResampleOptions strong{1, 3, true, true};
    // Same size: an unchanged copy, though sharpening is on.
    EXPECT_EQ(ResampleForDisplay(source, Same(), strong, false), source);
    EXPECT_EQ(ResampleForDisplay(source, Shrink(), strong, false),
              SharpenBitmap(StretchBitmapAreaAverage(source, 30, 20), 3));
    EXPECT_EQ(ResampleForDisplay(source, Enlarge(), strong, false),
              SharpenBitmap(StretchBitmapBilinear(source, 90, 60), 3));
    EXPECT_EQ(ResampleForDisplay(source, Enlarge(), strong, true), StretchBitmapBilinear(source, 90, 60));
    EXPECT_EQ(ResampleForDisplay(source, Enlarge(), {0, 3, false, true}, false),
              ResizeBitmapNearest(source, 90, 60));
}

TEST(ResampleForDisplay, FullScreenWithoutEnlargingKeepsSmallPicturesAtTheirOwnSize)
{
    const Bitmap24 source = RandomPicture(64, 48, 11);
    TDisplayState state;
    state.Maximised = true;
    state.FullScreen.MonitorSize = {1920, 1080};
    const TTargetSize target = DisplayTargetSize({64, 48}, state);
    ASSERT_EQ(target.Size(), QSize(1440, 1080));

    TPhotoFields fields;
    fields.FCanEnlarge = false;
    EXPECT_EQ(ResampleForDisplay(source, target, ResampleOptionsOf(fields), true), source);
    // The photo-stand window enlarges it all the same.
    const Bitmap24 stand = ResampleForDisplay(source, target, ResampleOptionsOf(fields), false);
    EXPECT_EQ(stand.width(), 1440);
    EXPECT_EQ(stand.height(), 1080);
}
