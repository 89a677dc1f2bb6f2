#pragma once
// What the folder path reads from the main window and asks of it, and nothing more. The shown
// folder's list, the random show's bag and the folder list stay the window's; the path changes
// them and gives them back whole when a folder has nothing to show.
#include "photo/Stepping.h"

#include <string>
#include <vector>

class QObject;

namespace lumadesk {

class TPictureFolder;
class TShuffleBag;

class TFolderShowHost {
public:
    virtual ~TFolderShowHost() = default;

    // ---- The shown folder ----
    // Its pictures, the selected one being the picture shown or to show.
    virtual TPictureFolder& PictureList() = 0;
    // A random show's pictures not drawn yet, and whether its round of the folder is done.
    virtual TShuffleBag& PictureBag() = 0;
    virtual bool& ShuffleFolderDone() = 0;
    // The folder list's current entry (-1: none, or no options), its number of entries (0 without
    // options) and selecting an entry.
    virtual int FolderIndex() const = 0;
    virtual int FolderCount() const = 0;
    virtual void SetFolderIndex(int Index) = 0;

    // ---- What the window is doing ----
    virtual bool SlideshowRunning() const = 0;
    virtual bool OrganiseChecked() const = 0;
    // The pictures are drawn at random (false without options).
    virtual bool RandomOrder() const = 0;

    // ---- The picture on screen ----
    // Names File as the shown picture and decodes and displays it; false with the decoder's
    // words in Reason.
    virtual bool ShowPictureFile(const std::string& File, std::string& Reason) = 0;
    // The picture still on screen is the shown one again (after a picture that could not show).
    virtual void ShownFileBackToLoaded() = 0;
    // No picture on screen: nothing drawn, no labels, no file named.
    virtual void ShowNoPicture() = 0;
    // Shows what a step selected and lays the window out for it; false when nothing was shown.
    virtual bool ShowStep(const TStepResult& Result, QObject* Sender) = 0;
    // The window laid out around the picture just shown, then every view follows.
    virtual void StepTail(QObject* Sender, bool FolderMoved) = 0;
    // Every view of the shown folder and picture follows them (navigator, strip, labels).
    virtual void ShownFolderChanged(QObject* Sender, bool FolderMoved) = 0;

    // ---- Folders ----
    // While organising, a folder chosen from the list shows on the shown side through its history.
    virtual void OrganiseShowFolderFromList(const std::string& Folder) = 0;
    // A random show starts drawing from a fresh bag of the shown folder (or of every folder).
    virtual void DrawFromFreshBag() = 0;

    // ---- Telling ----
    // A picture the decoder refused: a box outside slideshows, a notice once per file in one.
    virtual void ReportUndecodablePicture(const std::string& File, const std::string& Reason) = 0;
    // An error box (none when the window has no message service).
    virtual void ShowError(const std::string& Text) = 0;
    // Folders a step passed over because they cannot be read.
    virtual void TellUnreadableFolders(const std::vector<std::string>& Folders) = 0;
};

} // namespace lumadesk
