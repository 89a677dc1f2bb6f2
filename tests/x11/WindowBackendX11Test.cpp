// The window backend on a real X server: stay-on-top and click-through keep a shown window
// mapped, the opacity reaches the window's property for the compositing manager, and translucency counts as available once
// a compositing manager owns its selection.
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "platform/WindowBackend.h"
#include "x11/X11Harness.h"

#include <QTest>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

// Xlib last: its macros would clash with the headers above.
#include <X11/Xlib.h>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

class WindowBackendOnX11 : public X11ClientTest {
protected:
    // A frameless window, shown and mapped.
    void ShowWindow()
    {
        window_.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window_.setGeometry(50, 50, 120, 90);
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
    }
    bool Mapped()
    {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, Window(window_.winId()), &attributes) &&
               attributes.map_state == IsViewable;
    }
    // The window's _NET_WM_WINDOW_OPACITY, or -1 when it has none.
    long long Opacity() { return CardinalProperty(window_.winId(), "_NET_WM_WINDOW_OPACITY"); }

    QtWindowBackend backend;
    QWidget window_;
};

TEST_F(WindowBackendOnX11, StayOnTopAndClickThroughKeepAShownWindowMapped)
{
    ShowWindow();
    backend.SetTopmost(window_, true);
    backend.SetClickThrough(window_, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window_.isVisible());
    EXPECT_TRUE(Mapped());
    EXPECT_TRUE(window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window_.windowFlags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(window_.windowFlags().testFlag(Qt::FramelessWindowHint));

    backend.SetTopmost(window_, false);
    backend.SetClickThrough(window_, false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Mapped());
    EXPECT_FALSE(window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window_.windowFlags().testFlag(Qt::WindowTransparentForInput));
}

// Stay-on-top switched off and on again (as around a dialog, or for full screen) leaves the window
// the X window it was: hidden and shown again it is not made anew, so what holds it (a window
// manager, a click aimed at it) still finds it.
TEST_F(WindowBackendOnX11, StayOnTopSwitchedLeavesTheWindowItsOwnAcrossAHide)
{
    ShowWindow();
    const WId before = window_.winId();
    for (bool on : {true, false, true}) {
        backend.SetTopmost(window_, on);
        window_.hide();
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        EXPECT_EQ(window_.winId(), before) << "stay on top " << on;
        EXPECT_TRUE(Mapped());
        EXPECT_EQ(window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint), on);
    }
}

TEST_F(WindowBackendOnX11, OpacityReachesTheWindow)
{
    ShowWindow();
    for (const int alpha : {191, 26, 255}) {
        backend.SetOpacity(window_, alpha);
        const long long expected = std::llround(alpha / 255.0 * 0xffffffffu);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Opacity() == expected; })) << alpha << ": " << Opacity();
    }
}

TEST_F(WindowBackendOnX11, TranslucencyNeedsACompositingManager)
{
    EXPECT_FALSE(backend.Probe().Translucency) << "a bare X server composes nothing";
    EXPECT_FALSE(backend.Probe().Tray);

    // Another client claims the compositing manager's selection of screen 0.
    const Window owner = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display_, XInternAtom(display_, "_NET_WM_CM_S0", False), owner, CurrentTime);
    XSync(display_, False);
    EXPECT_TRUE(backend.Probe().Translucency);
    XDestroyWindow(display_, owner);
    XSync(display_, False);
    EXPECT_FALSE(backend.Probe().Translucency) << "the selection goes with its window";
}

} // namespace
