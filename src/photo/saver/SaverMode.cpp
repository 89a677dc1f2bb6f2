#include "photo/saver/SaverMode.h"

#include "tools/password/PasswordDlg.h"
#include "platform/Clock.h"
#include "platform/IdleTime.h"
#include "platform/Menu.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Posting.h"
#include "platform/ScreenSaverInhibit.h"
#include "platform/Services.h"
#include "platform/TTimer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace lumadesk {

namespace {

MsgResult Inform(const std::string& text)
{
    return Svc().Messages ? Svc().Messages->Information(text) : MsgResult::Closed;
}

MsgResult Confirm(const std::string& text)
{
    return Svc().Messages ? Svc().Messages->Confirmation(text) : MsgResult::Closed;
}

std::int64_t NowMs()
{
    return Svc().Time ? Svc().Time->NowMs() : 0;
}

std::unique_ptr<ScreenSaverHold> HoldScreenSaver(TInhibitKind kind)
{
    return Svc().ScreenSaver ? Svc().ScreenSaver->Hold(kind) : nullptr;
}

TSaverInputKind KindOf(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return TSaverInputKind::Key;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return TSaverInputKind::Button;
    case QEvent::Wheel:
        return TSaverInputKind::Wheel;
    case QEvent::MouseMove:
        return TSaverInputKind::Move;
    default:
        return TSaverInputKind::Other;
    }
}

} // namespace

TSaverMode::TSaverMode(TMenuItem* item, QWidget* window, Hooks hooks)
    : QObject(window)
    , FItem(item)
    , FWindow(window)
    , FHooks(std::move(hooks))
{
    TimerLSaverOn = new TTimer(this);
    TimerLSaverOn->SetInterval(kSaverPollMs);
    TimerLSaverOn->OnTimer = [this](QObject*) { TimerLSaverOnTimer(); };
}

TSaverMode::~TSaverMode()
{
    RemoveFilter();
}

// ---- The mode on and off ---------------------------------------------------------------------

void TSaverMode::ItemClick(bool fromItem)
{
    const TInput in = FHooks.Input();
    if (FItem->Checked()) {
        if (fromItem) {
            if (in.UsePassword && !in.PasswordStored) {
                Inform(kSaverPasswordNotSet);
                FItem->SetChecked(false);
                return;
            }
            const std::string question =
                SaverModeOnQuestion(in.Poll.SaverIval, in.MusicUsed, in.StopMethodText, in.UsePassword);
            if (Confirm(question) != MsgResult::Yes) {
                FItem->SetChecked(false);
                return;
            }
        }
        StartSaverMode();
        if (FItem->Checked() && !FModeHold)
            FModeHold = HoldScreenSaver(TInhibitKind::SaverMode);
        return;
    }
    if (fromItem && Confirm(kSaverModeOffQuestion) != MsgResult::Yes) {
        FItem->SetChecked(true);
        return;
    }
    StopSaverMode();
    FModeHold.reset();
}

void TSaverMode::StartSaverMode()
{
    if (!Svc().Idle || !Svc().Idle->IdleMs()) {
        Inform(kSaverIdleUnavailable);
        FItem->SetChecked(false);
        FModeHold.reset();
        return;
    }
    IdleLibLoaded = true;
    TimerLSaverOn->SetEnabled(true);
}

void TSaverMode::StopSaverMode()
{
    TimerLSaverOn->SetEnabled(false);
    IdleLibLoaded = false;
}

void TSaverMode::TimerLSaverOnTimer()
{
    TIdlePoll poll = FHooks.Input().Poll;
    // Only ask the desktop when the answer can matter.
    if (poll.DialogShowing || poll.Organising || poll.ActualSize || poll.SlideshowRunning)
        return;
    poll.IdleMs = Svc().Idle ? Svc().Idle->IdleMs() : std::nullopt;
    if (IdleSaverStarts(poll))
        FHooks.ToggleSlideshow();
}

