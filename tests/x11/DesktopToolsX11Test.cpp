// The desktop tools on a real X server: the root-window wallpaper read back from the server,
// and the program itself setting its picture as wallpaper and its log-on start from the menu.
#include "components/picture/BmpCodec.h"
#include "components/picture/Picture.h"
#include "platform/XdgDesktopShell.h"
#include "support/PictureFixtures.h"
#include "tools/startup/DesktopEntry.h"

#include "x11/X11Harness.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

// A picture whose every pixel differs from its neighbours.
Bitmap24 Pattern()
{
    return fixtures::PatternBitmap(40, 30);
}

// The root window's background pixmap as the wallpaper properties name it, read from the server
// as 0xRRGGBB rows; empty when there is none.
std::vector<std::uint32_t> RootPixmapPixels(int width, int height, bool* bothProperties = nullptr)
{
    std::vector<std::uint32_t> pixels;
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return pixels;
    const Window root = DefaultRootWindow(d);
    auto pixmapOf = [&](const char* name) -> Pixmap {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Pixmap p = None;
        if (XGetWindowProperty(d, root, XInternAtom(d, name, False), 0, 1, False, XA_PIXMAP, &type, &format, &count,
                               &after, &data) == Success &&
            data && count == 1)
            p = *reinterpret_cast<Pixmap*>(data);
        if (data)
            XFree(data);
        return p;
    };
    const Pixmap pixmap = pixmapOf("_XROOTPMAP_ID");
    if (bothProperties)
        *bothProperties = pixmap != None && pixmapOf("ESETROOT_PMAP_ID") == pixmap;
    if (pixmap != None) {
        if (XImage* image = XGetImage(d, pixmap, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap)) {
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    pixels.push_back(std::uint32_t(XGetPixel(image, x, y)) & 0xFFFFFF);
            XDestroyImage(image);
        }
    }
    XCloseDisplay(d);
    return pixels;
}

QSize RootSize()
{
    QSize size;
    if (Display* d = XOpenDisplay(nullptr)) {
        size = QSize(DisplayWidth(d, DefaultScreen(d)), DisplayHeight(d, DefaultScreen(d)));
        XCloseDisplay(d);
    }
    return size;
}

// What a screen of the given size shows of a picture centred on black: each screen pixel
// (x, y) shows the picture's pixel (x - left, y - top), where left and top are half the
// difference of the sizes (an odd difference drops the half pixel toward zero).
std::vector<std::uint32_t> Centred(const Bitmap24& b, QSize screen)
{
    const int left = (screen.width() - b.width()) / 2;
    const int top = (screen.height() - b.height()) / 2;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(screen.width()) * std::size_t(screen.height()));
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            const int px = x - left, py = y - top;
            if (px < 0 || py < 0 || px >= b.width() || py >= b.height()) {
                pixels.push_back(0x000000);
                continue;
            }
            const std::uint8_t* p = b.pixel(px, py);
            pixels.push_back(std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
        }
    return pixels;
}

// "" when the pixels are the expected ones, else where they first differ and how many do (the
// whole screen is too much to print).
std::string Difference(const std::vector<std::uint32_t>& actual, const std::vector<std::uint32_t>& expected, int width)
{
    if (actual.size() != expected.size())
        return "read " + std::to_string(actual.size()) + " pixels, expected " + std::to_string(expected.size());
    std::size_t first = actual.size(), count = 0;
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i]) {
            first = std::min(first, i);
            ++count;
        }
    if (count == 0)
        return {};
    char text[160];
    std::snprintf(text, sizeof text, "%zu pixels differ, the first at (%zu, %zu): 0x%06x, expected 0x%06x", count,
                  first % std::size_t(width), first / std::size_t(width), actual[first], expected[first]);
    return text;
}

class DesktopOnX11 : public testing::Test {
protected:
    void SetUp() override
    {
        if (!X11Run())
            GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
    }
};

