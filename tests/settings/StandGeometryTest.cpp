// Geometry of the display: styles and their frame allowance, the standard size, the target size
// of a render, zoom, fitting and placing the photo-stand window, corners, start-up and the
// picture surface.
#include "settings/StandGeometry.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "(" << r.left() << ", " << r.top() << ", " << r.width() << " x " << r.height() << ")";
}
void PrintTo(const QSize& s, std::ostream* os)
{
    *os << s.width() << " x " << s.height();
}
void PrintTo(const QPoint& p, std::ostream* os)
{
    *os << "(" << p.x() << ", " << p.y() << ")";
}

namespace lumadesk {
void PrintTo(const TTargetSize& t, std::ostream* os)
{
    *os << t.Width << " x " << t.Height << " s=" << t.ScaleNumerator << "/" << t.ScaleDenominator;
}
void PrintTo(const TWantSize& w, std::ostream* os)
{
    *os << (w.Accepted ? "want " : "refused ") << w.WantWidth << " x " << w.WantHeight;
}
} // namespace lumadesk

using namespace lumadesk;

namespace {

const QRect kMonitor(0, 0, 1024, 768);
// A second monitor above and left of the primary one.
const QRect kLeftMonitor(-1280, -200, 1280, 1024);

TStandFit FitStyle() // frame 12, no mat
{
    TStandFit f;
    f.FrameWidth = 12;
    return f;
}

} // namespace

TEST(FrameStyle, EachStyleSetsFrameMarginAndAllowance)
{
    struct Case { TStandStyle style; TFrameStyle expected; int allowance; };
    for (const Case& c : {Case{TStandStyle::Fit, {true, 12, 0}, 28},
                         Case{TStandStyle::MarginFit, {true, 12, 24}, 76},
                         Case{TStandStyle::WhiteFrame, {true, 1, 12}, 26},
                         Case{TStandStyle::NonFrame, {true, 1, 0}, 2},
                         Case{TStandStyle::None, {false, 0, 0}, 0}}) {
        const TFrameStyle s = FrameStyleOf(c.style, 12, 24);
        EXPECT_EQ(s, c.expected) << int(c.style);
        EXPECT_EQ(FrameAllowance(s.FrameWidth, s.StyleMargin), c.allowance) << int(c.style);
    }
    EXPECT_EQ(FrameEdge(0), 0);
    EXPECT_EQ(FrameEdge(1), 2);
    EXPECT_EQ(FrameEdge(2), 8);
    EXPECT_EQ(FrameAllowance(0, 60), 120);
}

TEST(StandardSize, ShortSideAndSmallestLongSide)
{
    struct Case { int longSide, frame, mat; TStandardSize expected; };
    for (const Case& c : {Case{328, 12, 24, {328, 253, 136}}, // defaults: Trunc(300 x 0.75) + 28
                         Case{328, 0, 24, {328, 247, 136}},
                         Case{1000, 25, 60, {1000, 763, 234}}, // 709.5 truncates
                         Case{62, 12, 0, {62, 53, 136}},
                         Case{62, 25, 0, {62, 61, 136}}}) { // long - 2b below 10 counts as 10
        EXPECT_EQ(CalcStandardSize(c.longSide, c.frame, c.mat), c.expected)
            << c.longSide << " " << c.frame << " " << c.mat;
    }
}

// The standard window stands either way up inside the monitor's work area: a stored long side
// beyond the work area's shorter side is used at that side, but never below what the frame and
// the mat need; with no work area known the stored side stays.
TEST(StandardSize, LongSideAtMostTheWorkAreaAllows)
{
    struct Case { const char* name; int longSide, frame, mat; QSize workArea; TStandardSize expected; };
    for (const Case& c : {
             Case{"fits", 328, 12, 24, {1920, 1050}, {328, 253, 136}},
             Case{"huge stored value", 8192, 12, 24, {1024, 740}, {740, 562, 136}},
             Case{"exactly the work area", 740, 12, 24, {1024, 740}, {740, 562, 136}},
             Case{"one above", 741, 12, 24, {1024, 740}, {740, 562, 136}},
             Case{"portrait monitor", 1400, 12, 24, {1080, 1890}, {1080, 817, 136}},
             Case{"chosen on a taller monitor", 1400, 0, 0, {1920, 1050}, {1050, 788, 136}},
             Case{"work area below what the frame needs", 8192, 25, 60, {200, 150}, {234, 189, 234}},
             Case{"no work area known", 8192, 12, 24, {}, {8192, 6151, 136}},
         }) {
        EXPECT_EQ(StandardSizeWithin(c.longSide, c.frame, c.mat, c.workArea), c.expected) << c.name;
    }
}

