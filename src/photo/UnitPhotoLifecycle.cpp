// The life of the main window: its creation after the settings are read, the first show and the
// start-up check of the lists it queues, and what closing checks and saves.
#include "components/picture/Picture.h"
#include "photo/ProgramStart.h"
#include "photo/UnitPhoto.h"

#include "photo/navigator/Navigator.h"
#include "platform/ActiveWindow.h"
#include "platform/HintPause.h"
#include "platform/MessageDialog.h"
#include "platform/MessageService.h"
#include "platform/Monitors.h"
#include "platform/Posting.h"
#include "platform/Services.h"
#include "platform/TTimer.h"
#include "tools/organise/OrganiseMode.h"
#include "tools/saveas/SaveAs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QShowEvent>
#include <QTimer>
#include <filesystem>

namespace lumadesk {

namespace {

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

} // namespace

// ---- Creation ------------------------------------------------------------------------------

void TfrmPhoto::FormCreate(QObject* Sender)
{
    // ".jpe" is a JPEG name in the decoder registry already, and the constructor has read and
    // upgraded the settings.
    FListsChecked = false;
    ApplyCheckedStyle();
    KeepWindowOnMonitor();
    // Set before the first show, so the window appears in the topmost layer.
    setWindowFlag(Qt::WindowStaysOnTopHint, pmnZenmemP->Checked());
    CreateWindowStyle();

    FMissingGFile.clear();
    const TStartPicture start = ShowStartPicture();
    if (start == TStartPicture::Shown) {
        Label1->hide();
        Label2->hide();
        SelectShownPictureInList();
    } else {
        // An empty start: the hints show, and the path is kept so that the picture is tried
        // again at the next start.
        FMissingGFile = FGFile;
        FGFile.clear();
        for (QLabel* label : {Label1, Label2}) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(pal);
        }
        FStyleApplied = false;
    }
    LayoutWindowAtStart(start);
    // From here on the window counts as laid out for its style.
    FStyleApplied = true;
    if (!FGFile.empty())
        UpdateLabels(Sender);

    CheckStartupEntry();
    FShuffleFolderDone = false;
    StartSlideshowPending = FControlValues.SlideAuto;
    SaveListsAtExit = true;
    LayoutNavigatorLists();
    LoadCustomFrameIcon();
    // The labels' long names and the music title need time to be read.
    FHintPause = new THintPause(kHintHidePauseMs, this);
    // The display modes hide and show the window: it stays the active one, its controls focused.
    new TActiveWindowKeeper(this);
}

void TfrmPhoto::ApplyCheckedStyle()
{
    FPhotoFrameWidth = 1;
    FWhiteFrameMargin = 12;
    FNoFrameMargin = 0;
    if (pmnStyleMarginFit->Checked()) {
        FFrameWidth = FFrameSize;
        FStyleMargin = FStandMargin;
    } else if (pmnStyleFit->Checked()) {
        FFrameWidth = FFrameSize;
        FStyleMargin = 0;
    } else if (pmnStyleWhiteFrame->Checked()) {
        FFrameWidth = FPhotoFrameWidth;
        FStyleMargin = FWhiteFrameMargin;
    } else if (pmnStyleNonFrame->Checked()) {
        FFrameWidth = FPhotoFrameWidth;
        FStyleMargin = FNoFrameMargin;
    } else {
        // Frame and margin stay 0 until a style command sets them.
        Svc().Messages->Plain("NoChecked");
        return;
    }
    FStyleApplied = true;
}

void TfrmPhoto::KeepWindowOnMonitor()
{
    if (!Svc().Screens)
        return;
    const QRect bounds = geometry();
    const QRect monitor = Svc().Screens->NearestTo(bounds.topLeft());
    setGeometry(QRect(lumadesk::KeepOnMonitor(bounds.topLeft(), monitor), bounds.size()));
}

// ---- First show and the start-up check ----------------------------------------------------

void TfrmPhoto::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow(this);
}

void TfrmPhoto::FormShow(QObject* Sender)
{
    // The topmost layer comes with the window flag set at creation.
    HideTaskbarButton();
    const bool entriesMissing =
        Options() && (Options()->MissingMusicCount() != 0 || Options()->MissingFolderCount() != 0);
    if (StartSlideshowPending || entriesMissing || !FListsChecked)
        PostCheckLists();
}

void TfrmPhoto::PostCheckLists()
{
    Svc().Poster->Post(this, [this] { WMCheckLists(); });
}

