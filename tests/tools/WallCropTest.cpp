// The crop arithmetic of the screen-size wallpaper dialog.
#include "tools/wallpaper/WallCrop.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

struct CropCase {
    int w, h, sw, sh;
    TWallRect preview;
    int mode;
    TWallRect frame;
    TWallBar bar1, bar2;
    TWallCropArea crop;
};

TEST(WallCrop, FrameModesBarsAndTheCropAtRest)
{
    const CropCase cases[] = {
        // Same proportions as the screen: the frame covers the preview, the crop is everything.
        {1024, 768, 1024, 768, {0, 0, 240, 180}, 1, {0, 0, 240, 180}, {0, 0, 0, true}, {0, 0, 0, false}, {0, 0, 1024, 768}},
        {1920, 1080, 1920, 1080, {0, 22, 240, 135}, 1, {0, 22, 240, 135}, {0, 0, 0, true}, {0, 0, 0, false},
         {0, 0, 1920, 1080}},
        // A portrait picture on a landscape screen: full width, moves up and down.
        {768, 1024, 1920, 1080, {52, 0, 135, 180}, 1, {52, 0, 135, 75}, {0, 105, 0, true}, {0, 0, 0, false},
         {0, 0, 768, 426}},
        {1000, 1000, 1920, 1080, {30, 0, 180, 180}, 1, {30, 0, 180, 101}, {0, 79, 0, true}, {0, 0, 0, false},
         {0, 0, 1000, 561}},
        // A panorama wider than the screen: full height, moves left and right.
        {4000, 1000, 1920, 1080, {0, 60, 240, 60}, 2, {0, 60, 106, 60}, {0, 0, 0, false}, {0, 134, 0, true},
         {0, 0, 1766, 1000}},
        // Exact quotients: 113 wide gives back all 113 columns, not 112.
        {113, 85, 1920, 1080, {0, 0, 240, 180}, 1, {0, 0, 240, 135}, {0, 45, 0, true}, {0, 0, 0, false},
         {0, 0, 113, 63}},
    };
    for (const CropCase& c : cases) {
        const TWallCrop crop(c.w, c.h, c.sw, c.sh);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_EQ(crop.Preview(), c.preview);
        EXPECT_EQ(crop.FrameMode(), c.mode);
        EXPECT_EQ(crop.Frame(), c.frame);
        EXPECT_EQ(crop.Bar1(), c.bar1);
        EXPECT_EQ(crop.Bar2(), c.bar2);
        EXPECT_EQ(crop.Bar3().Max, c.mode == 1 ? c.frame.Width : c.frame.Height);
        EXPECT_EQ(crop.Bar3().Position, crop.Bar3().Max);
        EXPECT_FALSE(crop.Changed());
        EXPECT_EQ(crop.Crop(), c.crop);
    }
}

TEST(WallCrop, ShrinkingKeepsTheScreensProportionAndOpensTheOtherBar)
{
    TWallCrop crop(768, 1024, 1920, 1080);
    crop.SetBar3(0); // below the minimum of 10
    EXPECT_EQ(crop.Bar3().Position, 10);
    EXPECT_TRUE(crop.Changed());
    EXPECT_EQ(crop.Frame(), (TWallRect {52, 0, 10, 5}));
    EXPECT_EQ(crop.Bar2(), (TWallBar {0, 125, 0, true}));
    EXPECT_EQ(crop.Bar1(), (TWallBar {0, 175, 0, true}));
    EXPECT_EQ(crop.Crop(), (TWallCropArea {0, 0, 56, 28}));

    // Moved to the far corner, the crop stays inside the picture.
    crop.SetBar1(crop.Bar1().Max);
    crop.SetBar2(crop.Bar2().Max);
    EXPECT_EQ(crop.Frame(), (TWallRect {177, 175, 10, 5}));
    const TWallCropArea far = crop.Crop();
    EXPECT_LE(far.X1, 768);
    EXPECT_LE(far.Y1, 1024);
    EXPECT_EQ(far.Width(), 56);
    EXPECT_EQ(far.Height(), 28);

    // Growing again keeps the frame where it is as far as it fits.
    crop.SetBar3(crop.Bar3().Max);
    EXPECT_EQ(crop.Frame(), (TWallRect {52, 105, 135, 75}));
    EXPECT_EQ(crop.Bar2().Max, 0);
}

