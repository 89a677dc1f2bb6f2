#pragma once
// The options dialog. It is created once at start and lives for the whole run; besides being a
// dialog it is the program's store of live settings: the main window and the picture tools read
// its controls (and the folder and music lists in ListBox2 and ListBox1) directly, whether the
// dialog is shown or not.
//
// Controls follow the program's event rules: setting a check box, radio button or up-down from
// code runs its handler when the value really changes (handlers connect to toggled/valueChanged);
// setting a list's or combo box's index from code runs nothing (use SetListBoxItemIndex and
// SetComboIndex, which block signals; user handlers connect through OnListBoxClick and to
// activated).
#include "settings/BGMNames.h"
#include "settings/ListBoxItems.h"
#include "settings/ListFiles.h"
#include "settings/OptionHost.h"
#include "settings/OptionKeys.h"
#include "settings/OptionState.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QColor;
class QFont;
class QLabel;
class QTabWidget;
class QComboBox;
class QFrame;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QScrollArea;
class QTreeWidget;
class QTreeWidgetItem;

namespace lumadesk {

class TfrmPOption;
class TMenuItem;
class TPopupMenu;
class TListPage;
class TColorPage;
class TFontPage;

// What the dialog is created with.
struct TOptionSetup {
    std::string ProgramFolder;   // holds "Dir.dat" and "BGM.dat"
    TOptionHost* Host = nullptr; // the main window; nothing is asked of it while null
    TTagLookup TagLookup;        // artist and title of MP3 files; empty: no tags are read
    // The first step of the creation: puts the settings file's values into the controls, [Photo]
    // MFile and GFile into StartMFile and StartGFile and [Saver] PWD into FPassword. Empty: the
    // controls keep their design values.
    std::function<void(TfrmPOption&)> LoadSettings;
    // Appends the executable file names of the running processes; false when they cannot be
    // listed. Empty: read from /proc.
    std::function<bool(std::vector<std::string>&)> ProcessNames;
    // The file name of this program's executable, as the process names show it. Empty: the
    // running executable's.
    std::string ExecutableName;
};

inline constexpr int kLabelCheckCount = 36; // label visibility check boxes
inline constexpr int kNameComboCount = 7;   // name-label combos, one per display mode

// The controls as they were when the dialog was shown (and, until the first show, as the
// creation left them), for Cancel; each member is named after its control.
struct TOptionsSnapshot {
    // Effect part, taken before the controls are loaded (the effect page's Cancel buttons read
    // it): the three thresholds, the inversion and the tint colour, and the ticked item of the
    // main window's effect submenu (none when no item was ticked).
    int SolValue = 128;
    int PosValue = 4;
    int Mono2Value = 128;
    bool SolNega = false;
    TColorRef CustomColor = 16777215;
    std::optional<int> EffectMenuIndex;

