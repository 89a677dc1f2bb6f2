// The X server's own screen saver held off in-process, where no session bus answers: switched
// off by the first hold, given back as it was when the last hold goes; and the idle count the
// saver mode reads.
#include "platform/IdleTime.h"
#include "platform/ScreenSaverInhibit.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>

#include <X11/Xlib.h>

using namespace lumadesk;

namespace {

class ServerSaver : public testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
        display = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display();
        XGetScreenSaver(display, &saved.timeout, &saved.interval, &saved.blanking, &saved.exposures);
        // A setting of the user's own that must come back.
        XSetScreenSaver(display, 321, 7, saved.blanking, saved.exposures);
    }
    void TearDown() override
    {
        if (display)
            XSetScreenSaver(display, saved.timeout, saved.interval, saved.blanking, saved.exposures);
    }
    int Timeout() const
    {
        int timeout = -1, interval = 0, blanking = 0, exposures = 0;
        XGetScreenSaver(display, &timeout, &interval, &blanking, &exposures);
        return timeout;
    }

    Display* display = nullptr;
    struct {
        int timeout = 0, interval = 0, blanking = 0, exposures = 0;
    } saved;
};

TEST_F(ServerSaver, OffFromTheFirstHoldUntilTheLastAndThenAsBefore)
{
    X11ScreenSaverInhibit inhibit;
    auto saverMode = inhibit.Hold(TInhibitKind::SaverMode);
    ASSERT_TRUE(saverMode);
    EXPECT_EQ(Timeout(), 0);
    auto slideshow = inhibit.Hold(TInhibitKind::Slideshow);
    saverMode.reset();
    EXPECT_EQ(Timeout(), 0) << "the slideshow still holds it";
    slideshow.reset();
    EXPECT_EQ(Timeout(), 321);
}

TEST_F(ServerSaver, TheIdleCountIsTheServers)
{
    const std::optional<std::int64_t> idle = X11IdleTime().IdleMs();
    ASSERT_TRUE(idle);
    EXPECT_GE(*idle, 0);
}

} // namespace
