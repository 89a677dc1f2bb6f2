// A picture or folder that went away under the window: said once, then what is still there
// shows (the rules are Vanished.h).
#include "photo/UnitPhoto.h"

#include "photo/Vanished.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/TTimer.h"
#include "settings/ListBoxItems.h"
#include "settings/ListFiles.h"
#include "settings/OptionState.h"

#include <QListWidget>

namespace lumadesk {

bool TfrmPhoto::GoOnAfterVanished(const std::string& Gone, QObject* Sender)
{
    const bool slideshow = TimerP->Enabled();
    auto tell = [&](const std::string& path, const std::string& text) {
        if (!Svc().Messages || !FVanishedNotice.FirstTime(path))
            return;
        // A slideshow goes on under a notice that does not wait.
        if (slideshow)
            Svc().Messages->Notice(text);
        else
            Svc().Messages->Information(text);
    };

    const std::string folder = FolderOfFile(Gone);
    bool exists = false;
    std::vector<std::string> names = ListPictureNames(folder, &exists);
    const int next = NextRemainingPicture(names, NameOfFile(Gone));
    if (next >= 0) {
        // The folder is read again and the picture after the one that went shows.
        if (Gone == FLoadedFile)
            tell(Gone, VanishedPictureText(Gone));
        FileListBox1.Assign(folder, std::move(names));
        FileListBox1.SetItemIndex(next);
        FGFile = FileListBox1.FileName();
        if (!DisplayPicture())
            return false;
        StepTail(Sender);
        return true;
    }

    // The folder went, or holds no picture now: the next usable folder of the list.
    std::optional<TUsableFolder> found;
    if (Options())
        found = FindUsableFolder(Options()->FolderList(), ListBoxItemIndex(Options()->FolderListBox()), +1);
    if (found) {
        tell(folder, VanishedFolderText(folder, exists, TAfterVanished::NextFolder));
        SetListBoxItemIndex(Options()->FolderListBox(), found->Index);
        return ShowFolderOfList(found->Folder, std::move(found->Names), Sender);
    }
    tell(folder, VanishedFolderText(folder, exists,
                                    slideshow ? TAfterVanished::SlideshowStopped : TAfterVanished::NothingLeft));
    if (slideshow)
        pmnSlidePClick(this);
    return false;
}

bool TfrmPhoto::CheckShownPictureThere()
{
    // Only a picture that is on screen can have gone from under it.
    if (FLoadedFile.empty() || FGFile != FLoadedFile || !PictureGone(FGFile))
        return false;
    const std::string gone = FGFile;
    GoOnAfterVanished(gone, this);
    return FLoadedFile != gone;
}

} // namespace lumadesk