void TfrmPhoto::WMCheckLists()
{
    // An end under way: nobody is there to answer, and the close keeps the lists as they were.
    if (FSessionEnding)
        return;
    FListsChecked = true;
    TOptionState* options = Options();
    const int missingBGM = options ? options->MissingMusicCount() : 0;
    const int missingDir = options ? options->MissingFolderCount() : 0;

    if (missingBGM != 0 || missingDir != 0) {
        // Something was missing: the start-up slideshow is not started.
        StartSlideshowPending = false;
        // Enter keeps the lists: the entries may be on a drive that is not plugged in.
        const MsgResult answer = Svc().Messages->ConfirmationDefaultNo(CheckListsQuestion(missingBGM, missingDir));
        if (answer == MsgResult::Yes) {
            std::string report;
            if (missingBGM != 0) {
                NoteListSave(report, options->SaveMusicListFile());
                options->ClearMissingMusicCount();
                if (options->MusicListBox()->count() == 0)
                    options->SetOn(TOptionSwitch::UseMusic, false);
            }
            if (missingDir != 0) {
                NoteListSave(report, options->SaveFolderListFile());
                options->ClearMissingFolderCount();
            }
            if (!report.empty())
                ShowInformation(report);
        } else if (answer == MsgResult::No) {
            // The user may have forgotten a drive: end without touching the list files.
            SaveListsAtExit = false;
            Svc().Messages->Plain("Lumadeskを終了します。");
            close();
            return;
        } else {
            Svc().Messages->Plain("「はい」か「いいえ」でお答えください。");
            PostCheckLists();
            return;
        }
    }

    if (StartSlideshowPending) {
        if (FileExists(FGFile))
            pmnSlidePClick(this);
        else
            Svc().Messages->Plain("画像ファイルがありません。\rスライドショーは実行できません。");
        StartSlideshowPending = false;
    }
}

// ---- Closing -------------------------------------------------------------------------------

void TfrmPhoto::btnCloseClick(QObject* Sender)
{
    close();
}

void TfrmPhoto::closeEvent(QCloseEvent* event)
{
    // A picture being written goes to its end first: the window stays live, with the save's
    // notice, and closes the usual way once the file is in place or its failure is reported.
    if (FSaveAs && FSaveAs->Writing()) {
        event->ignore();
        FSaveAs->WhenWritten([this] { Svc().Poster->Post(this, [this] { close(); }); });
        return;
    }
    bool CanClose = true;
    FormCloseQuery(this, CanClose);
    if (!CanClose) {
        event->ignore();
        return;
    }
    event->accept();
    FCloseDone = true;
    emit Closed();
}

void TfrmPhoto::FormCloseQuery(QObject* Sender, bool& CanClose)
{
    // A saver-mode slideshow ends by its own keys, not by closing, unless the desktop ends the
    // program: then the saver gives the screen back like any other close.
    if (TimerP->Enabled() && pmnLSaverMode->Checked() && !FSessionEnding) {
        CanClose = false;
        return;
    }
    // The organising mode may only be left for a registered folder; the mode tells the user
    // why it stays. At the end of the desktop session it goes without a question.
    if (pmnFileEdit->Checked()) {
        if (FSessionEnding) {
            FOrganise->LeaveForSessionEnd();
            pmnFileEdit->SetChecked(false);
        } else {
            sbtnExitClick(this);
            if (pmnFileEdit->Checked()) {
                CanClose = false;
                return;
            }
        }
    }
    if (TimerP->Enabled())
        pmnSlidePClick(this);
    if (IsMaximised())
        pmnPhotoModeClick(this);
    if (pmnLSaverMode->Checked()) {
        pmnLSaverMode->SetChecked(false);
        pmnLSaverModeClick(this);
    }
    WriteFilesAtExit();
}

void TfrmPhoto::WriteFilesAtExit()
{
    // Where the close could not wait (an abrupt end), a picture being written is finished here.
    if (FSaveAs)
        FSaveAs->FinishBeforeExit();
    if (SaveListsAtExit)
        SaveListsForExit();
    if (!FMissingGFile.empty() && FGFile.empty())
        FGFile = FMissingGFile;
    // One write of the whole file; a failure is reported and the program ends all the same.
    SaveSettings();
}

void TfrmPhoto::CloseForEndSignal()
{
    CloseModalWindowsForEnd();
    // The close runs from the event loop, once the dialogs' own loops have returned.
    QTimer::singleShot(0, this, [this] { SessionEnding(); });
}

void TfrmPhoto::SaveAtAbruptEnd()
{
    if (FCloseDone)
        return;
    FCloseDone = true;
    WriteFilesAtExit();
}

void TfrmPhoto::SaveListsForExit()
{
    const TOptionState* options = Options();
    if (!options)
        return;
    // A list whose missing entries were dropped at the start but not yet agreed to go (the
    // program ends before the start-up question was answered) keeps its file as it was: the
    // entries may be on a drive that is not plugged in.
    std::string report;
    if (options->MissingMusicCount() == 0)
        NoteListSave(report, options->SaveMusicListFile());
    if (options->MissingFolderCount() == 0)
        NoteListSave(report, options->SaveFolderListFile());
    if (!report.empty())
        ShowInformation(report);
}

// ---- What the options dialog asks of the main window ---------------------------------------

bool TfrmPhoto::ThumbStripOn() const
{
    return pmnThumb->Checked();
}

std::optional<int> TfrmPhoto::CheckedEffectItem() const
{
    for (int i = 0; i < pmnFilterEffect->Count(); ++i)
        if (pmnFilterEffect->Items(i)->Checked())
            return i;
    return std::nullopt;
}

void TfrmPhoto::SetEffectItemChecked(int index, bool checked)
{
    if (index >= 0 && index < pmnFilterEffect->Count())
        pmnFilterEffect->Items(index)->SetChecked(checked);
}

void TfrmPhoto::ClickEffectItem(int index)
{
    if (index >= 0 && index < pmnFilterEffect->Count())
        pmnFilterEffect->Items(index)->Click();
}

void TfrmPhoto::ShowInformation(const std::string& text)
{
    Svc().Messages->Information(text);
}

} // namespace lumadesk
