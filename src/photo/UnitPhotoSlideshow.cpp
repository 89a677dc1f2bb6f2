// The slideshow: the start/stop command, what a start switches and a stop gives back, and the
// timer step. The slideshow runs exactly while TimerP is enabled.
#include "photo/UnitPhoto.h"

#include "photo/foldershow/FolderShower.h"
#include "photo/navigator/Navigator.h"

#include "components/picture/GifImage.h"
#include "photo/PictureSurface.h"
#include "photo/ShowNotice.h"
#include "photo/SkippedPictures.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/ShortcutDispatcher.h"
#include "platform/TTimer.h"
#include "platform/WindowBackend.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

namespace lumadesk {

namespace {

// Sets a check box or radio button from code; its handler runs when the value really changes.
void SetChecked(QAbstractButton* button, bool checked)
{
    if (button && button->isChecked() != checked)
        button->setChecked(checked);
}

// TimerP's interval by the options' interval rule.
int OptionsInterval(const TOptionState& o)
{
    return SlideInterval(o.IsOn(TOptionSwitch::ChangeByTime), o.IntervalValue(), o.IntervalUnit());
}

// Hides the mouse cursor for as long as it lives, so that a window closed during a slideshow
// gives the cursor back too.
class TCursorHider : public QObject {
public:
    explicit TCursorHider(QObject* owner) : QObject(owner) { QGuiApplication::setOverrideCursor(Qt::BlankCursor); }
    ~TCursorHider() override { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

void TfrmPhoto::CreateSlideshow()
{
    pmnSlideP->OnClick = [this](QObject* Sender) { pmnSlidePClick(Sender); };
    pmnSlideP->SetHint(kSlideStartHint);
    TimerP->OnTimer = [this](QObject* Sender) { TimerPTimer(Sender); };
    TSlideshowTicker::Hooks hooks;
    hooks.HidePicture = [this] { PaintBox1->hide(); };
    hooks.NextPicture = [this] { pmnNextPClick(TimerP); };
    hooks.ShowPicture = [this] { PaintBox1->show(); };
    hooks.BringToFront = [this] {
        raise();
        activateWindow();
    };
    FSlideTicker = std::make_unique<TSlideshowTicker>(*Svc().Time, std::move(hooks));
    FShowNotice = std::make_unique<TShowNotice>(Svc().Messages, *Svc().Time);
    FSkippedNotice = std::make_unique<TSkippedPicturesNotice>(*FShowNotice);
    CreateMusic();
}

// ---- Switched states -----------------------------------------------------------------------------

TSlideshowSwitches TfrmPhoto::SlideshowSwitches() const
{
    TSlideshowSwitches s = FSlideRecord;
    if (const TOptionState* o = Options()) {
        s.CheckBox1 = o->IsOn(TOptionSwitch::UseMusic);
        s.RadioButton10 = o->IsOn(TOptionSwitch::ChangeByTime);
        s.RadioButton11 = o->IsOn(TOptionSwitch::ChangePerTrack);
    }
    s.RandomEfectEnabled = pmnRandomEfect->Enabled();
    s.RandomEfectVisible = pmnRandomEfect->Visible();
    s.RandomEfectChecked = pmnRandomEfect->Checked();
    s.MusicListShortCut = pmnMusicList->ShortCut();
    s.DirListShortCut = pmnDirList->ShortCut();
    s.SlidePCaption = pmnSlideP->Caption();
    s.SlidePHint = pmnSlideP->Hint();
    s.CursorHidden = FCursorHider != nullptr;
    return s;
}

void TfrmPhoto::ApplySlideshowSwitches(const TSlideshowSwitches& s)
{
    if (TOptionState* o = Options()) {
        o->SetOn(TOptionSwitch::UseMusic, s.CheckBox1);
        o->SetOn(TOptionSwitch::ChangeByTime, s.RadioButton10);
        o->SetOn(TOptionSwitch::ChangePerTrack, s.RadioButton11);
    }
    pmnRandomEfect->SetEnabled(s.RandomEfectEnabled);
    pmnRandomEfect->SetVisible(s.RandomEfectVisible);
    pmnRandomEfect->SetChecked(s.RandomEfectChecked);
    pmnMusicList->SetShortCut(s.MusicListShortCut);
    pmnDirList->SetShortCut(s.DirListShortCut);
    pmnSlideP->SetCaption(s.SlidePCaption);
    pmnSlideP->SetHint(s.SlidePHint);
    // Over this program's windows only; the rest of the desktop keeps its cursor.
    SetSlideshowCursorHidden(s.CursorHidden);
    // The saver mode's input filter (measuring the pointer from where it is at the start), the
    // pop-up menu and its keys, and the desktop's screen saver held off.
    FSaver->HoldForSlideshow(s.ScreenSaverInhibited);
    FSaver->SetInputFilter(s.InputFilterInstalled, QCursor::pos());
    FShortcutDispatcher->SetPopupMenu(this, s.PopupMenuRemoved ? nullptr : PopupMenuPhoto);
    FSlideRecord = s;
}

// ---- Start and stop ------------------------------------------------------------------------------

void TfrmPhoto::pmnSlidePClick(QObject* Sender)
{
    switch (SlideToggle(TimerP->Enabled(), FileListBox1.Count())) {
    case TSlideToggle::Nothing:
        break;
    case TSlideToggle::Start:
        StartSlideshow(Sender);
        break;
    case TSlideToggle::Stop:
        StopSlideshow(Sender);
        break;
    }
}

void TfrmPhoto::StartSlideshow(QObject* Sender)
{
    try {
        StartSlideshowSteps(Sender);
    } catch (...) {
        // A start that failed half-way leaves no timer, input filter or screen-saver hold behind.
        TimerP->SetEnabled(false);
        TSlideshowSwitches s = SlideshowSwitches();
        s.InputFilterInstalled = false;
        s.ScreenSaverInhibited = false;
        s.PopupMenuRemoved = false;
        ApplySlideshowSwitches(s);
        if (pmnLSaverMode->Checked())
            StartSaverMode();
        throw;
    }
}

void TfrmPhoto::StartSlideshowSteps(QObject* Sender)
{
    const TOptionState* const o = Options();
    // The saver mode stops waiting while the slideshow runs; a minimised window comes back first.
    if (pmnLSaverMode->Checked()) {
        StopSaverMode();
        if (Svc().Windows && Svc().Windows->IsMinimised(*this))
            pmnTTRestoreClick(Sender);
    }
    // Slideshows always in full screen (FFull), and every saver-mode slideshow.
    if ((FFull || pmnLSaverMode->Checked()) && !IsMaximised())
        pmnMaxModeClick(Sender);
    TSlideshowStart start;
    start.SaverMode = pmnLSaverMode->Checked();
    start.NonBGM = o && o->IsOn(TOptionSwitch::SaverWithoutMusic);
    start.RandomEffect = o && o->IsOn(TOptionSwitch::RandomEffect);
    start.Full = FFull;
    start.Maximised = IsMaximised();
    start.NoScreenSaver = o && o->IsOn(TOptionSwitch::NoScreenSaver);

    EndShowNotices();
    // Options (saver mode without music), the random-effect item, the navigator keys, the
    // command's caption and the cursor.
    FSlideBefore = SlideshowSwitches();
    FSlideStarted = StartSwitches(FSlideBefore, start);
    // The cursor hides over a window that is full screen now (FFull and saver mode went there).
    FSlideStarted.CursorHidden = FSlideBefore.CursorHidden || start.Maximised;
    ApplySlideshowSwitches(FSlideStarted);

    // The effects the random effect may switch to.
    FRandomEffects.clear();
    if (o) {
        FRandomEffects = o->RandomEffectRows();
        TimerP->SetInterval(OptionsInterval(*o));
    }
    TimerP->SetEnabled(true);
    if (IsMaximised() && pmnThumb->Checked())
        sbtnThumbCloseClick(Sender);

    if (FGifAnimating || FSlideMargin != 0)
        DisplayPicture();
    // With music the folder list gives way to the music list.
    FNavigator->SlideshowStarted();
    if (IsMaximised())
        ScrollBox1->update();
    LayoutPaintBox();
    if (IsMaximised()) {
        raise();
        activateWindow();
    }
    StartSlideshowMusic();
    UpdateLabels(Sender);
}

void TfrmPhoto::StopSlideshow(QObject* Sender)
{
    const TOptionState* const o = Options();
    const bool saverWithoutMusic = pmnLSaverMode->Checked() && o && o->IsOn(TOptionSwitch::SaverWithoutMusic);

    ApplySlideshowSwitches(StopSwitches(SlideshowSwitches(), FSlideBefore, FSlideStarted));
    if (saverWithoutMusic)
        TimerP->SetInterval(OptionsInterval(*o));
    TimerP->SetEnabled(false);
    StopSlideshowMusic();
    FSlideTicker->ShowNow();
    // Nothing stays over the window for a show that is over.
    EndShowNotices();

    const GifImage* gif = FPicture.gif();
    if (gif ? gif->frames.size() > 1 : FSlideMargin != 0)
        DisplayPicture();

    if (o && o->IsOn(TOptionSwitch::RandomEffect) && !pmnNonEffect->Checked()) {
        pmnNonEffect->SetChecked(true);
        pmnNonEffectClick(this);
    }
    FRandomEffects.clear();
    for (TMenuItem* item : {pmnNonEffect, pmnGrayScale, pmnSepia, pmnRedFilter, pmnYellowFilter, pmnGreenFilter,
                            pmnCyanFilter, pmnBlueFilter, pmnMagentaFilter, pmnQuarter1, pmnQuarter2, pmnNegaPosi,
                            pmnSol, pmnWhiteBlack, pmnWhiteBlack4, pmnPost, pmnRGChange, pmnGBChange, pmnBRChange})
        item->SetVisible(true);

    pmnNameMusic->SetChecked(false);
    pmnState->SetChecked(false);
    lblBGM->hide();
    lblState->hide();
    // The music list gives way to the folder list again.
    FNavigator->SlideshowStopped();

    LayoutPaintBox();
    if (o && o->IsOn(TOptionSwitch::RandomOrder))
        ResetShuffle(StepModels());
    if (IsMaximised())
        ScrollBox1->update();
    if (pmnLSaverMode->Checked()) {
        StartSaverMode();
        if (o && o->IsOn(TOptionSwitch::PhotoModeAfterSaver))
            pmnPhotoModeClick(Sender);
    }
    UpdateLabels(Sender);
}

void TfrmPhoto::EndShowNotices()
{
    FSkippedNotice->End();
    if (FVanished)
        FVanished->ShowEnded();
    FShowNotice->End();
}

void TfrmPhoto::SetSlideshowCursorHidden(bool Hidden)
{
    if (Hidden && !FCursorHider) {
        FCursorHider = new TCursorHider(this);
    } else if (!Hidden && FCursorHider) {
        delete FCursorHider;
        FCursorHider = nullptr;
    }
}

// ---- Pictures that cannot be shown ------------------------------------------------------------

// Says in the program's language what is wrong; the decoder's own words follow.
std::string UndecodablePictureText(const std::string& File, const std::string& Reason)
{
    return WithSystemText("画像を表示できません。ファイルが壊れているか、拡張子と形式が違います。\r" + File, Reason);
}

void TfrmPhoto::ReportUndecodablePicture(const std::string& File, const std::string& Reason)
{
    if (!Svc().Messages)
        return;
    if (!TimerP->Enabled()) {
        Svc().Messages->Error(UndecodablePictureText(File, Reason));
        return;
    }
    FSkippedNotice->Add(File, Reason);
}

void TfrmPhoto::SkipUnshownPictures(QObject* Sender, bool TimerStep)
{
    // Each try moves the selection past the picture that failed; one round of the folder is the
    // most a step tries, so a folder of nothing but broken pictures cannot hold the window.
    for (int tries = FileListBox1.Count(); tries > 0 && TimerP->Enabled(); --tries) {
        FTimerStep = TimerStep;
        // A step into another folder has tried every folder it could go on to already.
        bool nothingToShow = false;
        bool anotherFolder = false;
        int calls = 0;
        const bool shown = FFolderShower->RunStep(
            [&] {
                TStepResult result = NextPicture(StepModels(), StepInput(false), CurrentPictureRandom());
                if (calls++ == 0) {
                    nothingToShow = result.Action == TStepAction::None;
                    anotherFolder = result.FolderChanged || result.ListingChanged;
                }
                return result;
            },
            Sender);
        if (shown || nothingToShow || anotherFolder)
            break;
    }
    FTimerStep = false;
}

// ---- The timer step ------------------------------------------------------------------------------

TSlideshowTicker::Tick TfrmPhoto::SlideTick() const
{
    TSlideshowTicker::Tick tick;
    tick.ChangeImageStyle = FChangeImageStyle;
    tick.Maximised = IsMaximised();
    tick.SaverMode = pmnLSaverMode->Checked();
    tick.PasswordShowing = FSaver->PasswordShowing();
    return tick;
}

void TfrmPhoto::TimerPTimer(QObject*)
{
    FTimerStep = true;
    FSlideTicker->Step(SlideTick());
    // A step that rendered nothing must not leave the next render thinking it is a step.
    FTimerStep = false;
}

// The picture change at a music track's end is not a timed step: no fade, no raise.
void TfrmPhoto::ChangePictureForTrack()
{
    FTimerStep = false;
    FSlideTicker->TrackChange(SlideTick());
}

} // namespace lumadesk