TEST(WallCrop, AtTheLowestBarTheCropKeepsItsHeightInsideThePicture)
{
    TWallCrop crop(1000, 1000, 1920, 1080);
    crop.SetBar1(crop.Bar1().Max);
    // 79 preview rows down are 438 picture rows (truncated), so the crop ends one row short.
    EXPECT_EQ(crop.Crop(), (TWallCropArea {0, 438, 1000, 999}));
}

TEST(WallCrop, TinyAndExtremePicturesGiveAtLeastOnePixel)
{
    struct Case {
        int w, h;
    };
    for (const Case c : {Case {20, 20}, Case {1, 1000}, Case {10000, 10}, Case {1, 1}}) {
        TWallCrop crop(c.w, c.h, 1920, 1080);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_GE(crop.Preview().Width, 1);
        EXPECT_GE(crop.Preview().Height, 1);
        crop.SetBar3(0);
        const TWallCropArea a = crop.Crop();
        EXPECT_GE(a.Width(), 1);
        EXPECT_GE(a.Height(), 1);
        EXPECT_GE(a.X0, 0);
        EXPECT_GE(a.Y0, 0);
        EXPECT_LE(a.X1, c.w);
        EXPECT_LE(a.Y1, c.h);
    }
    // The 20-pixel picture shrunk to the smallest frame: 10 x 5 preview pixels are 1 x 0 picture
    // pixels, taken as 1 x 1.
    TWallCrop small(20, 20, 1920, 1080);
    small.SetBar3(10);
    EXPECT_EQ(small.Crop(), (TWallCropArea {0, 0, 1, 1}));
}

TEST(WallCrop, AFrameLaidOutForOnePictureCutsTheOneLoadedNowWithinItsEdges)
{
    // The dialog keeps the frame it laid out when it opened; a step may load another picture
    // before the cut, and the cut is made of that one.
    struct Case {
        const char* what;
        int w, h;      // the picture the dialog opened with
        int bar3;      // the frame's size, 0: left at rest
        bool farEnd;   // both position bars at their far end
        int nowW, nowH; // the picture loaded at the cut
        TWallCropArea crop;
    };
    const Case cases[] = {
        {"the whole smaller picture", 320, 180, 0, false, 32, 18, {0, 0, 32, 18}},
        {"a half-size frame in the far corner", 1920, 1080, 120, true, 40, 30, {20, 11, 40, 22}},
        {"a portrait picture under a landscape frame", 1920, 1080, 0, false, 18, 32, {0, 0, 18, 10}},
        {"a panorama's frame at its right end over a small picture", 4000, 1000, 0, true, 40, 30, {0, 0, 40, 30}},
        {"a larger picture", 40, 30, 0, false, 400, 300, {0, 0, 400, 225}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TWallCrop crop(c.w, c.h, 1920, 1080);
        if (c.bar3)
            crop.SetBar3(c.bar3);
        if (c.farEnd) {
            crop.SetBar1(crop.Bar1().Max);
            crop.SetBar2(crop.Bar2().Max);
        }
        EXPECT_EQ(crop.Crop(c.nowW, c.nowH), c.crop);
    }
}

TEST(WallCrop, Texts)
{
    EXPECT_EQ(WallSizeText(1920, 1080), "1920 × 1080");
    EXPECT_EQ(WallResultPreviewHeight(1920, 1080), 135);
    EXPECT_EQ(WallResultPreviewHeight(1280, 1024), 192);
}

} // namespace
