#pragma once
// The options dialog. It is created once at start and lives for the whole run; besides being a
// dialog it is the program's store of live settings: the main window and the picture tools read
// its controls (and the folder and music lists in ListBox2 and ListBox1) directly, whether the
// dialog is shown or not.
//
// Controls follow the program's event rules: setting a check box, radio button or up-down from
// code runs its handler when the value really changes (handlers connect to toggled/valueChanged);
// setting a list's or combo box's index from code runs nothing (use SetListBoxItemIndex and
// SetComboIndex, which block signals; user handlers connect to itemClicked/activated).
#include "options/BGMNames.h"
#include "options/ListFiles.h"
#include "photo/PhotoSettings.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumadesk {

class TfrmPOption;

// What the dialog's close step needs from the main window. The main window implements it.
class TOptionHost {
public:
    virtual ~TOptionHost() = default;
    // The folder the main window shows pictures from (its file list's folder); "" when none.
    virtual std::string CurrentFolder() const = 0;
    // The next-picture command; with the dialog as Sender it shows the folder selected in ListBox2.
    virtual void pmnNextPClick(QObject* Sender) = 0;
    // The thumbnail strip is on (pmnThumb checked), and its command.
    virtual bool ThumbStripOn() const = 0;
    virtual void pmnThumbClick() = 0;
    // The folder navigator panel pnlListBoxDir: shown, its command, its height, and scrolling its
    // list so that the selected entry is the top one.
    virtual bool DirNavigatorVisible() const = 0;
    virtual void pmnDirListClick() = 0;
    virtual void SetDirNavigatorHeight(int height) = 0;
    virtual void ScrollDirNavigatorToSelection() = 0;
    // Puts the main window back in the topmost layer when it is maximised or kept on top.
    virtual void RestoreTopMost() = 0;
    // Whether the tray icon's menu opens on a right click.
    virtual void SetTrayAutoPopup(bool on) = 0;
    // The effect submenu: the position of its ticked item (none when no item is ticked), setting
    // an item's tick, and clicking an item as the user does.
    virtual std::optional<int> CheckedEffectItem() const = 0;
    virtual void SetEffectItemChecked(int index, bool checked) = 0;
    virtual void ClickEffectItem(int index) = 0;
    // An information box over the main window ("\r" is a line break).
    virtual void ShowInformation(const std::string& text) = 0;
};

// What the dialog is created with.
struct TOptionSetup {
    std::string ProgramFolder;   // holds "Dir.dat" and "BGM.dat"
    TOptionHost* Host = nullptr; // the main window; nothing is asked of it while null
    TTagLookup TagLookup;        // artist and title of MP3 files; empty: no tags are read
    // The first step of the creation: puts the settings file's values into the controls, [Photo]
    // MFile and GFile into StartMFile and StartGFile and [Saver] PWD into FPassword. Empty: the
    // controls keep their design values.
    std::function<void(TfrmPOption&)> LoadSettings;
};

// The state of the main window and the controls taken when the dialog is shown, for Cancel.
struct TOptionsSnapshot {
    // The ticked item of the main window's effect submenu at show; none when no item was ticked.
    std::optional<int> EffectMenuIndex;
};

class TfrmPOption : public QDialog {
    Q_OBJECT
public:
    // Builds the controls with their design values and runs the creation step (FormCreate).
    explicit TfrmPOption(TOptionSetup setup, QWidget* parent = nullptr);
    ~TfrmPOption() override;

    void SetHost(TOptionHost* host) { setup_.Host = host; }
    void SetTagLookup(TTagLookup lookup) { setup_.TagLookup = std::move(lookup); }
    const std::string& ProgramFolder() const { return setup_.ProgramFolder; }

    // Page navigation and pages.
    QTreeWidget* TreeView1 = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QWidget* TabStyle = nullptr;
    QWidget* TabColor = nullptr;
    QWidget* TabFont = nullptr;
    QWidget* TabLabel = nullptr;
    QWidget* TabPicView = nullptr;
    QWidget* TabEffect = nullptr;
    QWidget* TabSavePic = nullptr;
    QWidget* TabDir = nullptr;
    QWidget* TabBGM = nullptr;
    QWidget* TabSlidePic = nullptr;
    QWidget* TabSlideBGM = nullptr;
    QWidget* TabSaverMode = nullptr;
    QWidget* TabOthers = nullptr;

