// The one path every command that shows another folder takes: the navigator, the folder
// search, open, the organising mode and the folder steps. Whatever happens to the folder's
// pictures, the picture on screen, the file list, the folder list's entry and every view of
// them (navigator, strip, labels) end up describing one picture of one folder.
#include "photo/foldershow/FolderShower.h"

#include "photo/foldershow/FolderShow.h"
#include "photo/foldershow/FolderShowHost.h"
#include "photo/SkippedPictures.h"
#include "settings/PictureNames.h"

#include <algorithm>

#include <sys/stat.h>

namespace lumadesk {

namespace {

bool IsRegularFile(const std::string& path)
{
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

TShownPlace TFolderShower::ShownPlace() const
{
    TShownPlace place;
    place.List = FHost.PictureList();
    place.Bag = FHost.PictureBag();
    place.ShuffleDone = FHost.ShuffleFolderDone();
    place.FolderIndex = FHost.FolderIndex();
    return place;
}

void TFolderShower::PutBackShownPlace(const TShownPlace& Place)
{
    FHost.PictureList() = Place.List;
    FHost.PictureBag() = Place.Bag;
    FHost.ShuffleFolderDone() = Place.ShuffleDone;
    FHost.SetFolderIndex(Place.FolderIndex);
    FHost.ShownFileBackToLoaded();
}

bool TFolderShower::TryFolderPictures(bool OnlyTheSelected, std::vector<TSkippedPicture>& Failed)
{
    TPictureFolder& list = FHost.PictureList();
    for (const int index : PicturesToTry(list.Count(), list.ItemIndex(), !OnlyTheSelected)) {
        // The selection stays on the last picture tried, so that a step goes on past it.
        list.SetItemIndex(index);
        const std::string file = list.FileName();
        std::string reason;
        if (FHost.ShowPictureFile(file, reason))
            return true;
        // A picture that went away since the folder was read is passed over without a word.
        if (IsRegularFile(file))
            Failed.push_back({file, reason});
    }
    return false;
}

void TFolderShower::ReportUnshownPictures(const std::vector<TSkippedPicture>& Failed)
{
    if (Failed.empty())
        return;
    // A slideshow tells of them in its notice that does not wait; otherwise one box tells all.
    if (FHost.SlideshowRunning()) {
        for (const TSkippedPicture& picture : Failed)
            FHost.ReportUndecodablePicture(picture.File, picture.Reason);
        return;
    }
    FHost.ShowError(UndecodablePicturesText(Failed));
}

bool TFolderShower::ShowListedFolder(const TShownPlace& Before, QObject* Sender, const TFolderShowing& How)
{
    std::vector<TSkippedPicture> failed;
    const bool shown = TryFolderPictures(How.OnlyTheSelected, failed);
    if (shown) {
        if (How.BeforeTail)
            How.BeforeTail();
        FHost.StepTail(Sender, How.FolderMoved);
    } else if (How.KeepWithoutPicture) {
        FHost.ShowNoPicture();
        FHost.ShownFolderChanged(Sender, How.FolderMoved);
    } else {
        PutBackShownPlace(Before);
        // The navigator's entry and the strip may have moved with the attempt: they follow the
        // picture still on screen again.
        FHost.ShownFolderChanged(Sender, true);
    }
    ReportUnshownPictures(failed);
    return shown;
}

void TFolderShower::ShowOrganisedFolder(const std::string& Folder, const std::vector<std::string>& Names,
    const std::string& Select, QObject* Sender)
{
    const TShownPlace before = ShownPlace();
    TPictureFolder& list = FHost.PictureList();
    list.Assign(Folder, Names);
    if (Names.empty()) {
        FHost.ShowNoPicture();
        FHost.ShownFolderChanged(Sender, false);
        return;
    }
    list.SelectName(Select.empty() ? Names.front() : Select);
    if (list.ItemIndex() < 0)
        list.SetItemIndex(0);
    TFolderShowing how;
    how.FolderMoved = false; // the mode chooses the navigator's entry itself
    how.KeepWithoutPicture = true;
    ShowListedFolder(before, Sender, how);
}

bool TFolderShower::ShowFolderOfList(int FolderIndex, const std::string& Folder, std::vector<std::string> Names, QObject* Sender)
{
    // While organising, the folder goes to the top of the shown side's history and shows there,
    // whether the navigator or the search chose it.
    if (FHost.OrganiseChecked()) {
        FHost.OrganiseShowFolderFromList(Folder);
        return FHost.PictureList().Directory() == NormalisedFolder(Folder);
    }
    const TShownPlace before = ShownPlace();
    FHost.SetFolderIndex(FolderIndex);
    FHost.PictureList().Assign(Folder, std::move(Names));
    FHost.PictureList().SetItemIndex(0);
    if (FHost.SlideshowRunning() && FHost.RandomOrder())
        FHost.DrawFromFreshBag();
    return ShowListedFolder(before, Sender, {});
}

bool TFolderShower::RunStep(const std::function<TStepResult()>& Rule, QObject* Sender)
{
    const TShownPlace before = ShownPlace();
    TStepResult result = Rule();
    const auto intoAnotherListing = [](const TStepResult& r) {
        return r.Action == TStepAction::Show && (r.FolderChanged || r.ListingChanged);
    };
    if (!intoAnotherListing(result))
        return FHost.ShowStep(result, Sender);

    std::vector<TSkippedPicture> failed;
    const int rounds = std::max(1, FHost.FolderCount());
    bool folderMoved = false;
    for (int round = 0; round < rounds; ++round) {
        // The folders the rule passed over because they cannot be read are told as ShowStep does.
        FHost.TellUnreadableFolders(result.UnreadableFolders);
        if (result.FolderIndex != FHost.FolderIndex())
            FHost.SetFolderIndex(result.FolderIndex);
        folderMoved = folderMoved || result.FolderChanged;
        if (TryFolderPictures(false, failed)) {
            FHost.StepTail(Sender, folderMoved);
            ReportUnshownPictures(failed);
            return true;
        }
        // The list stays on the folder that failed, so that the rule goes on past it.
        const std::string failedFolder = FHost.PictureList().Directory();
        result = Rule();
        if (!intoAnotherListing(result) || FHost.PictureList().Directory() == failedFolder)
            break;
    }
    PutBackShownPlace(before);
    FHost.ShownFolderChanged(Sender, true);
    ReportUnshownPictures(failed);
    return false;
}

} // namespace lumadesk