    // 1 Slideshow.
    int UpDown1 = 8, ComboBox2 = 0;
    bool RadioButton10 = true, RadioButton11 = false;
    int UpDown10 = 0;
    // 2 Save options.
    int UpDown2 = 90, cbJPGColor = 0;
    bool chkJPGProgressive = false;
    int cbGIFReduction = 5, cbGIFDither = 1;
    bool chkGIFInterLace = false, chkGIFTrans = false;
    int cbPNGCompress = 2, cbPNGColor = 0;
    bool chkPNGInterLace = false, chkPNGTrans = false;
    // 3 Music and order.
    bool CheckBox1 = false, CheckBox2 = false;
    bool RadioButton1 = true, RadioButton2 = false, RadioButton5 = false;
    bool RadioButton3 = true, RadioButton4 = false;
    bool CheckBox6 = false;
    int cbTag = 0;
    bool CheckBox10 = true;
    int cbChangeImage = 0, cbFadeStep = 2;
    bool RadioButton12 = true, RadioButton13 = false;
    bool CheckBox5 = false;
    // 4 Saver.
    int UpDown12 = 10;
    bool RadioButton8 = true, RadioButton9 = false, chkNonBGM = false;
    int cbSelectStop = 2;
    bool chkUsePWD = false;
    // 5 Window movement.
    int cbEscape = 0;
    bool chkLimitMove = true;
    // 6 Effect values.
    int UpDown3 = 128, UpDown4 = 4, UpDown5 = 128;
    bool CheckBox7 = false;
    TColorRef pnlCustom = 16777215;
    // 7 Translucency and style.
    int UpDown9 = 75, udFrame = 12, udStandMargin = 24, udLongSize = 328;
    // 8 The ticks of the random-effect list.
    std::array<bool, 26> CheckListBox1 {};
    // 9 Labels: layout, the 36 visibility check boxes (in the order of LabelFlagChecks), the 7
    // name combos (in the order of NameFlagCombos) and the label background switch.
    int cbLabelPos = 1, udLabelStandMargin = 2, udLabelMaxMargin = 9;
    std::array<bool, kLabelCheckCount> LabelChecks {};
    std::array<int, kNameComboCount> NameCombos {};
    bool chkUseLabelBk = true;
    // 10 View and hot key.
    int cbResize = 1;
    bool chkCanEnlarge = true;
    int cbSharpen = 1;
    bool chkSharpStand = true;
    int cbShiftKey = 2, cbKey = 0;
};

class TfrmPOption : public QDialog, public TOptionState {
    Q_OBJECT
public:
    // Builds the controls with their design values and runs the creation step (FormCreate).
    explicit TfrmPOption(TOptionSetup setup, QWidget* parent = nullptr);
    ~TfrmPOption() override;

    void SetHost(TOptionHost* host) { setup_.Host = host; }
    // Sizes and centres the dialog in a monitor's work area: its own size where that fits, else
    // the work area's, with the pages scrolling.
    void PlaceOn(const QRect& workArea);
    void SetTagLookup(TTagLookup lookup) { setup_.TagLookup = std::move(lookup); }
    const std::string& ProgramFolder() const { return setup_.ProgramFolder; }

    // Page navigation and pages.
    QTreeWidget* TreeView1 = nullptr;
    QStackedWidget* PageControl1 = nullptr;
    QScrollArea* PageScroll = nullptr; // holds PageControl1: a page taller than the dialog scrolls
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
    QPushButton* Button17 = nullptr;       // sets the saver password ("設定...")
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

