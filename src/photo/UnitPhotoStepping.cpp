// Which picture the main window shows next: next and previous picture, next and previous folder
// and the open dialog. The decisions are Stepping.h's; this file reads the options and menus they
// depend on, shows what they select and lays the window out around it.
#include "photo/UnitPhoto.h"

#include "photo/foldershow/FolderShower.h"
#include "components/thumbs/ImgPanel.h"
#include "photo/navigator/Navigator.h"
#include "photo/navigator/SearchDlg.h"

#include "settings/ListFiles.h"
#include "photo/PictureSurface.h"
#include "platform/ModalService.h"
#include "platform/RandomSource.h"
#include "platform/Services.h"
#include "platform/TTimer.h"

#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace lumadesk {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}


} // namespace

void TfrmPhoto::CreateStepCommands()
{
    auto on = [this](TMenuItem* item, void (TfrmPhoto::*handler)(QObject*)) {
        item->OnClick = [this, handler](QObject* sender) { (this->*handler)(sender); };
    };
    on(pmnOpenP, &TfrmPhoto::btnOpenClick);
    on(pmnNextP, &TfrmPhoto::pmnNextPClick);
    on(pmnLastP, &TfrmPhoto::pmnLastPClick);
    on(pmnNextDir, &TfrmPhoto::pmnNextDirClick);
    on(pmnLastDir, &TfrmPhoto::pmnLastDirClick);
    CreateSlideshow();
    CreateEffectCommands();
}

void TfrmPhoto::SelectShownPictureInList()
{
    FileListBox1.SetDirectory(FolderOfFile(FGFile));
    FileListBox1.SelectName(NameOfFile(FGFile));
}

std::string TfrmPhoto::CurrentFolder() const
{
    return FileListBox1.Directory();
}

TStepModels TfrmPhoto::StepModels()
{
    return {FileListBox1, ListBoxTmp, FShuffleFolderDone};
}

TStepInput TfrmPhoto::StepInput(bool FromOptionsDialog) const
{
    TStepInput in;
    TSteppingOptions& o = in.Options;
    if (const TOptionState* options = Options()) {
        o.RepeatOneFolder = options->IsOn(TOptionSwitch::RepeatOneFolder);
        o.RandomOrder = options->IsOn(TOptionSwitch::RandomOrder);
        in.Folders.Items = options->FolderList();
        in.Folders.ItemIndex = ListBoxItemIndex(options->FolderListBox());
    }
    o.SlideshowRunning = TimerP->Enabled();
    o.Fixed = pmnFixed->Checked();
    o.Maximised = IsMaximised() || OriginalSizeMode;
    o.OrganisingMode = pmnFileEdit->Checked();
    // Stepping goes on from the picture the last step selected. That is the shown one, except
    // after a picture that could not be shown: the next step then goes past it instead of
    // trying it again.
    in.FGFile = FileListBox1.ItemIndex() >= 0 ? FileListBox1.FileName() : FGFile;
    in.FromOptionsDialog = FromOptionsDialog;
    return in;
}

bool TfrmPhoto::ShowStep(const TStepResult& Result, QObject* Sender)
{
    FVanished->TellUnreadable(Result.UnreadableFolders);
    if (Options() && Result.FolderIndex != ListBoxItemIndex(Options()->FolderListBox()))
        SetListBoxItemIndex(Options()->FolderListBox(), Result.FolderIndex);
    if (Result.Action == TStepAction::None)
        return false;
    // The organising mode's wrap shows the first picture through the thumbnail click.
    if (Result.Action == TStepAction::OrganisingWrap && ImgPanel1->Count() > 0) {
        ImgPanel1->Select(0, true);
        ImgPanel1->MakeVisible(0);
        ImgPanel1Click(this);
        return true;
    }
    FGFile = Result.File;
    if (!DisplayPicture()) {
        // The file went away since its folder was read: what is left of it, or the next folder.
        return PictureGone(Result.File) && FVanished->GoOn(Result.File, Sender);
    }
    StepTail(Sender, Result.FolderChanged);
    return true;
}

// What every command that showed a new picture does afterwards. It waits for the render's fade:
// until the new picture is in, the labels, the navigator and the strip stay with the picture on
// screen.
void TfrmPhoto::StepTail(QObject* Sender, bool FolderMoved)
{
    FFade->AfterTransition([this, Sender, FolderMoved] { StepTailNow(Sender, FolderMoved); });
}

