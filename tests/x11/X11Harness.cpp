#include "x11/X11Harness.h"

#include "support/PictureFixtures.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

// Xlib last: its macros (None, Bool, KeyPress, ...) would clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace lumadesk::x11test {

bool X11Run()
{
    return !qEnvironmentVariableIsEmpty("LUMADESK_TEST_X11");
}

bool PollUntil(const std::function<bool()>& done, int deadlineMs, int stepMs)
{
    const QDeadlineTimer deadline(deadlineMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(stepMs);
    }
    return true;
}

QStringList Xdotool(const QStringList& args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(5000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList Windows(const QProcess& process, const QString& title)
{
    QStringList args {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                      QStringLiteral("--pid"), QString::number(process.processId())};
    args << QStringLiteral("--name") << (title.isEmpty() ? QStringLiteral(".*") : u'^' + title + u'$');
    return Xdotool(args);
}

QString WaitForWindow(const QProcess& process, const QString& title)
{
    QString found;
    PollUntil([&] {
        const QStringList ids = Windows(process, title);
        if (!ids.isEmpty())
            found = ids.front();
        return !found.isEmpty();
    });
    return found;
}

namespace {

// The values of `xdotool getwindowgeometry --shell` with these names.
void Geometry(const QString& window, const std::function<void(const QString& name, int value)>& use)
{
    for (const QString& line : Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window})) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            use(line.left(equals), line.mid(equals + 1).toInt());
    }
}

} // namespace

QPoint WindowPosition(const QString& window)
{
    QPoint position(-99999, -99999);
    Geometry(window, [&](const QString& name, int value) {
        if (name == u"X")
            position.setX(value);
        if (name == u"Y")
            position.setY(value);
    });
    return position;
}

QSize WindowSize(const QString& window)
{
    QSize size;
    Geometry(window, [&](const QString& name, int value) {
        if (name == u"WIDTH")
            size.setWidth(value);
        if (name == u"HEIGHT")
            size.setHeight(value);
    });
    return size;
}

void PressKey(const QString& window, const QString& key)
{
    Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    Xdotool({QStringLiteral("key"), key});
}

void RightClick(const QString& window, int x, int y)
{
    Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y),
             QStringLiteral("click"), QStringLiteral("3")});
}

bool Finished(QProcess& process)
{
    return PollUntil([&] { return process.state() == QProcess::NotRunning || process.waitForFinished(20); });
}

QImage Screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

QColor ScreenPixel(QPoint at)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixelColor(0, 0);
}

Bitmap24 Uniform(int width, int height, const QColor& c)
{
    Bitmap24 b(width, height);
    b.fill(std::uint8_t(c.blue()), std::uint8_t(c.green()), std::uint8_t(c.red()));
    return b;
}

long long CardinalProperty(unsigned long window, const char* name)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return -1;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long long value = -1;
    if (XGetWindowProperty(d, Window(window), XInternAtom(d, name, False), 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && count == 1)
        value = *reinterpret_cast<unsigned long*>(data) & 0xffffffffu; // Xlib widens 32-bit items to long
    if (data)
        XFree(data);
    XCloseDisplay(d);
    return value;
}

QRect FramedGeometry(unsigned long window)
{
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return {};
    QRect framed;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window root = None, child = None;
    int x = 0, y = 0, rootX = 0, rootY = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (XGetWindowProperty(d, Window(window), XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data && count == 4 && XGetGeometry(d, Window(window), &root, &x, &y, &width, &height, &border, &depth) &&
        XTranslateCoordinates(d, Window(window), root, 0, 0, &rootX, &rootY, &child)) {
        const auto* extents = reinterpret_cast<const unsigned long*>(data); // left, right, top, bottom
        framed = QRect(rootX, rootY, int(width), int(height))
                     .adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    }
    if (data)
        XFree(data);
    XCloseDisplay(d);
    return framed;
}

// A window manager has started once it owns the screen's manager selection and has named
// its check window and the work area on the root window (the work area comes last). The
// names alone may be those a manager that ended left behind.
bool WindowManagerRuns(Display* display)
{
    if (XGetSelectionOwner(display, XInternAtom(display, "WM_S0", False)) == 0)
        return false;
    for (const char* name : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_WORKAREA"}) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const bool named = XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, name, False),
                                              0, 1, False, AnyPropertyType, &type, &format, &count, &after,
                                              &data) == Success
            && count > 0;
        if (data)
            XFree(data);
        if (!named)
            return false;
    }
    // The check window a manager names lives as long as it does: a name a manager that
    // ended left behind names a window that is gone.
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False),
                           0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) != Success || count == 0) {
        if (data)
            XFree(data);
        return false;
    }
    const Window check = *reinterpret_cast<Window*>(data);
    XFree(data);
    static bool gone = false;
    gone = false;
    XSync(display, False);
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) { gone = true; return 0; });
    XWindowAttributes attributes;
    XGetWindowAttributes(display, check, &attributes);
    XSync(display, False);
    XSetErrorHandler(previous);
    return !gone;
}