    // Settings that reach the main window through OK (or that the main window stores itself).
    QSpinBox* UpDown10 = nullptr;          // margin of full-screen slideshows, pixels
    QCheckBox* CheckBox2 = nullptr;        // slideshows always in full screen
    QCheckBox* CheckBox6 = nullptr;        // slideshow at program start
    QComboBox* cbChangeImage = nullptr;    // picture change: 0 none, 1 fade in/out, 2 hide the picture
    QComboBox* cbFadeStep = nullptr;       // fade steps: 0..4 = 8, 16, 32, 64, 128
    QSpinBox* UpDown12 = nullptr;          // idle minutes before saver mode
    QSpinBox* UpDown3 = nullptr;           // solarisation threshold, 0..255
    QSlider* TrackBar1 = nullptr;
    QCheckBox* CheckBox7 = nullptr;        // invert after solarisation
    QSpinBox* UpDown4 = nullptr;           // posterisation levels, 2..32
    QSlider* TrackBar2 = nullptr;
    QSpinBox* UpDown5 = nullptr;           // two-level threshold, 0..255
    QSlider* TrackBar3 = nullptr;
    QFrame* pnlCustom = nullptr;           // its colour: the custom tint
    QSpinBox* udFrame = nullptr;           // frame width
    QSlider* tbrFrame = nullptr;
    QSpinBox* udStandMargin = nullptr;     // mat width
    QSlider* tbrStandMargin = nullptr;
    QSpinBox* udLongSize = nullptr;        // standard long side of the stand
    QSlider* tbrLongSize = nullptr;
    QSpinBox* UpDown9 = nullptr;           // translucency, percent
    QSlider* TrackBar7 = nullptr;
    QCheckBox* chkUseLabelBk = nullptr;    // labels on their own background colours
    QComboBox* cbResize = nullptr;         // 0 nearest neighbour, 1 area average / bilinear
    QCheckBox* chkCanEnlarge = nullptr;    // enlarge small pictures in full screen
    QComboBox* cbSharpen = nullptr;        // 0 none .. 3 strong
    QCheckBox* chkSharpStand = nullptr;    // sharpen in the photo stand only
    QSpinBox* udClickStand = nullptr;      // click zones in the photo stand, pixels
    QSpinBox* udClickMax = nullptr;        // click zones in full screen, pixels
    QComboBox* cbShiftKey = nullptr;       // hot-key modifiers (OptionValues.h)
    QComboBox* cbKey = nullptr;            // hot key (OptionValues.h)
    // Label layout and contents.
    QComboBox* cbLabelPos = nullptr;       // corner of the picture labels: 0 top left, 1 bottom left, 2 top right, 3 bottom right
    QSpinBox* udLabelStandMargin = nullptr; // label margin in the photo stand
    QSpinBox* udLabelMaxMargin = nullptr;  // label margin in full screen
    QComboBox *cbGName = nullptr, *cbMaxGName = nullptr, *cbMaxDGName = nullptr, *cbGNameSl = nullptr,
              *cbMaxGNameSl = nullptr, *cbMaxDGNameSl = nullptr, *cbMaxBGNameSl = nullptr; // 0 file name, 1 folder name
    QCheckBox* chkMark = nullptr;          // "★" and "♪" before the names
    QCheckBox* chkIndex = nullptr;         // the list number before the names
    QCheckBox* chkTime = nullptr;          // the date label with the time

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

    // Button17: the password-set dialog, modally; what it stores becomes FPassword.
    void Button17Click();

    // The folder list page (TabDir) and the music list page (TabBGM), and their handlers.
    TListPage* FolderPage = nullptr;
    TListPage* MusicPage = nullptr;
    void btnSelFolderClick();
    void btnUpFClick();
    void btnDownFClick();
    void btnDelFClick();
    void btnDelAllFClick();
    void btnDelRepeatFClick();
    void ListBox2Click();
    void ListBox2DblClick();
    void Button6Click();
    void btnSelSoundClick();
    void btnUpClick();
    void btnDownClick();
    void btnDelClick();
    void btnDelAllClick();
    void btnDelRepeatClick();
    void ListBox1Click();
    void ListBox1DblClick();
    void Button7Click();
    void SetListScrollWidth();
    // Folder cycling through the list: the folder page's buttons follow its selection.
    void RadioButton4Click();
    // Music on or off: the music page and the per-track picture change follow it; switching
    // music off while pictures change per track makes them change by time.
    void CheckBox1Click();

    // The colour page (TabColor): its live colours, and its handlers.
    TColorPage* ColorPage = nullptr;
    void ComboBox1Change();
    void ColorElementClick(int item); // a click on an element of the mock-up
    void sbColordlgClick();
    void sbPickerClick();
    void TimerPickerTimer();
    void btnChangeColorClick();
    void btnUndoColorClick();
    void btnDefColorClick();
    void btnAllDefClick();
    void chkUseLabelBkClick();
    void ArrangeColorPreview();

    // The font page (TabFont) and its handlers.
    TFontPage* FontPage = nullptr;
    void cbFontChange();
    void btnFontDlgClick();
    void Button23Click();
    void Button24Click();
    void Button25Click();

    QPushButton* btnOKP = nullptr;
    QPushButton* btnCancelP = nullptr;

