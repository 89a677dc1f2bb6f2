#include "platform/TrayIcon.h"

#include "platform/MenuQt.h"
#include "platform/TTimer.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyleHints>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace lumadesk {

namespace {

void PaintFrameIcon(QPixmap& pixmap)
{
    const int s = pixmap.width();
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A wooden frame, a pale mat and a small landscape: sky, a hill and the sun.
    const qreal border = s * 0.14;
    const QRectF outer(0.5, 0.5, s - 1.0, s - 1.0);
    p.setPen(QPen(QColor(70, 40, 15), 1.0));
    p.setBrush(QColor(150, 95, 45));
    p.drawRoundedRect(outer, s * 0.06, s * 0.06);
    const QRectF mat = outer.adjusted(border, border, -border, -border);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 240, 225));
    p.drawRect(mat);
    const qreal inset = s * 0.06;
    const QRectF picture = mat.adjusted(inset, inset, -inset, -inset);
    p.setBrush(QColor(110, 170, 230));
    p.drawRect(picture);
    p.setClipRect(picture);
    p.setBrush(QColor(70, 150, 70));
    p.drawEllipse(QPointF(picture.left() + picture.width() * 0.3, picture.bottom() + picture.height() * 0.35),
                  picture.width() * 0.75, picture.height() * 0.7);
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(picture.right() - picture.width() * 0.25, picture.top() + picture.height() * 0.28),
                  picture.width() * 0.12, picture.width() * 0.12);
}

// The window owning the tray selection of X screen 0 (0: no tray); 0 off X11.
std::uint64_t TraySelectionOwner()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return 0;
    // One X screen holds every monitor on today's desktops.
    const QByteArray name = "_NET_SYSTEM_TRAY_S0";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.constData()), nullptr), &free);
    if (!atom)
        return 0;
    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&free)> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr), &free);
    return owner ? owner->owner : 0;
}

} // namespace

QIcon DrawApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        PaintFrameIcon(pixmap);
        icon.addPixmap(pixmap);
    }
    return icon;
}

std::string TrayTipText(const std::string& Text)
{
    const QString text = QString::fromStdString(Text);
    QString cut;
    int count = 0;
    for (auto it = text.cbegin(); it != text.cend() && count < kTrayTipLimit; ++count) {
        // A character outside the basic plane is two UTF-16 units; never split it.
        const bool pair = it->isHighSurrogate() && it + 1 != text.cend() && (it + 1)->isLowSurrogate();
        cut.append(*it++);
        if (pair)
            cut.append(*it++);
    }
    return cut.toStdString();
}

TTrayIcon::TTrayIcon(QObject* Owner, std::function<bool()> Available, std::function<std::uint64_t()> TrayIdentity)
    : QObject(Owner), FAvailable(std::move(Available)), FTrayIdentity(std::move(TrayIdentity))
{
    if (!FAvailable)
        FAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    if (!FTrayIdentity) {
        FTrayIdentity = [this]() -> std::uint64_t {
            if (!FAvailable())
                return 0;
            const std::uint64_t owner = TraySelectionOwner();
            return owner != 0 ? owner : 1;
        };
    }
    // Sees Qt's XEmbed icon window show (only show events are looked at closely).
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
    FTrayWatch = new TTimer(this);
    FTrayWatch->SetInterval(kTrayWatchMs);
    FTrayWatch->OnTimer = [this](QObject*) { WatchTray(); };
    PopupAt = [](QMenu& Menu, const QPoint& Pos) { Menu.popup(Pos); };
    CursorPos = [] { return QCursor::pos(); };
    FClickTimer = new TTimer(this);
    FClickTimer->OnTimer = [this](QObject*) { ClickTimerTimer(); };
}

TTrayIcon::~TTrayIcon()
{
    if (FTray)
        FTray->hide();
}

void TTrayIcon::Loaded()
{
    FLoaded = true;
    FTraySeen = FTrayIdentity();
    FTrayWatch->SetEnabled(true);
    UpdateIcon();
}

void TTrayIcon::WatchTray()
{
    const std::uint64_t now = FTrayIdentity();
    if (now == FTraySeen)
        return;
    FTraySeen = now;
    TrayChanged();
}

void TTrayIcon::TrayChanged()
{
    // A new tray knows nothing of the icon: it is added again, as to a tray that just started.
    if (FTray)
        FTray->hide();
    UpdateIcon();
    if (OnTrayChanged)
        OnTrayChanged(this);
}

void TTrayIcon::SetVisible(bool Visible)
{
    FVisible = Visible;
    UpdateIcon();
}

bool TTrayIcon::Shown() const
{
    return FTray && FTray->isVisible();
}

void TTrayIcon::SetTipHelp(const std::string& Text)
{
    FTipHelp = Text;
    UpdateIcon();
}

void TTrayIcon::SetIcon(const QIcon& Icon)
{
    FIcon = Icon;
    UpdateIcon();
}

QIcon TTrayIcon::ShownIcon() const
{
    if (!FIcon.isNull())
        return FIcon;
    const QIcon window = QGuiApplication::windowIcon();
    return window.isNull() ? DrawApplicationIcon() : window;
}

void TTrayIcon::UpdateIcon()
{
    if (!FLoaded)
        return;
    // No tray: nothing is made and nothing is reported; the program goes on without its icon.
    if (!FVisible || !FAvailable()) {
        if (FTray)
            FTray->hide();
        FClickTimer->SetEnabled(false);
        FClickPending = false;
        return;
    }
    if (!FTray) {
        FTray = new QSystemTrayIcon(this);
        connect(FTray, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason Reason) { Activated(Reason); });
    }
    FTray->setIcon(ShownIcon());
    FTray->setToolTip(QString::fromStdString(TrayTipText(FTipHelp)));
    FTray->show();
    WatchIconWindow();
}

