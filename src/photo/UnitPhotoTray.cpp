// The program's icon in the notification area: its tip, the menu of a right press (the tray menu,
// or the main menu while the window lets the mouse pass through), a click that brings the window
// to the front, and the tray menu's minimise and end commands.
#include "photo/UnitPhoto.h"

#include "platform/Services.h"
#include "platform/TrayIcon.h"
#include "platform/WindowBackend.h"

namespace lumadesk {

void TfrmPhoto::CreateTrayIcon()
{
    TrayIcon1 = new TTrayIcon(this, [] { return Svc().Windows && Svc().Windows->Probe().Tray; });
    TrayIcon1->SetTipHelp("Lumadesk");
    TrayIcon1->SetRButtonPopupMenu(PopupMenuTaskTray);
    // The menu is chosen at each press: the translucent styles, minimising and restoring change
    // which one reaches the window.
    TrayIcon1->OnBeforePopup = [this](QObject*) { TrayIcon1->SetRButtonPopupMenu(FTrayPopupMenu); };
    TrayIcon1->OnMouseClick = [this](QObject* Sender, TTrayButton, const QPoint&) { TrayIcon1MouseClick(Sender); };
    pmnTTMinimize->OnClick = [this](QObject* Sender) { pmnTTMinimizeClick(Sender); };
    pmnTTClose->OnClick = [this](QObject* Sender) { pmnTTCloseClick(Sender); };
    // A tray that appears after the start, restarts or goes: the icon follows it, and so does the
    // taskbar button, which only a shown icon may replace.
    TrayIcon1->OnTrayChanged = [this](QObject*) {
        FTrayIconShown = TrayIcon1->Shown();
        HideTaskbarButton();
        // Only the tray's menu reaches a window the mouse passes through: without the icon the
        // window stays translucent but takes the mouse again.
        if (!FTrayIconShown && pmnAlphaTrans->Checked()) {
            pmnAlpha->SetChecked(false);
            pmnAlphaClick(this);
        }
    };
    TrayIcon1->Loaded();
    FTrayIconShown = TrayIcon1->Shown();
}

void TfrmPhoto::SetTrayAutoPopup(bool on)
{
    if (TrayIcon1)
        TrayIcon1->SetAutoPopup(on);
}

void TfrmPhoto::pmnTTMinimizeClick(QObject* Sender)
{
    WindowBackend* windows = Svc().Windows;
    if (!windows)
        return;
    windows->Minimise(*this);
    HideTaskbarButton();
    // A minimised window that lets the mouse pass through comes back through the tray menu.
    if (pmnAlphaTrans->Checked())
        FTrayPopupMenu = TrayMenuForStyle();
}

void TfrmPhoto::pmnTTCloseClick(QObject* Sender)
{
    btnCloseClick(Sender);
}

void TfrmPhoto::HideTaskbarButton()
{
    if (WindowBackend* windows = Svc().Windows)
        windows->SetSkipTaskbar(*this, FTrayIconShown);
}

void TfrmPhoto::TrayIcon1MouseClick(QObject* Sender)
{
    if (WindowBackend* windows = Svc().Windows)
        windows->BringToFront(*this);
}

} // namespace lumadesk
