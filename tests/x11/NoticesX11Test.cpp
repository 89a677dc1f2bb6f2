// The program's notices and boxes under a window manager, as a user meets them: over a
// full-screen show they stand above the show and are painted on the screen, while the keys stay
// with the show. Everything is read from the server: the manager's stacking list and states, the
// window with the keyboard, and the screen's own pixels (never a window's own picture of itself).
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "support/PictureFixtures.h"
#include "x11/X11Harness.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

// How long a step may take on a machine whose cores are all busy.
constexpr int kSlowDeadlineMs = 30000;

class NoticesOnX11 : public ProgramUnderOpenbox {
protected:
    // A folder of pictures the show steps through in name order: a red one to start on, a
    // broken JPEG (garbage) after it, an empty one, then pictures that read; without the two
    // broken ones when asked. Returns the first.
    std::string PictureFolder(bool broken = true)
    {
        const std::string dir = Dir() + "/写真";
        QDir().mkpath(QString::fromStdString(dir));
        const auto png = [](std::uint16_t r, std::uint16_t g, std::uint16_t b) {
            std::vector<std::uint16_t> samples;
            for (int i = 0; i < 64 * 48; ++i)
                samples.insert(samples.end(), {r, g, b});
            return fixtures::MakePng({64, 48, 2, 8, false, samples});
        };
        const std::string first = fixtures::WriteFile(dir, "1.png", png(200, 30, 30));
        fixtures::WriteFile(dir, "4.png", png(30, 30, 200));
        fixtures::WriteFile(dir, "5.png", png(30, 160, 30));
        if (!broken)
            return first;
        std::string garbage;
        for (int i = 0; i < 3000; ++i)
            garbage += char((i * 7919 + 13) % 251);
        fixtures::WriteFile(dir, "2.jpg", fixtures::Bytes(garbage.begin(), garbage.end()));
        fixtures::WriteFile(dir, "3.jpg", {});
        return first;
    }

    // The environment of a user's session that holds only what a desktop must give (the path,
    // the display and its key, the language, the home and the XDG folders): no session bus,
    // nothing of the test's own.
    QProcessEnvironment PlainSession() const
    {
        const QProcessEnvironment full = Environment();
        QProcessEnvironment env;
        for (const char* name : {"PATH", "DISPLAY", "XAUTHORITY", "XDG_RUNTIME_DIR"})
            if (full.contains(QString::fromLatin1(name)))
                env.insert(QString::fromLatin1(name), full.value(QString::fromLatin1(name)));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        const QString home = Path(QStringLiteral("home"));
        QDir().mkpath(home);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
        return env;
    }

