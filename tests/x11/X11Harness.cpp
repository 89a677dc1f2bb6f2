#include "x11/X11Harness.h"

#include "support/PictureFixtures.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QtGui/qguiapplication_platform.h>
#include <fstream>
#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>

// Xlib last: its macros (None, Bool, KeyPress, ...) would clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

namespace {

// A property of the root window or of a window, as items of 32 bits; empty when it is not set.
std::vector<unsigned long> LongProperty(Display* d, Window window, const char* name, Atom type, long length = 4096)
{
    std::vector<unsigned long> items;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, window, XInternAtom(d, name, False), 0, length, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        data && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data); // Xlib widens 32-bit items to long
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

// Whether the window exists, asked without dying of the error when it does not.
bool WindowExists(Display* d, Window window)
{
    static bool gone = false;
    gone = false;
    XSync(d, False);
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) {
        gone = true;
        return 0;
    });
    XWindowAttributes attributes;
    XGetWindowAttributes(d, window, &attributes);
    XSync(d, False);
    XSetErrorHandler(previous);
    return !gone;
}

} // namespace

std::vector<unsigned long> ClientStacking(Display* d)
{
    return LongProperty(d, DefaultRootWindow(d), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
}

bool StackedAbove(Display* d, unsigned long a, unsigned long b)
{
    const std::vector<unsigned long> list = ClientStacking(d);
    const auto at = std::find(list.begin(), list.end(), a);
    const auto bt = std::find(list.begin(), list.end(), b);
    return at != list.end() && bt != list.end() && at > bt;
}

std::vector<std::string> WmState(Display* d, unsigned long window)
{
    std::vector<std::string> names;
    for (unsigned long atom : LongProperty(d, window, "_NET_WM_STATE", XA_ATOM, 64)) {
        char* name = XGetAtomName(d, atom);
        names.emplace_back(name ? name : "");
        if (name)
            XFree(name);
    }
    return names;
}

bool HasWmState(Display* d, unsigned long window, const char* state)
{
    const std::vector<std::string> names = WmState(d, window);
    return std::find(names.begin(), names.end(), state) != names.end();
}

unsigned long ActiveWindow(Display* d)
{
    const std::vector<unsigned long> active = LongProperty(d, DefaultRootWindow(d), "_NET_ACTIVE_WINDOW", XA_WINDOW, 1);
    return active.empty() ? 0 : active.front();
}

QRect RootGeometry(Display* d, unsigned long window)
{
    if (!WindowExists(d, window))
        return {};
    Window root = 0, child = 0;
    int x = 0, y = 0, rootX = 0, rootY = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(d, window, &root, &x, &y, &width, &height, &border, &depth))
        return {};
    XTranslateCoordinates(d, window, root, 0, 0, &rootX, &rootY, &child);
    return QRect(rootX, rootY, int(width), int(height));
}

unsigned long PlayTray(Display* d)
{
    const Window tray = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom selection = XInternAtom(d, "_NET_SYSTEM_TRAY_S0", False);
    XSetSelectionOwner(d, selection, tray, CurrentTime);
    XClientMessageEvent manager {};
    manager.type = ClientMessage;
    manager.window = DefaultRootWindow(d);
    manager.message_type = XInternAtom(d, "MANAGER", False);
    manager.format = 32;
    manager.data.l[0] = CurrentTime;
    manager.data.l[1] = long(selection);
    manager.data.l[2] = long(tray);
    XSendEvent(d, DefaultRootWindow(d), False, StructureNotifyMask, reinterpret_cast<XEvent*>(&manager));
    XSync(d, False);
    return tray;
}

unsigned long Frame(Display* d, unsigned long window)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    while (XQueryTree(d, window, &root, &parent, &children, &count)) {
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        window = parent;
    }
    return window;
}

bool WindowManagerRuns(Display* d)
{
    const Window root = DefaultRootWindow(d);
    if (XGetSelectionOwner(d, XInternAtom(d, "WM_S0", False)) == 0)
        return false;
    for (const char* name : {"_NET_SUPPORTED", "_NET_WORKAREA"})
        if (LongProperty(d, root, name, AnyPropertyType, 1).empty())
            return false;
    const std::vector<unsigned long> check = LongProperty(d, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1);
    return !check.empty() && WindowExists(d, check.front());
}

QImage RootPixels(Display* d, const QRect& area)
{
    QImage pixels(area.size(), QImage::Format_RGB32);
    pixels.fill(Qt::black);
    XImage* image = XGetImage(d, DefaultRootWindow(d), area.x(), area.y(), unsigned(area.width()),
                              unsigned(area.height()), AllPlanes, ZPixmap);
    if (!image)
        return {};
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            pixels.setPixel(x, y, QRgb(0xff000000u | (XGetPixel(image, x, y) & 0xffffffu)));
    XDestroyImage(image);
    return pixels;
}

Openbox::Openbox(Display* d)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        why_ = "openbox is not installed (scripts/setup installs it)";
        ADD_FAILURE() << why_;
        return;
    }
    // The server outlives the managers of earlier tests, and so do the names they left on the
    // root window (the check window's id may come back with the next manager): only names this
    // one writes say it has started.
    for (const char* name : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_WORKAREA"})
        XDeleteProperty(d, DefaultRootWindow(d), XInternAtom(d, name, False));
    XSync(d, False);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_.path());
    process_.setProcessEnvironment(env);
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--replace")});
    // A busy machine may take its time.
    runs_ = process_.waitForStarted(10000) && PollUntil([d] { return WindowManagerRuns(d); }, 30000, 50);
    if (!runs_)
        why_ = "openbox did not take the screen";
}

Openbox::~Openbox()
{
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

QRect ScreenRect(Display* d)
{
    XWindowAttributes root {};
    XGetWindowAttributes(d, DefaultRootWindow(d), &root);
    return QRect(0, 0, root.width, root.height);
}

unsigned long FocusedWindow(Display* d)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    return focus;
}

bool Viewable(Display* d, unsigned long window)
{
    XWindowAttributes attributes {};
    return XGetWindowAttributes(d, window, &attributes) && attributes.map_state == IsViewable;
}

void ProgramUnderOpenbox::SetUp()
{
    X11ClientTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(Ready());
    wm_ = std::make_unique<Openbox>(display_);
    ASSERT_TRUE(wm_->Runs()) << wm_->Why();
}

void ProgramUnderOpenbox::TearDown()
{
    wm_.reset();
    X11ClientTest::TearDown();
}

} // namespace lumadesk::x11test
