// The running program under openbox, driven by real input (XTest): a box the user must answer
// has the keyboard, the keyboard stays with the window through its mode changes, a restore
// leaves the window among the others unless it is kept on top, and a drag past the monitor's
// edge ends with the window pulled back onto it. What is read is what the server holds: the
// focus, _NET_ACTIVE_WINDOW, _NET_WM_STATE, _NET_CLIENT_LIST_STACKING and the screen's pixels.
#include "x11/X11Harness.h"
#include "x11/X11Harness.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <QDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Xlib last: its macros (None, Bool, KeyPress, ...) would clash with the headers above.
#include <X11/Xlib.h>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

class StandUnderOpenbox : public ProgramUnderOpenbox {
protected:
    void TearDown() override
    {
        // The program ends while its manager still runs, as a user's does.
        if (program_ && program_->state() != QProcess::NotRunning) {
            program_->terminate();
            program_->waitForFinished(5000);
        }
        ProgramUnderOpenbox::TearDown();
    }

    // Starts a copy of the program with these [Photo] lines and a picture; its window once the
    // manager has framed it and shows it, or 0.
    Window Launch(const std::string& photoLines = {})
    {
        Write("lumadesk.ini",
              "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\n" + photoLines + "GFile=" + Picture() + "\r\n");
        program_ = &ProgramFolder::Launch();
        const Window window = Window(WaitForWindow(*program_, QStringLiteral("Lumadesk")).toULong());
        if (window && !PollUntil([&] { return Frame(display_, window) != window && Viewable(display_, window); }))
            return 0;
        return window;
    }
    // The program's one visible window (a mode change may give it a new one).
    Window Shown()
    {
        const QStringList ids = Windows(*program_);
        return ids.size() == 1 ? Window(ids.front().toULong()) : 0;
    }
    bool HasKeyboard(Window window)
    {
        return window != 0 && FocusedWindow(display_) == window && ActiveWindow(display_) == window;
    }
    // A left click in the middle of the window, on its picture: the keyboard comes with it.
    void ClickPicture(Window window)
    {
        const QRect r = Geometry(display_, window);
        Xdotool({QStringLiteral("mousemove"), QString::number(r.center().x()), QString::number(r.center().y()),
                 QStringLiteral("click"), QStringLiteral("1")});
    }
    // Whether the condition comes to hold and then keeps holding for this long, before the deadline.
    static bool HoldsFor(int Ms, const std::function<bool()>& Condition)
    {
        QElapsedTimer held;
        return PollUntil([&] {
            if (!Condition())
                held.invalidate();
            else if (!held.isValid())
                held.start();
            return held.isValid() && held.elapsed() >= Ms;
        });
    }
    // A key to whatever window has the keyboard, as the user types it.
    static void TypeKey(const char* key) { Xdotool({QStringLiteral("key"), QString::fromLatin1(key)}); }

    QProcess* program_ = nullptr;
};

// ---- Boxes the user must answer ----------------------------------------------------------------

// The box of a second start comes over the first instance's window, which the user clicked last:
// it has the keyboard, and Return answers it rather than reaching the first instance.
TEST_F(StandUnderOpenbox, TheSecondStartsBoxHasTheKeyboard)
{
    const Window first = Launch("MultiBoot=0\r\n");
    ASSERT_NE(first, 0u) << "the program's window did not appear";
    ClickPicture(first);
    ASSERT_TRUE(PollUntil([&] { return HasKeyboard(first); })) << "a click did not give the window the keyboard";

    QProcess& second = ProgramFolder::Launch();
    const Window box = Window(WaitForWindow(second, QStringLiteral("情報")).toULong());
    ASSERT_NE(box, 0u) << "the refusal box did not appear";
    EXPECT_TRUE(PollUntil([&] { return HasKeyboard(box); }))
        << "the box has no keyboard: the focus is on " << FocusedWindow(display_) << ", the box is " << box;
    TypeKey("Return");
    EXPECT_TRUE(Finished(second)) << "Return did not answer the box";
}

