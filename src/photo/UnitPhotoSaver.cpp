// The saver mode's commands on the main window: the item, the idle poll and the input filter
// are the mode's (saver/SaverMode.h); the window tells it what it reads.
#include "photo/UnitPhoto.h"

#include "platform/TTimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>

#include <algorithm>

namespace lumadesk {

namespace {

// A dialog of the program is showing: the options, a box, or a tool dialog that stays open
// beside the window (the folder search, the wallpaper). The saver must not cover any of them.
bool ProgramDialogShowing()
{
    if (QApplication::activeModalWidget())
        return true;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(),
                       [](const QWidget* w) { return w->isVisible() && qobject_cast<const QDialog*>(w); });
}

} // namespace

void TfrmPhoto::CreateSaverMode()
{
    TSaverMode::Hooks hooks;
    hooks.Input = [this] { return SaverInput(); };
    hooks.ToggleSlideshow = [this] { pmnSlidePClick(this); };
    hooks.ReleaseTopMost = [this] { ReleaseTopMost(); };
    hooks.RestoreTopMost = [this] { RestoreTopMost(); };
    hooks.PasswordRewritten = [this](const std::string& stored) {
        if (TOptionState* options = Options())
            options->SetPassword(stored);
    };
    FSaver = new TSaverMode(pmnLSaverMode, this, std::move(hooks));
    TimerLSaverOn = FSaver->TimerLSaverOn;
    pmnLSaverMode->OnClick = [this](QObject* Sender) { pmnLSaverModeClick(Sender); };
}

TSaverMode::TInput TfrmPhoto::SaverInput() const
{
    TSaverMode::TInput in;
    in.Poll.SaverIval = FSaverIval;
    in.Poll.DialogShowing = (Options() && Options()->IsShown()) || ProgramDialogShowing();
    in.Poll.Organising = pmnFileEdit->Checked();
    in.Poll.ActualSize = OriginalSizeMode;
    in.Poll.SlideshowRunning = TimerP->Enabled();
    in.SaverChecked = pmnLSaverMode->Checked();
    in.SettingsFile = FPaths.SettingsFile();
    if (const TOptionState* o = Options()) {
        in.StopMethod = o->SaverStopMethod();
        in.StopMethodText = o->SaverStopMethodText();
        in.UsePassword = o->IsOn(TOptionSwitch::UsePassword);
        in.PasswordStored = !o->Password().empty();
        in.KnownPassword = o->Password();
        in.MusicUsed = o->IsOn(TOptionSwitch::UseMusic) && !o->IsOn(TOptionSwitch::SaverWithoutMusic);
    }
    return in;
}

void TfrmPhoto::pmnLSaverModeClick(QObject* Sender)
{
    FSaver->ItemClick(Sender == pmnLSaverMode);
}

void TfrmPhoto::StartSaverMode()
{
    FSaver->StartSaverMode();
}

void TfrmPhoto::StopSaverMode()
{
    FSaver->StopSaverMode();
}

void TfrmPhoto::TimerLSaverOnTimer(QObject*)
{
    FSaver->TimerLSaverOnTimer();
}

bool TfrmPhoto::SaverInputFilter(QObject* Watched, QEvent* Event)
{
    return FSaver->SaverInputFilter(Watched, Event);
}

} // namespace lumadesk
