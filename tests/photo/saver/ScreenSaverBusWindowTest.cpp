// The main window over a real session bus with a screen-saver service of the test's own: every
// slideshow start inhibits the desktop's screen saver and every way a slideshow ends gives it
// back, as does the end of the saver mode at close.
#include "SaverWindow.h"

#include "tools/password/PasswordStore.h"
#include "platform/ScreenSaverInhibit.h"
#include "support/SessionBus.h"

using namespace lumadesk;
using phototest::SaverWindow;

namespace {

class BusWindow : public SaverWindow {
public:
    // The ways a slideshow ends.
    void StopByCommand() { form->pmnSlideP->Click(); }
    void StopByClose() { EXPECT_TRUE(form->close()); }
    void StopByDestroyingTheWindow() { form.reset(); }
    void StopByKey() { Key(); }

protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.Ok()) << bus.Error().toStdString();
        ASSERT_TRUE(service.Register(bus.Connect()));
        inhibit = std::make_unique<DBusScreenSaverInhibit>(bus.Connect());
        Services s = Svc();
        s.ScreenSaver = inhibit.get();
        scope = std::make_unique<ServicesScope>(s);
        SaverWindow::SetUp();
    }
    void TearDown() override
    {
        form.reset();
        scope.reset();
    }
    // Waits until the service has answered `count` calls in all.
    bool Calls(std::size_t count)
    {
        return WaitFor([&] { return service.Calls.size() >= count; }) && service.Calls.size() == count;
    }

    TestSessionBus bus;
    FakeScreenSaverService service;
    std::unique_ptr<DBusScreenSaverInhibit> inhibit;
    std::unique_ptr<ServicesScope> scope;
};

struct StopCase {
    const char* name;
    bool saverMode;             // the slideshow is the saver's
    void (BusWindow::*stop)();  // ends the slideshow
};

void PrintTo(const StopCase& c, std::ostream* os)
{
    *os << c.name;
}

class SlideshowStop : public BusWindow, public testing::WithParamInterface<StopCase> {};

TEST_P(SlideshowStop, GivesTheScreenSaverBack)
{
    const StopCase& c = GetParam();
    if (c.saverMode) {
        ChooseMode();
        ASSERT_TRUE(Calls(1));
        IdleIntoSlideshow();
    } else {
        form->pmnSlideP->Click();
        ASSERT_TRUE(Running());
    }
    const std::size_t before = service.Calls.size();
    ASSERT_TRUE(Calls(before + 1));
    const FakeScreenSaverService::Call start = service.Calls.back();
    EXPECT_EQ(start.Method, QStringLiteral("Inhibit"));
    EXPECT_EQ(start.Reason, QStringLiteral("slideshow"));

    (this->*c.stop)();
    if (form) {
        EXPECT_FALSE(Running());
    }
    ASSERT_TRUE(Calls(before + 2));
    EXPECT_EQ(service.Calls.back().Method, QStringLiteral("UnInhibit"));
    EXPECT_EQ(service.Calls.back().Cookie, start.Cookie);
}

const StopCase kStops[] = {
    {"command", false, &BusWindow::StopByCommand},
    {"close", false, &BusWindow::StopByClose},
    {"window_destroyed", false, &BusWindow::StopByDestroyingTheWindow},
    {"saver_key", true, &BusWindow::StopByKey},
};

INSTANTIATE_TEST_SUITE_P(Bus, SlideshowStop, testing::ValuesIn(kStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusWindow, TheRightPasswordEndsTheSaverAndGivesTheScreenSaverBack)
{
    StorePassword(HashPassword("pw"));
    ChooseMode(MsgResult::Yes, true);
    IdleIntoSlideshow();
    ASSERT_TRUE(Calls(2));
    platform.Modal.Expect("TPasswordDlg", Answer({"pw"}, false));
    Key();
    ASSERT_FALSE(Running());
    ASSERT_TRUE(Calls(3));
    EXPECT_EQ(service.Calls[2].Method, QStringLiteral("UnInhibit"));
    EXPECT_EQ(service.Calls[2].Cookie, service.Calls[1].Cookie);
    EXPECT_EQ(service.Held(), std::vector<uint> {service.Calls[0].Cookie}) << "the saver mode still holds";
}

TEST_F(BusWindow, AStartThatThrowsGivesTheScreenSaverBack)
{
    folder.Write("a.mp3", "ID3");
    SetListBoxItems(options->ListBox1, {folder.Path("a.mp3")});
    SetListBoxItemIndex(options->ListBox1, 0);
    options->CheckBox1->setChecked(true);
    platform.Player.Throws = true;
    EXPECT_THROW(form->pmnSlideP->Click(), std::runtime_error);
    platform.Player.Throws = false;
    ASSERT_TRUE(Calls(2));
    EXPECT_TRUE(service.Held().empty());
}

TEST_F(BusWindow, ClosingInSaverModeGivesTheScreenSaverBack)
{
    ChooseMode();
    ASSERT_TRUE(Calls(1));
    EXPECT_EQ(service.Calls[0].Reason, QStringLiteral("saver mode"));
    EXPECT_TRUE(form->close());
    ASSERT_TRUE(Calls(2));
    EXPECT_TRUE(service.Held().empty());
}

} // namespace
