#pragma once
// The one path every command that shows another folder takes: the navigator, the folder
// search, open, the organising mode, the folder steps and a folder that changed under the window.
// Whatever happens to the folder's pictures, the picture on screen, the file list, the folder
// list's entry and every view of them (navigator, strip, labels) end up describing one picture of
// one folder. It reaches the window through its host (FolderShowHost.h); which pictures it tries
// and what it says of those that fail are the rules of FolderShow.h.
#include "photo/PictureFolder.h"
#include "photo/ShuffleBag.h"
#include "photo/Stepping.h"

#include <functional>
#include <string>
#include <vector>

class QObject;

namespace lumadesk {

class TFolderShowHost;
struct TSkippedPicture;

// What a change of the shown folder replaces, given back whole when none of the new folder's
// pictures can be shown.
struct TShownPlace {
    TPictureFolder List;
    TShuffleBag Bag;
    bool ShuffleDone = false;
    int FolderIndex = -1;
};

struct TFolderShowing {
    bool OnlyTheSelected = false;  // a picture chosen by name: no other picture is tried
    bool FolderMoved = true;       // the folder list's current folder changed
    bool KeepWithoutPicture = false; // organising: the folder stays shown without a picture
    std::function<void()> BeforeTail; // on success, before the window is laid out
};

class TFolderShower {
public:
    explicit TFolderShower(TFolderShowHost& Host) : FHost(Host) {}

    TShownPlace ShownPlace() const;
    // The host's picture list points at the folder to show with the picture to try first
    // selected (and the folder list at its entry). Tries that picture, then the folder's others
    // in turn until one shows; the pictures that could not be shown are told in one box. When
    // none shows, Before comes back (picture, list, folder entry) and every view follows it
    // again, or with KeepWithoutPicture the folder stays listed with no picture on screen.
    bool ShowListedFolder(const TShownPlace& Before, QObject* Sender, const TFolderShowing& How);
    // The organising mode shows a folder's pictures with `Select` (the first when "") tried first.
    void ShowOrganisedFolder(const std::string& Folder, const std::vector<std::string>& Names,
        const std::string& Select, QObject* Sender);
    // Shows entry FolderIndex of the folder list, whose picture names were read, through
    // ShowListedFolder: its first picture that can be shown (in a random slideshow a random one
    // from a fresh bag); while organising, on the shown side through its history. False when
    // no picture of it could be shown.
    bool ShowFolderOfList(int FolderIndex, const std::string& Folder, std::vector<std::string> Names, QObject* Sender);
    // Runs a step rule and shows what it selects. A step into another folder goes through the
    // folder path; a folder none of whose pictures can be shown is passed over by the same rule,
    // once round the folder list at most.
    bool RunStep(const std::function<TStepResult()>& Rule, QObject* Sender);

private:
    bool TryFolderPictures(bool OnlyTheSelected, std::vector<TSkippedPicture>& Failed);
    void PutBackShownPlace(const TShownPlace& Place);
    void ReportUnshownPictures(const std::vector<TSkippedPicture>& Failed);

    TFolderShowHost& FHost;
};

} // namespace lumadesk
