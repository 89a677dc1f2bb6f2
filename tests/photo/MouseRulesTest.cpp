// The mouse rules on the picture: edge zones, blocking, zone areas, wheel notches, drag
// threshold, fleeing, keeping the window on its monitor and the style cycle.
#include "photo/MouseRules.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

struct ZoneCase {
    int x, y;
    TEdgeZone zone;
};

TEST(EdgeZone, BandsAndDeadCornersOfA300By200AreaWithWidth20)
{
    const ZoneCase cases[] = {
        {5, 100, TEdgeZone::Left},    {19, 100, TEdgeZone::Left},    {5, 20, TEdgeZone::Left},
        {5, 179, TEdgeZone::Left},    {295, 100, TEdgeZone::Right},  {280, 100, TEdgeZone::Right},
        {150, 5, TEdgeZone::Top},     {20, 19, TEdgeZone::Top},      {150, 195, TEdgeZone::Bottom},
        {279, 180, TEdgeZone::Bottom}, {20, 100, TEdgeZone::None},   {279, 100, TEdgeZone::None},
        {5, 5, TEdgeZone::Corner},    {5, 19, TEdgeZone::Corner},    {5, 180, TEdgeZone::Corner},
        {280, 180, TEdgeZone::Corner}, {295, 5, TEdgeZone::Corner},  {-1, 100, TEdgeZone::Left},
    };
    for (const ZoneCase& c : cases)
        EXPECT_EQ(EdgeZone(QPoint(c.x, c.y), QSize(300, 200), 20), c.zone) << c.x << "," << c.y;
}

TEST(EdgeZone, WidthZeroSwitchesEveryZoneOff)
{
    for (QPoint p : {QPoint(0, 100), QPoint(299, 100), QPoint(150, 0), QPoint(150, 199), QPoint(0, 0)})
        EXPECT_EQ(EdgeZone(p, QSize(300, 200), 0), TEdgeZone::None) << p.x() << "," << p.y();
}

TEST(EdgeZone, BlockingByStateSlideshowAndOrganisingMode)
{
    using S = TMouseState;
    struct Case {
        S state;
        bool pictureSlide, folderSlide, pictureOrganising, folderOrganising;
    };
    const Case cases[] = {
        {S::Stand, false, true, true, true},
        {S::StripLayout1, true, true, true, false},
        {S::StripLayout0, true, true, true, true},
        {S::NavigatorNoStrip, false, true, true, true},
        {S::ActualSize, true, true, true, true},
        {S::FittedFull, false, true, true, true},
    };
    for (const Case& c : cases) {
        const int s = static_cast<int>(c.state);
        for (TEdgeZone z : {TEdgeZone::Left, TEdgeZone::Right, TEdgeZone::Top, TEdgeZone::Bottom})
            EXPECT_TRUE(ZoneActive(c.state, z, false, false)) << s;
        EXPECT_EQ(ZoneActive(c.state, TEdgeZone::Left, true, false), c.pictureSlide) << s;
        EXPECT_EQ(ZoneActive(c.state, TEdgeZone::Right, true, false), c.pictureSlide) << s;
        EXPECT_EQ(ZoneActive(c.state, TEdgeZone::Top, true, false), c.folderSlide) << s;
        EXPECT_EQ(ZoneActive(c.state, TEdgeZone::Left, false, true), c.pictureOrganising) << s;
        EXPECT_EQ(ZoneActive(c.state, TEdgeZone::Bottom, false, true), c.folderOrganising) << s;
        EXPECT_FALSE(ZoneActive(c.state, TEdgeZone::None, false, false)) << s;
    }
}

