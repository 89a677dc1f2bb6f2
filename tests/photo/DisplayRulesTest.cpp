// Rules of the picture surface: fade arithmetic, how a picture is drawn, the window colour and
// the draw of a random effect.
#include "photo/DisplayRules.h"
#include "support/FakeRandom.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

Bitmap24 Filled(int width, int height, std::uint8_t b, std::uint8_t g, std::uint8_t r)
{
    Bitmap24 bitmap(width, height);
    bitmap.fill(b, g, r);
    return bitmap;
}

} // namespace

TEST(Fade, StepCountGivesTheShift)
{
    const std::pair<int, int> cases[] = {{8, 3}, {16, 4}, {32, 5}, {64, 6}, {128, 7}};
    for (auto [steps, shift] : cases)
        EXPECT_EQ(FadeShiftOf(steps), shift) << steps;
}

TEST(Fade, EightStepsDrawNineFramesEachWay)
{
    EXPECT_EQ(FadeOutSteps(3), (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(FadeInSteps(3), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(FadeInSteps(7).size(), 129u);
}

TEST(Fade, EveryByteIsScaledByTheStepAndShiftedRight)
{
    const Bitmap24 source = Filled(5, 3, 255, 100, 1);
    Bitmap24 frame;
    struct Case {
        int step;
        std::uint8_t blue, green, red;
    };
    // (255 x 7) >> 3 = 223, (100 x 7) >> 3 = 87, (1 x 7) >> 3 = 0.
    const Case cases[] = {{8, 255, 100, 1}, {7, 223, 87, 0}, {4, 127, 50, 0}, {1, 31, 12, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        FadeFrame(source, c.step, 3, frame);
        EXPECT_EQ(frame, Filled(5, 3, c.blue, c.green, c.red)) << "step " << c.step;
    }
}

TEST(Fade, LastFadeInFrameIsThePictureItself)
{
    Bitmap24 source(7, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 7; ++x) {
            std::uint8_t* p = source.pixel(x, y);
            p[0] = std::uint8_t(x * 37 + y);
            p[1] = std::uint8_t(255 - x * 11);
            p[2] = std::uint8_t(y * 60);
        }
    for (int shift = 3; shift <= 7; ++shift) {
        Bitmap24 frame;
        FadeFrame(source, 1 << shift, shift, frame);
        EXPECT_EQ(frame, source) << shift;
    }
}

TEST(Fade, RunsOnlyOnASlideshowStepWithTheFadeStyleInAMaximisedWindow)
{
    EXPECT_TRUE(FadeRuns(true, 1, true, true));
    EXPECT_FALSE(FadeRuns(false, 1, true, true));
    EXPECT_FALSE(FadeRuns(true, 2, true, true));
    EXPECT_FALSE(FadeRuns(true, 0, true, true));
    EXPECT_FALSE(FadeRuns(true, 1, false, true));
    EXPECT_FALSE(FadeRuns(true, 1, true, false));
}

TEST(PaintKind, EffectsAndSlideshowsShowTheDisplayedBitmap)
{
    struct Case {
        const char* name;
        TPaintInputs in;
        TPaintKind kind;
    };
    using K = TPaintKind;
    using F = PictureFormat;
    const Case cases[] = {
        {"jpeg", {false, false, false, F::Jpeg}, K::DisplayBitmap},
        {"bitmap", {false, false, false, F::Bitmap}, K::DisplayBitmap},
        {"plain png", {false, false, false, F::Png, false}, K::DisplayBitmap},
        {"transparent png", {false, false, false, F::Png, true}, K::TransparentPng},
        {"transparent png, actual size", {false, false, true, F::Png, true}, K::TransparentPng},
        {"transparent png with effect", {true, false, false, F::Png, true}, K::DisplayBitmap},
        {"transparent png in slideshow", {false, true, false, F::Png, true}, K::DisplayBitmap},
        {"transparent png, slideshow, actual size", {false, true, true, F::Png, true}, K::TransparentPng},
        {"animated gif", {false, false, false, F::Gif, false, 3, false}, K::AnimatedGif},
        {"animated gif with effect", {true, false, false, F::Gif, false, 3, false}, K::DisplayBitmap},
        {"animated gif in slideshow", {false, true, false, F::Gif, false, 3, false}, K::DisplayBitmap},
        {"one-frame transparent gif", {false, false, false, F::Gif, false, 1, true}, K::TransparentGif},
        {"one-frame opaque gif", {false, false, false, F::Gif, false, 1, false}, K::DisplayBitmap},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PaintKindOf(c.in), c.kind) << c.name;
}

TEST(BackColor, FullScreenWhiteEdgeOrPhotoStandColour)
{
    const TColorRef stand = 12965852, full = 0x123456;
    EXPECT_EQ(BackColorOf(false, false, stand, full), stand);
    EXPECT_EQ(BackColorOf(false, true, stand, full), 0xFFFFFFu);
    EXPECT_EQ(BackColorOf(true, true, stand, full), full);
    EXPECT_EQ(BackColorOf(true, false, stand, full), full);
}

TEST(RandomEffect, DrawsOnlyRealEffectsOtherThanTheCurrentOne)
{
    // Separators at 1 and 4.
    auto isEffect = [](int e) { return e >= 0 && e <= 25 && e != 1 && e != 4; };
    FakeRandom random;
    random.SetStrict(true);

    // Entries 3 (current), 1 (separator), 30 (nothing) and 4 (separator) are left out: the draw
    // is among 2, 5 and 17.
    random.Push({2});
    EXPECT_EQ(PickRandomEffect({3, 2, 1, 5, 30, 4, 17}, 3, isEffect, random), 17);
    ASSERT_EQ(random.Draws().size(), 1u);
    EXPECT_EQ(random.Draws()[0].Range, 3);

    // Nothing else to switch to: the current effect stays and nothing is drawn.
    EXPECT_EQ(PickRandomEffect({17}, 17, isEffect, random), 17);
    EXPECT_EQ(PickRandomEffect({}, 5, isEffect, random), 5);
    EXPECT_EQ(PickRandomEffect({1, 4}, 0, isEffect, random), 0);
    EXPECT_EQ(random.Draws().size(), 1u);
}
