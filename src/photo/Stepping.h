#pragma once
// Which picture the main window shows next: the decisions of the next and previous picture
// commands, the next and previous folder commands and the open command, over the window's
// picture list (FileListBox1), its picture shuffle bag (ListBoxTmp) and the folder list of the
// options dialog. The functions change the list and the bag and say what to show; showing it
// (FGFile, DisplayPicture, the window's follow-up) is left to the window.
//
// Pictures are stepped within the current folder in name order, or at random from the shuffle
// bag while a slideshow runs with random order, and, when folders are cycled, on across the
// usable folders of the folder list (a folder that exists and holds a picture). The search for a
// usable folder makes one pass over the list; when it finds none, nothing changes.
#include "photo/PictureFolder.h"
#include "photo/ShuffleBag.h"
#include "settings/PictureFilter.h"

#include <optional>
#include <string>
#include <vector>

namespace lumadesk {

class RandomSource;

// What the commands read from the options dialog, the menus and the window.
struct TSteppingOptions {
    bool RepeatOneFolder = true;   // RadioButton3; false: RadioButton4, folders in list order
    bool RandomOrder = false;      // RadioButton13; false: RadioButton12, name order
    bool SlideshowRunning = false; // TimerP enabled
    bool Fixed = false;            // pmnFixed checked
    bool Maximised = false;        // the main window is maximised (full screen or actual size)
    bool OrganisingMode = false;   // pmnFileEdit checked

    // Random order applies only while a slideshow runs.
    bool Shuffling() const { return RandomOrder && SlideshowRunning; }
};

// The picture and position are fixed: in the photo-stand window and outside slideshows the
// step commands do nothing.
bool FixedGuardBlocks(const TSteppingOptions& options);

// The folder list (the options dialog's ListBox2): its entries and its selection (-1: none).
struct TFolderList {
    std::vector<std::string> Items;
    int ItemIndex = -1;
};

// The window's models the commands work on.
struct TStepModels {
    TPictureFolder& FileListBox1;
    TShuffleBag& ListBoxTmp;
    bool& FShuffleFolderDone;
};

struct TStepInput {
    TSteppingOptions Options;
    TFolderList Folders;
    std::string FGFile;             // the shown picture
    bool FromOptionsDialog = false; // next picture only: the options dialog asks for its selected folder
};

enum class TStepAction {
    None,           // nothing to do: the command was blocked or there is nothing to show
    Show,           // show File (FGFile := File, DisplayPicture) and do the command's follow-up
    OrganisingWrap, // organising mode at the end of the folder: select the first thumbnail and
                    // run the thumbnail click, which shows File; no other follow-up
};

struct TStepResult {
    TStepAction Action = TStepAction::None;
    std::string File;           // FileListBox1.FileName() after the step
    int PictureIndex = -1;      // FileListBox1.ItemIndex() after the step
    int FolderIndex = -1;       // the folder list's selection after the step: select it
    bool FolderChanged = false; // FolderIndex differs from the selection before the command
    bool ListingChanged = false;// FileListBox1 was pointed at a folder (thumbnails to refill)
    std::string AppendFolder;   // open only: append this entry to the folder list, then select FolderIndex
    std::vector<std::string> UnreadableFolders; // folders of the list passed over: they cannot be read
};

// pmnNextPClick. With FromOptionsDialog: the first picture of the folder selected in the folder
// list (nothing when that folder holds none). Otherwise one step: the next name, or a draw from
// the bag while shuffling, and, when folders are cycled, on to the next usable folder past the
// end of this one (in the organising mode: back to the first picture, OrganisingWrap).
TStepResult NextPicture(TStepModels models, const TStepInput& input, RandomSource& random);

// pmnLastPClick: the previous name in the current folder, wrapping; never random, never another
// folder. A shown picture that is no longer listed gives the last one.
TStepResult PreviousPicture(TStepModels models, const TStepInput& input);

// pmnNextDirClick, pmnLastDirClick: the first picture of the next (previous) usable folder of the
// list, wrapping; while shuffling, a random picture of it from a fresh bag. Nothing in the
// organising mode.
TStepResult NextFolder(TStepModels models, const TStepInput& input, RandomSource& random);
TStepResult PreviousFolder(TStepModels models, const TStepInput& input, RandomSource& random);

// btnOpenClick after the dialog's OK: the list is pointed at the file's folder with the file
// selected; the folder is appended to the folder list (even when it holds it already) and the
// new last entry selected. File is the chosen file.
TStepResult OpenPicture(TStepModels models, const TFolderList& folders, const std::string& file);

// A fresh bag for a folder just entered (folder commands, the folder navigator, the folder
// search): fill the bag with every picture, take one at random and select it; when that empties
// the bag and folders are cycled, the folder is done. Nothing when the list is empty.
void DrawFromFreshBag(TStepModels models, bool cycleFolders, RandomSource& random);

// At slideshow stop with random order: the bag is emptied and a new cycle starts afresh.
void ResetShuffle(TStepModels models);

// The next usable folder of the list after `from` (step +1) or before it (step -1), wrapping,
// `from` itself last; -1 (or any index outside the list) starts at the first (last) entry. Each
// entry is looked at once. The names are those ListPictureNames gives.
struct TUsableFolder {
    int Index = -1;
    std::string Folder;
    std::vector<std::string> Names;
};
// Folders that exist but cannot be read are passed over and added to `unreadable` when given.
std::optional<TUsableFolder> FindUsableFolder(const std::vector<std::string>& folders, int from, int step,
                                              std::vector<std::string>* unreadable = nullptr);

// The window caption in actual-size mode.
std::string ActualSizeCaption(int pictureWidth, int pictureHeight, const std::string& file);

// The open dialog's first folder (the shown picture's folder; "" when none is shown); its filter
// is OpenPictureFilter (settings/PictureFilter.h), which the options' folder page shares.
std::string OpenDialogFolder(const std::string& FGFile);

} // namespace lumadesk