    // ---- Style page (pages/StylePage.h) ----
    QPushButton* Button16 = nullptr; // frame "初期に戻す"
    QPushButton* Button22 = nullptr; // mat "初期に戻す"
    QPushButton* Button27 = nullptr; // long side "初期に戻す"
    QPushButton* Button15 = nullptr; // opacity "初期に戻す"
    QLabel* Label32 = nullptr;       // the opacity's caption
    bool LongSizeChanged = false;    // the long side changed since the last live preview

    // ---- Effect page (pages/EffectPage.h) ----
    QTabWidget* PageControl2 = nullptr;
    QWidget* TabSheet11 = nullptr;   // custom colour
    QWidget* TabSheet6 = nullptr;    // solarisation
    QWidget* TabSheet8 = nullptr;    // two levels
    QWidget* TabSheet7 = nullptr;    // posterisation
    QCheckBox* CheckBox8 = nullptr;  // live preview on the main window
    QPushButton *Button11 = nullptr, *Button12 = nullptr, *Button13 = nullptr; // colour, default, cancel
    QPushButton *Button2 = nullptr, *Button4 = nullptr;  // solarisation default, cancel
    QPushButton *Button8 = nullptr, *Button9 = nullptr;  // two levels default, cancel
    QPushButton *Button3 = nullptr, *Button5 = nullptr;  // posterisation default, cancel
    QPushButton* Button14 = nullptr; // random list default

    // ---- View, save, change effect, click zones, hot key (pages/ViewPage.h) ----
    QPushButton* Button20 = nullptr;   // view defaults
    QPushButton* Button1 = nullptr;    // JPEG defaults
    QPushButton* Button18 = nullptr;   // GIF defaults
    QPushButton* Button19 = nullptr;   // PNG defaults
    QPushButton* btnDefStep = nullptr; // fade steps default
    QPushButton* Button26 = nullptr;   // click zones defaults
    QPushButton* Button21 = nullptr;   // hot key defaults

    // ---- Label pages (pages/LabelPage.h) ----
    QTreeWidget* TreeView2 = nullptr;
    QStackedWidget* PageControl5 = nullptr;
    QWidget *TabLblLayout = nullptr, *TabLblStand = nullptr, *TabLblMax = nullptr, *TabLblMaxDir = nullptr,
            *TabLblStandSL = nullptr, *TabLblMaxSL = nullptr, *TabLblMaxDirSL = nullptr,
            *TabLblMaxSlideSL = nullptr, *TabLblContent = nullptr;
    QLabel* Label90 = nullptr; // the sub-page's title
    QRadioButton* rbLabelStandMargin = nullptr; // the layout preview shows the photo-stand margin
    QRadioButton* rbLabelMaxMargin = nullptr;   // or the full-screen one
    QFrame* Panel5 = nullptr; // the preview's dark frame
    QFrame* Panel9 = nullptr; // the mock picture the preview labels lie on
    QLabel* Panel8 = nullptr; // the mock navigator list
    QLabel *lblVGname = nullptr, *lblVNum = nullptr, *lblVDate = nullptr, *lblVBGM = nullptr,
           *lblVState = nullptr, *lblVClock = nullptr;
    QPushButton *btnDefLabel = nullptr, *btnMaxDefLabel = nullptr, *btnMaxDDefLabel = nullptr,
                *btnSlDefLabel = nullptr, *btnMaxSlDefLabel = nullptr, *btnMaxDSlDefLabel = nullptr,
                *btnMaxBSlDefLabel = nullptr;
    QPushButton* btnLayoutDefLabel = nullptr;
    QPushButton* btnContentDefLabel = nullptr;
    QPushButton* btnAllDefLabel = nullptr;
    // Which preview labels show: name, count, date, music, state, clock.
    std::array<std::uint8_t, 6> PreviewLabelFlags {};

    // Between the show step and OK or Cancel: the track bars pass their values on to the main
    // window and preview them.
    bool DialogShowing = false;
    TOptionHost* Host() const { return setup_.Host; }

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
    bool MultiBootAtShow = false; // chkMultiBoot when the dialog was shown