    // Starts the program with these settings over the picture folder; its main window, or 0.
    Window Start(const std::string& settings, bool brokenPictures = true)
    {
        Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nGFile=" + PictureFolder(brokenPictures) +
                                  "\r\n" + settings);
        program_ = &Launch(PlainSession());
        Window window = 0;
        // Judged by the poll alone: a show that starts with the program takes the window off the
        // screen and back for full screen, and the manager unframes it meanwhile.
        const bool takenIn = PollUntil(
            [&] {
                const QStringList ids = x11test::Windows(*program_, QStringLiteral("Lumadesk"));
                window = ids.isEmpty() ? 0 : Window(ids.front().toULong());
                return window != 0 && Frame(display_, window) != window;
            },
            kSlowDeadlineMs, 50);
        if (!takenIn)
            ADD_FAILURE() << "the main window was not taken in by the manager: the program "
                          << (program_->state() == QProcess::Running ? "runs" : "ended") << " and shows "
                          << x11test::Windows(*program_).join(u' ').toStdString() << " of its windows "
                          << Xdotool({QStringLiteral("search"), QStringLiteral("--pid"),
                                      QString::number(program_->processId())})
                                 .join(u' ')
                                 .toStdString()
                          << "; a manager " << (WindowManagerRuns(display_) ? "runs" : "does not run") << "; it said "
                          << program_->readAllStandardError().toStdString();
        return window;
    }

    // The program's visible windows with this title, other than the given one.
    Window OtherWindow(const QString& title, Window besides = 0)
    {
        for (const QString& id : x11test::Windows(*program_, title))
            if (Window(id.toULong()) != besides)
                return Window(id.toULong());
        return 0;
    }
    Window WaitForOtherWindow(const QString& title, Window besides = 0)
    {
        Window found = 0;
        PollUntil([&] { return (found = OtherWindow(title, besides)) != 0; }, kSlowDeadlineMs, 50);
        return found;
    }

    QRect Screen() const
    {
        return QRect(0, 0, DisplayWidth(display_, DefaultScreen(display_)), DisplayHeight(display_, DefaultScreen(display_)));
    }

    // Whether the manager has made the window active and the server sends it the keys.
    bool HasKeyboard(Window window)
    {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display_, &focus, &revert);
        // The focus may be on a window inside it.
        while (focus != 0 && focus != PointerRoot && focus != DefaultRootWindow(display_)) {
            if (focus == window)
                return ActiveWindow(display_) == window;
            Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display_, focus, &root, &parent, &children, &count))
                return false;
            if (children)
                XFree(children);
            focus = parent;
        }
        return false;
    }

    // A click on the window gives it the keyboard, as the user's does; clicked again while the
    // manager has not made it active yet.
    bool ClickToActivate(Window window)
    {
        return PollUntil(
            [&] {
                if (HasKeyboard(window))
                    return true;
                Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window),
                         QStringLiteral("60"), QStringLiteral("60"), QStringLiteral("click"), QStringLiteral("1")});
                return false;
            },
            kSlowDeadlineMs, 300);
    }
    static void TypeKey(const char* key) { Xdotool({QStringLiteral("key"), QString::fromLatin1(key)}); }
    // The user clicks the stand and presses a key that takes it to full screen.
    ::testing::AssertionResult ClickThenKeyToFullScreen(Window stand, const char* key)
    {
        if (!ClickToActivate(stand))
            return ::testing::AssertionFailure() << "a click did not make the stand active";
        TypeKey(key);
        if (!PollUntil([&] { return RootGeometry(display_, stand) == Screen(); }, kSlowDeadlineMs))
            return ::testing::AssertionFailure() << key << " did not take the stand to full screen";
        return ::testing::AssertionSuccess();
    }

    // Whether the screen shows a box's face where the box's window is: mostly the light neutral
    // colour of a dialog, with dark text on it. A window never painted shows black, and one
    // under the show shows the show's picture.
    bool PaintedOnScreen(Window box, std::string* seen = nullptr)
    {
        const QRect at = RootGeometry(display_, box).intersected(Screen());
        if (at.isEmpty())
            return false;
        const QImage shot = RootPixels(display_, at);
        long light = 0, dark = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                const int high = std::max({qRed(p), qGreen(p), qBlue(p)});
                const int low = std::min({qRed(p), qGreen(p), qBlue(p)});
                if (low >= 180 && high - low <= 16)
                    ++light;
                else if (high < 100)
                    ++dark;
            }
        const long all = long(shot.width()) * shot.height();
        if (seen) {
            std::ostringstream s;
            const QRgb middle = shot.pixel(shot.width() / 2, shot.height() / 2);
            s << light << " light and " << dark << " dark pixels of " << all << ", #" << std::hex << (middle & 0xffffff)
              << " in the middle";
            *seen = s.str();
        }
        return light * 2 > all && dark >= 20;
    }
    // Waits until the box is painted on the screen; what the screen showed when it was not.
    ::testing::AssertionResult BecomesPainted(Window box)
    {
        std::string seen;
        if (PollUntil([&] { return PaintedOnScreen(box, &seen); }, kSlowDeadlineMs, 100))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the box is not painted on the screen: " << seen;
    }
    // The box stays painted for a while, whatever the show does below it.
    ::testing::AssertionResult StaysPainted(Window box, int forMs)
    {
        std::string seen;
        bool painted = true;
        PollUntil([&] { return !(painted = PaintedOnScreen(box, &seen)); }, forMs, 100);
        if (painted)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the box went unpainted on the screen: " << seen;
    }

    // An error box over the full-screen window: it belongs to that window, so that the manager
    // stacks it above, is painted on the screen, has the keyboard as it waits for an answer, and
    // Enter answers it.
    void ExpectAnsweredOver(Window box, Window stand)
    {
        Window owner = 0;
        XGetTransientForHint(display_, box, &owner);
        EXPECT_EQ(owner, stand) << "the box belongs to another window than the one it tells about";
        EXPECT_TRUE(PollUntil([&] { return StackedAbove(display_, box, stand); }, kSlowDeadlineMs))
            << "the manager stacks the box under the full-screen window";
        EXPECT_TRUE(BecomesPainted(box));
        EXPECT_TRUE(PollUntil([&] { return HasKeyboard(box); }, kSlowDeadlineMs))
            << "the box waits for an answer without the keyboard";

        TypeKey("Return");
        EXPECT_TRUE(PollUntil([&] { return OtherWindow(QStringLiteral("Lumadesk"), stand) == 0; }, kSlowDeadlineMs))
            << "Enter did not answer the box";
    }

    QProcess* program_ = nullptr;
};

