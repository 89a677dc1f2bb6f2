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

std::vector<std::uint32_t> Expected(const Bitmap24& b)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const std::uint8_t* p = b.pixel(x, y);
            pixels.push_back(std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
        }
    return pixels;
}

class DesktopOnX11 : public testing::Test {
protected:
    void SetUp() override
    {
        if (!X11Run())
            GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
    }
};

TEST_F(DesktopOnX11, TheRootWindowShowsTheWallpaperAndTheServerKeepsIt)
{
    QTemporaryDir dir;
    const Bitmap24 first = Pattern();
    Bitmap24 second = Pattern();
    second.fill(10, 200, 30);
    const std::string a = fixtures::WriteFile(dir.path().toStdString(), "a.bmp", EncodeBmp(first));
    const std::string b = fixtures::WriteFile(dir.path().toStdString(), "b.bmp", EncodeBmp(second));

    X11RootWallpaper root;
    ASSERT_TRUE(root.Set(a).Ok);
    bool both = false;
    EXPECT_EQ(RootPixmapPixels(40, 30, &both), Expected(first));
    EXPECT_TRUE(both);
    ASSERT_TRUE(root.Set(b).Ok); // the setter's connection is gone; its pixmap stayed
    EXPECT_EQ(RootPixmapPixels(40, 30, &both), Expected(second));
    EXPECT_TRUE(both);

    EXPECT_FALSE(root.Set(dir.path().toStdString() + "/missing.bmp").Ok);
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
        GTEST_SKIP() << "openbox is not installed (scripts/setup installs it)";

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
    const std::vector<std::uint32_t> expected = Expected(Pattern());
    EXPECT_TRUE(PollUntil([&] { return RootPixmapPixels(40, 30) == expected; }))
        << "the root window does not show the picture";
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
