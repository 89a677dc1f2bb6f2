// The GIF animation: composition with the four disposal methods, the frame order of loops, the
// delay and pace rules, and the painter on a virtual clock.
#include "components/GifPainter.h"
#include "components/picture/GifDecoder.h"
#include "support/FakeClock.h"
#include "support/PeakMemory.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <QBrush>
#include <QImage>
#include <QPainter>

#include <optional>
#include <string>
#include <vector>

using namespace lumadesk;

namespace {

// Pictures one pixel high, written as letters: R, G, B, Y, M are the colours of the global map
// (Y is its background colour), "_" the transparent index (M when drawn opaque), "." the
// underlay and W white.
const GifColorMap kMap = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255}};
constexpr std::uint32_t kUnderlay = 0x00808080;
constexpr std::uint8_t kTransparent = 4;

struct FrameSpec {
    int left = 0;
    std::string pixels;
    int disposal = kGifDisposalLeave;
    int delay = 0;
};

std::uint8_t IndexOf(char c)
{
    switch (c) {
    case 'R': return 0;
    case 'G': return 1;
    case 'B': return 2;
    case 'Y': return 3;
    default: return kTransparent;
    }
}

GifFrame MakeFrame(const FrameSpec& spec)
{
    GifFrame f;
    f.left = spec.left;
    f.width = static_cast<int>(spec.pixels.size());
    f.height = f.width > 0 ? 1 : 0;
    for (char c : spec.pixels)
        f.indexes.push_back(IndexOf(c));
    f.hasControl = true;
    f.disposal = spec.disposal;
    f.delay = spec.delay;
    if (spec.pixels.find('_') != std::string::npos)
        f.transparentIndex = kTransparent;
    return f;
}

std::shared_ptr<const GifImage> Strip(int width, const std::vector<FrameSpec>& frames, int loopCount = -1,
                                      int loopFrame = 0)
{
    auto gif = std::make_shared<GifImage>();
    gif->screenWidth = width;
    gif->screenHeight = 1;
    gif->globalMap = kMap;
    gif->backgroundIndex = 3;
    gif->loopCount = loopCount;
    gif->loopFrame = loopCount < 0 ? -1 : loopFrame;
    for (const FrameSpec& f : frames)
        gif->frames.push_back(MakeFrame(f));
    return gif;
}

std::string Letters(const Bitmap24& canvas)
{
    std::string out;
    for (int x = 0; x < canvas.width(); ++x) {
        const fixtures::Rgb c = fixtures::PixelOf(canvas, x, 0);
        char letter = '?';
        if (c == fixtures::Rgb{128, 128, 128})
            letter = '.';
        else if (c == fixtures::Rgb{255, 255, 255})
            letter = 'W';
        for (std::size_t i = 0; i < kMap.size(); ++i)
            if (c == fixtures::Rgb{kMap[i].r, kMap[i].g, kMap[i].b})
                letter = "RGBYM"[i];
        out += letter;
    }
    return out;
}

// The canvas after each step, as letters.
std::vector<std::string> Play(GifAnimation& animation, int steps)
{
    std::vector<std::string> out;
    for (int i = 0; i < steps && !animation.Finished(); ++i) {
        animation.Step();
        out.push_back(Letters(animation.Canvas()));
    }
    return out;
}

constexpr std::uint16_t kOpaque = kGifDefaultDrawOptions & ~kGifDrawTransparent;

struct DisposalCase {
    const char* name;
    std::vector<FrameSpec> frames;
    std::vector<std::string> canvas; // after each frame
    std::uint16_t options = kGifDefaultDrawOptions;
    int loopCount = -1;
};

