// The running program's main window on a real X server: keys in full screen keep the window over
// the whole screen whether or not the menu was ever opened, and the window leaves the taskbar
// while a tray holds the program's icon (the test plays the tray by owning its selection), and
// under a window manager actual size shows its caption bar on the screen.
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "x11/X11Harness.h"

#include <QProcess>
#include <QRect>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Xlib last: its macros (None, Bool, KeyPress, ...) would clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

class MainWindowOnX11 : public X11ClientTest, protected ProgramFolder {
protected:
    // Starts a copy of the program showing a picture; its window, or 0.
    Window Launch(const std::string& more = "")
    {
        if (!Ready())
            return 0;
        Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nGFile=" + Picture() + "\r\n" + more);
        program_ = &ProgramFolder::Launch();
        return Window(WaitForWindow(*program_, QStringLiteral("Lumadesk")).toULong());
    }

    // Visible windows of the program with this exact title.
    QStringList Windows(const QString& title) { return x11test::Windows(*program_, title); }

    void PressKey(Window window, const char* key)
    {
        x11test::PressKey(QString::number(window), QString::fromLatin1(key));
    }
    // openbox, with a home of its own, for the life of the object.
    struct WindowManager : Openbox {
        explicit WindowManager(MainWindowOnX11& Test) : Openbox(Test.display_) {}
    };

    bool StackedAbove(Window a, Window b) { return x11test::StackedAbove(display_, a, b); }
    // A key to whatever window has the focus.
    static void TypeKey(const char* key) { Xdotool({QStringLiteral("key"), QString::fromLatin1(key)}); }

    QRect Geometry(Window window) { return x11test::Geometry(display_, window); }
    QRect Screen() { return ScreenRect(display_); }
    bool SkipsTaskbar(Window window) { return HasWmState(display_, window, "_NET_WM_STATE_SKIP_TASKBAR"); }
    std::vector<std::string> WmState(Window window) { return x11test::WmState(display_, window); }

    Window StartTray() { return PlayTray(display_); }

    Window Frame(Window window) { return x11test::Frame(display_, window); }

    QProcess* program_ = nullptr;
};

// Under a window manager the caption bar of actual size, with the picture's size and path, lies
// on the screen: the window manager fits the window with its frame to the work area (the whole
// screen here, as no panel runs), the picture area is what the caption bar leaves, and the
// window stays above others. Back in the photo-stand window, it stands where it stood.
TEST_F(MainWindowOnX11, ActualSizeShowsItsCaptionBarOnTheScreenUnderAWindowManager)
{
    WindowManager wm(*this);
    ASSERT_TRUE(wm.Runs()) << "openbox did not start";

    const Window window = Launch();
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(PollUntil([&] { return Frame(window) != window; })) << "the window was not framed";
    const QRect stand = Geometry(window);
    PressKey(window, "ctrl+o");
    Window actual = 0;
    ASSERT_TRUE(PollUntil([&] {
        const QStringList ids = Windows(QStringLiteral("Lumadesk - 実寸表示.*"));
        actual = ids.isEmpty() ? 0 : Window(ids.front().toULong());
        return actual != 0 && Geometry(Frame(actual)) == Screen();
    })) << "the frame of actual size does not fill the screen: it is at " << Geometry(Frame(actual)).top()
        << ", " << Geometry(Frame(actual)).height() << " high";
    // The manager decorates the window it took in; the client then sits below the caption bar.
    EXPECT_TRUE(PollUntil([&] { return Geometry(actual).top() > 0; })) << "no room for the caption bar above the picture";
    // The client's new size follows its move below the caption bar.
    EXPECT_TRUE(PollUntil([&] { return Screen().contains(Geometry(actual)); }));
    EXPECT_TRUE(PollUntil([&] {
        const auto state = WmState(actual);
        return std::find(state.begin(), state.end(), "_NET_WM_STATE_ABOVE") != state.end();
    })) << "actual size is not above other windows";

    // The keys go where the focus is, as a user's do: each mode change leaves it on the window.
    TypeKey("Escape");
    EXPECT_TRUE(PollUntil([&] {
        const QStringList ids = Windows(QStringLiteral("Lumadesk"));
        return !ids.isEmpty() && Geometry(Window(ids.front().toULong())) == stand;
    })) << "Esc did not reach actual size, or the photo-stand window came back elsewhere";

    TypeKey("ctrl+m");
    ASSERT_TRUE(PollUntil([&] { return Geometry(window) == Screen(); })) << "Ctrl+M did not reach the stand";
    TypeKey("Escape");
    EXPECT_TRUE(PollUntil([&] { return Geometry(window) == stand; }))
        << "Esc did not reach full screen, or the photo-stand window came back elsewhere: at "
        << Geometry(window).x() << "," << Geometry(window).y() << " " << Geometry(window).width() << "x"
        << Geometry(window).height() << "; the focus is on " << FocusedWindow(display_) << ", the manager calls "
        << ActiveWindow(display_) << " active, the window is " << window;
    TypeKey("ctrl+o");
    EXPECT_TRUE(PollUntil([&] { return !Windows(QStringLiteral("Lumadesk - 実寸表示.*")).isEmpty(); }))
        << "Ctrl+O did not reach the stand after its return from full screen: the focus is on "
        << FocusedWindow(display_) << ", the manager calls " << ActiveWindow(display_) << " active, the window is "
        << window << ", the program shows " << Windows(QString()).join(u' ').toStdString();
}