// The picture at its own size, centred on a screen-sized background as desktops show a
// "centred" wallpaper: a big picture shows its middle, a small one appears once.
TEST_F(DesktopOnX11, TheRootWindowShowsTheWallpaperCentredAndTheServerKeepsIt)
{
    const QSize screen = RootSize();
    ASSERT_FALSE(screen.isEmpty());
    QTemporaryDir dir;
    struct Case {
        const char* name;
        Bitmap24 picture;
    };
    Case cases[] = {
        {"small", Pattern()},
        {"big, odd differences", fixtures::PatternBitmap(screen.width() + 41, screen.height() + 21)},
        {"screen-sized", fixtures::PatternBitmap(screen.width(), screen.height())},
        {"uniform small", Pattern()},
    };
    cases[3].picture.fill(10, 200, 30);
    X11RootWallpaper root;
    for (const Case& c : cases) {
        const std::string file = fixtures::WriteFile(dir.path().toStdString(), "p.bmp", EncodeBmp(c.picture));
        ASSERT_TRUE(root.Set(file).Ok) << c.name;
        bool both = false;
        // Each set after the first also frees the pixmap the earlier setter's connection left.
        EXPECT_EQ(Difference(RootPixmapPixels(screen.width(), screen.height(), &both), Centred(c.picture, screen),
                             screen.width()),
                  "")
            << c.name;
        EXPECT_TRUE(both) << c.name;
    }
    EXPECT_FALSE(root.Set(dir.path().toStdString() + "/missing.bmp").Ok);
}

int IgnoreXErrors(Display*, XErrorEvent*)
{
    return 0;
}

// Whether a pixmap still exists on the server, asked over a connection of its own.
bool PixmapExists(Pixmap pixmap)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return false;
    XErrorHandler previous = XSetErrorHandler(IgnoreXErrors);
    Window root = None;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    const bool exists = XGetGeometry(d, pixmap, &root, &x, &y, &width, &height, &border, &depth) != 0;
    XSync(d, False);
    XSetErrorHandler(previous);
    XCloseDisplay(d);
    return exists;
}

// The pixmap ESETROOT_PMAP_ID names belongs to a setter that kept it for the wallpaper only when
// _XROOTPMAP_ID names it too; otherwise it may be any client's (a stale id the server gave again),
// and killing its owner would end an unrelated program. Only a pair that agrees is freed.
TEST_F(DesktopOnX11, AnOldPixmapIsFreedOnlyWhenBothPropertiesNameIt)
{
    QTemporaryDir dir;
    const std::string file = fixtures::WriteFile(dir.path().toStdString(), "p.bmp", EncodeBmp(Pattern()));
    enum class Shown { OtherPixmap, Absent, SamePixmap };
    struct Case {
        const char* name;
        Shown xrootpmap;
        bool freed;
    };
    const Case cases[] = {
        {"_XROOTPMAP_ID names another pixmap", Shown::OtherPixmap, false},
        {"_XROOTPMAP_ID missing", Shown::Absent, false},
        {"both name it", Shown::SamePixmap, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Another client with a pixmap of its own, alive during the set.
        Display* other = XOpenDisplay(nullptr);
        ASSERT_NE(other, nullptr);
        const Window root = DefaultRootWindow(other);
        const unsigned depth = unsigned(DefaultDepth(other, DefaultScreen(other)));
        const Pixmap theirs = XCreatePixmap(other, root, 8, 8, depth);
        const Pixmap shown = XCreatePixmap(other, root, 8, 8, depth);
        const Atom xrootpmap = XInternAtom(other, "_XROOTPMAP_ID", False);
        const Atom esetroot = XInternAtom(other, "ESETROOT_PMAP_ID", False);
        XChangeProperty(other, root, esetroot, XA_PIXMAP, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&theirs), 1);
        if (c.xrootpmap == Shown::Absent) {
            XDeleteProperty(other, root, xrootpmap);
        } else {
            const Pixmap named = c.xrootpmap == Shown::SamePixmap ? theirs : shown;
            XChangeProperty(other, root, xrootpmap, XA_PIXMAP, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&named), 1);
        }
        XSync(other, False);

        ASSERT_TRUE(X11RootWallpaper().Set(file).Ok);
        const bool exists = PixmapExists(theirs);
        EXPECT_EQ(!exists, c.freed);
        // A client that was killed must not be spoken to again (Xlib would end the test); its
        // connection is left as it is.
        if (exists)
            XCloseDisplay(other);
    }
}

long long RootShowingDesktop()
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return -1;
    const Window root = DefaultRootWindow(d);
    XCloseDisplay(d);
    return CardinalProperty(root, "_NET_SHOWING_DESKTOP");
}

TEST_F(DesktopOnX11, ShowDesktopAsksTheWindowManagerWhenOneRuns)
{
    XdgDesktopShell desktop;
    EXPECT_FALSE(desktop.ShowDesktop()) << "no window manager: the caller minimises its own window";
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        FAIL() << "openbox is not installed (scripts/setup installs it)";

    QTemporaryDir home;
    QProcess wm;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    wm.setProcessEnvironment(env);
    wm.start(QStringLiteral("openbox"), {});
    ASSERT_TRUE(wm.waitForStarted(5000));
    // The request is repeated while the window manager starts up (it resets the state once).
    bool offered = false;
    const bool shown = PollUntil([&] {
        offered = desktop.ShowDesktop() || offered;
        return offered && RootShowingDesktop() == 1;
    });
    wm.terminate();
    wm.waitForFinished(5000);
    EXPECT_TRUE(offered);
    EXPECT_TRUE(shown);
    // What the window manager left on the root window does not count once it has gone.
    EXPECT_FALSE(desktop.ShowDesktop());
}