TEST(EdgeZone, StateAndAreaOfEachDisplayState)
{
    const QSize client(300, 200), paint(500, 400), monitor(1024, 768);
    struct Case {
        bool maximised, actual, navigator, strip;
        int layout;
        TMouseState state;
        TZoneOrigin origin;
        QSize size;
    };
    const Case cases[] = {
        {false, false, true, true, 1, TMouseState::Stand, TZoneOrigin::SurfaceClient, client},
        {true, false, true, true, 1, TMouseState::StripLayout1, TZoneOrigin::PaintBox, paint},
        {true, false, true, true, 0, TMouseState::StripLayout0, TZoneOrigin::Monitor, QSize(811, 768)},
        {true, true, true, false, 1, TMouseState::NavigatorNoStrip, TZoneOrigin::Monitor, QSize(811, 768)},
        {true, true, false, true, 1, TMouseState::ActualSize, TZoneOrigin::SurfaceClient, client},
        {true, false, false, false, 1, TMouseState::FittedFull, TZoneOrigin::Monitor, monitor},
    };
    for (const Case& c : cases) {
        const TMouseState state = MouseStateOf(c.maximised, c.actual, c.navigator, c.strip, c.layout);
        EXPECT_EQ(state, c.state);
        const TZoneArea area = ZoneAreaOf(state, client, paint, monitor, 200);
        EXPECT_EQ(area.Origin, c.origin) << static_cast<int>(state);
        EXPECT_EQ(area.Size, c.size) << static_cast<int>(state);
    }
    EXPECT_EQ(ZoneWidth(false, 20, 40), 20);
    EXPECT_EQ(ZoneWidth(true, 20, 40), 40);
}

TEST(EdgeZone, CursorOverActiveBlockedAndDeadPlaces)
{
    EXPECT_EQ(ZoneCursor(TEdgeZone::Left, true), TZoneCursor::Hand);
    EXPECT_EQ(ZoneCursor(TEdgeZone::Left, false), TZoneCursor::Unchanged);
    EXPECT_EQ(ZoneCursor(TEdgeZone::None, false), TZoneCursor::Default);
    EXPECT_EQ(ZoneCursor(TEdgeZone::Corner, false), TZoneCursor::Default);
}

