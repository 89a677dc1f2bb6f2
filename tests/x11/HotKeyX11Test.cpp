// The hot key on a real X server: grabbed on the root window whatever the lock keys, taken from
// another program's grip never, replaced and given back; and in the running program, pressed
// twice, it minimises the window and brings it back. The virtual server has no window manager,
// so the test plays that part: it sees the program's request to iconify, unmaps the window as a
// manager would, and sees the program map it again. Last, the translucent style of the settings
// reaches the program's window when a compositing manager runs.
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "platform/HotKeyService.h"
#include "x11/X11Harness.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

// Xlib last: its macros (None, Bool, KeyPress, ...) would clash with the headers above.
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

// In-process keys arrive quickly.
constexpr int kKeyDeadlineMs = 10000;

void PressKeys(const char* keys)
{
    Xdotool({QStringLiteral("key"), QString::fromLatin1(keys)});
}

// Runs the application's events until done() holds.
bool ProcessUntil(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, kKeyDeadlineMs);
}

// A second X client of its own, as another program on the desktop.
class OtherClient {
public:
    OtherClient()
        : display_(XOpenDisplay(nullptr))
    {
    }
    ~OtherClient()
    {
        if (display_)
            XCloseDisplay(display_);
    }
    Display* Get() const { return display_; }
    Window Root() const { return DefaultRootWindow(display_); }

    // Tries to grab a combination as a hot key of its own; the X error code (0: granted).
    int Grab(unsigned modifiers, KeySym keysym)
    {
        const KeyCode code = XKeysymToKeycode(display_, keysym);
        error_ = 0;
        XErrorHandler previous = XSetErrorHandler(&OtherClient::OnError);
        XGrabKey(display_, code, modifiers, Root(), True, GrabModeAsync, GrabModeAsync);
        XSync(display_, False);
        XUngrabKey(display_, code, modifiers, Root());
        XSync(display_, False);
        XSetErrorHandler(previous);
        return error_;
    }
    // Holds a combination until the client ends.
    void Hold(unsigned modifiers, KeySym keysym)
    {
        XGrabKey(display_, XKeysymToKeycode(display_, keysym), modifiers, Root(), True, GrabModeAsync, GrabModeAsync);
        XSync(display_, False);
    }

    // The next event for which match() holds, skipping others; false when none comes in time.
    bool WaitFor(const std::function<bool(const XEvent&)>& match)
    {
        const QDeadlineTimer deadline(kKeyDeadlineMs);
        while (!deadline.hasExpired()) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (match(event))
                    return true;
            }
            QThread::msleep(20);
        }
        return false;
    }

private:
    static int OnError(Display*, XErrorEvent* event)
    {
        error_ = event->error_code;
        return 0;
    }
    static inline int error_ = 0;
    Display* display_;
};

class HotKeyOnX11 : public testing::Test {
protected:
    void SetUp() override
    {
        if (!X11Run())
            GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
        ASSERT_NE(other.Get(), nullptr);
    }

    OtherClient other;
};

TEST_F(HotKeyOnX11, PressedKeyReachesItsHandlerWithAndWithoutNumLock)
{
    X11HotKeyService keys;
    std::vector<int> pressed;
    ASSERT_TRUE(keys.Register(100, kModAlt, 112, [&](int id) { pressed.push_back(id); }));
    EXPECT_EQ(other.Grab(Mod1Mask, XK_F1), BadAccess) << "the combination is held";
    EXPECT_EQ(other.Grab(Mod1Mask | Mod2Mask | LockMask, XK_F1), BadAccess) << "with both locks too";

    PressKeys("alt+F1");
    ASSERT_TRUE(ProcessUntil([&] { return pressed.size() == 1; }));
    EXPECT_EQ(pressed.front(), 100);

    PressKeys("Num_Lock");
    PressKeys("alt+F1");
    PressKeys("Num_Lock");
    EXPECT_TRUE(ProcessUntil([&] { return pressed.size() == 2; })) << "Num Lock on";

    keys.Unregister(100);
    EXPECT_EQ(other.Grab(Mod1Mask, XK_F1), 0) << "given back";
    EXPECT_EQ(other.Grab(Mod1Mask | Mod2Mask, XK_F1), 0);
}

