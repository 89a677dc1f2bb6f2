// The navigator's rules without widgets: the panels' places, the entry height and texts, moving
// and de-duplicating entries, the title scroll and blink tick by tick, how an entry is painted,
// and the music buttons.
#include "photo/navigator/NavigatorRules.h"

#include "settings/StandGeometry.h"
#include "support/FakeRandom.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace lumadesk;

namespace {

struct PanelCase {
    const char* name;
    QSize monitor;
    bool strip;
    TPanelSide side;
    QRect dir, slide, buttons;
};

const PanelCase kPanels[] = {
    // The column 9 from the right, top and bottom edges; the music list leaves 61 for its buttons.
    {"FullHdRight", {1920, 1080}, false, TPanelSide::Right, {1605, 9, 306, 1062}, {1605, 9, 306, 1001},
     {1605, 1010, 306, 61}},
    // The thumbnail strip shares the column: the folder list is 225 high.
    {"FullHdWithStrip", {1920, 1080}, true, TPanelSide::Right, {1605, 9, 306, 225}, {1605, 9, 306, 1001},
     {1605, 1010, 306, 61}},
    // A panel on the left keeps the same edges.
    {"SxgaLeft", {1280, 1024}, false, TPanelSide::Left, {9, 9, 306, 1006}, {9, 9, 306, 945}, {9, 954, 306, 61}},
    // A monitor smaller than the column: nothing goes below 0.
    {"Tiny", {200, 50}, false, TPanelSide::Right, {0, 9, 306, 32}, {0, 9, 306, 0}, {0, 9, 306, 32}},
};

class Panels : public testing::TestWithParam<PanelCase> {};

TEST_P(Panels, LieInTheirColumn)
{
    const PanelCase& c = GetParam();
    const TNavigatorPanels p = NavigatorPanels(c.monitor, c.strip, c.side);
    EXPECT_EQ(p.DirPanel, c.dir);
    EXPECT_EQ(p.SlidePanel, c.slide);
    EXPECT_EQ(p.ButtonPanel, c.buttons);
}

INSTANTIATE_TEST_SUITE_P(Navigator, Panels, testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

// The picture beside the panel: what the render fits into ends 4 pixels before the panel, and
// without the navigator the picture has the whole monitor.
TEST(NavigatorGeometry, PictureAreaEndsBeforeThePanel)
{
    struct Case {
        QSize monitor;
        bool navigator;
        bool slideshow;
        int margin;
        QSize area;
    };
    const Case cases[] = {
        {{1920, 1080}, true, false, 0, {1601, 1080}},
        {{1920, 1080}, false, false, 0, {1920, 1080}},
        {{1280, 1024}, true, false, 0, {961, 1024}},
        // A slideshow margin of 20 shrinks the area by 40 both ways.
        {{1280, 1024}, true, true, 20, {921, 984}},
        {{1280, 1024}, false, true, 20, {1240, 984}},
    };
    for (const Case& c : cases) {
        TFullScreenLayout l;
        l.MonitorSize = c.monitor;
        l.NavigatorShown = c.navigator;
        l.NavigatorWidth = kNavigatorWidth;
        l.NavigatorLeft = NavigatorPanels(c.monitor, false).DirPanel.left();
        l.SlideshowRunning = c.slideshow;
        l.SlideMargin = c.margin;
        const QSize area = FullScreenArea(l);
        EXPECT_EQ(area, c.area) << c.monitor.width() << " navigator " << c.navigator << " margin " << c.margin;
        if (c.navigator)
            EXPECT_EQ(2 * c.margin + area.width() + kNavigatorGap, l.NavigatorLeft);
    }
}

TEST(NavigatorGeometry, ItemHeightIsTheFontsPixelHeightAndThree)
{
    struct Case {
        int points, dpi, height;
    };
    const Case cases[] = {{10, 96, 16}, {9, 96, 15}, {11, 96, 18}, {12, 96, 19}, {10, 120, 20}, {24, 96, 35}, {0, 96, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(NavigatorItemHeight(c.points, c.dpi), c.height) << c.points << " pt at " << c.dpi << " dpi";
}

TEST(NavigatorEntries, NumberedByTheListsSizeWithTheFoldersLastPart)
{
    struct Case {
        int index, count;
        const char* folder;
        const char* text;
    };
    const Case cases[] = {
        {0, 99, "/home/u/Photos/Summer", "★01. Summer"},
        {98, 99, "/a/b", "★99. b"},
        {0, 100, "/a/b", "★001. b"},
        {99, 100, "/a/b", "★100. b"},
        {999, 1000, "/x", "★1000. x"},
        {99998, 99999, "/x", "★99999. x"},
        {0, 100000, "/x", "★1. x"},
        // A backslash is part of a Linux name; the root has no last part and shows itself.
        {0, 1, "/p/a\\b", "★01. a\\b"},
        {0, 1, "/", "★01. /"},
        // A list entry written with a separator at its end names the same folder.
        {0, 1, "/tmp/pics/src/", "★01. src"},
        {0, 1, "/tmp/pics/src//", "★01. src"},
        {0, 1, "//", "★01. /"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirEntryText(c.index, c.count, c.folder), c.text);
    EXPECT_EQ(DirEntryTexts({"/a", "/b/c"}), (std::vector<std::string>{"★01. a", "★02. c"}));
}

TEST(NavigatorEntries, MoveStaysInsideTheList)
{
    struct Case {
        int index, delta;
        std::optional<int> to;
        std::vector<std::string> after;
    };
    const std::vector<std::string> list{"/a", "/b", "/c"};
    const Case cases[] = {
        {1, -1, 0, {"/b", "/a", "/c"}},
        {1, +1, 2, {"/a", "/c", "/b"}},
        {0, -1, std::nullopt, list}, // the first entry up
        {2, +1, std::nullopt, list}, // the last entry down
        {-1, +1, std::nullopt, list}, // nothing selected
        {3, -1, std::nullopt, list},
    };
    for (const Case& c : cases) {
        std::vector<std::string> items = list;
        EXPECT_EQ(MoveEntry(items, c.index, c.delta), c.to) << c.index << " by " << c.delta;
        EXPECT_EQ(items, c.after);
    }
}

TEST(NavigatorEntries, RepeatsGoOnlyWhenExactlyEqual)
{
    EXPECT_EQ(WithoutRepeats({"/a", "/A", "/b"}), (std::vector<std::string>{"/a", "/A", "/b"}));
    EXPECT_EQ(WithoutRepeats({"/a", "/b", "/a", "/b/", "/b"}), (std::vector<std::string>{"/a", "/b", "/b/"}));
    EXPECT_EQ(WithoutRepeats({}), (std::vector<std::string>{}));
}

TEST(NavigatorEntries, SelectionAfterDeleteStaysInTheList)
{
    EXPECT_EQ(IndexAfterDelete(1, 3), 1);
    EXPECT_EQ(IndexAfterDelete(3, 3), 0); // the last entry went
    EXPECT_EQ(IndexAfterDelete(0, 0), -1);
}

TEST(NavigatorEntries, BagKeepsItsTracksWhenTwoEntriesSwap)
{
    TShuffleBag bag;
    bag.Fill(4);
    bag.TakeAt(3); // positions 0, 1, 2 are left: tracks a, b, c (d was drawn)
    bag.TakeAt(1); // 0, 2: a and c
    SwapBagPositions(bag, 4, 2, 3); // c moves to 3, d to 2
    std::vector<int> held = bag.Positions();
    std::sort(held.begin(), held.end());
    EXPECT_EQ(held, (std::vector<int>{0, 3}));
    EXPECT_EQ(SwappedPosition(2, 2, 3), 3);
    EXPECT_EQ(SwappedPosition(3, 2, 3), 2);
    EXPECT_EQ(SwappedPosition(1, 2, 3), 1);
}

// ---- Title scroll and blink: one tick every 200 ms ----

TTitleTickInput Playing(int textWidth, int clientWidth)
{
    TTitleTickInput in;
    in.Slideshow = true;
    in.MusicPanelShown = true;
    in.Scrolling = true;
    in.TextWidth = textWidth;
    in.ClientWidth = clientWidth;
    return in;
}

TEST(TitleScroll, MovesTenPixelsPerTickAndComesBackFromTheRight)
{
    TTitleScroll s;
    const TTitleTickInput in = Playing(35, 300);
    std::vector<int> offsets;
    for (int tick = 0; tick < 6; ++tick) {
        EXPECT_TRUE(TitleTick(s, in).Repaint);
        offsets.push_back(s.TitleScrollOffset);
    }
    // At -40 the 35-pixel title has left the list: it starts again at the right edge.
    EXPECT_EQ(offsets, (std::vector<int>{-10, -20, -30, 300, 290, 280}));
}

TEST(TitleScroll, PausedTitleStandsAndBlinksOncePerSecond)
{
    TTitleScroll s;
    s.PauseBlinkOn = true; // as the pause leaves it
    TTitleTickInput in = Playing(35, 300);
    in.Paused = true;
    std::vector<int> toggles;
    for (int tick = 1; tick <= 15; ++tick) {
        const bool was = s.PauseBlinkOn;
        const TTitleTickResult r = TitleTick(s, in);
        if (s.PauseBlinkOn != was)
            toggles.push_back(tick * kTitleTickMs);
        EXPECT_EQ(r.Repaint, s.PauseBlinkOn != was);
        EXPECT_EQ(s.TitleScrollOffset, 0);
    }
    EXPECT_EQ(toggles, (std::vector<int>{1000, 2000, 3000}));
}

TEST(TitleScroll, StandsWithoutScrollingAndStopsWithTheMusicListHidden)
{
    TTitleScroll s;
    TTitleTickInput in = Playing(35, 300);
    in.Scrolling = false;
    EXPECT_FALSE(TitleTick(s, in).Repaint);
    EXPECT_EQ(s.TitleScrollOffset, 0);

    s.TitleScrollOffset = -20;
    in.Scrolling = true;
    in.MusicPanelShown = false;
    const TTitleTickResult r = TitleTick(s, in);
    EXPECT_TRUE(r.StopTimer);
    EXPECT_EQ(s.TitleScrollOffset, 0);
}

TEST(SlideEntry, PaintFollowsSelectionTrackAndPlayer)
{
    TTitleScroll on;
    on.TitleScrollOffset = -30;
    on.PauseBlinkOn = true;
    TTitleScroll off = on;
    off.PauseBlinkOn = false;
    using L = TSlideEntryLook;
    struct Case {
        bool selected, current;
        TPlayState state;
        const TTitleScroll& scroll;
        L look;
        int shift;
    };
    const Case cases[] = {
        {false, true, TPlayState::Playing, on, L::Plain, 0},
        {true, false, TPlayState::Playing, on, L::Selected, 0},
        {true, true, TPlayState::Playing, on, L::Selected, -30},
        {true, true, TPlayState::Paused, on, L::Selected, -30},
        {true, true, TPlayState::Paused, off, L::Plain, -30},
        {true, true, TPlayState::Stopped, on, L::Plain, -30},
        {true, true, TPlayState::None, on, L::Selected, -30},
    };
    for (const Case& c : cases) {
        const TSlideEntryPaint p = SlideEntryPaint(c.selected, c.current, c.state, c.scroll);
        EXPECT_EQ(p.Look, c.look) << c.selected << c.current << int(c.state);
        EXPECT_EQ(p.Shift, c.shift);
    }
}

TEST(MusicButtons, TheModesButtonIsDownAndDisabled)
{
    TMusicButtons playing;
    playing.PlayDown = true;
    playing.PlayEnabled = false;
    TMusicButtons paused;
    paused.PauseDown = true;
    paused.PauseEnabled = false;
    TMusicButtons stopped;
    stopped.StopDown = true;
    stopped.StopEnabled = false;
    stopped.PauseEnabled = false;
    EXPECT_EQ(MusicButtonsFor(TPlayState::Playing), playing);
    EXPECT_EQ(MusicButtonsFor(TPlayState::Paused), paused);
    EXPECT_EQ(MusicButtonsFor(TPlayState::Stopped), stopped);
    EXPECT_EQ(MusicButtonsFor(TPlayState::None), stopped);
}

} // namespace
