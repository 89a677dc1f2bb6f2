#pragma once
// What the main window and its parts read and change of the options dialog while the program runs:
// the folder and music lists (the dialog's list boxes are their one live copy; each item index is
// the current folder or track) and the switches that the window's commands follow. The options
// dialog implements it; the window holds it as a pointer, so the parts that read the options need
// none of the dialog's headers.
#include "settings/ListBoxItems.h"
#include "settings/ListFiles.h"

#include <string>
#include <vector>

class QListWidget;

namespace lumadesk {

class TOptionState {
public:
    virtual ~TOptionState() = default;

    // ---- The folder list ----
    // The list box itself: entries are folder paths; its item index is the shown folder.
    virtual QListWidget* FolderListBox() const = 0;
    // Its entries in order.
    virtual std::vector<std::string> FolderList() const = 0;
    // Writes it to its list file in the program folder.
    virtual TListSave SaveFolderListFile() const = 0;

    // ---- The music list ----
    // The list box itself: entries are track paths; its item index is the current track.
    virtual QListWidget* MusicListBox() const = 0;
    // The display names of the tracks, one per entry, and making them again after an edit.
    virtual const std::vector<std::string>& BGMNameList() const = 0;
    virtual void MakeBGMNameList() = 0;
    virtual TListSave SaveMusicListFile() const = 0;

    // ---- Switches ----
    // A slideshow plays the music list.
    virtual bool UseMusic() const = 0;
};

} // namespace lumadesk
