#include "support/FakeMonitors.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

// Primary 1920 x 1080 at the origin; a 1280 x 1024 monitor to its left (negative origin), a
// little lower; a 1024 x 768 monitor above the primary's right half.
const std::vector<QRect> kDesk = {
    QRect(0, 0, 1920, 1080),
    QRect(-1280, 200, 1280, 1024),
    QRect(960, -768, 1024, 768),
};

} // namespace

TEST(Monitors, NearestToPoint)
{
    struct Case {
        QPoint point;
        int monitor;
    };
    const Case cases[] = {
        {{0, 0}, 0},          {{1919, 1079}, 0},  {{-1, 200}, 1},     {{-1280, 1223}, 1},
        {{1000, -1}, 2},      {{1983, -768}, 2},
        {{-10, 100}, 0},      // in no monitor: 10 from the primary, 100 from the left one
        {{-100, 10}, 0},      // 100 from the primary, 190 from the left one
        {{-100, 150}, 1},     // 100 from the primary, 50 from the left one
        {{5000, 5000}, 0},    // far away
        {{2000, -10}, 2},     // beside the upper monitor
        {{1920, 0}, 0},       // 1 from the primary and 1 from the upper one: the first wins
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestMonitor(kDesk, c.point), c.monitor)
            << c.point.x() << "," << c.point.y();
    }
}

TEST(Monitors, NearestToRect)
{
    struct Case {
        QRect rect;
        int monitor;
    };
    const Case cases[] = {
        {QRect(100, 100, 635, 477), 0},
        {QRect(-600, 300, 635, 477), 1},  // mostly on the left monitor
        {QRect(-300, 300, 635, 477), 0},  // mostly on the primary
        {QRect(1000, -400, 300, 600), 2}, // 400 rows above, 200 below the primary's top
        {QRect(-2000, -2000, 100, 100), 1},
        {QRect(50, 60, 0, 0), 0},         // empty: its top-left point
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestMonitor(kDesk, c.rect), c.monitor)
            << c.rect.x() << "," << c.rect.y() << " " << c.rect.width() << "x"
            << c.rect.height();
    }
}

TEST(Monitors, NoMonitors)
{
    EXPECT_EQ(NearestMonitor({}, QPoint(0, 0)), -1);
    FakeMonitors none(std::vector<QRect>{});
    EXPECT_TRUE(none.Primary().isNull());
    EXPECT_TRUE(none.NearestTo(QPoint(3, 4)).isNull());
}

TEST(Monitors, InterfaceGivesFullBounds)
{
    FakeMonitors m(kDesk);
    EXPECT_EQ(m.Primary(), kDesk[0]);
    EXPECT_EQ(m.NearestTo(QPoint(-5, 900)), kDesk[1]);
    EXPECT_EQ(m.NearestTo(QRect(1500, -700, 100, 100)), kDesk[2]);
}

TEST(QtMonitors, PrimaryComesFirst)
{
    QtMonitors m;
    const auto all = m.All();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(all.size(), std::size_t(QGuiApplication::screens().size()));
}

TEST(QtMonitors, WorkAreasFollowTheMonitorsOrder)
{
    QtMonitors m;
    const auto areas = m.WorkAreas();
    ASSERT_EQ(areas.size(), m.All().size());
    EXPECT_EQ(areas.front(), QGuiApplication::primaryScreen()->availableGeometry());
}

// The work area of the monitor that holds a rectangle; the monitor's full bounds where no work
// area is known for it.
TEST(Monitors, WorkAreaOfTheNearestMonitor)
{
    FakeMonitors m(kDesk);
    EXPECT_EQ(m.WorkAreaNearestTo(QRect(-600, 300, 635, 477)), kDesk[1]);
    m.SetWorkAreas({QRect(0, 0, 1920, 1040), kDesk[1], QRect(960, -740, 1024, 740)});
    struct Case { QRect rect; QRect workArea; };
    for (const Case& c : {Case{QRect(100, 100, 635, 477), QRect(0, 0, 1920, 1040)},
                          Case{QRect(-600, 300, 635, 477), kDesk[1]},
                          Case{QRect(1000, -400, 300, 600), QRect(960, -740, 1024, 740)},
                          Case{QRect(5000, 5000, 10, 10), QRect(0, 0, 1920, 1040)}}) {
        EXPECT_EQ(m.WorkAreaNearestTo(c.rect), c.workArea) << c.rect.x() << "," << c.rect.y();
    }
    m.SetWorkAreas({QRect(0, 0, 1920, 1040)}); // known for the primary only
    EXPECT_EQ(m.WorkAreaNearestTo(QRect(1000, -400, 300, 600)), kDesk[2]);
    FakeMonitors none(std::vector<QRect>{});
    EXPECT_TRUE(none.WorkAreaNearestTo(QRect(0, 0, 10, 10)).isNull());
}