const QString kNoticeTitle = QStringLiteral("情報");

// Tab starts a full-screen show on a stand the user clicked; the broken picture's notice comes
// over the show: above it in the manager's stacking, painted on the screen, and without taking
// the keyboard, so that Tab still stops the show, which takes the notice away.
TEST_F(NoticesOnX11, NoticeOverAShowStartedByTabStandsAboveItWithoutTakingTheKeys)
{
    const Window stand = Start("Full=1\r\nInterval=1\r\nChangeImageStyle=1\r\nFadeStep=2\r\n");
    ASSERT_NE(stand, 0u) << "the stand did not appear under the window manager";
    ASSERT_TRUE(ClickThenKeyToFullScreen(stand, "Tab"));
    const Window notice = WaitForOtherWindow(kNoticeTitle);
    ASSERT_NE(notice, 0u) << "no notice came for the broken picture";

    EXPECT_TRUE(PollUntil([&] { return StackedAbove(display_, notice, stand); }, kSlowDeadlineMs))
        << "the manager stacks the notice under the show";
    EXPECT_TRUE(HasWmState(display_, stand, "_NET_WM_STATE_ABOVE")) << "the show does not stay above other windows";
    EXPECT_TRUE(BecomesPainted(notice));
    EXPECT_TRUE(HasKeyboard(stand)) << "the notice took the keyboard from the show";

    TypeKey("Tab");
    EXPECT_TRUE(PollUntil([&] { return OtherWindow(kNoticeTitle) == 0; }, kSlowDeadlineMs))
        << "Tab did not reach the show: the show and its notice go on";
}

// A show that starts with the program and fades between pictures: the notice of the pictures it
// skips is painted on the screen as soon as it shows, stays painted while the pictures below it
// fade, and again after it was moved.
TEST_F(NoticesOnX11, NoticeOverAFadingFullScreenShowIsPaintedOnTheScreen)
{
    const Window show = Start("SlideAuto=1\r\nFull=1\r\nInterval=1\r\nChangeImageStyle=1\r\nFadeStep=2\r\n");
    ASSERT_NE(show, 0u) << "the show did not appear under the window manager";
    ASSERT_TRUE(PollUntil([&] { return RootGeometry(display_, show) == Screen(); }, kSlowDeadlineMs))
        << "the show did not go full screen";
    const Window notice = WaitForOtherWindow(kNoticeTitle);
    ASSERT_NE(notice, 0u) << "no notice came for the broken pictures";
    EXPECT_TRUE(PollUntil([&] { return StackedAbove(display_, notice, show); }, kSlowDeadlineMs))
        << "the manager stacks the notice under the show";

    ASSERT_TRUE(BecomesPainted(notice));
    // As wide as its longest line asks, and still all of it on the screen.
    EXPECT_TRUE(Screen().contains(RootGeometry(display_, notice)))
        << "the notice reaches past the screen: " << RootGeometry(display_, notice).width() << " wide";
    EXPECT_TRUE(StaysPainted(notice, 3000));

    const Window shown = OtherWindow(kNoticeTitle);
    ASSERT_NE(shown, 0u) << "the notice went before it was read";
    const QRect before = RootGeometry(display_, shown);
    Xdotool({QStringLiteral("windowmove"), QString::number(shown), QStringLiteral("40"), QStringLiteral("40")});
    ASSERT_TRUE(PollUntil([&] { return RootGeometry(display_, shown).topLeft() != before.topLeft(); }, kSlowDeadlineMs))
        << "the manager did not move the notice";
    EXPECT_TRUE(BecomesPainted(shown));
}

