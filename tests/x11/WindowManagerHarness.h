#pragma once
// What the tests under a real window manager read from the server: whether the manager runs,
// its frame around a window, the stacking it keeps, a window's states, the keyboard's owner.
#include "x11/X11Harness.h"

#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace lumadesk::x11test {

// A window manager has started once it owns the screen's manager selection and has named its
// check window and the work area on the root window (the work area comes last). The names alone
// may be those a manager that ended left behind: the check window must still exist.
bool WindowManagerRuns(Display* display);

// openbox with a home of its own for the life of the object. A manager an earlier test ended may
// still hold the screen for a moment: this one takes over from it rather than giving up.
class Openbox {
public:
    explicit Openbox(Display* display);
    ~Openbox();
    Openbox(const Openbox&) = delete;
    Openbox& operator=(const Openbox&) = delete;
    // Whether it was found, started, and took the screen in time; why not, when not.
    bool Runs() const { return started_; }
    const std::string& Why() const { return why_; }

private:
    QTemporaryDir home_;
    QProcess process_;
    bool started_ = false;
    std::string why_;
};

// A window's place and size on the screen.
QRect Geometry(Display* display, unsigned long window);
QRect ScreenRect(Display* display);
// The manager's frame around a client window: its ancestor just below the root.
unsigned long Frame(Display* display, unsigned long window);
// The atoms of the window's _NET_WM_STATE, by name.
std::vector<std::string> WmState(Display* display, unsigned long window);
bool HasWmState(Display* display, unsigned long window, const char* name);
// Whether the manager's stacking list puts window a above window b.
bool StackedAbove(Display* display, unsigned long a, unsigned long b);
// The window that has the keyboard (XGetInputFocus), and the one the manager calls active.
unsigned long FocusedWindow(Display* display);
unsigned long ActiveWindow(Display* display);
// Whether the window is mapped and seen (not minimised, not withdrawn).
bool Viewable(Display* display, unsigned long window);

} // namespace lumadesk::x11test
