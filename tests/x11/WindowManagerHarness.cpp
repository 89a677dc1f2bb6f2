#include "x11/WindowManagerHarness.h"

#include <QProcessEnvironment>
#include <QStandardPaths>
#include <algorithm>

// Xlib last: its macros (None, Bool, KeyPress, ...) would clash with the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace lumadesk::x11test {

namespace {

// The items of a 32-bit property of a window, as Xlib widens them.
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom type)
{
    std::vector<unsigned long> items;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 4096, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

bool WindowExists(Display* display, Window window)
{
    static bool gone = false;
    gone = false;
    XSync(display, False);
    const auto previous = XSetErrorHandler([](Display*, XErrorEvent*) {
        gone = true;
        return 0;
    });
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XSync(display, False);
    XSetErrorHandler(previous);
    return !gone;
}

} // namespace

bool WindowManagerRuns(Display* display)
{
    const Window root = DefaultRootWindow(display);
    if (XGetSelectionOwner(display, XInternAtom(display, "WM_S0", False)) == 0)
        return false;
    for (const char* name : {"_NET_SUPPORTED", "_NET_WORKAREA"})
        if (Property(display, root, name, AnyPropertyType).empty())
            return false;
    const auto check = Property(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !check.empty() && WindowExists(display, Window(check.front()));
}

Openbox::Openbox(Display* display)
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()) {
        why_ = "openbox is not installed (scripts/setup installs it)";
        return;
    }
    // The server outlives the managers of earlier tests, and so do the names they left on the
    // root window (the check window's id may come back with the next manager): only names this
    // one writes say it has started.
    for (const char* name : {"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED", "_NET_WORKAREA"})
        XDeleteProperty(display, DefaultRootWindow(display), XInternAtom(display, name, False));
    XSync(display, False);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home_.path());
    process_.setProcessEnvironment(env);
    process_.start(QStringLiteral("openbox"), {QStringLiteral("--replace")});
    started_ = process_.waitForStarted(kDeadlineMs) && PollUntil([&] { return WindowManagerRuns(display); });
    if (!started_)
        why_ = "openbox did not take the screen";
}

Openbox::~Openbox()
{
    process_.terminate();
    process_.waitForFinished(5000);
}

QRect Geometry(Display* display, unsigned long window)
{
    Window root = 0, child = 0;
    int x = 0, y = 0, rootX = 0, rootY = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(display, window, &root, &x, &y, &width, &height, &border, &depth))
        return {};
    XTranslateCoordinates(display, window, root, 0, 0, &rootX, &rootY, &child);
    return QRect(rootX, rootY, int(width), int(height));
}

QRect ScreenRect(Display* display)
{
    XWindowAttributes root {};
    XGetWindowAttributes(display, DefaultRootWindow(display), &root);
    return QRect(0, 0, root.width, root.height);
}

unsigned long Frame(Display* display, unsigned long window)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    while (XQueryTree(display, window, &root, &parent, &children, &count)) {
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        window = parent;
    }
    return window;
}

std::vector<std::string> WmState(Display* display, unsigned long window)
{
    std::vector<std::string> names;
    for (unsigned long atom : Property(display, window, "_NET_WM_STATE", XA_ATOM)) {
        char* name = XGetAtomName(display, atom);
        names.emplace_back(name ? name : "");
        if (name)
            XFree(name);
    }
    return names;
}

bool HasWmState(Display* display, unsigned long window, const char* name)
{
    const auto state = WmState(display, window);
    return std::find(state.begin(), state.end(), name) != state.end();
}

bool StackedAbove(Display* display, unsigned long a, unsigned long b)
{
    const auto list = Property(display, DefaultRootWindow(display), "_NET_CLIENT_LIST_STACKING", XA_WINDOW);
    const auto at = std::find(list.begin(), list.end(), a);
    const auto bt = std::find(list.begin(), list.end(), b);
    return at != list.end() && bt != list.end() && at > bt;
}

unsigned long FocusedWindow(Display* display)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus;
}

unsigned long ActiveWindow(Display* display)
{
    const auto active = Property(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? 0 : active.front();
}

bool Viewable(Display* display, unsigned long window)
{
    XWindowAttributes attributes {};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

} // namespace lumadesk::x11test
