// A picture or folder that went away under the window: what the window lends its part for it
// (TVanishedWatch, Vanished.h).
#include "photo/UnitPhoto.h"

#include "photo/foldershow/FolderShower.h"
#include "photo/ShowNotice.h"
#include "photo/Vanished.h"
#include "platform/TTimer.h"
#include "settings/ListBoxItems.h"
#include "settings/ListFiles.h"
#include "settings/OptionState.h"

#include <QListWidget>

namespace lumadesk {

void TfrmPhoto::CreateVanishedWatch()
{
    TVanishedWatch::Hooks hooks;
    hooks.ShownFile = [this] { return FGFile; };
    hooks.LoadedFile = [this] { return FLoadedFile; };
    hooks.SlideshowRunning = [this] { return TimerP->Enabled(); };
    hooks.StopSlideshow = [this] { pmnSlidePClick(this); };
    hooks.DrawsAtRandom = [this] { return StepInput(false).Options.Shuffling(); };
    hooks.ReadFolderAgain = [this](const std::string& folder, std::vector<std::string> names) {
        FileListBox1.Assign(folder, std::move(names));
    };
    hooks.ShowInFolder = [this](const std::string& folder, std::vector<std::string> names, int index,
                                QObject* sender) {
        const TShownPlace before = FFolderShower->ShownPlace();
        FileListBox1.Assign(folder, std::move(names));
        FileListBox1.SetItemIndex(index);
        TFolderShowing how;
        how.FolderMoved = false;
        how.KeepWithoutPicture = pmnFileEdit->Checked();
        return FFolderShower->ShowListedFolder(before, sender, how);
    };
    hooks.ShowWithoutPicture = [this](const std::string& folder, std::vector<std::string> names, QObject* sender) {
        const TShownPlace before = FFolderShower->ShownPlace();
        FileListBox1.Assign(folder, std::move(names));
        TFolderShowing how;
        how.FolderMoved = false;
        how.KeepWithoutPicture = true;
        FFolderShower->ShowListedFolder(before, sender, how);
    };
    hooks.ShowNotice = [this](const std::string& text) { FShowNotice->Tell(text); };
    hooks.NextUsableFolder = [this](std::vector<std::string>& unreadable) -> std::optional<TUsableFolder> {
        if (!Options())
            return std::nullopt;
        return FindUsableFolder(Options()->FolderList(), ListBoxItemIndex(Options()->FolderListBox()), +1,
                                &unreadable);
    };
    hooks.ShowListFolder = [this](TUsableFolder found, QObject* sender) {
        return FFolderShower->ShowFolderOfList(found.Index, found.Folder, std::move(found.Names), sender);
    };
    FVanished = std::make_unique<TVanishedWatch>(std::move(hooks));
}

} // namespace lumadesk
