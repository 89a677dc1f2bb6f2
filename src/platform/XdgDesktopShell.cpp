#include "platform/XdgDesktopShell.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace lumadesk {

namespace {

std::string Env(const char* Name)
{
    const char* v = std::getenv(Name);
    return v ? v : "";
}

bool Absolute(const std::string& Path)
{
    return !Path.empty() && Path.front() == '/';
}

struct DisplayClose {
    void operator()(Display* d) const { XCloseDisplay(d); }
};
using DisplayPtr = std::unique_ptr<Display, DisplayClose>;

// The one pixmap a root-window property names; None when it is missing or of another kind.
Pixmap RootPixmapProperty(Display* D, Window Root, Atom Property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Pixmap pixmap = None;
    if (XGetWindowProperty(D, Root, Property, 0, 1, False, AnyPropertyType, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_PIXMAP && format == 32 && count == 1 && data)
        pixmap = *reinterpret_cast<Pixmap*>(data);
    if (data)
        XFree(data);
    return pixmap;
}

// Frees the pixmap an earlier wallpaper setter left on the server (it was kept with
// RetainPermanent, so only killing its client frees it). Only when both properties name the same
// pixmap is it that setter's background: an id in ESETROOT_PMAP_ID alone may be stale, and the
// server may have given it since to a client that is running, which the kill would end.
void FreeOldRootPixmap(Display* D, Window Root, Atom Xrootpmap, Atom Esetroot)
{
    const Pixmap set = RootPixmapProperty(D, Root, Esetroot);
    if (set != None && set == RootPixmapProperty(D, Root, Xrootpmap))
        XKillClient(D, set);
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// One WINDOW or ATOM list property; empty when missing (or the window is gone).
std::vector<unsigned long> ListProperty(Display* D, Window W, const char* Name, Atom Type)
{
    std::vector<unsigned long> values;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XErrorHandler previous = XSetErrorHandler(IgnoreErrors);
    const int status = XGetWindowProperty(D, W, XInternAtom(D, Name, False), 0, 4096, False, Type, &type, &format,
                                          &count, &after, &data);
    XSync(D, False);
    XSetErrorHandler(previous);
    if (status == Success && data && type == Type && format == 32) {
        const unsigned long* items = reinterpret_cast<const unsigned long*>(data);
        values.assign(items, items + count);
    }
    if (data)
        XFree(data);
    return values;
}

// A window manager runs (its check window names itself, so properties it left behind when it
// ended do not count) and lists the hint among those it supports.
bool WindowManagerOffers(Display* D, const char* Hint)
{
    const Window root = DefaultRootWindow(D);
    const std::vector<unsigned long> check = ListProperty(D, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.size() != 1)
        return false;
    const std::vector<unsigned long> self = ListProperty(D, Window(check[0]), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (self.size() != 1 || self[0] != check[0])
        return false;
    const Atom hint = XInternAtom(D, Hint, False);
    for (unsigned long a : ListProperty(D, root, "_NET_SUPPORTED", XA_ATOM))
        if (Atom(a) == hint)
            return true;
    return false;
}

} // namespace

TDesktopResult X11RootWallpaper::Set(const std::string& File)
{
    QImage picture(QString::fromStdString(File));
    if (picture.isNull())
        return TDesktopResult::Failed(File + " を読み込めません。");
    picture = picture.convertToFormat(QImage::Format_RGB32);

    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return TDesktopResult::Failed("X サーバーに接続できません。");
    Display* d = display.get();
    const int screen = DefaultScreen(d);
    const Window root = RootWindow(d, screen);
    Visual* visual = DefaultVisual(d, screen);
    const int depth = DefaultDepth(d, screen);
    if ((depth != 24 && depth != 32) || visual->red_mask != 0xFF0000 || visual->green_mask != 0xFF00 ||
        visual->blue_mask != 0xFF)
        return TDesktopResult::Failed("この画面の色数では壁紙を設定できません。");

    const int w = picture.width();
    const int h = picture.height();
    // A pixmap as large as the screen: the server tiles a background pixmap from the top-left
    // corner, so one of the picture's size would repeat a small picture and show only the
    // corner of a big one.
    const int sw = DisplayWidth(d, screen);
    const int sh = DisplayHeight(d, screen);
    const TCentredPlacement at = CentredOnScreen(w, h, sw, sh);
    XImage* image = XCreateImage(d, visual, unsigned(depth), ZPixmap, 0,
                                 reinterpret_cast<char*>(picture.bits()), unsigned(w), unsigned(h), 32,
                                 int(picture.bytesPerLine()));
    if (!image)
        return TDesktopResult::Failed("壁紙の画像を作れません。");
    image->byte_order = LSBFirst; // QImage's 0xAARRGGBB words as they lie in memory here
    const Pixmap pixmap = XCreatePixmap(d, root, unsigned(sw), unsigned(sh), unsigned(depth));
    const GC gc = XCreateGC(d, pixmap, 0, nullptr);
    XSetForeground(d, gc, BlackPixel(d, screen));
    XFillRectangle(d, pixmap, gc, 0, 0, unsigned(sw), unsigned(sh));
    XPutImage(d, pixmap, gc, image, at.SourceX, at.SourceY, at.TargetX, at.TargetY, unsigned(at.Width),
              unsigned(at.Height));
    XFreeGC(d, gc);
    image->data = nullptr; // the pixels belong to the QImage
    XDestroyImage(image);

    const Atom xrootpmap = XInternAtom(d, "_XROOTPMAP_ID", False);
    const Atom esetroot = XInternAtom(d, "ESETROOT_PMAP_ID", False);
    // A pixmap id left by a setter whose client is gone already gives an error; harmless.
    XErrorHandler previous = XSetErrorHandler(IgnoreErrors);
    FreeOldRootPixmap(d, root, xrootpmap, esetroot);
    XSync(d, False);
    XSetErrorHandler(previous);

    XSetWindowBackgroundPixmap(d, root, pixmap);
    XClearWindow(d, root);
    XChangeProperty(d, root, xrootpmap, XA_PIXMAP, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pixmap), 1);
    XChangeProperty(d, root, esetroot, XA_PIXMAP, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pixmap), 1);
    // The pixmap outlives this connection, as the background must.
    XSetCloseDownMode(d, RetainPermanent);
    XSync(d, False);
    return TDesktopResult::Done();
}

TAutostartPlace AutostartPlaceFor(const std::string& XdgConfigHome, const std::string& XdgConfigDirs,
                                  const std::string& Home, const std::string& Executable)
{
    TAutostartPlace place;
    const std::string configHome = Absolute(XdgConfigHome) ? XdgConfigHome : Home + "/.config";
    place.UserFolder = configHome + "/autostart";
    QStringList dirs = QString::fromStdString(XdgConfigDirs).split(u':', Qt::SkipEmptyParts);
    if (dirs.isEmpty())
        dirs << QStringLiteral("/etc/xdg");
    for (const QString& dir : dirs) {
        const std::string d = dir.toStdString();
        if (Absolute(d))
            place.SystemFolders.push_back((d.size() > 1 && d.back() == '/' ? d.substr(0, d.size() - 1) : d) +
                                          "/autostart");
    }
    place.Executable = Executable;
    return place;
}

TDesktopKind XdgDesktopShell::Kind() const
{
    return DesktopKindOf(Env("XDG_CURRENT_DESKTOP"));
}

TDesktopResult XdgDesktopShell::SetWallpaper(const std::string& File)
{
    return SetDesktopWallpaper(Kind(), File, runner_, bus_, root_);
}

bool XdgDesktopShell::ShowDesktop()
{
    DisplayPtr display(XOpenDisplay(nullptr));
    if (!display)
        return false;
    Display* d = display.get();
    if (!WindowManagerOffers(d, "_NET_SHOWING_DESKTOP"))
        return false;
    const Window root = DefaultRootWindow(d);
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = root;
    event.xclient.message_type = XInternAtom(d, "_NET_SHOWING_DESKTOP", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;
    XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XSync(d, False);
    return true;
}

TDesktopResult XdgDesktopShell::OpenDisplaySettings()
{
    return OpenDisplaySettingsWith(Kind(), runner_);
}

TDesktopResult XdgDesktopShell::ShowFileProperties(const std::string& File)
{
    const TBusReply reply = bus_.Call(FilePropertiesCall(File));
    if (reply.Ok)
        return TDesktopResult::Done();
    return TDesktopResult::Failed(reply.Error);
}

void XdgDesktopShell::SetClipboardImage(const QImage& Image)
{
    QGuiApplication::clipboard()->setImage(Image);
}

TAutostartPlace XdgDesktopShell::AutostartPlace() const
{
    return AutostartPlaceFor(Env("XDG_CONFIG_HOME"), Env("XDG_CONFIG_DIRS"), Env("HOME"),
                             QCoreApplication::applicationFilePath().toStdString());
}

} // namespace lumadesk
