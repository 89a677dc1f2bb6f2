// The slideshow: the start/stop command, what a start switches and a stop gives back, and the
// timer step. The slideshow runs exactly while TimerP is enabled.
#include "photo/UnitPhoto.h"

#include "photo/navigator/Navigator.h"

#include "components/picture/GifImage.h"
#include "photo/PictureSurface.h"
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
int OptionsInterval(const TfrmPOption& o)
{
    return SlideInterval(o.RadioButton10->isChecked(), o.UpDown1->value(), o.ComboBox2->currentIndex());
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
    CreateMusic();
}

// ---- Switched states -----------------------------------------------------------------------------

TSlideshowSwitches TfrmPhoto::SlideshowSwitches() const
{
    TSlideshowSwitches s = FSlideRecord;
    if (frmPOption) {
        s.CheckBox1 = frmPOption->CheckBox1->isChecked();
        s.RadioButton10 = frmPOption->RadioButton10->isChecked();
        s.RadioButton11 = frmPOption->RadioButton11->isChecked();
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
    if (frmPOption) {
        SetChecked(frmPOption->CheckBox1, s.CheckBox1);
        SetChecked(frmPOption->RadioButton10, s.RadioButton10);
        SetChecked(frmPOption->RadioButton11, s.RadioButton11);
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
    TfrmPOption* const o = frmPOption;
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
    start.NonBGM = o && o->chkNonBGM->isChecked();
    start.RandomEffect = o && o->CheckBox5->isChecked();
    start.Full = FFull;
    start.Maximised = IsMaximised();
    start.NoScreenSaver = o && o->CheckBox10->isChecked();

    FBrokenPictures.clear();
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
        for (int row = 0; row < o->CheckListBox1->count(); ++row)
            if (CheckListChecked(o->CheckListBox1, row))
                FRandomEffects.push_back(row);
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
    TfrmPOption* const o = frmPOption;
    const bool saverWithoutMusic = pmnLSaverMode->Checked() && o && o->chkNonBGM->isChecked();

    ApplySlideshowSwitches(StopSwitches(SlideshowSwitches(), FSlideBefore, FSlideStarted));
    if (saverWithoutMusic)
        TimerP->SetInterval(OptionsInterval(*o));
    TimerP->SetEnabled(false);
    StopSlideshowMusic();
    FSlideTicker->ShowNow();

    const GifImage* gif = FPicture.gif();
    if (gif ? gif->frames.size() > 1 : FSlideMargin != 0)
        DisplayPicture();

    if (o && o->CheckBox5->isChecked() && !pmnNonEffect->Checked()) {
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
    if (o && o->RadioButton13->isChecked())
        ResetShuffle(StepModels());
    if (IsMaximised())
        ScrollBox1->update();
    if (pmnLSaverMode->Checked()) {
        StartSaverMode();
        if (o && o->RadioButton8->isChecked())
            pmnPhotoModeClick(Sender);
    }
    UpdateLabels(Sender);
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
    if (FBrokenPictures.insert(File).second)
        Svc().Messages->Notice("次の画像は壊れているか形式が違うため表示できません。"
                               "スライドショーはこの画像を飛ばして続けます。\r"
                               + File + "\r(" + Reason + ")");
}

void TfrmPhoto::SkipUnshownPictures(QObject* Sender, bool TimerStep)
{
    // Each try moves the selection past the picture that failed; one round of the folder is the
    // most a step tries, so a folder of nothing but broken pictures cannot hold the window.
    for (int tries = FileListBox1.Count(); tries > 0 && TimerP->Enabled(); --tries) {
        FTimerStep = TimerStep;
        const TStepResult result = NextPicture(StepModels(), StepInput(false), CurrentRandom());
        if (result.Action == TStepAction::None || ShowStep(result, Sender))
            break;
    }
    FTimerStep = false;
}

// ---- The timer step ------------------------------------------------------------------------------

void TfrmPhoto::TimerPTimer(QObject*)
{
    FTimerStep = true;
    TSlideshowTicker::Tick tick;
    tick.ChangeImageStyle = FChangeImageStyle;
    tick.Maximised = IsMaximised();
    tick.SaverMode = pmnLSaverMode->Checked();
    tick.PasswordShowing = FSaver->PasswordShowing();
    FSlideTicker->Step(tick);
    // A step that rendered nothing must not leave the next render thinking it is a step.
    FTimerStep = false;
}

} // namespace lumadesk