    // The live settings.
    QListWidget* ListBox2 = nullptr;      // folder list; its item index is the current folder
    QListWidget* ListBox1 = nullptr;      // music list; its item index is the current track
    QListWidget* CheckListBox1 = nullptr; // the 26 colour effects; ticked = allowed for the random effect
    QRadioButton* RadioButton10 = nullptr; // pictures change by time
    QRadioButton* RadioButton11 = nullptr; // pictures change once per music track
    QSpinBox* UpDown1 = nullptr;           // slideshow interval, 1..60
    QComboBox* ComboBox2 = nullptr;        // its unit: 0 seconds, 1 minutes
    QRadioButton* RadioButton12 = nullptr; // pictures in name order
    QRadioButton* RadioButton13 = nullptr; // pictures in random order
    QRadioButton* RadioButton3 = nullptr;  // stay in one folder
    QRadioButton* RadioButton4 = nullptr;  // go through the folder list
    QCheckBox* CheckBox5 = nullptr;        // random colour effect in slideshows
    QCheckBox* CheckBox1 = nullptr;        // use background music
    QRadioButton* RadioButton1 = nullptr;  // music: repeat one track
    QRadioButton* RadioButton2 = nullptr;  // music: list order
    QRadioButton* RadioButton5 = nullptr;  // music: random order
    QComboBox* cbTag = nullptr;            // music names: 0 artist/title, 1 title/artist
    QCheckBox* CheckBox10 = nullptr;       // no desktop screen saver during slideshows
    QRadioButton* RadioButton8 = nullptr;  // after a saver slideshow: photo-stand mode
    QRadioButton* RadioButton9 = nullptr;  // after a saver slideshow: full screen
    QCheckBox* chkNonBGM = nullptr;        // saver slideshow without music
    QComboBox* cbSelectStop = nullptr;     // what stops a saver slideshow: 0 mouse, 1 keyboard, 2 either
    QCheckBox* chkUsePWD = nullptr;        // saver password required
    QSpinBox* UpDown2 = nullptr;           // JPEG quality, 1..100
    QCheckBox* chkJPGProgressive = nullptr;
    QComboBox* cbJPGColor = nullptr;       // 0 full colour, 1 grey
    QComboBox* cbGIFReduction = nullptr;
    QComboBox* cbGIFDither = nullptr;
    QCheckBox* chkGIFInterLace = nullptr;
    QCheckBox* chkGIFTrans = nullptr;
    QComboBox* cbPNGCompress = nullptr;
    QComboBox* cbPNGColor = nullptr;       // 0 full colour, 1 grey
    QCheckBox* chkPNGInterLace = nullptr;
    QCheckBox* chkPNGTrans = nullptr;
    QComboBox* cbEscape = nullptr;         // flee direction: 0 left and right, 1 diagonal
    QCheckBox* chkLimitMove = nullptr;     // keep the window inside its monitor
    QCheckBox* chkMultiBoot = nullptr;     // several instances allowed
    QFrame* pnlTBk = nullptr;              // its colour: the thumbnail background (PanelColor)

    // Label visibility per display mode (the main window keeps its own copy).
    QCheckBox *chkGName = nullptr, *chkNum = nullptr, *chkDate = nullptr, *chkClock = nullptr;
    QCheckBox *chkMaxGName = nullptr, *chkMaxNum = nullptr, *chkMaxDate = nullptr, *chkMaxClock = nullptr;
    QCheckBox *chkMaxDGName = nullptr, *chkMaxDNum = nullptr, *chkMaxDDate = nullptr, *chkMaxDClock = nullptr;
    QCheckBox *chkGNameSl = nullptr, *chkNumSl = nullptr, *chkDateSl = nullptr, *chkBNameSl = nullptr,
              *chkStateSl = nullptr, *chkClockSl = nullptr;
    QCheckBox *chkMaxGNameSl = nullptr, *chkMaxNumSl = nullptr, *chkMaxDateSl = nullptr, *chkMaxBNameSl = nullptr,
              *chkMaxStateSl = nullptr, *chkMaxClockSl = nullptr;
    QCheckBox *chkMaxDGNameSl = nullptr, *chkMaxDNumSl = nullptr, *chkMaxDDateSl = nullptr,
              *chkMaxDBNameSl = nullptr, *chkMaxDStateSl = nullptr, *chkMaxDClockSl = nullptr;
    QCheckBox *chkMaxBGNameSl = nullptr, *chkMaxBNumSl = nullptr, *chkMaxBDateSl = nullptr,
              *chkMaxBBNameSl = nullptr, *chkMaxBStateSl = nullptr, *chkMaxBClockSl = nullptr;