// ---- During a slideshow ------------------------------------------------------------------------

void TSaverMode::SetInputFilter(bool on, QPoint cursor)
{
    // The same state again (the window re-applies its switches after a change of display mode)
    // changes nothing.
    if (on == FFilterOn)
        return;
    FFilterOn = on;
    FPasswordCloseTick.reset();
    FPending = false;
    if (on) {
        FSaverCursorX = cursor.x();
        FSaverCursorY = cursor.y();
        InstallFilter();
    } else {
        RemoveFilter();
    }
}

void TSaverMode::HoldForSlideshow(bool on)
{
    if (on && !FSlideshowHold)
        FSlideshowHold = HoldScreenSaver(TInhibitKind::Slideshow);
    else if (!on)
        FSlideshowHold.reset();
}

void TSaverMode::InstallFilter()
{
    if (!FFilterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    FFilterInstalled = true;
}

void TSaverMode::RemoveFilter()
{
    if (FFilterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    FFilterInstalled = false;
}

bool TSaverMode::eventFilter(QObject* watched, QEvent* event)
{
    return SaverInputFilter(watched, event) || QObject::eventFilter(watched, event);
}

bool TSaverMode::SaverInputFilter(QObject*, QEvent* event)
{
    const TSaverInputKind kind = KindOf(event);
    if (kind == TSaverInputKind::Other)
        return false;
    const TInput in = FHooks.Input();
    TSaverFilterState state;
    state.SaverChecked = in.SaverChecked;
    state.SlideshowRunning = in.Poll.SlideshowRunning;
    state.StopMethod = in.StopMethod;
    state.UsePassword = in.UsePassword;
    state.Busy = FPending || FPasswordShowing;
    state.PasswordCloseTick = FPasswordCloseTick;
    state.NowMs = NowMs();
    state.Start = QPoint(FSaverCursorX, FSaverCursorY);
    QPoint cursor = state.Start;
    if (kind == TSaverInputKind::Move)
        cursor = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
    const TSaverDecision decision = SaverInputDecision(state, kind, cursor);
    Act(decision.Action);
    return decision.Consume;
}

void TSaverMode::Act(TSaverAction action)
{
    if (action == TSaverAction::None || !Svc().Poster)
        return;
    // Never from inside the filter: the stop changes the window, the question runs a dialog.
    FPending = true;
    Svc().Poster->Post(this, [this, action] {
        FPending = false;
        const TInput in = FHooks.Input();
        if (!in.SaverChecked || !in.Poll.SlideshowRunning)
            return;
        if (action == TSaverAction::Stop)
            FHooks.ToggleSlideshow();
        else
            ShowPasswordDialog();
    });
}

void TSaverMode::ShowPasswordDialog()
{
    if (FPasswordShowing || !Svc().Modal)
        return;
    const TInput in = FHooks.Input();
    // Typing goes to the dialog.
    RemoveFilter();
    FPasswordShowing = true;
    if (FHooks.ReleaseTopMost)
        FHooks.ReleaseTopMost();
    TPasswordDlg dialog(in.SettingsFile, in.KnownPassword, FWindow);
    Svc().Modal->ShowModal(dialog);
    FPasswordShowing = false;
    if (FHooks.RestoreTopMost)
        FHooks.RestoreTopMost();
    if (!dialog.FRewrittenPassword.empty() && FHooks.PasswordRewritten)
        FHooks.PasswordRewritten(dialog.FRewrittenPassword);

    const TInput now = FHooks.Input();
    if (!now.SaverChecked || !now.Poll.SlideshowRunning)
        return;
    if (dialog.FPasswordOK) {
        FHooks.ToggleSlideshow();
        return;
    }
    // The slideshow goes on; input within the next second is ignored.
    FPasswordCloseTick = NowMs();
    InstallFilter();
}

} // namespace lumadesk