WindowManager::WindowManager(Display* display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_.path());
    process_.setProcessEnvironment(env);
    // A manager an earlier test ended may still hold the screen for a moment: this one takes
    // over from it rather than giving up.
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--replace")});
    started_ = process_.waitForStarted(5000) && PollUntil([&] { return WindowManagerRuns(display); });
}

WindowManager::~WindowManager()
{
    process_.terminate();
    process_.waitForFinished(5000);
}

void X11ClientTest::SetUp()
{
    if (!X11Run())
        GTEST_SKIP() << "needs an X server (scripts/test runs these under Xvfb)";
    display_ = XOpenDisplay(nullptr);
    ASSERT_NE(display_, nullptr);
}

void X11ClientTest::TearDown()
{
    if (display_)
        XCloseDisplay(display_);
}

ProgramFolder::ProgramFolder()
{
    const QString built = qEnvironmentVariable("LUMADESK_BUILD_DIR") + QStringLiteral("/lumadesk");
    ready_ = QFile::copy(built, Path(QStringLiteral("lumadesk")));
}

ProgramFolder::~ProgramFolder()
{
    for (auto& process : processes_) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

QString ProgramFolder::Path(const QString& name) const
{
    return program_.filePath(name);
}

std::string ProgramFolder::PathOf(const char* name) const
{
    return Path(QString::fromUtf8(name)).toStdString();
}

std::string ProgramFolder::Dir() const
{
    return program_.path().toStdString();
}

void ProgramFolder::Write(const char* name, const std::string& bytes) const
{
    std::ofstream(PathOf(name), std::ios::binary) << bytes;
}

std::string ProgramFolder::Read(const char* name) const
{
    std::ifstream in(PathOf(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ProgramFolder::Picture() const
{
    fixtures::PngFixture png {40, 30, 2, 8, false, std::vector<std::uint16_t>(40 * 30 * 3, 200)};
    return fixtures::WriteFile(Dir(), "写真.png", fixtures::MakePng(png));
}

QProcessEnvironment ProgramFolder::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    return env;
}

QProcess& ProgramFolder::Launch(const QProcessEnvironment& env)
{
    processes_.push_back(std::make_unique<QProcess>());
    QProcess& process = *processes_.back();
    process.setProgram(Path(QStringLiteral("lumadesk")));
    process.setWorkingDirectory(program_.path());
    process.setProcessEnvironment(env);
    process.start();
    EXPECT_TRUE(process.waitForStarted(10000)) << "the program did not start";
    return process;
}

ServerSaverSetting::ServerSaverSetting()
    : display_(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display())
{
    XGetScreenSaver(display_, &timeout_, &interval_, &blanking_, &exposures_);
    XSetScreenSaver(display_, kUsersTimeout, 7, blanking_, exposures_);
    XSync(display_, False);
}

ServerSaverSetting::~ServerSaverSetting()
{
    XSetScreenSaver(display_, timeout_, interval_, blanking_, exposures_);
    XSync(display_, False);
}

int ServerSaverSetting::Timeout() const
{
    int timeout = -1, interval = 0, blanking = 0, exposures = 0;
    XGetScreenSaver(display_, &timeout, &interval, &blanking, &exposures);
    return timeout;
}

} // namespace lumadesk::x11test