TEST(SlideshowCursor, ClicksToggleItAndThePointerShowsItExceptInTheMiddleOfTheFittedFullScreen)
{
    using S = TMouseState;
    using Z = TEdgeZone;
    // A click: hidden shows; shown hides, unless a folder zone acted in full screen without strip.
    EXPECT_FALSE(CursorHiddenAfterClick(true, S::FittedFull, false));
    EXPECT_FALSE(CursorHiddenAfterClick(true, S::ActualSize, true));
    EXPECT_TRUE(CursorHiddenAfterClick(false, S::FittedFull, false));
    EXPECT_FALSE(CursorHiddenAfterClick(false, S::FittedFull, true));
    EXPECT_FALSE(CursorHiddenAfterClick(false, S::NavigatorNoStrip, true));
    EXPECT_TRUE(CursorHiddenAfterClick(false, S::ActualSize, true));
    EXPECT_TRUE(CursorHiddenAfterClick(false, S::StripLayout0, true));

    struct Case {
        TZoneCursor feedback;
        S state;
        Z zone;
        bool overArea;
        bool shows;
    };
    const Case cases[] = {
        {TZoneCursor::Hand, S::FittedFull, Z::Top, true, true},
        {TZoneCursor::Unchanged, S::FittedFull, Z::Left, true, false},    // a blocked zone
        {TZoneCursor::Default, S::FittedFull, Z::None, true, false},      // the middle
        {TZoneCursor::Default, S::FittedFull, Z::Corner, true, true},     // a dead corner square
        {TZoneCursor::Default, S::FittedFull, Z::None, false, true},      // beside the paint box
        {TZoneCursor::Default, S::ActualSize, Z::None, true, true},
        {TZoneCursor::Default, S::NavigatorNoStrip, Z::None, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PointerShowsHiddenCursor(c.feedback, c.state, c.zone, c.overArea), c.shows)
            << int(c.feedback) << " " << int(c.state) << " " << int(c.zone) << " " << c.overArea;
}

TEST(WheelCounter, StepsPerWholeNotchIncludingSmallDeltas)
{
    TWheelCounter w;
    EXPECT_EQ(w.Add(-120), -1);
    EXPECT_EQ(w.Add(240), 2);
    EXPECT_EQ(w.Add(-360), -3);
    // A touchpad flick in 30-unit parts: one step per 120.
    int steps = 0;
    for (int i = 0; i < 9; ++i)
        steps += w.Add(30);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(w.Rest(), 30);
    // Turning back drops the part collected the other way.
    EXPECT_EQ(w.Add(-100), 0);
    EXPECT_EQ(w.Add(-20), -1);
    EXPECT_EQ(w.Add(0), 0);
    w.Add(50);
    w.Reset();
    EXPECT_EQ(w.Add(80), 0);
}

TEST(Drag, StartsAtTheThresholdOnly)
{
    EXPECT_FALSE(DragStarted(QPoint(100, 100), QPoint(100, 100), 10));
    EXPECT_FALSE(DragStarted(QPoint(100, 100), QPoint(104, 105), 10));
    EXPECT_TRUE(DragStarted(QPoint(100, 100), QPoint(105, 95), 10));
    EXPECT_TRUE(DragStarted(QPoint(100, 100), QPoint(100, 101), 0)) << "a threshold below 1 counts as 1";
}

TEST(Flee, MirrorsOnTheMonitorItIsOn)
{
    const QRect primary(0, 0, 1024, 768);
    EXPECT_EQ(FleeTarget(QRect(100, 50, 300, 200), primary, 0), QPoint(624, 50));
    EXPECT_EQ(FleeTarget(QRect(624, 50, 300, 200), primary, 0), QPoint(100, 50)) << "and back";
    EXPECT_EQ(FleeTarget(QRect(100, 50, 300, 200), primary, 1), QPoint(624, 518));
    EXPECT_EQ(FleeTarget(QRect(100, 50, 300, 200), primary, 2), std::nullopt);
    const QRect left(-1280, -200, 1280, 1024);
    EXPECT_EQ(FleeTarget(QRect(-1180, -150, 300, 200), left, 0), QPoint(-400, -150));
    EXPECT_EQ(FleeTarget(QRect(-1180, -150, 300, 200), left, 1), QPoint(-400, 574));
}

TEST(ClampToMonitor, PullsTheWindowBackInTheOrderOfTheTests)
{
    const QRect primary(0, 0, 1024, 768);
    EXPECT_EQ(ClampToMonitor(QRect(900, 100, 300, 200), primary), QPoint(724, 100));
    EXPECT_EQ(ClampToMonitor(QRect(-10, 100, 300, 200), primary), QPoint(0, 100));
    EXPECT_EQ(ClampToMonitor(QRect(100, 700, 300, 200), primary), QPoint(100, 568));
    EXPECT_EQ(ClampToMonitor(QRect(100, -5, 300, 200), primary), QPoint(100, 0));
    EXPECT_EQ(ClampToMonitor(QRect(100, 100, 300, 200), primary), QPoint(100, 100));
    // Wider than the monitor: the right edge test comes last and wins.
    EXPECT_EQ(ClampToMonitor(QRect(-10, 0, 1100, 200), primary), QPoint(-76, 0));
    const QRect left(-1280, -200, 1280, 1024);
    EXPECT_EQ(ClampToMonitor(QRect(-200, -300, 300, 200), left), QPoint(-300, -200));
}

TEST(StyleCycle, FitMatWhiteEdgeNoEdgeAndBack)
{
    EXPECT_EQ(NextCycleStyle({true, false, false, false}), CycleMarginFit);
    EXPECT_EQ(NextCycleStyle({false, true, false, false}), CycleWhiteFrame);
    EXPECT_EQ(NextCycleStyle({false, false, true, false}), CycleNonFrame);
    EXPECT_EQ(NextCycleStyle({false, false, false, true}), CycleFit);
    EXPECT_EQ(NextCycleStyle({false, false, false, false}), std::nullopt);
}

} // namespace
