#pragma once
// The photo-stand main window.
#include "options/UnitOption.h"
#include "photo/LabelLayout.h"
#include "photo/PhotoMenus.h"
#include "photo/PhotoSettings.h"
#include "platform/AppPaths.h"

#include <QWidget>

class QLabel;

namespace lumadesk {

class TShortcutDispatcher;
class TTimer;

class TfrmPhoto : public QWidget, public TPhotoMenus, public TPhotoFields, public TOptionHost {
    Q_OBJECT
public:
    // Builds the window's design (menus, keys, timer, hint labels) and reads its settings
    // (LoadSettings, then UpgradeSettings17). The rest of the creation is FormCreate, which the
    // program body runs right after; a window made by the constructor alone holds the settings
    // and nothing else.
    // paths: the program folder and the settings file of this run.
    explicit TfrmPhoto(const AppPaths& paths, QWidget* parent = nullptr);
    ~TfrmPhoto() override;

    // The settings file: reads the main window's keys into the window, upgrades a file older
    // than 1.8, writes the main window's keys. A failed write is reported once and returns false.
    void LoadSettings();
    bool UpgradeSettings17();
    bool SaveSettings();

    const AppPaths& Paths() const { return FPaths; }

    // ---- Life of the window -------------------------------------------------------------
    // The creation after the settings: style, place on the monitor, the picture of the last run
    // or the empty start, and the start-up flags. Runs once; starts no timer.
    void FormCreate(QObject* Sender);
    // Every show by the program (not the window system's de-minimising): queues the start-up
    // check while something is pending. Runs from showEvent.
    void FormShow(QObject* Sender);
    // The start-up check of the music and folder lists, queued by FormShow: asks whether the
    // entries dropped at start may be removed from the list files, ends the program when the
    // user declines, and then deals with the start-up slideshow.
    void WMCheckLists();
    // Whether the window may close, and what closing does: write the lists, put back a missing
    // start picture, save the settings. Runs from closeEvent for every way of closing.
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    // pmnCloseP: closes the window (through FormCloseQuery).
    void btnCloseClick(QObject* Sender);

    // Slideshow timer; its interval comes from the settings (0: pictures change per track).
    TTimer* TimerP = nullptr;

    // What the settings put into controls and menus. Values whose control is applied from here
    // (window bounds, menu checks, timer) are refreshed from the window before each save; the
    // others (label and list fonts and colours, folder histories, random effects) are held here
    // for the controls that show them.
    TPhotoControlValues FControlValues;

    // Menu keys of this window and its controls.
    TShortcutDispatcher* FShortcutDispatcher = nullptr;

    // The two hints of the empty start, shown until a picture is.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    // Start-up state.
    bool StartSlideshowPending = false; // the slideshow asked for at start-up is still to start
    bool SaveListsAtExit = true;        // closing writes BGM.dat and Dir.dat
    bool FListsChecked = false;         // the start-up check of the lists has run
    std::string FMissingGFile;          // the picture of the last run that could not be shown;
                                        // written back at exit when no picture was shown since
    bool FShuffleFolderDone = false;
    bool FHomeShown = false;

    // Frame of the two photo styles, and the frame and margin of the style in use.
    int FPhotoFrameWidth = 0;
    int FWhiteFrameMargin = 0;
    int FNoFrameMargin = 0;
    int FFrameWidth = 0;
    int FStyleMargin = 0;
    // The window is laid out for the style (false only during the creation).
    bool FStyleApplied = false;

    // ---- What the options dialog asks of the main window --------------------------------
    std::string CurrentFolder() const override;
    void pmnNextPClick(QObject* Sender) override;
    bool ThumbStripOn() const override;
    void pmnThumbClick() override;
    bool DirNavigatorVisible() const override;
    void pmnDirListClick() override;
    void SetDirNavigatorHeight(int height) override;
    void ScrollDirNavigatorToSelection() override;
    void RestoreTopMost() override;
    void SetTrayAutoPopup(bool on) override;
    std::optional<int> CheckedEffectItem() const override;
    void SetEffectItemChecked(int index, bool checked) override;
    void ClickEffectItem(int index) override;
    void ShowInformation(const std::string& text) override;

    // ---- information labels ----
    // The six labels over the picture (name, count, date, music, state, clock), the panels that
    // stand in for them while a GIF animates or a full-screen fade runs, the label menu and the
    // clock (UnitPhotoLabels.cpp).
    // Makes the labels, panels and clock and reads the folder number of the first label update.
    void CreateLabels();
    // Puts the labels and panels on the picture area; until then they float over the window.
    void AttachLabels(QWidget* area);
    // What the labels need to know of the window's display state.
    virtual TLabelContext LabelContext() const;
    // Menu checks, texts, sizes, places and panels for the current display mode. Sender is the
    // object whose command caused the update; it matters for the count in random order.
    void UpdateLabels(QObject* Sender);
    void UpdateLabelPanels();
    // The sample texts of the options dialog's font preview, into FLabelTexts.
    void ComposeLabelTexts();
    void TimerClockTimer(QObject* Sender);
    void pmnNamePClick(QObject* Sender);
    void pmnNumClick(QObject* Sender);
    void pmnDateClick(QObject* Sender);
    void pmnNameMusicClick(QObject* Sender);
    void pmnStateClick(QObject* Sender);
    void pmnClockPClick(QObject* Sender);
    void pmnLabelAllShowClick(QObject* Sender);
    void pmnLabelAllHideClick(QObject* Sender);

    QLabel *lblGName = nullptr, *lblNum = nullptr, *lblDate = nullptr, *lblBGM = nullptr, *lblState = nullptr,
           *lblClock = nullptr;
    QLabel *pnlGName = nullptr, *pnlNum = nullptr, *pnlDate = nullptr, *pnlBGM = nullptr, *pnlState = nullptr,
           *pnlClock = nullptr;
    TTimer* TimerClock = nullptr;        // 100 ms; runs from the first time the clock shows
    int FCurrentFNFlag = 0;              // 1: the name label shows the file name, 0: the folder
    std::array<std::string, kLabelCount> FLabelTexts; // font preview samples, in label order
    TListPosition FStartFolderNumber{0, 1}; // the folder list's [Label] DirListIndex and
                                            // DirListCount, for updates before the list check
    TTagLookup FLabelTagLookup;          // artist and title of the music label
    TLabelRects FLabelRects;             // the labels as the last update laid them out
    // ---- end of information labels ----

signals:
    // The window has closed: the program ends.
    void Closed();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyControlValues();
    void CollectControlValues();
    void ApplyCheckedStyle();
    void KeepWindowOnMonitor();
    bool StartPictureShown();
    void PostCheckLists();
    void SaveListsForExit();

    AppPaths FPaths;
};

extern TfrmPhoto* frmPhoto;

} // namespace lumadesk