void TfrmPhoto::StepTailNow(QObject* Sender, bool FolderMoved)
{
    // The hints of an empty start go once a picture shows, however it came.
    Label1->hide();
    Label2->hide();
    if (OriginalSizeMode) {
        setWindowTitle(Q(ActualSizeCaption(FPictureWidth, FPictureHeight, FGFile)));
        // The scroll bars follow the new picture's size, back at its top-left corner.
        ShowActualSizeSurface();
    }
    // Only the photo stand takes the picture's shape.
    const bool stand = !IsMaximised() && !OriginalSizeMode;
    if (stand)
        FitFormToPicture(Sender);
    ShownFolderChanged(Sender, FolderMoved);
    if (stand)
        update();
}

void TfrmPhoto::ShownFolderChanged(QObject* Sender, bool FolderMoved)
{
    // The navigator brings the folder list's new current folder to its top; the organising mode
    // chooses the navigator's entry itself.
    if (FolderMoved && FNavigator && FNavigator->DirShown() && !pmnFileEdit->Checked())
        FNavigator->SelectCurrentFolder(true);
    ThumbStripFollowShownPicture();
    if (FileListBox1.Count() > 0 && !FGFile.empty())
        UpdateLabels(Sender);
}

// ---- The commands ------------------------------------------------------------------------------

void TfrmPhoto::pmnNextPClick(QObject* Sender)
{
    const bool fromOptions = Options() && Options()->IsSender(Sender);
    const bool timerStep = FTimerStep;
    if (!FFolderShower->RunStep(
            [&] { return NextPicture(StepModels(), StepInput(fromOptions), CurrentPictureRandom()); }, Sender) &&
        !fromOptions)
        SkipUnshownPictures(Sender, timerStep);
}

void TfrmPhoto::pmnLastPClick(QObject* Sender)
{
    FFolderShower->RunStep([&] { return PreviousPicture(StepModels(), StepInput(false)); }, Sender);
}

void TfrmPhoto::pmnNextDirClick(QObject* Sender)
{
    FFolderShower->RunStep([&] { return NextFolder(StepModels(), StepInput(false), CurrentPictureRandom()); }, Sender);
}

void TfrmPhoto::pmnLastDirClick(QObject* Sender)
{
    FFolderShower->RunStep([&] { return PreviousFolder(StepModels(), StepInput(false), CurrentPictureRandom()); }, Sender);
}

std::optional<std::string> TfrmPhoto::ChoosePictureFile(const std::string& Folder, const std::string& Filter)
{
    if (!Svc().Modal)
        return std::nullopt;
    QFileDialog dialog(this, QString(), Q(Folder), Q(Filter));
    dialog.setObjectName(QStringLiteral("OpenPictureDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The dialog must not open behind a window kept on top; the layer comes back however it ends.
    ReleaseTopMost();
    const int result = Svc().Modal->ShowModal(dialog);
    RestoreTopMost();
    if (result != mrOk)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen.front().toStdString();
}

void TfrmPhoto::btnOpenClick(QObject* Sender)
{
    const std::optional<std::string> chosen = ChoosePictureFile(OpenDialogFolder(FGFile), OpenPictureFilter());
    if (!chosen)
        return;
    const std::string file = *chosen;

    TFolderList folders;
    if (const TOptionState* options = Options()) {
        folders.Items = options->FolderList();
        folders.ItemIndex = ListBoxItemIndex(options->FolderListBox());
    }
    const TShownPlace before = FFolderShower->ShownPlace();
    const TStepResult r = OpenPicture(StepModels(), folders, file);
    // Only the chosen picture is tried. One that cannot be shown is reported, and the list and
    // the folders stay as they were, true to the picture still shown.
    TFolderShowing how;
    how.OnlyTheSelected = true;
    // The folder is registered before the labels are laid out, so that the name label numbers
    // the folder it names.
    how.BeforeTail = [this, &r] {
        if (!Options() || r.AppendFolder.empty())
            return;
        AddListBoxItem(Options()->FolderListBox(), r.AppendFolder);
        SetListBoxItemIndex(Options()->FolderListBox(), r.FolderIndex);
        if (FNavigator->DirShown())
            FNavigator->RebuildDirEntries();
        if (SearchDlg && SearchDlg->isVisible())
            SearchDlg->RefreshFolderList();
    };
    FFolderShower->ShowListedFolder(before, Sender, how);
}

} // namespace lumadesk