const DisposalCase kDisposals[] = {
    {"NoneKeeps", {{0, "RR", 0}, {2, "GG", 0}}, {"RR..", "RRGG"}},
    {"LeaveKeeps", {{0, "RR", 1}, {2, "GG", 1}}, {"RR..", "RRGG"}},
    {"UndefinedKeeps", {{0, "RR", 5}, {2, "GG", 1}}, {"RR..", "RRGG"}},
    {"TransparentPixelsKeepWhatIsUnder", {{0, "RRRR", 1}, {1, "_G", 1}}, {"RRRR", "RRGR"}},
    {"BackgroundIsTheUnderlayWhenTransparent", {{0, "RR", 2}, {2, "GG", 1}}, {"RR..", "..GG"}},
    {"BackgroundIsTheGifColourWhenOpaque", {{0, "R_", 2}, {2, "GG", 1}}, {"RM..", "YYGG"}, kOpaque},
    {"PreviousAfterLeave", {{0, "RRRR", 1}, {1, "GG", 3}, {0, "B", 1}}, {"RRRR", "RGGR", "BRRR"}},
    {"PreviousAfterBackground", {{0, "RR", 2}, {2, "GG", 3}, {3, "B", 1}}, {"RR..", "..GG", "...B"}},
    {"PreviousTwice", {{0, "RRRR", 1}, {0, "G", 3}, {1, "B", 3}, {3, "Y", 1}}, {"RRRR", "GRRR", "RBRR", "RRRY"}},
    {"LastFrameIsDisposedWhenTheLoopStartsAgain", {{0, "R", 1}, {1, "G", 2}}, {"R...", "RG..", "R...", "RG.."},
     kGifDefaultDrawOptions, 0},
    {"WithoutClearingTheFirstFrameDrawsOverTheLastPass", {{0, "R_", 1}, {1, "G", 1}}, {"R...", "RG..", "RG.."},
     kGifDefaultDrawOptions, 0},
    {"ClearOnRestartClearsTheFirstFramesArea", {{0, "R_", 1}, {1, "G", 1}}, {"R...", "RG..", "R..."},
     kGifDefaultDrawOptions | kGifDrawClearOnRestart, 0},
};

void PrintTo(const DisposalCase& c, std::ostream* os)
{
    *os << c.name;
}

class Disposal : public testing::TestWithParam<DisposalCase> {};

TEST_P(Disposal, ComposesEachFrameOverWhatTheLastOneLeft)
{
    const DisposalCase& c = GetParam();
    GifAnimation animation(Strip(4, c.frames, c.loopCount), kUnderlay, c.options);
    EXPECT_EQ(Letters(animation.Canvas()), "....");
    EXPECT_EQ(Play(animation, static_cast<int>(c.canvas.size())), c.canvas);
}

