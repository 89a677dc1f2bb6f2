// How the main window stands among the other windows: its translucent styles, always on top, the
// topmost guard around boxes and dialogs, minimising and restoring, and the hot key that does the
// same from anywhere on the desktop.
#include "photo/UnitPhoto.h"
#include "tools/wallpaper/Wallpaper.h"

#include "platform/HotKeyService.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/TTimer.h"
#include "platform/WindowBackend.h"

namespace lumadesk {

namespace {

const char kClickThroughQuestion[] =
    "Lumadeskを透過機能付きの半透明スタイルにします。\r\r"
    "※ マウスはLumadeskを透過して、下のウィンドウにアクセスします。\r"
    "※ Lumadeskを操作する場合は、タスクトレイアイコンの右クリックメニューを使用してください。\r\r"
    "透過付き半透明スタイルにしてもよろしいですか？";

// Without a tray icon nothing would reach a window the mouse passes through.
const char kNoTrayNotice[] =
    "タスクトレイアイコンを表示できないため、透過付き半透明スタイルは使用できません。";

WindowBackend* Windows()
{
    return Svc().Windows;
}

bool OptionsShowing(const TOptionState* Options)
{
    return Options && Options->IsShown();
}

} // namespace

void TfrmPhoto::ConnectWindowStyleCommands()
{
    FTrayPopupMenu = PopupMenuTaskTray;
    pmnNonAlpha->OnClick = [this](QObject* Sender) { pmnNonAlphaClick(Sender); };
    pmnAlpha->OnClick = [this](QObject* Sender) { pmnAlphaClick(Sender); };
    pmnAlphaTrans->OnClick = [this](QObject* Sender) { pmnAlphaTransClick(Sender); };
    pmnZenmemP->OnClick = [this](QObject* Sender) { pmnZenmemPClick(Sender); };
    pmnMinP->OnClick = [this](QObject* Sender) { pmnMinPClick(Sender); };
    pmnTTRestore->OnClick = [this](QObject* Sender) { pmnTTRestoreClick(Sender); };
}

// ---- Creation and end ---------------------------------------------------------------------------

void TfrmPhoto::CreateWindowStyle()
{
    // Every box the program shows goes through the guard, so that it is never hidden behind a
    // window that stays on top.
    if (MessageService* messages = Svc().Messages) {
        messages->SetHooks([this] { ReleaseTopMost(); }, [this] { RestoreTopMost(); });
        messages->SetNoticeOwner(this);
        FGuardedMessages = messages;
    }

    // The style of the last run comes back without a question.
    FLayeredAvailable = Windows() && Windows()->Probe().Translucency;
    if (FLayeredAvailable) {
        if (pmnAlpha->Checked()) {
            pmnAlpha->SetChecked(false);
            pmnAlphaClick(this);
        }
        if (pmnAlphaTrans->Checked())
            ApplyClickThroughStyle(this);
        if (!pmnAlpha->Checked() && !pmnAlphaTrans->Checked())
            pmnNonAlpha->SetChecked(true);
    }

    // A key another program holds leaves the program without a hot key.
    RegisterHotKey();
}

void TfrmPhoto::DestroyWindowStyle()
{
    if (FHotKeyOwner && FHotKeyOwner == Svc().HotKeys)
        FHotKeyOwner->Unregister(kHotKeyId);
    FHotKeyOwner = nullptr;
    if (FGuardedMessages && FGuardedMessages == Svc().Messages) {
        FGuardedMessages->SetHooks({}, {});
        FGuardedMessages->SetNoticeOwner(nullptr);
    }
    FGuardedMessages = nullptr;
}

// ---- Translucency -------------------------------------------------------------------------------

void TfrmPhoto::ShowTranslucency(bool Translucent, bool ClickThrough)
{
    WindowBackend* windows = Windows();
    if (!windows)
        return;
    // The mouse is given back before the window turns opaque.
    windows->SetClickThrough(*this, ClickThrough);
    windows->SetOpacity(*this, Translucent ? AlphaOfPercent(FAlphaValue) : 255);
}

TPopupMenu* TfrmPhoto::TrayMenuForStyle() const
{
    // A minimised window is reached through the tray menu's restore.
    const bool minimised = Windows() && Windows()->IsMinimised(*this);
    return pmnAlphaTrans->Checked() && !minimised ? PopupMenuPhoto : PopupMenuTaskTray;
}

void TfrmPhoto::pmnNonAlphaClick(QObject* Sender)
{
    if (!FLayeredAvailable || pmnNonAlpha->Checked())
        return;
    pmnNonAlpha->SetChecked(true);
    pmnAlpha->SetChecked(false);
    pmnAlphaTrans->SetChecked(false);
    ShowTranslucency(false, false);
    FTrayPopupMenu = PopupMenuTaskTray;
}

void TfrmPhoto::pmnAlphaClick(QObject* Sender)
{
    if (!FLayeredAvailable || pmnAlpha->Checked())
        return;
    pmnNonAlpha->SetChecked(false);
    pmnAlpha->SetChecked(true);
    pmnAlphaTrans->SetChecked(false);
    ShowTranslucency(true, false);
    FTrayPopupMenu = PopupMenuTaskTray;
}

void TfrmPhoto::pmnAlphaTransClick(QObject* Sender)
{
    if (!FLayeredAvailable || pmnAlphaTrans->Checked())
        return;
    const bool asked = Sender == pmnAlphaTrans && !OptionsShowing(Options());
    if (!FTrayIconShown || !Windows() || !Windows()->Probe().Tray) {
        if (asked)
            Svc().Messages->Information(kNoTrayNotice);
        return;
    }
    const bool wasNonAlpha = pmnNonAlpha->Checked();
    const bool wasAlpha = pmnAlpha->Checked();
    pmnNonAlpha->SetChecked(false);
    pmnAlpha->SetChecked(false);
    pmnAlphaTrans->SetChecked(true);
    // The guard around every box takes the window out of the topmost layer for the question.
    if (asked && Svc().Messages->Confirmation(kClickThroughQuestion) != MsgResult::Yes) {
        pmnAlphaTrans->SetChecked(false);
        pmnNonAlpha->SetChecked(wasNonAlpha);
        pmnAlpha->SetChecked(wasAlpha);
        return;
    }
    ShowTranslucency(true, true);
    FTrayPopupMenu = TrayMenuForStyle();
}

void TfrmPhoto::ApplyClickThroughStyle(QObject* Sender)
{
    pmnAlphaTrans->SetChecked(false);
    pmnAlphaTransClick(Sender);
    // Refused (no tray icon any more): translucent only, so the window can still be used.
    if (!pmnAlphaTrans->Checked()) {
        pmnAlpha->SetChecked(false);
        pmnAlphaClick(Sender);
    }
}

void TfrmPhoto::ReapplyTranslucency(QObject* Sender)
{
    if (!FLayeredAvailable)
        return;
    if (pmnAlpha->Checked()) {
        pmnAlpha->SetChecked(false);
        pmnAlphaClick(Sender);
    } else if (pmnAlphaTrans->Checked()) {
        ApplyClickThroughStyle(Sender);
    }
}

// ---- Topmost --------------------------------------------------------------------------------------

void TfrmPhoto::pmnZenmemPClick(QObject* Sender)
{
    if (WindowBackend* windows = Windows())
        windows->SetTopmost(*this, pmnZenmemP->Checked());
}

void TfrmPhoto::ReleaseTopMost()
{
    WindowBackend* windows = Windows();
    if (windows && (IsMaximised() || OriginalSizeMode || pmnZenmemP->Checked()))
        windows->SetTopmost(*this, false);
}

void TfrmPhoto::RestoreTopMost()
{
    WindowBackend* windows = Windows();
    if (windows && (IsMaximised() || OriginalSizeMode || pmnZenmemP->Checked()))
        windows->SetTopmost(*this, true);
}

// ---- Minimise and restore -------------------------------------------------------------------------

void TfrmPhoto::pmnMinPClick(QObject* Sender)
{
    WindowBackend* windows = Windows();
    if (!windows)
        return;
    if (windows->IsMinimised(*this)) {
        RestoreFromMinimised();
    } else {
        windows->Minimise(*this);
        HideTaskbarButton();
    }
    if (pmnAlphaTrans->Checked())
        FTrayPopupMenu = TrayMenuForStyle();
}

void TfrmPhoto::RestoreFromMinimised()
{
    WindowBackend* windows = Windows();
    if (!windows)
        return;
    windows->Restore(*this);
    if (OriginalSizeMode)
        windows->SetMaximised(*this, true);
}

void TfrmPhoto::pmnTTRestoreClick(QObject* Sender)
{
    WindowBackend* windows = Windows();
    if (!windows)
        return;
    if (FWallpaper && FWallpaper->DialogShowing())
        FWallpaper->CloseDialog();
    RestoreFromMinimised();
    HideTaskbarButton();
    // Up to the top of the other windows, and back among them unless kept on top.
    windows->SetTopmost(*this, true);
    if (!pmnZenmemP->Checked())
        windows->SetTopmost(*this, false);
    if (pmnAlphaTrans->Checked())
        FTrayPopupMenu = TrayMenuForStyle();
}

// ---- Hot key ----------------------------------------------------------------------------------------

bool TfrmPhoto::RegisterHotKey()
{
    HotKeyService* keys = Svc().HotKeys;
    if (!keys)
        return false;
    FHotKeyOwner = keys;
    return keys->Register(kHotKeyId, FHotKeyShift, FHotKeyCode, [this](int Id) { WMHotKey(Id); });
}

void TfrmPhoto::WMHotKey(int Id)
{
    WindowBackend* windows = Windows();
    if (Id != kHotKeyId || TimerP->Enabled() || !FDisplayBitmap || FDisplayBitmap->empty() || !windows)
        return;
    windows->BringToFront(*this);
    if (windows->IsMinimised(*this))
        pmnTTRestoreClick(this);
    else
        pmnMinPClick(this);
}

} // namespace lumadesk
