// The tray icon in an XEmbed tray on a real X server: the test plays the tray (it owns the tray
// selection, takes the icon's dock request and maps the icon window inside its own) and moves and
// clicks the pointer there; the icon reports the entry, moves, release, right double click and
// exit that Qt's tray class does not.
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "platform/Services.h"
#include "platform/TrayIcon.h"
#include "x11/X11Harness.h"

#include <QSystemTrayIcon>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Xlib last: its macros (None, Bool, KeyPress, ...) would clash with the headers above.
#include <X11/Xlib.h>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

// The tray's own events arrive quickly.
constexpr int kTrayDeadlineMs = 10000;

class XEmbedTray {
public:
    XEmbedTray() : display_(XOpenDisplay(nullptr)) {}
    ~XEmbedTray()
    {
        if (!display_)
            return;
        if (tray_)
            XDestroyWindow(display_, tray_);
        XCloseDisplay(display_);
    }
    bool Open() const { return display_ != nullptr; }

    // A tray in the top-left corner of the screen, announced as a starting tray does.
    void Start()
    {
        const Window root = DefaultRootWindow(display_);
        tray_ = XCreateSimpleWindow(display_, root, 0, 0, 120, 40, 0, 0, 0);
        XMapWindow(display_, tray_);
        const Atom selection = XInternAtom(display_, "_NET_SYSTEM_TRAY_S0", False);
        XSetSelectionOwner(display_, selection, tray_, CurrentTime);
        XClientMessageEvent manager {};
        manager.type = ClientMessage;
        manager.window = root;
        manager.message_type = XInternAtom(display_, "MANAGER", False);
        manager.format = 32;
        manager.data.l[0] = CurrentTime;
        manager.data.l[1] = long(selection);
        manager.data.l[2] = long(tray_);
        XSendEvent(display_, root, False, StructureNotifyMask, reinterpret_cast<XEvent*>(&manager));
        XSync(display_, False);
    }

    // Waits for the icon's dock requests and embeds the window of the last one (Qt may make the
    // icon window again once it has seen the tray); false when none comes.
    bool DockIcon()
    {
        const Atom opcode = XInternAtom(display_, "_NET_SYSTEM_TRAY_OPCODE", False);
        Window icon = 0;
        auto read = [&] {
            while (XPending(display_)) {
                XEvent e;
                XNextEvent(display_, &e);
                if (e.type == ClientMessage && e.xclient.message_type == opcode && e.xclient.data.l[1] == 0)
                    icon = Window(e.xclient.data.l[2]);
            }
            return icon != 0;
        };
        if (!QTest::qWaitFor(read, kTrayDeadlineMs))
            return false;
        QTest::qWait(500);
        read();
        XReparentWindow(display_, icon, tray_, 4, 4);
        XResizeWindow(display_, icon, 24, 24);
        XMapWindow(display_, icon);
        XSync(display_, False);
        return true;
    }

private:
    Display* display_;
    Window tray_ = 0;
};

bool Logged(const std::vector<std::string>& log, const std::string& entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

std::string ButtonName(TTrayButton b)
{
    return b == TTrayButton::Left ? "left" : b == TTrayButton::Right ? "right" : "middle";
}

// The icon docked in a tray the test plays, every event it gives logged.
class TrayIconOnX11 : public testing::Test {
protected:
    void SetUp() override
    {
        if (!X11Run())
            GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
        ASSERT_TRUE(tray.Open());
        tray.Start();
        ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, kTrayDeadlineMs));
        icon.OnMouseEnter = [this](QObject*) { log.push_back("enter"); };
        icon.OnMouseExit = [this](QObject*) { log.push_back("exit"); };
        icon.OnMouseMove = [this](QObject*, const QPoint&) { log.push_back("move"); };
        icon.OnMouseDown = [this](QObject*, TTrayButton b, const QPoint&) { log.push_back("down " + ButtonName(b)); };
        icon.OnMouseUp = [this](QObject*, TTrayButton b, const QPoint&) { log.push_back("up " + ButtonName(b)); };
        icon.OnMouseClick = [this](QObject*, TTrayButton b, const QPoint&) { log.push_back("click " + ButtonName(b)); };
        icon.OnDblClick = [this](QObject*) { log.push_back("double"); };
        icon.OnRDblClick = [this](QObject*) { log.push_back("right double"); };
        icon.SetAutoPopup(false);
        icon.Loaded();
        ASSERT_TRUE(icon.Shown());
        ASSERT_TRUE(tray.DockIcon()) << "no dock request from the icon";
    }

    // The button events of the log, in order.
    std::vector<std::string> Buttons() const
    {
        std::vector<std::string> buttons;
        for (const std::string& entry : log)
            if (entry != "enter" && entry != "exit" && entry != "move")
                buttons.push_back(entry);
        return buttons;
    }

    RealServices services;
    XEmbedTray tray;
    TTrayIcon icon;
    std::vector<std::string> log;
};

TEST_F(TrayIconOnX11, PointerEventsOfAnXEmbedTrayReachTheIcon)
{
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("10")});
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("14"), QStringLiteral("12")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Logged(log, "enter") && Logged(log, "move"); }, kTrayDeadlineMs));
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Logged(log, "up left"); }, kTrayDeadlineMs));
    Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
             QStringLiteral("40"), QStringLiteral("3")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Logged(log, "right double"); }, kTrayDeadlineMs));
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("600"), QStringLiteral("600")});
    EXPECT_TRUE(QTest::qWaitFor([&] { return Logged(log, "exit"); }, kTrayDeadlineMs));
}

// A double click of any button ends with a second press of that button after the double click's
// own event, and a double click is never a click.
TEST_F(TrayIconOnX11, ADoubleClickGivesTheSecondPressAfterTheDoubleClick)
{
    struct Case {
        const char* button; // xdotool's button number
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"1", {"down left", "up left", "double", "down left", "up left"}},
        {"3", {"down right", "up right", "right double", "down right", "up right"}},
        {"2", {"down middle", "up middle", "down middle", "up middle"}},
    };
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("14"), QStringLiteral("12")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        log.clear();
        Xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                 QStringLiteral("40"), QString::fromLatin1(c.button)});
        EXPECT_TRUE(QTest::qWaitFor([&] { return Buttons().size() >= c.events.size(); }, kTrayDeadlineMs));
        QTest::qWait(3 * TTrayIcon::DoubleClickInterval()); // no click comes late
        EXPECT_EQ(Buttons(), c.events);
    }
}

} // namespace