TEST(TargetSize, FitInsideAnArea)
{
    struct Case { int w, h; QSize area; TTargetSize expected; };
    for (const Case& c : {
             Case{640, 480, {1920, 1080}, {1440, 1080, 1080, 480}},  // landscape limited by height
             Case{300, 500, {1920, 1080}, {648, 1080, 1080, 500}},   // portrait takes the height
             Case{500, 1000, {400, 1080}, {400, 800, 400, 500}},     // portrait limited by width
             Case{500, 500, {1920, 1080}, {1080, 1080, 1080, 500}},  // square follows landscape
             Case{100, 100, {300, 400}, {300, 300, 300, 100}},
             Case{300, 300, {500, 600}, {500, 500, 500, 300}},       // exact: 300 x 500 / 300
             Case{1920, 1080, {1920, 1080}, {1920, 1080, 1920, 1920}}, // same size
             Case{4000, 1, {328, 328}, {328, 1, 328, 4000}},         // a side of 0 becomes 1
             Case{1, 4000, {328, 328}, {1, 328, 328, 4000}},
             Case{640, 480, {0, -5}, {1, 1, 1, 640}},                // no area left: 1 x 1
         }) {
        EXPECT_EQ(FitInside(c.w, c.h, c.area), c.expected) << c.w << " x " << c.h;
    }
    EXPECT_THROW(FitInside(0, 10, {100, 100}), std::invalid_argument);
    EXPECT_THROW(FitInside(10, 0, {100, 100}), std::invalid_argument);
}

TEST(TargetSize, ScaleComparesExactlyWithOne)
{
    EXPECT_EQ(FitInside(1920, 1080, {1920, 1080}).CompareScaleToOne(), 0);
    EXPECT_EQ(FitInside(1921, 1080, {1920, 1080}).CompareScaleToOne(), -1);
    EXPECT_EQ(FitInside(1919, 1000, {1920, 1080}).CompareScaleToOne(), 1);
    EXPECT_DOUBLE_EQ(FitInside(640, 480, {320, 240}).Scale(), 0.5);
}

TEST(TargetSize, FullScreenAreaByNavigatorStripAndSlideshowMargin)
{
    struct Case { bool navi, strip; int layout; bool slideshow; int margin; QSize expected; };
    for (const Case& c : {
             Case{true, true, 1, false, 20, {200, 833}},    // strip above the list column
             Case{true, true, 0, false, 20, {1707, 1080}},  // strip beside the picture
             Case{true, true, 0, true, 20, {1707, 1080}},   // strips ignore the slideshow margin
             Case{true, true, 1, true, 20, {200, 833}},
             Case{true, false, 1, true, 20, {1667, 1040}},  // navigator and margin
             Case{true, false, 1, false, 20, {1707, 1080}}, // margin only while a slideshow runs
             Case{false, false, 1, true, 20, {1880, 1040}}, // a margin of 20 takes 40
             Case{false, false, 1, false, 20, {1920, 1080}},
             Case{false, false, 1, true, 600, {720, 1}},    // no height left: 1
         }) {
        TFullScreenLayout l;
        l.MonitorSize = {1920, 1080};
        l.NavigatorShown = c.navi;
        l.ThumbStripShown = c.strip;
        l.ThumbLayout = c.layout;
        l.NavigatorLeft = 1711;
        l.NavigatorWidth = 200;
        l.SlideshowRunning = c.slideshow;
        l.SlideMargin = c.margin;
        EXPECT_EQ(FullScreenArea(l), c.expected)
            << c.navi << c.strip << c.layout << c.slideshow << " " << c.margin;
    }
}