// The start-up question about a vanished folder, and the box that ends the program after a No:
// each has the keyboard, and Return (No, the default, then OK) answers each.
TEST_F(StandUnderOpenbox, TheStartupQuestionAndTheEndBoxHaveTheKeyboard)
{
    Write("Dir.dat", PathOf("外付/写真") + "\r\n");
    const Window window = Launch();
    ASSERT_NE(window, 0u) << "the program's window did not appear";

    const Window question = Window(WaitForWindow(*program_, QStringLiteral("確認")).toULong());
    ASSERT_NE(question, 0u) << "no question about the vanished folder";
    EXPECT_TRUE(PollUntil([&] { return HasKeyboard(question); })) << "the question has no keyboard";
    TypeKey("Return");

    // The box has the program's own title, as the window has.
    Window end = 0;
    ASSERT_TRUE(PollUntil([&] {
        for (const QString& id : Windows(*program_, QStringLiteral("Lumadesk")))
            if (Window(id.toULong()) != window)
                end = Window(id.toULong());
        return end != 0;
    })) << "no box saying the program ends";
    EXPECT_TRUE(PollUntil([&] { return HasKeyboard(end); }))
        << "the end box has no keyboard: the focus is on " << FocusedWindow(display_) << ", the box is " << end;
    TypeKey("Return");
    EXPECT_TRUE(Finished(*program_)) << "Return did not answer the end box";
}

// ---- The keyboard at start ---------------------------------------------------------------------

class StartUnderOpenbox : public StandUnderOpenbox, public testing::WithParamInterface<bool> {};

// Started with or without a tray to hold its icon, the stand ends its start active with the
// keyboard, as the one window it shows: the keys the user types first, without a click, reach
// it (Ctrl+M takes it to full screen).
TEST_P(StartUnderOpenbox, TheStartedStandHasTheKeyboard)
{
    const bool tray = GetParam();
    const Window trayWindow = tray ? PlayTray(display_) : 0;
    const Window stand = Launch();
    ASSERT_NE(stand, 0u) << "the program's window did not appear";
    if (tray) {
        ASSERT_TRUE(PollUntil([&] { return HasWmState(display_, stand, "_NET_WM_STATE_SKIP_TASKBAR"); }))
            << "the stand kept its taskbar button beside a tray";
    }
    EXPECT_TRUE(PollUntil([&] { return HasKeyboard(stand); }))
        << "the focus is on " << FocusedWindow(display_) << ", the manager calls " << ActiveWindow(display_)
        << " active, the stand is " << stand << " and the program shows " << Shown();
    EXPECT_EQ(Shown(), stand) << "the stand was made anew";
    TypeKey("ctrl+m");
    EXPECT_TRUE(PollUntil([&] { return Geometry(display_, stand) == ScreenRect(display_); }))
        << "Ctrl+M did not reach the stand";
    if (trayWindow) {
        XDestroyWindow(display_, trayWindow);
        XSync(display_, False);
    }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutATray, StartUnderOpenbox, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Tray" : "NoTray"; });

// ---- The keyboard through mode changes ---------------------------------------------------------

// A step of a walk that goes back to the stand through the main menu.
constexpr const char* kByTheMenu = "menu";

struct ModeWalk {
    const char* name;
    std::vector<const char*> keys; // typed in turn; the last one brings the stand back
};

class ModeChangesUnderOpenbox : public StandUnderOpenbox, public testing::WithParamInterface<ModeWalk> {};

// Each key changes the mode or what the window shows; after each one the window the program
// shows has the keyboard, so that the next key the user types reaches it.
TEST_P(ModeChangesUnderOpenbox, EachStepLeavesTheKeyboardWithTheWindow)
{
    const Window stand = Launch();
    ASSERT_NE(stand, 0u) << "the program's window did not appear";
    for (int round = 0; round < 3; ++round) {
        ClickPicture(Shown());
        ASSERT_TRUE(PollUntil([&] { return HasKeyboard(Shown()); })) << "a click did not give the keyboard";
        for (const char* key : GetParam().keys) {
            if (std::string(key) == kByTheMenu) {
                // The main menu's 表示モード(&M) → フォトスタンド(&P), as the mouse and the access keys
                // reach it.
                RightClick(QString::number(Shown()), 60, 60);
                ASSERT_TRUE(PollUntil([&] { return Windows(*program_).size() == 2; })) << "the menu did not open";
                TypeKey("m");
                TypeKey("p");
            } else {
                TypeKey(key);
            }
            // Each step ends with one window shown again, framed and seen.
            EXPECT_TRUE(PollUntil([&] { return HasKeyboard(Shown()); }))
                << "round " << round << ", after " << key << ": the focus is on " << FocusedWindow(display_)
                << ", the manager calls " << ActiveWindow(display_) << " active, the window is " << Shown();
            if (HasFailure())
                return;
        }
        // Back on the stand: titled "Lumadesk" alone (actual size adds to it), narrower than the screen.
        ASSERT_TRUE(PollUntil([&] {
            const QStringList stands = Windows(*program_, QStringLiteral("Lumadesk"));
            return stands.size() == 1 && Geometry(display_, stands.front().toULong()).width() < ScreenRect(display_).width();
        })) << "the walk did not end on the stand";
    }
    // The keyboard is really there: the next key reaches the window.
    TypeKey("ctrl+m");
    EXPECT_TRUE(PollUntil([&] { return Shown() != 0 && Geometry(display_, Shown()) == ScreenRect(display_); }))
        << "Ctrl+M did not reach the stand";
}

INSTANTIATE_TEST_SUITE_P(Walks, ModeChangesUnderOpenbox,
                         testing::Values(ModeWalk {"FullScreen", {"ctrl+m", "Escape"}},
                                         ModeWalk {"FullScreenWithThumbnails", {"ctrl+m", "ctrl+t", "Escape"}},
                                         ModeWalk {"FullScreenWithList", {"ctrl+m", "ctrl+l", "Escape"}},
                                         ModeWalk {"ActualSize", {"ctrl+o", "Escape"}},
                                         ModeWalk {"ActualSizeThenFullScreen", {"ctrl+o", "Escape", "ctrl+m", "Escape"}},
                                         ModeWalk {"FullScreenBackByTheMenu", {"ctrl+m", kByTheMenu}},
                                         ModeWalk {"ActualSizeBackByTheMenu", {"ctrl+o", kByTheMenu}}),
                         [](const testing::TestParamInfo<ModeWalk>& info) { return std::string(info.param.name); });

// ---- Stacking after a restore ------------------------------------------------------------------

// Not kept on top ([Photo] Front=0): the hot key minimises and restores the stand, which comes
// back to the top of the others and then among them, so that a window opened later lies above it.
TEST_F(StandUnderOpenbox, ARestoreLeavesTheStandAmongTheOthers)
{
    const Window stand = Launch("Front=0\r\n");
    ASSERT_NE(stand, 0u) << "the program's window did not appear";
    for (int round = 0; round < 4; ++round) {
        TypeKey("alt+F1");
        ASSERT_TRUE(PollUntil([&] { return !Viewable(display_, stand); })) << "round " << round << ": not minimised";
        TypeKey("alt+F1");
        ASSERT_TRUE(PollUntil([&] { return Viewable(display_, stand); })) << "round " << round << ": not restored";
        // The restore lifts the stand above the others for a moment; it must settle among them.
        EXPECT_TRUE(HoldsFor(1500, [&] { return !HasWmState(display_, stand, "_NET_WM_STATE_ABOVE"); }))
            << "round " << round << ": the restored stand is kept above other windows";
    }

    QWidget later;
    later.setWindowTitle(QStringLiteral("later"));
    later.setStyleSheet(QStringLiteral("background: #12ab34"));
    later.setAutoFillBackground(true);
    const QRect standPlace = Geometry(display_, stand);
    later.setGeometry(QRect(standPlace.topLeft(), QSize(200, 150)));
    later.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&later, kDeadlineMs));
    const Window laterId = Window(later.winId());
    EXPECT_TRUE(PollUntil([&] {
        QCoreApplication::processEvents();
        return StackedAbove(display_, laterId, stand);
    })) << "a window opened later lies under the stand";
    // Seen on the screen: the later window's colour where the two overlap.
    const QPoint inside = Geometry(display_, laterId).center();
    EXPECT_TRUE(PollUntil([&] {
        QCoreApplication::processEvents();
        return ScreenPixel(inside) == QColor(0x12, 0xab, 0x34);
    })) << "the screen shows " << ScreenPixel(inside).name().toStdString() << " where the later window lies";
}