// Right onto a broken file in full screen: the error box comes over the full-screen window and
// is painted on the screen at once; Enter answers it.
TEST_F(NoticesOnX11, ErrorBoxAfterRightOntoABrokenFileInFullScreenIsPainted)
{
    const Window stand = Start("ChangeImageStyle=1\r\nFadeStep=2\r\n");
    ASSERT_NE(stand, 0u) << "the stand did not appear under the window manager";
    ASSERT_TRUE(ClickThenKeyToFullScreen(stand, "ctrl+m"));
    ASSERT_TRUE(PollUntil([&] { return HasKeyboard(stand); }, kSlowDeadlineMs)) << "full screen did not keep the keyboard";

    TypeKey("Right");
    const Window box = WaitForOtherWindow(QStringLiteral("Lumadesk"), stand);
    ASSERT_NE(box, 0u) << "no error box came for the broken picture";
    ExpectAnsweredOver(box, stand);
}

// The keyboard is with another program's window when the wheel over the full-screen window
// steps onto a broken file: the error box still belongs to that window (the manager keeps it
// above it), is painted, and asks for the keyboard, as it waits for an answer.
TEST_F(NoticesOnX11, ErrorBoxWhileAnotherProgramHasTheKeysBelongsToTheFullScreenWindow)
{
    const Window stand = Start("ChangeImageStyle=1\r\nFadeStep=2\r\n");
    ASSERT_NE(stand, 0u) << "the stand did not appear under the window manager";
    ASSERT_TRUE(ClickThenKeyToFullScreen(stand, "ctrl+m"));

    const Window other =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 300, 200, 0, 0, WhitePixel(display_, 0));
    XMapWindow(display_, other);
    XSync(display_, False);
    ASSERT_TRUE(PollUntil(
        [&] {
            if (Frame(display_, other) == other)
                return false;
            Xdotool({QStringLiteral("windowactivate"), QString::number(other)});
            return ActiveWindow(display_) == other && !HasKeyboard(stand);
        },
        kSlowDeadlineMs, 200))
        << "the other window did not get the keyboard";

    const QRect screen = Screen();
    Xdotool({QStringLiteral("mousemove"), QString::number(screen.center().x()), QString::number(screen.center().y()),
             QStringLiteral("click"), QStringLiteral("5")});
    const Window box = WaitForOtherWindow(QStringLiteral("Lumadesk"), stand);
    ASSERT_NE(box, 0u) << "no error box came for the broken picture";
    ExpectAnsweredOver(box, stand);
    XDestroyWindow(display_, other);
    XSync(display_, False);
}

// A full-screen show whose folder is emptied stops, and the notice that says so stays until it is
// read: it stands above the window, is painted on the screen and, as nothing runs any more that
// the keys could reach, has the keyboard; Enter answers it.
TEST_F(NoticesOnX11, NoticeThatTheShowStoppedStandsAboveTheWindowWithTheKeyboard)
{
    const Window show = Start("SlideAuto=1\r\nFull=1\r\nInterval=1\r\n", false);
    ASSERT_NE(show, 0u) << "the show did not appear under the window manager";
    ASSERT_TRUE(PollUntil([&] { return RootGeometry(display_, show) == Screen(); }, kSlowDeadlineMs))
        << "the show did not go full screen";
    for (const QString& name : QDir(QString::fromStdString(Dir() + "/写真")).entryList(QDir::Files))
        ASSERT_TRUE(QFile::remove(QString::fromStdString(Dir() + "/写真/") + name));

    const Window notice = WaitForOtherWindow(kNoticeTitle);
    ASSERT_NE(notice, 0u) << "no notice came when the pictures went";
    EXPECT_TRUE(PollUntil([&] { return StackedAbove(display_, notice, show); }, kSlowDeadlineMs))
        << "the manager stacks the notice under the window";
    EXPECT_TRUE(BecomesPainted(notice));
    EXPECT_TRUE(PollUntil([&] { return HasKeyboard(notice); }, kSlowDeadlineMs))
        << "the notice waits to be read without the keyboard";
    // It stays where it is while the window settles after the show.
    EXPECT_TRUE(StaysPainted(notice, 2000));
    EXPECT_TRUE(StackedAbove(display_, notice, show)) << "the window came back over the notice";

    TypeKey("Return");
    EXPECT_TRUE(PollUntil([&] { return OtherWindow(kNoticeTitle) == 0; }, kSlowDeadlineMs))
        << "Enter did not answer the notice";
}

} // namespace