TEST(TargetSize, PhotoStandWindowFromRequestOrRememberedSize)
{
    struct Case { const char* what; QSize picture; TStandFit fit; QSize expected; };
    TStandFit standard = FitStyle();
    standard.StandardRequest = true;
    standard.WantWidth = 328;
    standard.WantHeight = 253;
    standard.StandWindowWidth = 1000;
    standard.StandWindowHeight = 900;
    TStandFit standardPortrait = standard;
    standardPortrait.WantWidth = 253;
    standardPortrait.WantHeight = 328;
    TStandFit mat = standard;
    mat.StyleMargin = 24;
    TStandFit remembered = FitStyle();
    remembered.StandWindowWidth = 343;
    remembered.StandWindowHeight = 264;
    remembered.WantWidth = 900; // no request: not used
    TStandFit zoom = remembered;
    zoom.ZoomRequest = true;
    zoom.WantWidth = 400;
    zoom.WantHeight = 250;
    TStandFit keep = zoom;
    keep.ZoomRequest = false;
    keep.KeepWantSize = true;
    TStandFit tiny = mat; // long side 50 under a 76-pixel allowance
    tiny.WantWidth = 50;
    tiny.WantHeight = 40;
    for (const Case& c : {
             Case{"standard, fit", {640, 480}, standard, {300, 225}},
             Case{"standard, portrait", {480, 640}, standardPortrait, {225, 300}},
             Case{"standard, mat", {640, 480}, mat, {252, 189}},
             Case{"remembered window", {640, 480}, remembered, {315, 236}},
             Case{"zoom request", {640, 480}, zoom, {372, 279}},
             Case{"kept request", {640, 480}, keep, {372, 279}},
             Case{"small picture enlarged", {32, 24}, remembered, {315, 236}},
             Case{"nothing left inside the frame", {640, 480}, tiny, {1, 1}},
         }) {
        EXPECT_EQ(StandTargetSize(c.picture.width(), c.picture.height(), c.fit).Size(), c.expected) << c.what;
    }
}

TEST(TargetSize, BeforeTheFirstLayoutTheShortSideKeepsStandardProportions)
{
    // Start-up with no style ticked: window 635 x 477 remembered, standard 328 x 253, frame 12.
    // Short side limit: Trunc(253 x 635 / 328) - 28 = 489 - 28 = 461.
    TStandFit f = FitStyle();
    f.StyleApplied = false;
    f.StandWindowWidth = 635;
    f.StandWindowHeight = 477;
    f.StandardLongSide = 328;
    f.StandardShortSide = 253;
    struct Case { QSize picture, expected; };
    for (const Case& c : {Case{{640, 480}, {607, 455}},   // within the limit
                         Case{{500, 500}, {461, 461}},   // square: height limited
                         Case{{500, 600}, {461, 553}},   // portrait: width limited, height follows
                         Case{{480, 640}, {455, 607}}}) {
        EXPECT_EQ(StandTargetSize(c.picture.width(), c.picture.height(), f).Size(), c.expected)
            << c.picture.width() << " x " << c.picture.height();
    }
    f.StandardLongSide = 0; // no standard sides: no limit, and no division
    EXPECT_EQ(StandTargetSize(500, 500, f).Size(), QSize(607, 607));
}

TEST(TargetSize, DisplayStateChoosesActualSizeFullScreenOrPhotoStand)
{
    TDisplayState state;
    state.FullScreen.MonitorSize = {1920, 1080};
    state.Stand = FitStyle();
    state.Stand.StandWindowWidth = 328;
    state.Stand.StandWindowHeight = 253;

    EXPECT_EQ(DisplayTargetSize({800, 600}, state), (TTargetSize{300, 225, 300, 800}));
    state.Maximised = true;
    EXPECT_EQ(DisplayTargetSize({800, 600}, state), (TTargetSize{1440, 1080, 1080, 600}));
    state.OriginalSizeMode = true;
    EXPECT_EQ(DisplayTargetSize({4000, 3000}, state), (TTargetSize{4000, 3000, 1, 1}));
    EXPECT_THROW(DisplayTargetSize({0, 0}, state), std::invalid_argument);
}

TEST(Zoom, InAndOutAddTheFrameAllowance)
{
    struct Case { const char* what; bool in; QSize displayed; int F; TWantSize expected; };
    for (const Case& c : {
             Case{"in 300 x 200", true, {300, 200}, 28, {true, 343, 238}},
             Case{"in 300 x 225", true, {300, 225}, 28, {true, 343, 264}},
             Case{"out 300 x 225", false, {300, 225}, 28, {true, 313, 242}},
             Case{"out to exactly 136", false, {114, 50}, 28, {true, 136, 75}},
             Case{"out below 136", false, {113, 50}, 28, {}},
             Case{"in to exactly the height", true, {705, 300}, 28, {true, 768, 343}},
             Case{"in beyond the height", true, {706, 300}, 28, {}},
             Case{"portrait in beyond the height", true, {300, 706}, 28, {}},
         }) {
        const TWantSize w = c.in ? ZoomIn(c.displayed, c.F, {1024, 768}) : ZoomOut(c.displayed, c.F, 136);
        EXPECT_EQ(w, c.expected) << c.what;
    }
}