    // The lists as plain paths.
    std::vector<std::string> MusicList() const;
    std::vector<std::string> FolderList() const override;

    // Rebuilds FBGMNameList from the music list and the tag order of cbTag.
    void MakeBGMNameList() override;

    // Write the music list to "BGM.dat" and the folder list to "Dir.dat". A list whose file could
    // not be read at start is not written over (the result carries the reason). The caller
    // reports the result (ListSaveMessage).
    TListSave SaveMusicListFile() const override;
    TListSave SaveFolderListFile() const override;

    // What the main window reads and changes of the live lists and switches (OptionState.h;
    // UnitOptionState.cpp).
    bool IsShown() const override;
    bool IsSender(const QObject* Sender) const override;
    QListWidget* FolderListBox() const override { return ListBox2; }
    int MissingFolderCount() const override { return FMissingDirCount; }
    void ClearMissingFolderCount() override { FMissingDirCount = 0; }
    QListWidget* MusicListBox() const override { return ListBox1; }
    const std::vector<std::string>& BGMNameList() const override { return FBGMNameList; }
    int MissingMusicCount() const override { return FMissingBGMCount; }
    void ClearMissingMusicCount() override { FMissingBGMCount = 0; }
    bool IsOn(TOptionSwitch Switch) const override;
    void SetOn(TOptionSwitch Switch, bool On) override;
    std::vector<int> RandomEffectRows() const override;
    int IntervalValue() const override;
    int IntervalUnit() const override;
    int SaverStopMethod() const override;
    std::string SaverStopMethodText() const override;
    const std::string& Password() const override { return FPassword; }
    void SetPassword(const std::string& Stored) override { FPassword = Stored; }
    int FleeDirection() const override;
    void SetLabelCheck(const char* Key, bool On) override;
    TSaveOptionValues SaveOptionValues() const override;
    void SaveSettings(IniFile& Ini, TPhotoFields* MainWindow) const override;
    std::vector<bool> RandomEffectChecks() const override;

    // Event handlers.
    void FormCreate();
    // The show step: loads the controls from the main window and takes OptionsSnapshot. The
    // options command runs it right before it shows the dialog modally.
    void FormShow();
    // The checks OK must pass, with the message of the first that fails: music without a music
    // list, a password required but not set, fewer than two random effects, and a changed
    // multiple-start setting (which asks to end the program and sets FExitAfterClose). OK runs
    // them before it applies anything; no other way of closing is ever refused.
    bool FormCloseQuery();
    void FormClose();
    // OK: the checks, then the controls into the main window, the dialog's keys into the
    // settings file (a failed write is reported once), and the dialog closes.
    void btnOKPClick();
    // Cancel: the controls as they were at show, and the main window's values that the pages
    // change while the dialog is open; the dialog closes.
    void btnCancelPClick();
    void TreeView1Change();
    // The folder list's pop-up menu: renames the selected folder on disk (not the folder on
    // display) and the list entries with it.
    void pmnDirRenameClick(QObject* Sender);
    TPopupMenu* PopupMenuDir = nullptr;
    TMenuItem* pmnDirRename = nullptr;
    // The executable file names of the running processes; a failure is reported and leaves the
    // list empty.
    void GetProcessNameList(std::vector<std::string>& List);

    // The controls that carry the main window's label visibility flags and name flags, in the
    // order of OptionsSnapshot.LabelChecks and NameCombos.
    std::array<std::pair<QCheckBox*, bool TPhotoFields::*>, kLabelCheckCount> LabelFlagChecks() const;
    std::array<std::pair<QComboBox*, bool TPhotoFields::*>, kNameComboCount> NameFlagCombos() const;

    // Every way of closing the dialog (OK, Cancel, the title bar, Esc) comes here: the close
    // step, then the dialog hides.
    void done(int result) override;

