#pragma once
// What the main window and its parts read and change of the options dialog while the program runs:
// the folder and music lists (the dialog's list boxes are their one live copy; each item index is
// the current folder or track) and the switches that the window's commands follow. The options
// dialog implements it and the window reaches it through one door (TfrmPhoto::Options()), so the
// window's files need none of the dialog's headers. The comments name the controls behind each
// value.
#include "settings/ListBoxItems.h"
#include "settings/ListFiles.h"
#include "settings/OptionValues.h"
#include "settings/PhotoSettings.h"

#include <string>
#include <vector>

class QListWidget;
class QObject;

namespace lumadesk {

class IniFile;

// The options' on-off switches the window follows, each a check box or radio button of the dialog.
enum class TOptionSwitch {
    UseMusic,            // CheckBox1: a slideshow plays the music list
    ChangeByTime,        // RadioButton10: pictures change by time
    ChangePerTrack,      // RadioButton11: pictures change once per music track
    RandomOrder,         // RadioButton13: pictures in random order
    RepeatOneFolder,     // RadioButton3: a slideshow stays in one folder
    ThroughFolderList,   // RadioButton4: a slideshow goes through the folder list
    RandomEffect,        // CheckBox5: a random colour effect in slideshows
    NoScreenSaver,       // CheckBox10: no desktop screen saver during slideshows
    MusicInListOrder,    // RadioButton2: the music plays in list order
    MusicInRandomOrder,  // RadioButton5: the music plays in random order
    SaverWithoutMusic,   // chkNonBGM: a saver slideshow without music
    PhotoModeAfterSaver, // RadioButton8: after a saver slideshow, the photo-stand mode
    UsePassword,         // chkUsePWD: the saver asks for the password
    LimitMove,           // chkLimitMove: the window is kept inside its monitor
    MultiInstance,       // chkMultiBoot: several instances are allowed
};

class TOptionState {
public:
    virtual ~TOptionState() = default;

    // The dialog shows (the window is then left alone by the saver and its own dialogs).
    virtual bool IsShown() const = 0;
    // Sender is the dialog itself (its close step runs the window's commands).
    virtual bool IsSender(const QObject* Sender) const = 0;

    // ---- The folder list (ListBox2) ----
    // The list box itself: entries are folder paths; its item index is the shown folder.
    virtual QListWidget* FolderListBox() const = 0;
    // Its entries in order.
    virtual std::vector<std::string> FolderList() const = 0;
    // Writes it to its list file in the program folder.
    virtual TListSave SaveFolderListFile() const = 0;
    // Entries dropped from the list file at start, until the start-up check has dealt with them.
    virtual int MissingFolderCount() const = 0;
    virtual void ClearMissingFolderCount() = 0;

    // ---- The music list (ListBox1) ----
    // The list box itself: entries are track paths; its item index is the current track.
    virtual QListWidget* MusicListBox() const = 0;
    // The display names of the tracks, one per entry, and making them again after an edit.
    virtual const std::vector<std::string>& BGMNameList() const = 0;
    virtual void MakeBGMNameList() = 0;
    virtual TListSave SaveMusicListFile() const = 0;
    virtual int MissingMusicCount() const = 0;
    virtual void ClearMissingMusicCount() = 0;

    // ---- Switches ----
    // Whether a switch is on, and turning it on or off as a click would (TOptionSwitch).
    virtual bool IsOn(TOptionSwitch Switch) const = 0;
    virtual void SetOn(TOptionSwitch Switch, bool On) = 0;
    // The effects the random effect may take (CheckListBox1, the ticked rows).
    virtual std::vector<int> RandomEffectRows() const = 0;

    // ---- Values ----
    // The slideshow interval (UpDown1) and its unit (ComboBox2: 0 seconds, 1 minutes).
    virtual int IntervalValue() const = 0;
    virtual int IntervalUnit() const = 0;
    // What stops a saver slideshow (cbSelectStop: its index and text), and the saver password as
    // stored.
    virtual int SaverStopMethod() const = 0;
    virtual std::string SaverStopMethodText() const = 0;
    virtual const std::string& Password() const = 0;
    virtual void SetPassword(const std::string& Stored) = 0;
    // The flee direction (cbEscape: 0 left and right, 1 diagonal).
    virtual int FleeDirection() const = 0;
    // The label page's check box of a label flag ("chk" and the flag's key) takes On.
    virtual void SetLabelCheck(const char* Key, bool On) = 0;
    // The save page as it stands.
    virtual TSaveOptionValues SaveOptionValues() const = 0;

    // ---- The settings file ----
    // Puts the dialog's keys into Ini (and the values it holds for the main window into
    // MainWindow); writing the file is the caller's step.
    virtual void SaveSettings(IniFile& Ini, TPhotoFields* MainWindow) const = 0;
    // The ticks of CheckListBox1 row by row, as the main window's writer stores them.
    virtual std::vector<bool> RandomEffectChecks() const = 0;
};

} // namespace lumadesk
