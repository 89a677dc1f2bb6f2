// The X server's own screen saver held off in-process, where no session bus answers: switched
// off by the first hold, given back as it was when the last hold goes; and the idle count the
// saver mode reads.
#include "platform/IdleTime.h"
#include "platform/ScreenSaverInhibit.h"
#include "x11/X11Harness.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <optional>


using namespace lumadesk;

namespace {

class ServerSaver : public testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
        setting.emplace();
    }
    int Timeout() const { return setting->Timeout(); }

    std::optional<x11test::ServerSaverSetting> setting;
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
    EXPECT_EQ(Timeout(), x11test::ServerSaverSetting::kUsersTimeout);
}

TEST_F(ServerSaver, TheIdleCountIsTheServers)
{
    const std::optional<std::int64_t> idle = X11IdleTime().IdleMs();
    ASSERT_TRUE(idle);
    EXPECT_GE(*idle, 0);
}

} // namespace
