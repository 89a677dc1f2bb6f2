// Holding the desktop's screen saver off over a real session bus, with a screen-saver service of
// the test's own on it: Inhibit when the hold is made, UnInhibit with its cookie when it goes.
#include "platform/ScreenSaverInhibit.h"
#include "support/SessionBus.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

class ScreenSaverBus : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.Ok()) << bus.Error().toStdString();
        inhibit = std::make_unique<DBusScreenSaverInhibit>(bus.Connect());
    }
    void TearDown() override { inhibit.reset(); }

    TestSessionBus bus;
    FakeScreenSaverService service;
    std::unique_ptr<DBusScreenSaverInhibit> inhibit;
};

TEST_F(ScreenSaverBus, AHoldInhibitsAndItsEndGivesTheCookieBack)
{
    ASSERT_TRUE(service.Register(bus.Connect()));
    ASSERT_TRUE(inhibit->Answers());

    auto slideshow = inhibit->Hold(TInhibitKind::Slideshow);
    auto saver = inhibit->Hold(TInhibitKind::SaverMode);
    ASSERT_TRUE(WaitFor([&] { return service.Calls.size() == 2; }));
    EXPECT_EQ(service.Calls[0].Method, QStringLiteral("Inhibit"));
    EXPECT_EQ(service.Calls[0].Application, QStringLiteral("Lumadesk"));
    EXPECT_EQ(service.Calls[0].Reason, QStringLiteral("slideshow"));
    EXPECT_EQ(service.Calls[1].Reason, QStringLiteral("saver mode"));

    slideshow.reset();
    ASSERT_TRUE(WaitFor([&] { return service.Calls.size() == 3; }));
    EXPECT_EQ(service.Calls[2].Method, QStringLiteral("UnInhibit"));
    EXPECT_EQ(service.Calls[2].Cookie, service.Calls[0].Cookie);
    EXPECT_EQ(service.Held(), std::vector<uint> {service.Calls[1].Cookie});
}

TEST_F(ScreenSaverBus, AHoldEndedBeforeItsCookieCameIsGivenBackWhenItComes)
{
    ASSERT_TRUE(service.Register(bus.Connect()));
    inhibit->Hold(TInhibitKind::Slideshow).reset(); // no event runs in between
    ASSERT_TRUE(WaitFor([&] { return service.Calls.size() == 2; }));
    EXPECT_EQ(service.Calls[1].Method, QStringLiteral("UnInhibit"));
    EXPECT_TRUE(service.Held().empty());
}

TEST_F(ScreenSaverBus, ABusWithoutAScreenSaverDoesNotAnswer)
{
    EXPECT_FALSE(inhibit->Answers());
    EXPECT_FALSE(DBusScreenSaverInhibit(QDBusConnection(QStringLiteral("not connected"))).Answers());
}

} // namespace