    QPushButton* btnOKP = nullptr;
    QPushButton* btnCancelP = nullptr;

    // Fields.
    int FMissingBGMCount = 0;               // "BGM.dat" lines dropped at creation; the start-up check resets it
    int FMissingDirCount = 0;               // "Dir.dat" lines dropped at creation; likewise
    std::vector<std::string> FBGMNameList;  // display names of the music list, one per ListBox1 entry
    std::string FPassword;                  // the saver password as stored
    bool FExitAfterClose = false;           // end the program once the dialog has closed
    std::vector<std::string> FListLoadErrors; // list files that exist but could not be read, for the start-up report

    // State of the one dialog of the run.
    bool OKPressed = false;     // OK ran in the current showing
    bool CancelPressed = false; // Cancel ran in the current showing
    bool ListsEdited = false;   // the folder or music list was edited in the current showing
    std::string StartMFile;     // [Photo] MFile, for the start selection of the music list
    std::string StartGFile;     // [Photo] GFile, for the start selection of the folder list
    TOptionsSnapshot OptionsSnapshot;

    // The lists as plain paths.
    std::vector<std::string> MusicList() const;
    std::vector<std::string> FolderList() const;

    // Rebuilds FBGMNameList from the music list and the tag order of cbTag.
    void MakeBGMNameList();

    // Write the music list to "BGM.dat" and the folder list to "Dir.dat". A list whose file could
    // not be read at start is not written over (the result carries the reason). The caller
    // reports the result (ListSaveMessage).
    TListSave SaveMusicListFile() const;
    TListSave SaveFolderListFile() const;

    // Event handlers.
    void FormCreate();
    bool FormCloseQuery();
    void FormClose();
    void btnOKPClick();
    void btnCancelPClick();
    void TreeView1Change();

    // Every way of closing the dialog (OK, Cancel, the title bar, Esc) comes here: the checks,
    // then the close step, then the dialog hides.
    void done(int result) override;

private:
    void BuildControls();
    QWidget* AddPage(QWidget*& page, const char* objectName, const char* title);
    void BuildTree();
    void BuildLabelPage();
    void LoadMusicList();
    void LoadFolderList();
    void SelectStartMusic();
    void SelectStartFolder();
    void StoreLists();

    TOptionSetup setup_;
    bool closing_ = false;
    bool musicFileUnreadable_ = false;
    bool folderFileUnreadable_ = false;
};

extern TfrmPOption* frmPOption;

// Rows of CheckListBox1 that are separators of the effect submenu: header rows without a box.
bool IsEffectHeaderRow(int row);
inline constexpr int kEffectRowCount = 26;

// List and combo helpers that keep the event rules.
std::vector<std::string> ListBoxItems(const QListWidget* list);
std::string ListBoxItem(const QListWidget* list, int index);
void SetListBoxItems(QListWidget* list, const std::vector<std::string>& items); // leaves no selection
void AddListBoxItem(QListWidget* list, const std::string& item);
int ListBoxItemIndex(const QListWidget* list); // -1 when nothing is selected
void SetListBoxItemIndex(QListWidget* list, int index);
void SetComboIndex(QComboBox* combo, int index);

// A check-list row's tick; header rows are never ticked.
bool CheckListChecked(const QListWidget* list, int row);
void SetCheckListChecked(QListWidget* list, int row, bool checked);

// The colour of a panel as the settings store it.
TColorRef PanelColor(const QWidget* panel);
void SetPanelColor(QWidget* panel, TColorRef color);

} // namespace lumadesk