// ---- Kept on top or not, through the display modes --------------------------------------------

class TopmostThroughModes : public StandUnderOpenbox, public testing::WithParamInterface<ModeWalk> {
protected:
    // Whether a window opened now over the stand lies above it.
    bool ALaterWindowLiesAbove(Window stand)
    {
        QWidget later;
        later.setWindowTitle(QStringLiteral("later"));
        later.setGeometry(QRect(Geometry(display_, stand).topLeft(), QSize(200, 150)));
        later.show();
        if (!QTest::qWaitForWindowExposed(&later, kDeadlineMs))
            return false;
        const Window laterId = Window(later.winId());
        return PollUntil([&] {
            QCoreApplication::processEvents();
            return StackedAbove(display_, laterId, stand);
        });
    }
    // The main menu's 常に手前に表示(&Z), by the mouse and its access key.
    void ToggleKeptOnTop()
    {
        RightClick(QString::number(Shown()), 60, 60);
        ASSERT_TRUE(PollUntil([&] { return Windows(*program_).size() == 2; })) << "the menu did not open";
        TypeKey("z");
        ASSERT_TRUE(PollUntil([&] { return Windows(*program_).size() == 1; })) << "the menu did not close";
    }
};

// Not kept on top ([Photo] Front=0): after a visit to the other modes the stand is among the
// other windows again, and the menu item still decides whether it is kept above them.
TEST_P(TopmostThroughModes, TheStandIsKeptOnTopOnlyAsTheMenuSays)
{
    ASSERT_NE(Launch("Front=0\r\n"), 0u) << "the program's window did not appear";
    ClickPicture(Shown());
    ASSERT_TRUE(PollUntil([&] { return HasKeyboard(Shown()); })) << "a click did not give the keyboard";
    for (const char* key : GetParam().keys) {
        TypeKey(key);
        ASSERT_TRUE(PollUntil([&] { return HasKeyboard(Shown()); })) << "after " << key;
    }
    ASSERT_TRUE(PollUntil([&] {
        const QStringList stands = Windows(*program_, QStringLiteral("Lumadesk"));
        return stands.size() == 1 && Geometry(display_, stands.front().toULong()).width() < ScreenRect(display_).width();
    })) << "the walk did not end on the stand";
    const Window stand = Shown();
    EXPECT_TRUE(HoldsFor(1500, [&] { return !HasWmState(display_, stand, "_NET_WM_STATE_ABOVE"); }))
        << "the stand is kept above other windows after the walk";
    EXPECT_TRUE(ALaterWindowLiesAbove(stand)) << "a window opened later lies under the stand";

    ToggleKeptOnTop();
    EXPECT_TRUE(HoldsFor(1500, [&] { return HasWmState(display_, Shown(), "_NET_WM_STATE_ABOVE"); }))
        << "the item checked did not keep the stand on top";
    ToggleKeptOnTop();
    EXPECT_TRUE(HoldsFor(1500, [&] { return !HasWmState(display_, Shown(), "_NET_WM_STATE_ABOVE"); }))
        << "the item unchecked still keeps the stand on top";
}