class ProgramTools : public DesktopOnX11, protected ProgramFolder {
protected:
    void SetUp() override
    {
        DesktopOnX11::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(Ready());
        env_ = Environment();
        env_.remove(QStringLiteral("XDG_CURRENT_DESKTOP")); // a bare X server: the root window
        env_.insert(QStringLiteral("HOME"), home_.path());
        env_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/config"));
        env_.insert(QStringLiteral("XDG_CONFIG_DIRS"), home_.path() + QStringLiteral("/etc-xdg"));
        env_.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/data"));
        picture_ = fixtures::WriteFile(Dir(), "写真.bmp", EncodeBmp(Pattern()));
        Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=200\r\nTop=100\r\nGFile=" + picture_ + "\r\n");
    }

    QString Launch()
    {
        process_ = &ProgramFolder::Launch(env_);
        return WaitForWindow(*process_, QStringLiteral("Lumadesk"));
    }
    // Right click on the window and the access keys of the menu items, as the user would.
    bool Menu(const QString& window, const QStringList& keys)
    {
        const int before = Windows(*process_).size();
        RightClick(window);
        if (!PollUntil([&] { return Windows(*process_).size() > before; }))
            return false;
        for (const QString& key : keys)
            Xdotool({QStringLiteral("key"), key});
        return true;
    }

    QTemporaryDir home_;
    QProcessEnvironment env_;
    std::string picture_;
    QProcess* process_ = nullptr;
};

TEST_F(ProgramTools, WallpaperAtOwnSizeFromTheMenuPutsThePictureOnTheRootWindow)
{
    // Something else on the root first, so that the check sees the program's work.
    QTemporaryDir dir;
    Bitmap24 other(40, 30);
    other.fill(0, 0, 255);
    X11RootWallpaper().Set(fixtures::WriteFile(dir.path().toStdString(), "red.bmp", EncodeBmp(other)));

    const QString window = Launch();
    ASSERT_FALSE(window.isEmpty());
    // 壁紙に設定(&W) → オリジナルサイズ(&O)
    ASSERT_TRUE(Menu(window, {QStringLiteral("w"), QStringLiteral("o")})) << "the menu did not open";
    const QSize screen = RootSize();
    const std::vector<std::uint32_t> expected = Centred(Pattern(), screen);
    std::string difference;
    EXPECT_TRUE(PollUntil([&] {
        difference = Difference(RootPixmapPixels(screen.width(), screen.height()), expected, screen.width());
        return difference.empty();
    })) << "the root window does not show the picture: "
        << difference;
    EXPECT_TRUE(QFileInfo::exists(Path("Lumadesk壁紙.bmp"))); // the wallpaper file in the program folder
}

TEST_F(ProgramTools, TheStartUpItemCreatesAnEntryThatStartsThisProgram)
{
    const QString window = Launch();
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(Menu(window, {QStringLiteral("u")})) << "the menu did not open";
    const QString question = WaitForWindow(*process_, QStringLiteral("確認"));
    ASSERT_FALSE(question.isEmpty()) << "no question before creating the entry";
    PressKey(question, QStringLiteral("Return")); // Yes is the default
    const QString done = WaitForWindow(*process_, QStringLiteral("情報"));
    ASSERT_FALSE(done.isEmpty()) << "no report of the created entry";
    PressKey(done, QStringLiteral("Return"));

    const std::string entry = home_.path().toStdString() + "/config/autostart/lumadesk.desktop";
    std::ifstream in(entry, std::ios::binary);
    ASSERT_TRUE(in) << entry;
    std::ostringstream text;
    text << in.rdbuf();
    const TDesktopEntry parsed = ParseDesktopEntry(text.str());
    const std::optional<std::string> program = ProgramOfEntry(parsed);
    ASSERT_TRUE(program) << text.str();
    EXPECT_EQ(QFileInfo(QString::fromStdString(*program)).canonicalFilePath(),
              QFileInfo(Path("lumadesk")).canonicalFilePath());
    EXPECT_TRUE(EntryStarts(parsed, *program));
}

} // namespace