TEST_F(MainWindowOnX11, ZoomAndStandardSizeKeysLeaveFullScreenOverTheWholeScreen)
{
    const Window window = Launch();
    ASSERT_NE(window, 0u) << "the program's window did not appear";
    const QRect screen = Screen();
    PressKey(window, "ctrl+m");
    ASSERT_TRUE(PollUntil([&] { return Geometry(window) == screen; })) << "Ctrl+M did not reach full screen";

    // The menu was never opened. The options dialog comes after the two keys in the window's
    // queue, so once it shows, both keys have been dealt with.
    PressKey(window, "Down");
    PressKey(window, "space");
    PressKey(window, "ctrl+p");
    ASSERT_TRUE(PollUntil([&] { return !Windows(QStringLiteral("オプション")).isEmpty(); }))
        << "the options dialog did not open";
    EXPECT_EQ(Geometry(window), screen);
}

// Full screen keeps the window on top for its time; back in the stand, which the user keeps
// among the other windows, the window is still the one it was, and a right click on it opens the
// menu.
TEST_F(MainWindowOnX11, BackFromFullScreenTheStandIsTheSameWindowAndItsMenuOpens)
{
    const Window window = Launch("Front=0\r\n");
    ASSERT_NE(window, 0u) << "the program's window did not appear";
    const QRect stand = Geometry(window);
    PressKey(window, "ctrl+m");
    ASSERT_TRUE(PollUntil([&] { return Geometry(window) == Screen(); })) << "Ctrl+M did not reach full screen";
    PressKey(window, "Escape");
    ASSERT_TRUE(PollUntil([&] { return Geometry(window) == stand; })) << "the stand did not come back as this window";

    const int before = x11test::Windows(*program_).size();
    x11test::RightClick(QString::number(window), 60, 60);
    EXPECT_TRUE(PollUntil([&] { return x11test::Windows(*program_).size() > before; })) << "no menu opened";
    TypeKey("Escape");
}

TEST_F(MainWindowOnX11, WindowLeavesTheTaskbarWhileATrayHoldsItsIcon)
{
    const Window window = Launch();
    ASSERT_NE(window, 0u);
    EXPECT_FALSE(SkipsTaskbar(window)) << "no tray: the taskbar is the way back to the window";

    const Window tray = StartTray();
    EXPECT_TRUE(PollUntil([&] { return SkipsTaskbar(window); })) << "a tray appeared after the start";

    XDestroyWindow(display_, tray);
    XSync(display_, False);
    EXPECT_TRUE(PollUntil([&] { return !SkipsTaskbar(window); })) << "the tray went away";
}

TEST_F(MainWindowOnX11, WindowStartedWithATrayHasNoTaskbarButton)
{
    const Window tray = StartTray();
    const Window window = Launch();
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(PollUntil([&] { return SkipsTaskbar(window); }));
    XDestroyWindow(display_, tray);
    XSync(display_, False);
}

} // namespace