TEST(Zoom, InIsRefusedWhenTheWindowWouldBeWiderOrHigherThanTheMonitor)
{
    const QSize portraitMonitor(768, 1024);
    // Landscape window growing past the monitor's width, though its long side is under the height.
    EXPECT_EQ(ZoomIn({740, 400}, 28, portraitMonitor), TWantSize{});
    EXPECT_EQ(ZoomIn({700, 400}, 28, portraitMonitor), (TWantSize{true, 763, 448}));
    EXPECT_EQ(ZoomIn({400, 900}, 28, portraitMonitor), (TWantSize{true, 448, 973}));
    // On a landscape monitor the long side stays within the height, so either orientation fits.
    EXPECT_EQ(ZoomIn({1100, 600}, 28, {1920, 1080}), TWantSize{});
}

TEST(Zoom, StandardSizeAndStyleChangeRequests)
{
    const TStandardSize standard{328, 253, 136};
    EXPECT_EQ(StandardWantSize({300, 225}, standard), (TWantSize{true, 328, 253}));
    EXPECT_EQ(StandardWantSize({225, 300}, standard), (TWantSize{true, 253, 328}));
    EXPECT_EQ(StandardWantSize({300, 300}, standard), (TWantSize{true, 328, 253}));

    EXPECT_EQ(FrameStyleWantSize({300, 225}, {328, 253}, 12), (TWantSize{true, 328, 253}));
    EXPECT_EQ(FrameStyleWantSize({225, 300}, {253, 328}, 1), (TWantSize{true, 227, 328}));
    EXPECT_EQ(FrameStyleWantSize({300, 300}, {328, 340}, 12), (TWantSize{true, 328, 328}));
    EXPECT_EQ(FrameStyleWantSize({0, 0}, {328, 253}, 12), TWantSize{});
}

TEST(Zoom, StyleChangeKeepsTheWindowsLongSide)
{
    // A 328 x 253 fit window showing 300 x 225 switched to the mat style (frame 12, mat 24).
    const TWantSize want = FrameStyleWantSize({300, 225}, {328, 253}, 12);
    TStandFit mat;
    mat.FrameWidth = 12;
    mat.StyleMargin = 24;
    mat.KeepWantSize = true;
    mat.WantWidth = want.WantWidth;
    mat.WantHeight = want.WantHeight;
    const TTargetSize target = StandTargetSize(640, 480, mat);
    EXPECT_EQ(target.Size(), QSize(252, 189));
    EXPECT_EQ(FrameLayout(target.Size(), 12, 24, true).Window, QSize(328, 265));
}

TEST(FrameControls, WindowScrollBoxAndBevelPerFrameWidth)
{
    struct Case { const char* what; QSize displayed; int fw, margin; bool mat; TFrameLayout expected; };
    for (const Case& c : {
             Case{"mat", {252, 189}, 12, 24, true,
                  {{328, 265}, {{12, 12, 304, 241}, true}, true, {23, 23, 254, 191}}},
             Case{"fit", {300, 225}, 12, 0, false, {{328, 253}, {{12, 12, 304, 229}, true}, false, {}}},
             Case{"white edge", {300, 200}, 1, 12, false, {{326, 226}, {{1, 1, 324, 224}, false}, false, {}}},
             Case{"no edge", {300, 200}, 1, 0, false, {{302, 202}, {{1, 1, 300, 200}, false}, false, {}}},
             Case{"fit without frame", {300, 200}, 0, 0, false, {{300, 200}, {{0, 0, 300, 200}, false}, false, {}}},
             Case{"mat with a 1-pixel frame", {300, 200}, 1, 24, true,
                  {{350, 250}, {{1, 1, 348, 248}, false}, false, {}}},
         }) {
        EXPECT_EQ(FrameLayout(c.displayed, c.fw, c.margin, c.mat), c.expected) << c.what;
    }
    // Before the first layout the window keeps its size and only ScrollBox1 is inset.
    EXPECT_EQ(ScrollBoxLayout({635, 477}, 12), (TScrollBoxLayout{{12, 12, 611, 453}, true}));
}