void TTrayIcon::WatchIconWindow()
{
    // Qt's XEmbed icon is a window of this program named after its class; a new tray gets a new
    // one. Elsewhere there is none, and these events do not exist.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != QLatin1String("QSystemTrayIconSys") || widget == FIconWindow)
            continue;
        widget->setMouseTracking(true);
        FIconWindow = widget;
    }
}

bool TTrayIcon::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Show && Watched != FIconWindow && Watched->isWidgetType() &&
        Watched->objectName() == QLatin1String("QSystemTrayIconSys")) {
        // Qt makes its icon window when the tray answers, and again for a new tray.
        WatchIconWindow();
        return false;
    }
    if (Watched != FIconWindow)
        return false;
    switch (Event->type()) {
    case QEvent::Enter:
        if (OnMouseEnter)
            OnMouseEnter(this);
        break;
    case QEvent::Leave:
        if (OnMouseExit)
            OnMouseExit(this);
        break;
    case QEvent::MouseMove:
        if (OnMouseMove)
            OnMouseMove(this, static_cast<QMouseEvent*>(Event)->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(Event);
        const TTrayButton button = e->button() == Qt::RightButton    ? TTrayButton::Right
                                   : e->button() == Qt::MiddleButton ? TTrayButton::Middle
                                                                     : TTrayButton::Left;
        if (OnMouseUp)
            OnMouseUp(this, button, e->globalPosition().toPoint());
        break;
    }
    case QEvent::MouseButtonDblClick:
        // Qt reports the left button's double click itself (Activated); the other two only
        // come here.
        switch (static_cast<QMouseEvent*>(Event)->button()) {
        case Qt::RightButton:
            DoubleClick(TTrayButton::Right, CursorPos());
            break;
        case Qt::MiddleButton:
            DoubleClick(TTrayButton::Middle, CursorPos());
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
    // Qt's own handling (the click reports) goes on.
    return false;
}

QMenu* TTrayIcon::QMenuFor(TPopupMenu* Menu)
{
    if (!Menu)
        return nullptr;
    auto it = FMenus.find(Menu);
    if (it == FMenus.end()) {
        auto qmenu = std::make_unique<QMenu>();
        qmenu->setObjectName(QString::fromStdString(Menu->Name()));
        BindQMenu(qmenu.get(), Menu);
        connect(Menu, &QObject::destroyed, this, [this, Menu] { FMenus.erase(Menu); });
        it = FMenus.emplace(Menu, std::move(qmenu)).first;
    }
    return it->second.get();
}

int TTrayIcon::DoubleClickInterval()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void TTrayIcon::Activated(QSystemTrayIcon::ActivationReason Reason)
{
    const QPoint pos = CursorPos();
    switch (Reason) {
    case QSystemTrayIcon::Trigger:
        Press(TTrayButton::Left, pos);
        if (!FCheckSingleDoubleClick) {
            if (OnMouseClick)
                OnMouseClick(this, TTrayButton::Left, pos);
            return;
        }
        // The first click of a double click must not count as a click: wait and see.
        if (!FClickPending) {
            FClickPending = true;
            FClickPos = pos;
            FClickTimer->SetInterval(DoubleClickInterval());
            FClickTimer->SetEnabled(true);
        }
        return;
    case QSystemTrayIcon::DoubleClick:
        DoubleClick(TTrayButton::Left, pos);
        return;
    case QSystemTrayIcon::Context:
        Press(TTrayButton::Right, pos);
        return;
    case QSystemTrayIcon::MiddleClick:
        Press(TTrayButton::Middle, pos);
        return;
    case QSystemTrayIcon::Unknown:
        return;
    }
}

void TTrayIcon::Press(TTrayButton Button, const QPoint& Pos)
{
    if (Button == TTrayButton::Right) {
        RightPress(Pos);
        return;
    }
    if (OnMouseDown)
        OnMouseDown(this, Button, Pos);
}

void TTrayIcon::DoubleClick(TTrayButton Button, const QPoint& Pos)
{
    if (Button == TTrayButton::Left) {
        // The first click of the pair is no click.
        FClickPending = false;
        FClickTimer->SetEnabled(false);
        if (OnDblClick)
            OnDblClick(this);
    } else if (Button == TTrayButton::Right && OnRDblClick) {
        OnRDblClick(this);
    }
    // The second press of the pair follows as a press of its own (a right one pops up the menu
    // again); it starts no click.
    Press(Button, Pos);
}

void TTrayIcon::RightPress(const QPoint& Pos)
{
    if (FAutoPopup && OnBeforePopup)
        OnBeforePopup(this);
    if (FAutoPopup && FRButtonPopupMenu) {
        if (QMenu* menu = QMenuFor(FRButtonPopupMenu))
            PopupAt(*menu, Pos);
        return;
    }
    if (OnMouseDown)
        OnMouseDown(this, TTrayButton::Right, Pos);
}

void TTrayIcon::ClickTimerTimer()
{
    FClickTimer->SetEnabled(false);
    if (!FClickPending)
        return;
    FClickPending = false;
    if (OnMouseClick)
        OnMouseClick(this, TTrayButton::Left, FClickPos);
}

} // namespace lumadesk
