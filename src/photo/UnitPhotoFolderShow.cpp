// The one path every command that shows another folder takes: the navigator, the folder
// search, open, the organising mode and the folder steps. Whatever happens to the folder's
// pictures, the picture on screen, the file list, the folder list's entry and every view of
// them (navigator, strip, labels) end up describing one picture of one folder.
#include "photo/UnitPhoto.h"

#include "photo/FolderShow.h"
#include "photo/PictureSurface.h"
#include "photo/SkippedPictures.h"
#include "photo/Vanished.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/TTimer.h"
#include "settings/ListBoxItems.h"

#include <QLabel>
#include <QListWidget>

#include <sys/stat.h>

namespace lumadesk {

namespace {

bool IsRegularFile(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

TfrmPhoto::TShownPlace TfrmPhoto::ShownPlace() const
{
    TShownPlace place;
    place.List = FileListBox1;
    place.Bag = ListBoxTmp;
    place.ShuffleDone = FShuffleFolderDone;
    place.FolderIndex = Options() ? ListBoxItemIndex(Options()->FolderListBox()) : -1;
    return place;
}

void TfrmPhoto::PutBackShownPlace(const TShownPlace& Place)
{
    FileListBox1 = Place.List;
    ListBoxTmp = Place.Bag;
    FShuffleFolderDone = Place.ShuffleDone;
    if (Options())
        SetListBoxItemIndex(Options()->FolderListBox(), Place.FolderIndex);
    FGFile = FLoadedFile;
}

bool TfrmPhoto::TryFolderPictures(bool OnlyTheSelected, std::vector<TSkippedPicture>& Failed)
{
    for (const int index : PicturesToTry(FileListBox1.Count(), FileListBox1.ItemIndex(), !OnlyTheSelected)) {
        // The selection stays on the last picture tried, so that a step goes on past it.
        FileListBox1.SetItemIndex(index);
        const std::string file = FileListBox1.FileName();
        FGFile = file;
        std::string reason;
        if (RenderPicture(false, &reason))
            return true;
        // A picture that went away since the folder was read is passed over without a word.
        if (IsRegularFile(file))
            Failed.push_back({file, reason});
    }
    return false;
}

void TfrmPhoto::ReportUnshownPictures(const std::vector<TSkippedPicture>& Failed)
{
    if (Failed.empty() || !Svc().Messages)
        return;
    // A slideshow tells of them in its notice that does not wait; otherwise one box tells all.
    if (TimerP->Enabled()) {
        for (const TSkippedPicture& picture : Failed)
            ReportUndecodablePicture(picture.File, picture.Reason);
        return;
    }
    Svc().Messages->Error(UndecodablePicturesText(Failed));
}

void TfrmPhoto::ShowNoPicture()
{
    ClearPicture();
    for (QLabel* label : {lblGName, lblNum, lblDate}) {
        label->clear();
        label->hide();
    }
    // The picture that was on screen is no longer the window's: nothing redraws or checks it.
    FGFile.clear();
    FLoadedFile.clear();
    ScrollBox1->update();
}

bool TfrmPhoto::ShowListedFolder(const TShownPlace& Before, QObject* Sender, const TFolderShowing& How)
{
    std::vector<TSkippedPicture> failed;
    const bool shown = TryFolderPictures(How.OnlyTheSelected, failed);
    if (shown) {
        if (How.BeforeTail)
            How.BeforeTail();
        StepTail(Sender, How.FolderMoved);
    } else if (How.KeepWithoutPicture) {
        ShowNoPicture();
        ShownFolderChanged(Sender, How.FolderMoved);
    } else {
        PutBackShownPlace(Before);
        // The navigator's entry and the strip may have moved with the attempt: they follow the
        // picture still on screen again.
        ShownFolderChanged(Sender, true);
    }
    ReportUnshownPictures(failed);
    return shown;
}

void TfrmPhoto::ShowOrganisedFolder(const std::string& Folder, const std::vector<std::string>& Names, const std::string& Select)
{
    const TShownPlace before = ShownPlace();
    FileListBox1.Assign(Folder, Names);
    if (Names.empty()) {
        ShowNoPicture();
        ShownFolderChanged(this);
        return;
    }
    FileListBox1.SelectName(Select.empty() ? Names.front() : Select);
    if (FileListBox1.ItemIndex() < 0)
        FileListBox1.SetItemIndex(0);
    TFolderShowing how;
    how.FolderMoved = false; // the mode chooses the navigator's entry itself
    how.KeepWithoutPicture = true;
    ShowListedFolder(before, this, how);
}

bool TfrmPhoto::ShowFolderOfList(int FolderIndex, const std::string& Folder, std::vector<std::string> Names, QObject* Sender)
{
    // While organising, the folder goes to the top of the shown side's history and shows there,
    // whether the navigator or the search chose it.
    if (pmnFileEdit->Checked()) {
        OrganiseShowFolderFromList(Folder);
        return FileListBox1.Directory() == NormalisedFolder(Folder);
    }
    const TShownPlace before = ShownPlace();
    if (Options())
        SetListBoxItemIndex(Options()->FolderListBox(), FolderIndex);
    FileListBox1.Assign(Folder, std::move(Names));
    FileListBox1.SetItemIndex(0);
    if (Options() && TimerP->Enabled() && Options()->IsOn(TOptionSwitch::RandomOrder))
        DrawFromFreshBag(StepModels(), Options()->IsOn(TOptionSwitch::ThroughFolderList), CurrentPictureRandom());
    return ShowListedFolder(before, Sender, {});
}

bool TfrmPhoto::RunStep(const std::function<TStepResult()>& Rule, QObject* Sender)
{
    const TShownPlace before = ShownPlace();
    TStepResult result = Rule();
    const auto intoAnotherListing = [](const TStepResult& r) {
        return r.Action == TStepAction::Show && (r.FolderChanged || r.ListingChanged);
    };
    if (!intoAnotherListing(result))
        return ShowStep(result, Sender);

    std::vector<TSkippedPicture> failed;
    const int rounds = std::max(1, Options() ? Options()->FolderListBox()->count() : 1);
    bool folderMoved = false;
    for (int round = 0; round < rounds; ++round) {
        // The folders the rule passed over because they cannot be read are told as ShowStep does.
        FVanished->TellUnreadable(result.UnreadableFolders);
        if (Options() && result.FolderIndex != ListBoxItemIndex(Options()->FolderListBox()))
            SetListBoxItemIndex(Options()->FolderListBox(), result.FolderIndex);
        folderMoved = folderMoved || result.FolderChanged;
        if (TryFolderPictures(false, failed)) {
            StepTail(Sender, folderMoved);
            ReportUnshownPictures(failed);
            return true;
        }
        // The list stays on the folder that failed, so that the rule goes on past it.
        const std::string failedFolder = FileListBox1.Directory();
        result = Rule();
        if (!intoAnotherListing(result) || FileListBox1.Directory() == failedFolder)
            break;
    }
    PutBackShownPlace(before);
    ShownFolderChanged(Sender, true);
    ReportUnshownPictures(failed);
    return false;
}

} // namespace lumadesk