INSTANTIATE_TEST_SUITE_P(Gif, Disposal, testing::ValuesIn(kDisposals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GifAnimation, OpaqueWithoutGlobalMapRestoresToWhite)
{
    auto gif = std::make_shared<GifImage>(*Strip(3, {{0, "RR", 2}, {2, "G", 1}}));
    for (GifFrame& f : gif->frames)
        f.localMap = kMap;
    gif->globalMap.clear();
    GifAnimation animation(gif, kUnderlay, kOpaque);
    EXPECT_EQ(Play(animation, 2), (std::vector<std::string>{"RR.", "WWG"}));
}

// The frames drawn, in order, up to 10; "|" when the animation ended, "+" when it goes on.
std::string Order(std::shared_ptr<const GifImage> gif, std::uint16_t options = kGifDefaultDrawOptions)
{
    GifAnimation animation(std::move(gif), kUnderlay, options);
    std::string out;
    for (int i = 0; i < 10 && !animation.Finished(); ++i) {
        animation.Step();
        out += char('0' + animation.ActiveImage());
    }
    return out + (animation.Finished() ? "|" : "+");
}

// What lies under a restore-to-previous frame is kept for that frame's rectangle only: a small
// frame on a large screen costs little beside the canvas.
TEST(GifAnimation, RestoreToPreviousKeepsOnlyItsFramesArea)
{
    auto gif = std::make_shared<GifImage>();
    gif->screenWidth = 4000;
    gif->screenHeight = 3000;
    gif->globalMap = kMap;
    for (int i = 0; i < 4; ++i) {
        GifFrame f = MakeFrame({0, std::string(16, "RGBY"[i]), kGifDisposalRestorePrevious});
        f.left = 100 * i;
        f.top = 50 * i;
        gif->frames.push_back(f);
    }
    const std::int64_t canvasBytes = std::int64_t {4000} * 3000 * 3;
    const TPeakResult r = PeakResidentGrowth([&] {
        GifAnimation animation(gif, kUnderlay, kGifDrawAnimate);
        while (animation.Step()) {
        }
        const bool lastShown = fixtures::PixelOf(animation.Canvas(), 315, 150) == fixtures::Rgb {255, 255, 0};
        const bool firstRestored = fixtures::PixelOf(animation.Canvas(), 0, 0) == fixtures::Rgb {128, 128, 128};
        return static_cast<int>(lastShown && firstRestored);
    });
    ASSERT_TRUE(r.Ran);
    EXPECT_EQ(r.Outcome, 1) << "the last frame stays, the others gave back what lay under them";
    EXPECT_LT(r.GrowthBytes, canvasBytes + canvasBytes / 4);
}

TEST(GifAnimation, LoopsAsTheLoopExtensionSays)
{
    const std::vector<FrameSpec> three = {{0, "R"}, {0, "G"}, {0, "B"}};
    struct Case {
        int loopCount, loopFrame;
        std::uint16_t options;
        const char* order;
    };
    const Case cases[] = {
        {-1, 0, kGifDefaultDrawOptions, "012|"},        // no extension: once
        {1, 0, kGifDefaultDrawOptions, "012|"},         // N passes in all
        {2, 0, kGifDefaultDrawOptions, "012012|"},
        {3, 1, kGifDefaultDrawOptions, "0121212|"},     // later passes start at the extension's frame
        {0, 0, kGifDefaultDrawOptions, "0120120120+"},  // 0: for ever
        {0, 2, kGifDefaultDrawOptions, "0122222222+"},
        {2, 0, kGifDefaultDrawOptions | kGifDrawLoopForever, "0120120120+"},
        {-1, 0, kGifDefaultDrawOptions | kGifDrawLoopForever, "0120120120+"},
        {0, 0, kGifDefaultDrawOptions & ~kGifDrawLoop, "012|"},
        {0, 0, kGifDefaultDrawOptions & ~kGifDrawAnimate, "0|"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Order(Strip(1, three, c.loopCount, c.loopFrame), c.options), c.order)
            << "loop " << c.loopCount << " at frame " << c.loopFrame << ", options " << c.options;
}

TEST(GifAnimation, LoopExtensionPlacementInTheFile)
{
    fixtures::GifFixture file;
    file.screenWidth = 1;
    file.screenHeight = 1;
    file.globalMap = {{255, 0, 0}, {0, 255, 0}};
    file.loopCount = 2;
    for (int i = 0; i < 3; ++i) {
        fixtures::GifFrameFixture f;
        f.width = f.height = 1;
        f.indexes = {std::uint8_t(i % 2)};
        file.frames.push_back(f);
    }
    struct Case {
        std::size_t before;
        const char* order;
    };
    for (const Case& c : {Case{0, "012012|"}, Case{1, "01212|"}, Case{3, "012012|"}}) {
        file.loopBeforeFrame = c.before;
        EXPECT_EQ(Order(std::make_shared<const GifImage>(DecodeGif(fixtures::MakeGif(file)))), c.order)
            << "extension before frame " << c.before;
    }
}

TEST(GifAnimation, FrameDelays)
{
    struct Case {
        bool control;
        int delay;
        int units;
    };
    for (const Case& c : {Case{false, 0, 10}, Case{true, 0, 10}, Case{true, 1, 3}, Case{true, 2, 3},
                          Case{true, 3, 3}, Case{true, 25, 25}, Case{true, 65535, 65535}}) {
        GifFrame f;
        f.hasControl = c.control;
        f.delay = c.delay;
        EXPECT_EQ(GifFrameDelay(f), c.units) << "control " << c.control << ", delay " << c.delay;
    }
}

TEST(GifAnimation, WaitsTakeHalfTheOverrunOff)
{
    struct Case {
        int units, speed;
        std::int64_t oldTime, spent, now;
        std::optional<std::int64_t> wait;
        std::int64_t spentAfter;
    };
    const Case cases[] = {
        {10, 100, 0, 0, 0, 120, 120},
        {3, 100, 0, 0, 0, 36, 36},
        {1, 50, 0, 0, 0, 24, 24},
        {3, 50, 0, 0, 0, 72, 72},
        {10, 300, 0, 0, 0, 40, 40},
        {1, 70, 0, 0, 0, 17, 17},              // 17.14
        {10, 100, 0, 120, 160, 100, 100},      // 40 ms late: 20 off
        {10, 100, 0, 120, 161, 100, 100},      // 41 ms: 20 off (truncated)
        {10, 100, 0, 120, 100, 130, 130},      // 20 ms early: 10 more
        {1, 200, 0, 0, 22, 1, 1},              // 0.5 rounds away from zero
        {1, 200, 0, 0, 26, -1, -1},            // -0.5 too; at or below 0 means at once
        {10, 100, 0, 0, 10'000'000'000, 12000, 0}, // beyond 32 bits: the longest wait, no overrun kept
        {10, 0, 0, 5, 50, std::nullopt, 5},    // speed 0: until stopped
        {10, -20, 0, 5, 50, -1, 5},            // below 0: at once
    };
    for (const Case& c : cases) {
        GifPace pace{c.oldTime, c.spent};
        EXPECT_EQ(GifWaitMs(c.units, c.now, c.speed, pace), c.wait)
            << c.units << " units at " << c.speed << "%, now " << c.now;
        EXPECT_EQ(pace.Spent, c.spentAfter);
        EXPECT_EQ(pace.OldTime, c.now);
    }
}

// ---- The painter on a virtual clock ------------------------------------------------------------

struct PainterTest : testing::Test {
    FakeClock clock;
    TGIFPainter painter{clock};
    int frames = 0;
    PainterTest()
    {
        painter.OnFrame = [this] { ++frames; };
    }
};

TEST_F(PainterTest, ShowsEachFrameForItsDelay)
{
    // Delays 0 (10 units), 2 (3 units), 5, and a frame clipped away that keeps its timing.
    auto gif = Strip(3, {{0, "R", 1, 0}, {1, "G", 1, 2}, {2, "B", 1, 5}, {0, "", 1, 4}, {0, "Y", 1, 1}});
    painter.Start(gif, kUnderlay);
    ASSERT_NE(painter.Canvas(), nullptr);
    EXPECT_EQ(Letters(*painter.Canvas()), "R..");
    EXPECT_EQ(frames, 0);

    struct Tick {
        std::int64_t advance;
        int frame;
        const char* canvas;
    };
    const Tick ticks[] = {{119, 0, "R.."}, {1, 1, "RG."}, {35, 1, "RG."}, {1, 2, "RGB"},
                          {60, 3, "RGB"},  {47, 3, "RGB"}, {1, 4, "YGB"}};
    for (const Tick& t : ticks) {
        clock.Advance(t.advance);
        EXPECT_EQ(painter.ActiveImage(), t.frame) << "at " << clock.NowMs();
        EXPECT_EQ(Letters(*painter.Canvas()), t.canvas) << "at " << clock.NowMs();
    }
    EXPECT_EQ(frames, 4);
    // Played once: the last frame stays and no timer is left.
    EXPECT_FALSE(painter.Animating());
    EXPECT_EQ(clock.ActiveTimers(), 0);
    clock.Advance(10'000);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(painter.ActiveImage(), 4);
}

TEST_F(PainterTest, HalfSpeedDoublesEveryDelay)
{
    painter.Start(Strip(2, {{0, "R"}, {1, "G"}}), kUnderlay, kGifDefaultDrawOptions, 50);
    clock.Advance(239);
    EXPECT_EQ(painter.ActiveImage(), 0);
    clock.Advance(1);
    EXPECT_EQ(painter.ActiveImage(), 1);
}

TEST_F(PainterTest, SpeedZeroHoldsTheFirstFrame)
{
    painter.Start(Strip(2, {{0, "R"}, {1, "G"}}, 0), kUnderlay, kGifDefaultDrawOptions, 0);
    clock.Advance(100'000);
    EXPECT_EQ(painter.ActiveImage(), 0);
    EXPECT_EQ(clock.ActiveTimers(), 0);
}

TEST_F(PainterTest, LoopsForEverUntilStoppedInTheMiddleOfALongDelay)
{
    // 1000 units: 12 s a frame.
    painter.Start(Strip(2, {{0, "R", 1, 1000}, {1, "G", 1, 1000}}, 0), kUnderlay);
    clock.Advance(4 * 12'000);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(painter.ActiveImage(), 0);
    EXPECT_TRUE(painter.Animating());

    clock.Advance(5'000);
    painter.Stop();
    EXPECT_FALSE(painter.Animating());
    EXPECT_EQ(painter.Canvas(), nullptr);
    EXPECT_EQ(painter.Image(), nullptr);
    EXPECT_EQ(clock.ActiveTimers(), 0);
    clock.Advance(60'000);
    EXPECT_EQ(frames, 4);
}

TEST_F(PainterTest, StartingAgainBeginsFromTheFirstFrameOnAFreshCanvas)
{
    const auto gif = Strip(2, {{0, "R"}, {1, "G"}}, 0);
    painter.Start(gif, kUnderlay);
    clock.Advance(120);
    ASSERT_EQ(Letters(*painter.Canvas()), "RG");
    painter.Start(gif, 0x00FFFFFF);
    EXPECT_EQ(painter.ActiveImage(), 0);
    EXPECT_EQ(Letters(*painter.Canvas()), "RW");
    EXPECT_EQ(clock.ActiveTimers(), 1);
}

TEST_F(PainterTest, SingleTransparentFrameIsDrawnOnceWithoutATimer)
{
    // Even a loop count of 0 does not animate one frame.
    painter.Start(Strip(3, {{0, "R_G"}}, 0), kUnderlay);
    ASSERT_NE(painter.Canvas(), nullptr);
    EXPECT_EQ(Letters(*painter.Canvas()), "R.G");
    EXPECT_FALSE(painter.Animating());
    EXPECT_EQ(clock.ActiveTimers(), 0);
    clock.Advance(10'000);
    EXPECT_EQ(frames, 0);
}

TEST_F(PainterTest, NothingPlaysWithoutFrames)
{
    painter.Start(std::make_shared<const GifImage>(), kUnderlay);
    EXPECT_EQ(painter.Canvas(), nullptr);
    painter.Start(nullptr, kUnderlay);
    EXPECT_EQ(painter.Canvas(), nullptr);
    EXPECT_EQ(clock.ActiveTimers(), 0);
}

// ---- The painter's events ----------------------------------------------------------------------

struct EventCase {
    const char* name;
    std::shared_ptr<const GifImage> gif;
    std::int64_t stopAt = -1;  // the time Stop is called; -1: never
    int stopOnPaintOf = -1;    // the frame whose paint event stops the painter; -1: none
    std::vector<std::string> log; // "time event frame canvas", the canvas as letters or "-"
    int jumpFrom = -1;         // the frame whose after-paint event chooses the next frame
    int jumpTo = -1;
};

void PrintTo(const EventCase& c, std::ostream* os)
{
    *os << c.name;
}

const EventCase kEventCases[] = {
    // Frame 1 (60 ms) restores its area before frame 0 (120 ms) comes again: a paint event sees
    // the canvas before its frame is drawn, the after-paint event after; the loop event comes
    // between the passes and the end event with the last frame of the last pass.
    {"TwoPassesThenTheEnd",
     Strip(2, {{0, "R", 1, 10}, {1, "G", 2, 5}}, 2),
     -1,
     -1,
     {"0 start 0 ..", "0 paint 0 ..", "0 after 0 R.", "120 paint 1 R.", "120 after 1 RG", "120 loop 0 RG",
      "180 paint 0 RG", "180 after 0 R.", "300 paint 1 R.", "300 after 1 RG", "300 end -1 RG"}},
    {"ForEverUntilStopped",
     Strip(2, {{0, "R", 1, 10}, {1, "G", 1, 10}}, 0),
     250,
     -1,
     {"0 start 0 ..", "0 paint 0 ..", "0 after 0 R.", "120 paint 1 R.", "120 after 1 RG", "120 loop 0 RG",
      "240 paint 0 RG", "240 after 0 RG", "250 end -1 -"}},
    {"LaterPassesStartAtTheLoopExtensionsFrame",
     Strip(3, {{0, "R", 1, 10}, {1, "G", 1, 10}, {2, "B", 1, 10}}, 2, 1),
     -1,
     -1,
     {"0 start 0 ...", "0 paint 0 ...", "0 after 0 R..", "120 paint 1 R..", "120 after 1 RG.", "240 paint 2 RG.",
      "240 after 2 RGB", "240 loop 1 RGB", "360 paint 1 RGB", "360 after 1 RGB", "480 paint 2 RGB",
      "480 after 2 RGB", "480 end -1 RGB"}},
    {"SingleFrameAllAtOnce", Strip(3, {{0, "R_G"}}, 0), -1, -1,
     {"0 start 0 ...", "0 paint 0 ...", "0 after 0 R.G", "0 end -1 R.G"}},
    {"AfterPaintChoosesTheNextFrame",
     Strip(3, {{0, "R", 1, 10}, {1, "G", 1, 10}, {2, "B", 1, 10}}, 2),
     -1,
     -1,
     {"0 start 0 ...", "0 paint 0 ...", "0 after 0 R..", "120 paint 2 R..", "120 after 2 R.B", "120 loop 0 R.B",
      "240 paint 0 R.B", "240 after 0 R.B", "360 paint 2 R.B", "360 after 2 R.B", "360 end -1 R.B"},
     0,
     2},
    {"AfterPaintPastTheLastFrameEndsThePass",
     Strip(3, {{0, "R", 1, 10}, {1, "G", 1, 10}, {2, "B", 1, 10}}, 2),
     -1,
     -1,
     {"0 start 0 ...", "0 paint 0 ...", "0 after 0 R..", "0 loop 0 R..", "120 paint 0 R..", "120 after 0 R..",
      "120 end -1 R.."},
     0,
     3},
    {"StopInAPaintEventDrawsNothingMore",
     Strip(2, {{0, "R", 1, 10}, {1, "G", 1, 10}}, 0),
     -1,
     1,
     {"0 start 0 ..", "0 paint 0 ..", "0 after 0 R.", "120 paint 1 R.", "120 end -1 -"}},
};

class PainterEvents : public testing::TestWithParam<EventCase> {};

TEST_P(PainterEvents, ComeInOrderOnTheFramesTime)
{
    const EventCase& c = GetParam();
    FakeClock clock;
    TGIFPainter painter(clock);
    std::vector<std::string> log;
    auto record = [&](const char* event) {
        return [&, event](int frame) {
            const Bitmap24* canvas = painter.Canvas();
            log.push_back(std::to_string(clock.NowMs()) + " " + event + " " + std::to_string(frame) + " " +
                          (canvas ? Letters(*canvas) : "-"));
            if (std::string(event) == "paint" && frame == c.stopOnPaintOf)
                painter.Stop();
            if (std::string(event) == "after" && frame == c.jumpFrom)
                painter.SetActiveImage(c.jumpTo);
        };
    };
    painter.OnStart = record("start");
    painter.OnPaint = record("paint");
    painter.OnAfterPaint = record("after");
    painter.OnLoop = record("loop");
    painter.OnEnd = record("end");

    painter.Start(c.gif, kUnderlay);
    if (c.stopAt >= 0) {
        clock.Advance(c.stopAt);
        painter.Stop();
    }
    clock.Advance(10'000);
    painter.Stop(); // ended already: no second end
    painter.SetActiveImage(1); // outside an after-paint event: nothing
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(clock.ActiveTimers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Gif, PainterEvents, testing::ValuesIn(kEventCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PainterTest, StartingAnotherPictureEndsTheOneThatPlays)
{
    std::vector<int> ends;
    painter.OnEnd = [&](int frame) { ends.push_back(frame); };
    const auto gif = Strip(2, {{0, "R"}, {1, "G"}}, 0);
    painter.Start(gif, kUnderlay);
    painter.Start(gif, kUnderlay);
    EXPECT_EQ(ends, std::vector<int>{-1});
    EXPECT_TRUE(painter.Animating());
}

// ---- Tiling ------------------------------------------------------------------------------------

// A 3 x 2 picture: an opaque first frame whose area goes back to the underlay, then a smaller
// frame with a transparent pixel.
std::shared_ptr<const GifImage> TileGif()
{
    auto gif = std::make_shared<GifImage>();
    gif->screenWidth = 3;
    gif->screenHeight = 2;
    gif->globalMap = kMap;
    GifFrame first;
    first.width = 3;
    first.height = 2;
    first.indexes = {0, 1, 2, 3, 0, 1};
    first.hasControl = true;
    first.disposal = kGifDisposalRestoreBackground;
    GifFrame second;
    second.left = 1;
    second.top = 1;
    second.width = 2;
    second.height = 1;
    second.indexes = {kTransparent, 2};
    second.transparentIndex = kTransparent;
    second.hasControl = true;
    gif->frames = {first, second};
    gif->loopCount = 0;
    gif->loopFrame = 0;
    return gif;
}

QImage ViewOf(const Bitmap24& bitmap)
{
    return QImage(bitmap.bits(), bitmap.width(), bitmap.height(), static_cast<qsizetype>(bitmap.stride()),
                  QImage::Format_BGR888);
}

TEST(GifTiling, EveryFrameIsRepeatedOverTheAreaFromItsCorner)
{
    for (const QSize area : {QSize(8, 5), QSize(3, 2), QSize(2, 1), QSize(7, 4)}) {
        FakeClock clock;
        TGIFPainter tiled(clock);
        TGIFPainter single(clock);
        tiled.Start(TileGif(), kUnderlay, kGifDefaultDrawOptions | kGifDrawTile, 100, area);
        single.Start(TileGif(), kUnderlay);
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_EQ(tiled.ActiveImage(), single.ActiveImage());
            const Bitmap24& canvas = *tiled.Canvas();
            ASSERT_EQ(QSize(canvas.width(), canvas.height()), area);
            // The reference: the untiled canvas as Qt's texture brush repeats it.
            QImage reference(area, QImage::Format_RGB32);
            QPainter(&reference).fillRect(reference.rect(), QBrush(ViewOf(*single.Canvas()).copy()));
            for (int y = 0; y < area.height(); ++y)
                for (int x = 0; x < area.width(); ++x) {
                    const QColor c = reference.pixelColor(x, y);
                    EXPECT_EQ(fixtures::PixelOf(canvas, x, y),
                              (fixtures::Rgb{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())}))
                        << area.width() << "x" << area.height() << ", frame " << frame << " at " << x << "," << y;
                }
            clock.Advance(120);
        }
    }
}

TEST(GifTiling, TheAreaCountsOnlyWithTheTileOption)
{
    FakeClock clock;
    TGIFPainter painter(clock);
    struct Case {
        std::uint16_t options;
        QSize area;
        QSize canvas;
    };
    for (const Case& c : {Case{kGifDefaultDrawOptions, QSize(8, 5), QSize(3, 2)},
                          Case{kGifDefaultDrawOptions | kGifDrawTile, QSize(), QSize(3, 2)},
                          Case{kGifDefaultDrawOptions | kGifDrawTile, QSize(8, 0), QSize(3, 2)},
                          Case{kGifDefaultDrawOptions | kGifDrawTile, QSize(8, 5), QSize(8, 5)}}) {
        painter.Start(TileGif(), kUnderlay, c.options, 100, c.area);
        ASSERT_NE(painter.Canvas(), nullptr);
        EXPECT_EQ(QSize(painter.Canvas()->width(), painter.Canvas()->height()), c.canvas)
            << "options " << c.options << ", area " << c.area.width() << "x" << c.area.height();
    }
}

} // namespace