TEST_F(HotKeyOnX11, RegisteringAgainReplacesTheKey)
{
    X11HotKeyService keys;
    int old = 0, replaced = 0;
    ASSERT_TRUE(keys.Register(100, kModAlt, 113, [&](int) { ++old; }));
    ASSERT_TRUE(keys.Register(100, kModControl | kModShift, 'K', [&](int) { ++replaced; }));
    EXPECT_EQ(other.Grab(Mod1Mask, XK_F2), 0) << "the old combination is free";

    // Events arrive in order: when the new key has arrived, so has the old one before it.
    PressKeys("alt+F2");
    PressKeys("ctrl+shift+k");
    ASSERT_TRUE(ProcessUntil([&] { return replaced == 1; }));
    EXPECT_EQ(old, 0);
}

TEST_F(HotKeyOnX11, KeyAnotherProgramHoldsIsRefusedAndLeavesNothingGrabbed)
{
    other.Hold(ControlMask | ShiftMask | Mod2Mask, XK_F5); // only one lock variant is taken
    X11HotKeyService keys;
    EXPECT_FALSE(keys.Register(100, kModControl | kModShift, 116, [](int) {}));
    OtherClient third;
    EXPECT_EQ(third.Grab(ControlMask | ShiftMask, XK_F5), 0) << "the variants granted were given back";

    int pressed = 0;
    EXPECT_TRUE(keys.Register(100, kModAlt, 114, [&](int) { ++pressed; })) << "another key is still possible";
    PressKeys("alt+F3");
    EXPECT_TRUE(ProcessUntil([&] { return pressed == 1; }));
}

// ---- The running program -------------------------------------------------------------------------

class RunningProgram : public HotKeyOnX11, protected ProgramFolder {
protected:
    // Starts a copy of the program showing a picture, with more settings lines; its window id, or 0.
    Window Launch(const std::string& keys = "")
    {
        if (!Ready())
            return 0;
        Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nGFile=" + Picture() + "\r\n" + keys);
        return Window(WaitForWindow(ProgramFolder::Launch(), QStringLiteral("Lumadesk")).toULong());
    }
};

TEST_F(RunningProgram, HotKeyPressedTwiceMinimisesAndRestoresTheWindow)
{
    // The manager's view of the desktop: requests to the root window and windows mapped on it.
    XSelectInput(other.Get(), other.Root(), StructureNotifyMask | SubstructureNotifyMask);
    XSync(other.Get(), False);
    const Window window = Launch();
    ASSERT_NE(window, 0u) << "the program's window did not appear";
    EXPECT_EQ(other.Grab(Mod1Mask, XK_F1), BadAccess) << "the program holds its default hot key";

    const Atom changeState = XInternAtom(other.Get(), "WM_CHANGE_STATE", False);
    PressKeys("alt+F1");
    ASSERT_TRUE(other.WaitFor([&](const XEvent& e) {
        return e.type == ClientMessage && e.xclient.window == window && e.xclient.message_type == changeState &&
               e.xclient.data.l[0] == IconicState;
    })) << "no request to minimise";
    XUnmapWindow(other.Get(), window);
    XSync(other.Get(), False);

    PressKeys("alt+F1");
    EXPECT_TRUE(other.WaitFor([&](const XEvent& e) { return e.type == MapNotify && e.xmap.window == window; }))
        << "the window was not shown again";
}

} // namespace

namespace {

TEST_F(RunningProgram, StoredTranslucencyShowsWhenACompositingManagerRuns)
{
    // Another client stands in for the compositing manager.
    const Window manager = XCreateSimpleWindow(other.Get(), other.Root(), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(other.Get(), XInternAtom(other.Get(), "_NET_WM_CM_S0", False), manager, CurrentTime);
    XSync(other.Get(), False);
    const Window window = Launch("AlphaBlend=1\r\nAlphaValue=75\r\n");
    ASSERT_NE(window, 0u);

    const long long value = CardinalProperty(window, "_NET_WM_WINDOW_OPACITY");
    ASSERT_GE(value, 0) << "no opacity on the window";
    EXPECT_EQ(std::lround(double(value) / 0xffffffffu * 255), 191) << value;
    XDestroyWindow(other.Get(), manager);
    XSync(other.Get(), False);
}

} // namespace