    // ---- Style page ----
    void LimitStyleSizes();
    void PreviewStandStyle();
    void tbrFrameChange();
    void tbrStandMarginChange();
    void tbrLongSizeChange();
    void TrackBar7Change();
    void Button16Click();
    void Button22Click();
    void Button27Click();
    void Button15Click();

    // ---- Effect page ----
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void CheckBox7Click();
    void CheckBox8Click();
    // A sub-page of PageControl2 was shown (TabSheet6Show, TabSheet7Show, TabSheet8Show, TabSheet11Show).
    void EffectSheetShow(QWidget* Sheet);
    void Button2Click();
    void Button3Click();
    void Button8Click();
    void Button4Click();
    void Button5Click();
    void Button9Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void CheckListBox1ClickCheck();

    // ---- View, save, change effect, click zones, hot key ----
    void cbResizeChange();
    void cbChangeImageChange();
    void Button20Click();
    void Button1Click();
    void Button18Click();
    void Button19Click();
    void btnDefStepClick();
    void Button26Click();
    void Button21Click();

    // ---- Label pages ----
    void TreeView2Change();
    void SetPreviewLabelTexts();
    void ShowPreviewLabels();
    void ArrangePreviewLabels();
    // The 36 visibility check boxes and the 7 name combos of display mode Mode (0 photo stand,
    // Max, MaxD, Sl, MaxSl, MaxDSl, MaxBSl), and its "初期に戻す".
    void LabelCheckClick(int Mode);
    void NameComboChange(int Mode);
    void ModeDefLabelClick(int Mode);
    void btnLayoutDefLabelClick();
    void btnContentDefLabelClick();
    void btnAllDefLabelClick();
    // The show step: the preview labels take the font and colours of the main window's labels.
    void TakeLabelLook();

private:
    // The check box or radio button behind a switch of TOptionState.
    QAbstractButton* SwitchButton(TOptionSwitch Switch) const;
    class TDialogFit* FFit = nullptr;
    class TStylePage* FStylePage = nullptr;
    class TEffectPage* FEffectPage = nullptr;
    class TViewPage* FViewPage = nullptr;
    class TLabelPage* FLabelPage = nullptr;

    void BuildControls();
    void CreatePopupMenuDir();
    QWidget* AddPage(QWidget*& page, const char* objectName, const char* title);
    void BuildTree();
    void BuildLabelPage();
    void BuildListPages();
    void BuildColorPage();
    void ShowColorPage();
    void ApplyColorPage();
    void CancelColorPage();
    void BuildFontPage();
    void ShowFontPage();
    void ApplyFontPage();
    void LoadMusicList();
    void LoadFolderList();
    void SelectStartMusic();
    void SelectStartFolder();
    void StoreLists();
    // The list of the page shown (folder list, or the music list while music is in use) selects
    // its first entry when none is and scrolls its selection to the top.
    void ShowListSelection();
    void TakeEffectSnapshot();
    void TakeControlSnapshot();
    void RestoreControls(int group);
    void ApplyToMainWindow();
    void StoreOptionSettings();
    bool MultiBootCheck();

    TOptionSetup setup_;
    bool closing_ = false;
    bool musicFileUnreadable_ = false;
    bool folderFileUnreadable_ = false;
    std::array<TColorRef, 27> colorsAtShow_ {}; // the colour page's colours when the dialog was shown
};

extern TfrmPOption* frmPOption;


// A combo helper that keeps the event rules (the list box ones are in settings/ListBoxItems.h).
void SetComboIndex(QComboBox* combo, int index);

// A check-list row's tick; header rows are never ticked.
bool CheckListChecked(const QListWidget* list, int row);
void SetCheckListChecked(QListWidget* list, int row, bool checked);

// The colour of a panel as the settings store it.
TColorRef PanelColor(const QWidget* panel);
void SetPanelColor(QWidget* panel, TColorRef color);

} // namespace lumadesk
