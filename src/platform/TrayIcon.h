#pragma once
// The program's icon in the desktop's notification area. Where the desktop has no tray the icon
// quietly does nothing: Visible stays as set, Shown() is false and no event ever arrives.
//
// What the tray reports (QSystemTrayIcon::activated) becomes events:
// - a left click gives OnMouseDown at once and OnMouseClick once the double-click interval has
//   passed without a second click (CheckSingleDoubleClick; without it, at once);
// - a double click gives OnDblClick and no OnMouseClick, then OnMouseDown for its second press;
// - a right press pops up RButtonPopupMenu at the cursor when AutoPopup is set, otherwise it
//   gives OnMouseDown for the right button;
// - a middle click gives OnMouseDown for the middle button.
// An XEmbed tray on X11 shows the icon in a window of the program's own; there the pointer's
// release, moves, entry and exit and the right and middle double clicks come as well (OnMouseUp,
// OnMouseMove, OnMouseEnter, OnMouseExit; OnRDblClick, then the second press as a right press,
// and for the middle button the second press alone). A tray of the StatusNotifierItem kind
// reports none of them, so they never come there.
#include "platform/Menu.h"

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSystemTrayIcon>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QMenu;

namespace lumadesk {

class TTimer;

enum class TTrayButton { Left, Right, Middle };

// A small picture frame: the program's icon, drawn at run time.
QIcon DrawApplicationIcon();

// The tip as the tray shows it: at most kTrayTipLimit characters (code points).
constexpr int kTrayTipLimit = 127;
std::string TrayTipText(const std::string& Text);

class TTrayIcon : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;
    using TMouseEvent = std::function<void(QObject* Sender, TTrayButton Button, const QPoint& Pos)>;

    // Available: whether the desktop has a tray now; QSystemTrayIcon's answer by default.
    // TrayIdentity: which tray runs now, 0 for none; on X11 by default the window that owns the
    // tray selection of the screen, so that a tray that restarted differs from the one before;
    // elsewhere whether Available holds.
    explicit TTrayIcon(QObject* Owner = nullptr, std::function<bool()> Available = {},
                       std::function<std::uint64_t()> TrayIdentity = {});
    ~TTrayIcon() override;

    // The owner has set the properties: shows the icon when Visible. Until then nothing shows.
    void Loaded();
    bool Visible() const { return FVisible; }
    void SetVisible(bool Visible);
    // The icon is really in a tray: Visible and the desktop has one.
    bool Shown() const;

    const std::string& TipHelp() const { return FTipHelp; }
    void SetTipHelp(const std::string& Text);
    // A null icon shows the application's window icon, or the drawn program icon without one.
    void SetIcon(const QIcon& Icon);
    QIcon ShownIcon() const;

    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool On) { FAutoPopup = On; }
    bool CheckSingleDoubleClick() const { return FCheckSingleDoubleClick; }
    void SetCheckSingleDoubleClick(bool On) { FCheckSingleDoubleClick = On; }

    // The menu of a right press; cleared when the menu is destroyed.
    TPopupMenu* RButtonPopupMenu() const { return FRButtonPopupMenu; }
    void SetRButtonPopupMenu(TPopupMenu* Menu) { FRButtonPopupMenu = Menu; }
    // The QMenu that shows a model menu here (made on first use, refilled at each opening).
    QMenu* QMenuFor(TPopupMenu* Menu);

    // Runs on a right press before the menu is chosen, so the owner may set RButtonPopupMenu.
    TNotifyEvent OnBeforePopup;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseUp;
    std::function<void(QObject* Sender, const QPoint& Pos)> OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;
    TNotifyEvent OnRDblClick;

    // Shows the QMenu at a screen position; QMenu::popup by default (no nested event loop).
    std::function<void(QMenu& Menu, const QPoint& Pos)> PopupAt;
    // The cursor position events carry; QCursor::pos by default.
    std::function<QPoint()> CursorPos;

    // What the tray reported; connected to QSystemTrayIcon::activated.
    void Activated(QSystemTrayIcon::ActivationReason Reason);

    // The tray is looked at every kTrayWatchMs once the icon is loaded. A tray that appears after
    // the start or restarts gets the icon (again), one that goes takes it away; either way
    // OnTrayChanged runs afterwards, with Shown() telling the outcome.
    static constexpr int kTrayWatchMs = 1000;
    TNotifyEvent OnTrayChanged;
    void TrayChanged();

    // The time a second click has to make a double click, from the desktop's settings.
    static int DoubleClickInterval();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void UpdateIcon();
    void WatchIconWindow();
    void ClickTimerTimer();
    // A press as the tray reports it: a right one may pop up the menu instead.
    void Press(TTrayButton Button, const QPoint& Pos);
    // A double click: its own event, then its second press.
    void DoubleClick(TTrayButton Button, const QPoint& Pos);
    void RightPress(const QPoint& Pos);

    std::function<bool()> FAvailable;
    std::function<std::uint64_t()> FTrayIdentity;
    std::uint64_t FTraySeen = 0;
    TTimer* FTrayWatch = nullptr;
    void WatchTray();
    bool FLoaded = false;
    bool FVisible = true;
    std::string FTipHelp = "TipHelp";
    QIcon FIcon;
    bool FAutoPopup = true;
    bool FCheckSingleDoubleClick = true;
    QPointer<TPopupMenu> FRButtonPopupMenu;
    std::map<const TPopupMenu*, std::unique_ptr<QMenu>> FMenus;
    QSystemTrayIcon* FTray = nullptr; // made when first shown
    QPointer<QObject> FIconWindow; // the XEmbed icon window whose pointer events are watched
    TTimer* FClickTimer = nullptr;
    bool FClickPending = false;
    QPoint FClickPos;
};

} // namespace lumadesk