TEST(Corners, DetectAndRestoreOnEitherMonitor)
{
    for (const QRect& m : {kMonitor, kLeftMonitor}) {
        const QSize s(328, 253);
        const int l = m.left(), t = m.top();
        const int r = m.left() + m.width() - s.width(), b = m.top() + m.height() - s.height();
        struct Case { QPoint at; int corner; };
        for (const Case& c : {Case{{l, t}, 1}, Case{{l, b}, 2}, Case{{r, t}, 3}, Case{{r, b}, 4},
                             Case{{l + 1, t}, 0}, Case{{l, b - 1}, 0}, Case{{r, t + 1}, 0},
                             Case{{r - 1, b}, 0}, Case{{l + 100, t + 100}, 0}}) {
            const QRect window(c.at, s);
            EXPECT_EQ(DetectCornerPosition(window, m), c.corner) << c.at.x() << ", " << c.at.y();
            if (c.corner != 0) {
                EXPECT_EQ(RestoreCornerPosition(c.corner, QRect(QPoint(l + 50, t + 60), s), m), window);
            }
        }
        EXPECT_EQ(DetectCornerPosition(m, m), 4); // as large as the monitor: every test matches
        const QRect somewhere(l + 7, t + 9, 328, 253);
        EXPECT_EQ(RestoreCornerPosition(0, somewhere, m), somewhere);
    }
}

TEST(FitForm, PlacementKeepsTheGapsToTheNearerEdges)
{
    // A 328 x 253 window around 300 x 225 zoomed to 315 x 236 in the fit style: 343 x 264.
    struct Case { const char* what; QRect monitor; QPoint before; QPoint after; int corner; };
    for (const Case& c : {
             Case{"bottom-left corner kept", kMonitor, {0, 515}, {0, 504}, 2},
             Case{"nearer right and top: right gap kept", kMonitor, {600, 100}, {585, 100}, 0},
             Case{"lower right: both gaps kept", kMonitor, {650, 450}, {635, 439}, 0},
             Case{"upper left", kMonitor, {100, 80}, {100, 80}, 0},
             Case{"tie on x stays put", kMonitor, {348, 257}, {348, 257}, 0},
             Case{"tie on x, lower half: placed as upper left", kMonitor, {348, 400}, {348, 400}, 0},
             Case{"above and left of the monitor", kMonitor, {-30, -40}, {0, 0}, 1},
             Case{"right-bottom corner kept", kMonitor, {696, 515}, {681, 504}, 4},
             Case{"second monitor, right gap kept", QRect(1024, -200, 1280, 1024), {1900, -150},
                  {1885, -150}, 0},
             Case{"negative origin, bottom-left corner", kLeftMonitor, {-1280, 571}, {-1280, 560}, 2},
             Case{"negative origin, right-top corner", kLeftMonitor, {-328, -200}, {-343, -200}, 3},
             Case{"negative origin, above and left", kLeftMonitor, {-1300, -250}, {-1280, -200}, 1},
         }) {
        const TFitForm fit = FitFormToPicture(QRect(c.before, QSize(328, 253)), c.monitor, {315, 236}, 12, 0, false);
        EXPECT_EQ(fit.Window, QRect(c.after, QSize(343, 264))) << c.what;
        EXPECT_EQ(fit.CornerIndex, c.corner) << c.what;
        EXPECT_EQ(fit.Frame, FrameLayout({315, 236}, 12, 0, false)) << c.what;
    }
}

TEST(FitForm, GapsAreTakenAfterMovingOntoTheMonitor)
{
    const TFitForm fit = FitFormToPicture(QRect(600, -50, 328, 253), kMonitor, {315, 236}, 12, 0, false);
    EXPECT_EQ(fit.RightGap, 96);
    EXPECT_EQ(fit.BottomGap, 515);
    EXPECT_EQ(fit.Window, QRect(585, 0, 343, 264)); // and then it sat in no corner: right gap kept
}