INSTANTIATE_TEST_SUITE_P(Walks, TopmostThroughModes,
                         testing::Values(ModeWalk {"ActualSize", {"ctrl+o", "Escape"}},
                                         ModeWalk {"FullScreenThenActualSize", {"ctrl+m", "ctrl+o", "Escape"}},
                                         ModeWalk {"ActualSizeThenFullScreen", {"ctrl+o", "Escape", "ctrl+m", "Escape"}}),
                         [](const testing::TestParamInfo<ModeWalk>& info) { return std::string(info.param.name); });

// ---- The pull-back after a drag ----------------------------------------------------------------

struct DragStart {
    const char* name;
    bool onFrame; // by the frame around the picture rather than the picture itself
};

class DragUnderOpenbox : public StandUnderOpenbox, public testing::WithParamInterface<DragStart> {};

// Dragged past the right edge of the monitor and let go, the stand is pulled back onto it before
// the pointer comes near it again.
TEST_P(DragUnderOpenbox, TheStandComesBackOntoTheMonitorAfterTheDrag)
{
    const Window stand = Launch();
    ASSERT_NE(stand, 0u) << "the program's window did not appear";
    const QRect screen = ScreenRect(display_);
    const QRect start = Geometry(display_, stand);
    const QPoint grip = GetParam().onFrame ? start.topLeft() + QPoint(3, 3) : start.center();
    Xdotool({QStringLiteral("mousemove"), QString::number(grip.x()), QString::number(grip.y()),
             QStringLiteral("mousedown"), QStringLiteral("1")});
    // Far enough right that a third of the window leaves the screen, in steps as a hand drags.
    const int distance = screen.right() - start.right() + start.width() / 3;
    for (int step = 1; step <= 10; ++step) {
        Xdotool({QStringLiteral("mousemove"), QString::number(grip.x() + distance * step / 10),
                 QString::number(grip.y())});
        QTest::qWait(30);
    }
    ASSERT_TRUE(PollUntil([&] { return Geometry(display_, stand).right() > screen.right(); }))
        << "the drag did not take the stand past the edge";
    Xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    // The pointer leaves the window for a place it never covered.
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("10"), QString::number(screen.bottom() - 10)});
    EXPECT_TRUE(PollUntil([&] { return screen.contains(Geometry(display_, stand)); }))
        << "the stand stays " << Geometry(display_, stand).right() - screen.right() << " px off the monitor";
}

INSTANTIATE_TEST_SUITE_P(Grips, DragUnderOpenbox,
                         testing::Values(DragStart {"ByThePicture", false}, DragStart {"ByTheFrame", true}),
                         [](const testing::TestParamInfo<DragStart>& info) { return std::string(info.param.name); });

} // namespace
