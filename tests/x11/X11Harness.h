#pragma once
// What the tests on a real X server share: waiting for a condition, driving the server through
// xdotool, finding a process's windows, and running a copy of the built program in a program
// folder of its own, since the settings and list files live beside the executable.
#include "components/Bitmap24.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Xlib's connection type, without Xlib's macros in every test.
typedef struct _XDisplay Display;

namespace lumadesk::x11test {

constexpr int kDeadlineMs = 15000;

// Whether the tests run under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
bool X11Run();

// Checks done() every stepMs until it holds; false when the deadline passed first.
bool PollUntil(const std::function<bool()>& done, int deadlineMs = kDeadlineMs, int stepMs = 20);

// Runs xdotool with these arguments; the lines it printed.
QStringList Xdotool(const QStringList& args);

// Visible windows of a process, optionally only those with this exact title.
QStringList Windows(const QProcess& process, const QString& title = {});
// The first visible window of the process with this exact title; empty when none comes in time.
QString WaitForWindow(const QProcess& process, const QString& title);

QPoint WindowPosition(const QString& window);
QSize WindowSize(const QString& window);

// Focuses a window and presses a key on it, as the user would.
void PressKey(const QString& window, const QString& key);
// A right click at (x, y) inside the window: the program's main menu.
void RightClick(const QString& window, int x = 40, int y = 40);

// Waits for the process to end.
bool Finished(QProcess& process);

// The whole screen, and one pixel of it.
QImage Screenshot();
QColor ScreenPixel(QPoint at);

// A picture of one colour.
Bitmap24 Uniform(int width, int height, const QColor& c);

// A 32-bit CARDINAL property of a window (a native X window id); -1 when it has none.
long long CardinalProperty(unsigned long window, const char* name);

// What a window takes on the screen, as the X server and the window manager have it: the window
// (a native X window id) at its place on the root window, grown by the manager's frame
// (_NET_FRAME_EXTENTS). Empty until the manager has framed the window.
QRect FramedGeometry(unsigned long window);

// The X server's own screen-saver setting: while this lives, the server holds a timeout of the
// user's own (321 s), which whatever the test runs must give back; the setting from before comes
// back at the end. Needs the xcb platform.
class ServerSaverSetting {
public:
    ServerSaverSetting();
    ~ServerSaverSetting();
    ServerSaverSetting(const ServerSaverSetting&) = delete;
    ServerSaverSetting& operator=(const ServerSaverSetting&) = delete;

    static constexpr int kUsersTimeout = 321;
    // The server's timeout now; 0 while something holds the saver off.
    int Timeout() const;

private:
    Display* display_ = nullptr;
    int timeout_ = 0, interval_ = 0, blanking_ = 0, exposures_ = 0;
};

// A test that talks to the X server over a connection of its own, display_; skipped where no
// server runs.
class X11ClientTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Display* display_ = nullptr;
};

// A temporary program folder holding a copy of the built program; the processes it started are
// killed when it goes.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    // Whether the program was copied in.
    bool Ready() const { return ready_; }

    QString Path(const QString& name) const;
    std::string PathOf(const char* name) const;
    std::string Dir() const;
    void Write(const char* name, const std::string& bytes) const;
    std::string Read(const char* name) const;
    // A small grey PNG, 写真.png; its path.
    std::string Picture() const;

    // The test's environment without the offscreen platform, and with a runtime folder of this
    // folder's own, so that instances of a test only meet each other, never a program the machine
    // runs.
    QProcessEnvironment Environment() const;
    // Starts the copy in its folder (a failed start is a test failure).
    QProcess& Launch(const QProcessEnvironment& env);
    QProcess& Launch() { return Launch(Environment()); }

private:
    QTemporaryDir program_;
    QTemporaryDir runtime_;
    bool ready_ = false;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

// What the window manager makes of the windows, as the server tells it. Window ids are native.
// The manager's stacking list, bottom first (_NET_CLIENT_LIST_STACKING).
std::vector<unsigned long> ClientStacking(Display* d);
// Whether the manager stacks window a above window b; false when either is not listed.
bool StackedAbove(Display* d, unsigned long a, unsigned long b);
// The atoms of a window's _NET_WM_STATE, by name.
std::vector<std::string> WmState(Display* d, unsigned long window);
bool HasWmState(Display* d, unsigned long window, const char* state);
// The window the manager says is active (_NET_ACTIVE_WINDOW); 0 when none.
unsigned long ActiveWindow(Display* d);
// The window's rectangle on the screen; empty when it is gone.
QRect RootGeometry(Display* d, unsigned long window);
inline QRect Geometry(Display* d, unsigned long window) { return RootGeometry(d, window); }
// The whole screen, from the root window's size.
QRect ScreenRect(Display* d);
// The window that has the keyboard (XGetInputFocus).
unsigned long FocusedWindow(Display* d);
// Whether the window is mapped and seen (not minimised, not withdrawn).
bool Viewable(Display* d, unsigned long window);
// The manager's frame around a client window: its ancestor just below the root.
unsigned long Frame(Display* d, unsigned long window);
// A window manager runs once it owns the screen's manager selection and has named a check
// window that still exists (names a manager that ended left behind name a window that is gone),
// its features and the work area.
bool WindowManagerRuns(Display* d);
// What the screen shows in a rectangle: the root window's pixels, whatever window they belong to.
QImage RootPixels(Display* d, const QRect& area);

// Plays a system tray: owns the tray selection of screen 0 and says so on the root window, as a
// tray that starts does. The tray window it made; destroying it ends the tray.
unsigned long PlayTray(Display* d);

// openbox, with a home of its own, for the life of the object. It takes over from a manager an
// earlier test ended that may still hold the screen for a moment.
class Openbox {
public:
    explicit Openbox(Display* d);
    ~Openbox();
    Openbox(const Openbox&) = delete;
    Openbox& operator=(const Openbox&) = delete;
    // Whether it was found, started and took the screen in time; why not, when not.
    bool Runs() const { return runs_; }
    const std::string& Why() const { return why_; }

private:
    QTemporaryDir home_;
    QProcess process_;
    bool runs_ = false;
    std::string why_;
};
using WindowManager = Openbox;

// A test of the program's own windows under openbox: a program folder, and a manager that has
// taken the screen before the test starts and is ended after it.
class ProgramUnderOpenbox : public X11ClientTest, protected ProgramFolder {
protected:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<Openbox> wm_;
};

} // namespace lumadesk::x11test