TEST(FitForm, AGrowingWindowIsKeptInsideTheMonitor)
{
    // Near the bottom right, growing: its small gaps to the right and bottom edges are kept.
    const TFitForm grow = FitFormToPicture(QRect(690, 510, 328, 253), kMonitor, {500, 400}, 12, 0, false);
    EXPECT_EQ(grow.Window, QRect(490, 335, 528, 428));
    // Upper left, growing past the right and bottom edges.
    const TFitForm upperLeft = FitFormToPicture(QRect(300, 200, 328, 253), kMonitor, {800, 600}, 12, 0, false);
    EXPECT_EQ(upperLeft.Window, QRect(196, 140, 828, 628));
    // A monitor-sized window shrinking stays in the bottom-right corner.
    const TFitForm shrink = FitFormToPicture(kMonitor, kMonitor, {315, 236}, 12, 0, false);
    EXPECT_EQ(shrink.Window, QRect(681, 504, 343, 264));
}

TEST(StartUp, StoredPositionIsBroughtOntoItsMonitor)
{
    struct Case { QRect monitor; QPoint stored, expected; };
    for (const Case& c : {Case{kMonitor, {100, 200}, {100, 200}},
                         Case{kMonitor, {100, -1}, {100, 0}},
                         Case{kMonitor, {-5, 200}, {0, 200}},
                         Case{kMonitor, {1025, 769}, {0, 0}},
                         Case{kMonitor, {1024, 768}, {1024, 768}}, // exactly the size: not beyond
                         Case{kLeftMonitor, {-1300, 900}, {-1280, -200}},
                         Case{kLeftMonitor, {-100, 100}, {-100, 100}}}) {
        EXPECT_EQ(KeepOnMonitorAtStart(QRect(c.stored, QSize(635, 477)), c.monitor),
                  QRect(c.expected, QSize(635, 477)))
            << c.stored.x() << ", " << c.stored.y();
    }
}

TEST(StartUp, AWindowRunningOffTheDesktopIsMovedBackIntoItsWorkArea)
{
    const std::vector<QRect> areas {QRect(0, 0, 800, 570), QRect(-1280, 0, 1280, 1000)};
    struct Case { QRect window; QPoint expected; };
    for (const Case& c : {Case{{369, 224, 635, 483}, {165, 87}},      // off the right and the bottom
                          Case{{100, 50, 635, 483}, {100, 50}},       // inside
                          Case{{-300, 10, 635, 483}, {-300, 10}},     // onto the neighbour
                          Case{{-1000, 900, 635, 483}, {-1000, 517}}, // below the taller neighbour
                          Case{{700, 500, 900, 700}, {0, 0}}}) {      // larger than the area: its top-left
        EXPECT_EQ(KeepFarCornerOnScreen(c.window, areas), QRect(c.expected, c.window.size()))
            << c.window.x() << "," << c.window.y();
    }
    EXPECT_EQ(KeepFarCornerOnScreen(QRect(369, 224, 635, 483), {}), QRect(369, 224, 635, 483));
}

TEST(StartUp, RememberedSizeTurnsToThePictureOrFallsBackToStandard)
{
    const TStandardSize standard{328, 253, 136};
    struct Case { QSize window, monitor, displayed; TStartWindow expected; };
    for (const Case& c : {
             Case{{635, 477}, {1920, 1080}, {300, 400}, {{477, 635}, false}},
             Case{{635, 477}, {1920, 1080}, {400, 300}, {{635, 477}, false}},
             Case{{477, 635}, {1920, 1080}, {300, 300}, {{635, 477}, false}}, // square: landscape
             Case{{50, 50}, {1920, 1080}, {400, 300}, {{50, 50}, false}},
             Case{{49, 400}, {1920, 1080}, {400, 300}, {{328, 253}, true}},
             Case{{1920, 500}, {1920, 1080}, {300, 400}, {{253, 328}, true}}, // not narrower
             Case{{800, 1080}, {1920, 1080}, {400, 300}, {{328, 253}, true}}, // not lower
             Case{{1500, 800}, {1920, 1080}, {300, 400}, {{253, 328}, true}}, // not lower once upright
             Case{{1500, 800}, {1920, 1080}, {400, 300}, {{1500, 800}, false}},
         }) {
        EXPECT_EQ(StartWindowSize(c.window, c.monitor, c.displayed, standard), c.expected)
            << c.window.width() << " x " << c.window.height();
    }
    // The first render is made for the remembered size only when it can be the window one way
    // round or the other.
    struct Render { QSize window, expected; };
    for (const Render& r : {Render{{635, 477}, {635, 477}}, Render{{1500, 800}, {1500, 800}},
                            Render{{900, 1500}, {900, 1500}}, Render{{40, 40}, {328, 253}},
                            Render{{2500, 1500}, {328, 253}}, Render{{32767, 32767}, {328, 253}}}) {
        EXPECT_EQ(StartRenderSize(r.window, {1920, 1080}, standard), r.expected) << r.window.width();
    }
    EXPECT_EQ(StartWindowWithoutPicture(standard, QRect(0, 0, 1920, 1080)), QRect(1592, 827, 328, 253));
    EXPECT_EQ(StartWindowWithoutPicture(standard, kLeftMonitor), QRect(-328, 571, 328, 253));
}

TEST(PictureSurface, PaintBoxBoundsPerDisplayState)
{
    struct Case { const char* what; bool maximised, actual, navi, strip; int layout; bool slideshow;
                  TPaintBoxLayout expected; };
    for (const Case& c : {
             Case{"photo stand", false, false, true, false, 1, true, {true, {}, false}},
             Case{"strip layout 1", true, false, true, true, 1, false, {false, {1711, 238, 200, 833}, false}},
             Case{"strip layout 0", true, false, true, true, 0, true, {false, {0, 0, 1707, 1080}, false}},
             Case{"navigator, slideshow", true, false, true, false, 1, true, {false, {20, 20, 1667, 1040}, false}},
             Case{"navigator", true, false, true, false, 1, false, {false, {0, 0, 1707, 1080}, false}},
             Case{"slideshow", true, false, false, false, 1, true, {false, {20, 20, 1880, 1040}, false}},
             Case{"full screen", true, false, false, false, 1, false, {true, {}, false}},
             Case{"actual size, large picture", true, true, false, false, 1, false,
                  {false, {0, 0, 3000, 2000}, true}},
         }) {
        TDisplayState s;
        s.Maximised = c.maximised;
        s.OriginalSizeMode = c.actual;
        s.FullScreen = {{1920, 1080}, c.navi, c.strip, c.layout, 1711, 200, c.slideshow, 20};
        EXPECT_EQ(LayoutPaintBox(s, {3000, 2000}, {1920, 1080}), c.expected) << c.what;
    }
    TDisplayState actual;
    actual.Maximised = actual.OriginalSizeMode = true;
    EXPECT_EQ(LayoutPaintBox(actual, {800, 1200}, {1920, 1080}),
              (TPaintBoxLayout{false, {0, 0, 1920, 1200}, true}));
}

TEST(PictureSurface, CentringDropsTheHalfPixelTowardZero)
{
    EXPECT_EQ(CenterOffset({100, 100}, {105, 96}), QPoint(-2, 2));
    EXPECT_EQ(CenterOffset({1920, 1080}, {1440, 1080}), QPoint(240, 0));
    EXPECT_EQ(CenterOffset({10, 10}, {7, 13}), QPoint(1, -1));
}

// A dialog keeps its own size where it fits the work area with the window manager's frame around
// it, and otherwise takes what the work area leaves; frame and all, it lies on the work area.
TEST(StandGeometry, DialogFitsTheWorkAreaFrameAndAll)
{
    const QSize design(880, 660);
    const QMargins frame(4, 24, 4, 4);
    const struct {
        QRect Area;
        QMargins Frame;
        TDialogPlace Place;
    } cases[] = {
        {QRect(0, 0, 1920, 1080), frame, {QPoint(516, 196), design}},
        {QRect(0, 0, 800, 600), frame, {QPoint(0, 0), QSize(792, 572)}},
        {QRect(0, 24, 1024, 576), frame, {QPoint(68, 24), QSize(880, 548)}},   // a panel at the top
        {QRect(1920, 0, 888, 688), frame, {QPoint(1920, 0), design}},          // just fits
        {QRect(0, 0, 1024, 600), QMargins(), {QPoint(72, 0), QSize(880, 600)}}, // no frame (yet)
        {QRect(0, 0, 6, 20), frame, {QPoint(0, 0), QSize(1, 1)}},
    };
    for (const auto& c : cases) {
        const TDialogPlace place = FittedDialogPlace(design, c.Frame, c.Area);
        EXPECT_EQ(place.Position, c.Place.Position) << c.Area.width() << " x " << c.Area.height();
        EXPECT_EQ(place.Size, c.Place.Size) << c.Area.width() << " x " << c.Area.height();
    }
}
