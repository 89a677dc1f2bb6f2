#pragma once
// The photo-stand main window.
#include "components/picture/Picture.h"
#include "picture/ColorEffects.h"
#include "settings/LabelLayout.h"
#include "settings/OptionHost.h"
#include "settings/OptionState.h"
#include "photo/MenuRules.h"
#include "photo/MouseRules.h"
#include "photo/MusicTrouble.h"
#include "photo/MusicOrder.h"
#include "photo/PhotoMenus.h"
#include "settings/PhotoSettings.h"
#include "photo/PictureFolder.h"
#include "picture/PictureLoader.h"
#include "photo/ShuffleBag.h"
#include "photo/SlideshowCore.h"
#include "settings/StandGeometry.h"
#include "photo/Stepping.h"
#include "photo/Vanished.h"
#include "photo/saver/SaverMode.h"
#include "platform/AppPaths.h"
#include "tools/thumbs/ImgCustomTest.h"

#include <QImage>
#include <QWidget>

#include <optional>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class QScrollBar;

namespace lumadesk {

class TBevel;
class TNavigator;
class TSearchDlg;
class TFadeRunner;
class TFolderShower;
class TShowNotice;
class TSkippedPicturesNotice;
class TFrameImage;
class TPictureSurface;
class TScrollBox;
class TShortcutDispatcher;
class TTimer;
struct TSaveOptionValues;
struct TToolHost;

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
    // than 1.8, writes the whole file (the options dialog's keys, then the window's, which have
    // the last word) in one write. A failed write is reported once and returns false.
    void LoadSettings();
    bool UpgradeSettings17();
    bool SaveSettings() override;
    // The desktop ends the program without its menu (a signal at logout, `kill`, a closed
    // terminal): open boxes and dialogs are cancelled, and the window closes as the menu's close
    // does, refused by nothing.
    void CloseForEndSignal();
    // The program ends without closing its window (the display went away): the lists and the
    // settings are written as a close writes them, unless a close has.
    void SaveAtAbruptEnd();
    // What every end of the program writes: the lists (unless the user chose to keep them) and
    // the whole settings file.
    void WriteFilesAtExit();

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

    // Slideshow timer; its interval comes from the settings and, at each slideshow start, from the
    // options (0: pictures change per track).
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

    // Frame of the two photo styles, and the frame and margin of the style in use.
    int FPhotoFrameWidth = 0;
    int FWhiteFrameMargin = 0;
    int FNoFrameMargin = 0;
    int FFrameWidth = 0;
    int FStyleMargin = 0;
    // The window is laid out for the style (false only during the creation).
    bool FStyleApplied = false;

    // ---- The options dialog ------------------------------------------------------------
    // Its live lists and switches, the window's one door onto the dialog; null while there is
    // none (UnitPhotoOptions.cpp).
    TOptionState* Options() const;
    // What the dialog asks of the main window.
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

    // ---- options dialog apply ----
    // The options command and what the dialog's show, OK and Cancel steps ask of the window
    // (UnitPhotoOptions.cpp).
    // pmnOption (Ctrl+P): shows the options dialog modally over a window at the standard size,
    // and ends the program when the dialog asks for it.
    void pmnOptionClick(QObject* Sender);
    TPhotoFields& PhotoFields() override;
    std::string SettingsFilePath() const override;
    int MonitorHeight() const override;
    void SetSlideInterval(int ms) override;
    void ApplyOptions(bool SizesChanged, bool ViewChanged) override;
    void RestoreOptionsWindow() override;
    TPhotoControlValues* ControlValues() override;
    void ApplyColorsAndFonts() override;
    std::array<std::string, 6> LabelSampleTexts() override;
    QImage PreviewPicture() override;
    // The frame width and mat of the ticked frame style take FFrameSize and FStandMargin.
    void ApplyStyleSizes();
    void ConnectOptionCommand();
    // The live previews of the options pages (UnitPhotoOptionPreview.cpp).
    bool StandMaximised() const override;
    TStandStyle StandStyle() const override;
    int RecalcStandardSize() override;
    void ShowStandardSize() override;
    void RelayoutStandStyle(bool Frame, bool Mat) override;
    void ReapplyTranslucentStyle() override;
    bool LayeredAvailable() const override;
    void LabelLook(int Label, QFont& Font, QColor& Text, QColor& Back) const override;
    bool FSizeSaved = false; // the options command put the window at the standard size
    int FSavedWidth = 0;     // the window's size before that
    int FSavedHeight = 0;
    // ---- end of options dialog apply ----

    // ---- information labels ----
    // The six labels over the picture (name, count, date, music, state, clock), the panels that
    // stand in for them while a GIF animates or a full-screen fade runs, the label menu and the
    // clock (UnitPhotoLabels.cpp).
    // Makes the labels, panels and clock and reads the folder number of the first label update.
    void CreateLabels();
    // Puts the labels and panels on the picture area; until then they float over the window.
    void AttachLabels(QWidget* area);
    // Where the labels are laid out, in the coordinates of the widget they hang on: the client
    // area of the picture area, inside the sunken edge a framed stand draws around it.
    QRect LabelClientRect() const;
    // What the labels need to know of the window's display state.
    virtual TLabelContext LabelContext() const;
    // Menu checks, texts, sizes, places and panels for the current display mode. Sender is the
    // object whose command caused the update; it matters for the count in random order.
    void UpdateLabels(QObject* Sender);
    void UpdateLabelPanels();
    // The labels the last update showed (their panels while they stand in) shown again over the
    // picture: after each fade-out frame, so that they stay with the picture going out.
    void ShowLabelsOverPicture();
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
    TDateSource FLabelDateTaken = ExifDateTaken; // the date label's sources: the date taken
    TDateSource FLabelFileDate = FileDateOf;     // and the file's date
    TPictureDate FLabelDate;                     // what they gave for the picture on screen
    TLabelRects FLabelRects;             // the labels as the last update laid them out
    std::size_t FLabelPlayTimeLength = 0; // the length of the play time the state label was sized for
    // ---- end of information labels ----

    // ---- stepping, slideshow, colour effects ----
    // Picture and folder stepping and the open command (UnitPhotoStepping.cpp), the slideshow
    // (UnitPhotoSlideshow.cpp) and the colour-effect commands (UnitPhotoEffects.cpp).

    // The pictures of the current folder; its selection is the current picture.
    TPictureFolder FileListBox1;
    // The pictures not yet drawn in the current random cycle.
    TShuffleBag ListBoxTmp;

    // Points FileListBox1 at the folder of FGFile and selects it (the creation's last picture).
    void SelectShownPictureInList();
    void pmnLastPClick(QObject* Sender);
    void pmnNextDirClick(QObject* Sender);
    void pmnLastDirClick(QObject* Sender);
    // The open dialog (a QFileDialog named "OpenPictureDialog1", shown through Svc().Modal).
    void btnOpenClick(QObject* Sender);
    // The open-picture dialog (through the modal seam), starting in Folder with Filter; the chosen
    // file, or nothing when it was cancelled.
    std::optional<std::string> ChoosePictureFile(const std::string& Folder, const std::string& Filter);

    // Starts the slideshow when none runs (and the folder has pictures), stops it otherwise.
    void pmnSlidePClick(QObject* Sender);
    // One slideshow step.
    void TimerPTimer(QObject* Sender);
    // The picture change at the end of a music track.
    void ChangePictureForTrack();
    TSlideshowTicker::Tick SlideTick() const;
    // The states a slideshow start switches, as the controls hold them now, and putting them.
    TSlideshowSwitches SlideshowSwitches() const;
    void ApplySlideshowSwitches(const TSlideshowSwitches& Switches);
    std::unique_ptr<TSlideshowTicker> FSlideTicker;
    TSlideshowSwitches FSlideBefore;  // the states before the running slideshow started
    TSlideshowSwitches FSlideStarted; // and right after its start

    // The tint the random colour used last, each part a whole number; 0, 0, 0 until its first use.
    double FRandomTintR = 0, FRandomTintG = 0, FRandomTintB = 0;
    // What the effect routines read from the window.
    TEffectValues EffectValues() const;
    // The ticked effect applied to a bitmap of the caller's (save, clipboard, wallpaper); OFF, or
    // no effect ticked, gives a copy.
    Bitmap24 ApplyColorEffect(const Bitmap24& Source);
    // The ticked effect with its values as they are now, to apply later on any thread (the save
    // encodes away from the window); empty when OFF or nothing is ticked.
    std::function<Bitmap24(const Bitmap24&)> FrozenColorEffect();
    void pmnGrayScaleClick(QObject* Sender);
    void pmnSepiaClick(QObject* Sender);
    void pmnRedFilterClick(QObject* Sender);
    void pmnYellowFilterClick(QObject* Sender);
    void pmnGreenFilterClick(QObject* Sender);
    void pmnCyanFilterClick(QObject* Sender);
    void pmnBlueFilterClick(QObject* Sender);
    void pmnMagentaFilterClick(QObject* Sender);
    void pmnQuarter1Click(QObject* Sender);
    void pmnQuarter2Click(QObject* Sender);
    void pmnCustomColorClick(QObject* Sender);
    void pmnRandomColorClick(QObject* Sender);
    void pmnNegaPosiClick(QObject* Sender);
    void pmnSolClick(QObject* Sender);
    void pmnWhiteBlackClick(QObject* Sender);
    void pmnWhiteBlack4Click(QObject* Sender);
    void pmnPostClick(QObject* Sender);
    void pmnRGChangeClick(QObject* Sender);
    void pmnGBChangeClick(QObject* Sender);
    void pmnBRChangeClick(QObject* Sender);
    // The random-effect switch of a running slideshow.
    void pmnRandomEfectClick(QObject* Sender);

private:
    void CreateStepCommands();
    void CreateSlideshow();
    void CreateEffectCommands();
    TStepModels StepModels();
    TStepInput StepInput(bool FromOptionsDialog) const;
    // Shows what a step selected and lays the window out for it; false when nothing was shown.
    bool ShowStep(const TStepResult& Result, QObject* Sender);
    // The window laid out around the picture a command showed (FolderMoved: the folder list's
    // current folder changed), then ShownFolderChanged.
    void StepTail(QObject* Sender, bool FolderMoved = false);
    void StepTailNow(QObject* Sender, bool FolderMoved);
    void StartSlideshow(QObject* Sender);
    void StartSlideshowSteps(QObject* Sender);
    void StopSlideshow(QObject* Sender);
    void EffectCommand(TMenuItem* Item, int Index);
    Bitmap24 RunEffect(int Index, const Bitmap24& Source);
    std::function<Bitmap24(const Bitmap24&)> EffectOf(int Index);
    QObject* FCursorHider = nullptr; // while the slideshow hides the mouse cursor; gives it back when it goes
    TSlideshowSwitches FSlideRecord; // hint, pop-up menu, input filter, screen saver: no control holds them
public:
    // ---- end of stepping, slideshow, colour effects ----

    // ---- translucency, topmost, hot key ----
    // The translucent styles, the topmost guard around every message box and dialog, always on
    // top, minimising and restoring, and the system-wide hot key (UnitPhotoWindow.cpp).
    static constexpr int kHotKeyId = 100;
    // The desktop can show translucency (probed at creation); without it the three style
    // commands do nothing and the options dialog disables its opacity controls.
    bool FLayeredAvailable = false;
    // The menu the tray icon opens on a right click: the main menu while the shown window lets
    // the mouse pass through (it cannot be clicked then), the tray menu otherwise.
    TPopupMenu* FTrayPopupMenu = nullptr;
    // The program's tray icon is showing (the tray icon sets it). Without it the click-through
    // style is refused: only the tray icon's menu reaches a window the mouse passes through.
    bool FTrayIconShown = false;

    // The three styles. With the click-through item itself as Sender (the user's choice from the
    // menu) and the options dialog closed, a question comes first; any other Sender (creation,
    // options dialog) applies the style at once.
    void pmnNonAlphaClick(QObject* Sender);
    void pmnAlphaClick(QObject* Sender);
    void pmnAlphaTransClick(QObject* Sender);
    // Applies the ticked translucent style again, with the current FAlphaValue (after the options
    // dialog and a change of display mode).
    void ReapplyTranslucency(QObject* Sender);
    // Always on top, as pmnZenmemP's check says.
    void pmnZenmemPClick(QObject* Sender);
    // The topmost guard: a window that is maximised or kept on top leaves the topmost layer while
    // a box or dialog shows over it (RestoreTopMost, with the options host above, puts it back).
    // Installed around every message box at creation.
    void ReleaseTopMost();
    // Minimise or restore (pmnMinP), and restore from the tray (pmnTTRestore).
    void pmnMinPClick(QObject* Sender);
    void pmnTTRestoreClick(QObject* Sender);
    // Back from minimised in the mode it had: the window manager forgets the maximised state of
    // a window it made an icon, and actual size would come back over the whole screen with its
    // caption bar off it.
    void RestoreFromMinimised();
    // The hot key was pressed: with a picture shown and no slideshow running, minimises the
    // window or restores it.
    void WMHotKey(int Id);
    // Makes FHotKeyShift + FHotKeyCode the hot key in place of the previous one; false when the
    // key cannot be had (the callers go on without it).
    bool RegisterHotKey();
    // Creation: the translucent style of the settings, the hot key and the topmost guard around
    // message boxes; and their end when the window goes.
    void CreateWindowStyle();
    void DestroyWindowStyle();

private:
    void ConnectWindowStyleCommands();
    void ShowTranslucency(bool Translucent, bool ClickThrough);
    void ApplyClickThroughStyle(QObject* Sender);
    TPopupMenu* TrayMenuForStyle() const;
    class MessageService* FGuardedMessages = nullptr; // the service whose boxes run the guard
    class HotKeyService* FHotKeyOwner = nullptr;      // the service holding the hot key
public:
    // ---- end of translucency, topmost, hot key ----

    // ---- display modes ----
    // The three display modes: the photo-stand window, full screen (frameless over the whole
    // monitor) and actual size (a caption bar, the picture at one screen pixel per picture pixel
    // in a scrolling area) (UnitPhotoModes.cpp).
    enum class TDisplayMode { Stand, FullScreen, ActualSize };
    TDisplayMode FDisplayMode = TDisplayMode::Stand;
    // The photo-stand window's bounds and corner when it was left; read when it comes back.
    int ModeSavedTop = 0;
    int ModeSavedLeft = 0;
    int ModeSavedHeight = 0;
    int ModeSavedWidth = 0;
    int ModeSavedCorner = 0;
    // The three commands (pmnMaxMode, pmnOriginalMode, pmnPhotoMode); a command for the mode
    // already shown does nothing. Sender is passed on to UpdateLabels.
    void pmnMaxModeClick(QObject* Sender);
    void pmnOriginalModeClick(QObject* Sender);
    void pmnPhotoModeClick(QObject* Sender);
    // The scroll bars of the actual-size mode (null until first used).
    ::QScrollBar* FModeHScroll = nullptr;
    ::QScrollBar* FModeVScroll = nullptr;

private:
    void ConnectModeCommands();
    // The first step of every mode change: a transition still running ends, and what waited
    // for it runs now, in the mode it was made for.
    void EndTransitionForModeChange();
    void TakeFocusBack(bool HadFocus);
    void SaveStandGeometry();
    // The photo-stand window's own bounds: the window's while it stands, the ones kept when it
    // was left while it is maximised.
    QRect StandBounds() const;
    void SetCaptionBar(bool On);
    void ShowActualSizeSurface();
    void HideModeScrollBars();
    // The size of the picture box's client area less the scroll bars the actual size shows
    // over it: the area the picture is seen in.
    QSize ScrollBoxClientSize() const;
    void ShowToolDialogsAgain();
    // Closes the wallpaper and folder search dialogs where they show (before the options).
    void CloseToolDialogs();
public:
    // ---- end of display modes ----

    // ---- tray icon ----
    // The program's icon in the notification area and the tray menu's commands
    // (UnitPhotoTray.cpp).
    // Makes TrayIcon1 and shows it where the desktop has a tray (FTrayIconShown says whether it
    // did). Called once from the constructor, after the menus.
    void CreateTrayIcon();
    class TTrayIcon* TrayIcon1 = nullptr;
    // pmnTTMinimize: minimises the window.
    void pmnTTMinimizeClick(QObject* Sender);
    // pmnTTClose: closes the window the normal way (FormCloseQuery runs).
    void pmnTTCloseClick(QObject* Sender);
    // A click on the tray icon: the window comes to the front.
    void TrayIcon1MouseClick(QObject* Sender);
    // The program keeps no taskbar button while its tray icon shows (the icon is the way back to
    // the window); where none shows the button stays, or a minimised window could not be reached.
    // Run at every show, at minimising and at the restore from the tray.
    void HideTaskbarButton();
    // ---- end of tray icon ----

    // ---- menu rules ----
    // What the main menu offers at each opening, the tray menu's restore and minimise, and the
    // help and ReadMe files (UnitPhotoMenuRules.cpp; the rules themselves are MenuRules.h).
    // Connects the two menus' OnPopup and the help items. Called once from the constructor.
    void CreateMenuRules();
    // The facts the rules read, as the window holds them now.
    TMenuRuleInput MenuRuleInput() const;
    // Puts the rules' result on the main menu's items.
    void ApplyMenuRules(const TMenuRuleResult& Result);
    // Returns whether the shown picture had gone and another shows in its place.
    bool PopupMenuPhotoPopup(QObject* Sender);
    // pmnTTRestore is enabled exactly while the window is minimised, pmnTTMinimize otherwise.
    void PopupMenuTaskTrayPopup(QObject* Sender);
    // Open the help file and the ReadMe beside the program with the desktop's program for them;
    // a missing file or a desktop that cannot open it is told in a short information box.
    void pmnHelpdocPClick(QObject* Sender);
    void ReadMePClick(QObject* Sender);
    // Opens a local file with the desktop's default program; false when the desktop could not.
    // QDesktopServices by default; tests put a recorder here.
    std::function<bool(const std::string& Path)> FOpenDocument;
    // The music player has no track playing or paused (closed counts as stopped).
    bool MusicPlayerStopped() const;

    // The address of the help the program ships, which the about box's link reads and opens;
    // empty when none is shipped.
    std::string HelpAddress() const;
    // Opens such an address (a missing file or a desktop that cannot open it is told).
    void OpenHelpAddress(const std::string& Address);

private:
    void OpenProgramDocument(const std::string& Name);
    void OpenDocumentAt(const std::string& Path, const std::string& Name);
public:
    // ---- end of menu rules ----

    // ---- frame textures ----
    // The frame menu: the named textures, the custom-colour frame and its set-up, and the
    // user's own picture (UnitPhotoFrameMenu.cpp; the drawn textures are FrameTextures.h).
    // Connects the frame menu's items. Called once from the constructor, after the menus.
    void CreateFrameMenu();
    // A named texture under frame/ ("wood2.jpg"): the program folder's or the installed copy;
    // when neither exists the program's own drawing is written once into the user's frame
    // folder. FramePath takes the file only when it could be shown (failures are reported).
    void ChooseFrameTexture(const std::string& FileName);
    // Makes File FramePath and decodes it into Image2; a file that cannot be decoded is
    // reported and leaves Image2 as it is. Returns whether it was shown.
    bool ShowFrameFile(const std::string& File);
    void pmnFrameCustomClick(QObject* Sender);
    void pmnFrameCustomConfClick(QObject* Sender);
    void pmnFrameOriginalClick(QObject* Sender);
    // The file of a texture the program can draw, written once when missing; "" on failure
    // (reported when Report is set).
    std::string EnsureFrameTextureFile(const std::string& FileName, bool Report = true);
    // The main menu's icons (the frame textures, the music commands, the custom frame's colour).
    std::shared_ptr<class TMenuImageList> ImageList1;
    // The custom frame's icon from frame/ic_custom.bmp, when there is one (the creation).
    void LoadCustomFrameIcon();
    // The custom frame's icon: the old one goes, a picture of the colour takes its place.
    void SetCustomFrameIcon(const Bitmap24& Picture);
    // ---- end of frame textures ----

    // ---- mouse and wheel ----
    // Clicks near the picture's edges step pictures and folders, dragging moves the window (or
    // scrolls the picture in actual size), the window may flee from the mouse, the wheel steps
    // pictures and a double-click cycles the frame styles (UnitPhotoMouse.cpp; the rules are
    // MouseRules.h). The mouse of the picture box, its client and the paint box, of the frame
    // texture and the wheel of the whole window go through one event filter.
    void CreateMouse();
    // A press and release without a drag, at a point in screen coordinates.
    void ScrollBox1Click(QObject* Sender, QPoint GlobalPos);
    void ScrollBox1DblClick(QObject* Sender);
    void ScrollBox1MouseDown(QObject* Sender, Qt::MouseButton Button, QPoint GlobalPos);
    void ScrollBox1MouseMove(QObject* Sender, Qt::MouseButtons Buttons, QPoint GlobalPos);
    void ScrollBox1MouseUp(QObject* Sender, Qt::MouseButton Button, QPoint GlobalPos);
    void Image2MouseMove(QObject* Sender, Qt::MouseButtons Buttons, QPoint GlobalPos);
    // Delta in wheel units (120 a notch), positive turned up. Returns whether it was handled
    // (false lets the control under the pointer scroll).
    bool FormMouseWheel(QObject* Sender, int Delta, QPoint GlobalPos);
    int FScrollDragging = 0; // a button went down on the picture in actual size
    int FScrollDragX = 0;    // last pointer position of that drag (picture box client)
    int FScrollDragY = 0;

private:
    class TPhotoMouseHost; // what the picture mouse reads from the window and asks of it
    void DragWindow(QPoint GlobalPos);
    void LimitWindowMove();
    void ZoneCursorFeedback(QPoint GlobalPos);
    void EdgeZoneClick(QObject* Sender, TEdgeZone zone);
    TMouseState MouseStateNow() const;
    bool EdgeZoneAt(QPoint GlobalPos, TEdgeZone& Zone, bool& Active) const;
    class TPictureMouse* FPictureMouse = nullptr;
public:
    // ---- end of mouse and wheel ----

    // ---- thumbnail strip ----
    // The thumbnails of the shown folder beside the full-screen picture, the pop-up menus of the
    // thumbnails and of the navigator lists, and the about box (UnitPhotoThumbs.cpp; the strip's
    // parts and rules are in tools/thumbs).
    // Makes the strip (hidden) and its loader. Called once from the constructor.
    void CreateThumbStrip();
    class TThumbStrip* Panel2 = nullptr;
    class TImgPanel* ImgPanel1 = nullptr; // Panel2's thumbnails
    // The files handed to the thumbnails at the last filling, as full paths in list order.
    std::vector<std::string> FThumbFiles;
    // The loader of PNG, GIF and ".jpe" thumbnails.
    TImgCustomTest FImgCustom;
    void sbtnThumbCloseClick(QObject* Sender);
    void pmnChangeClick(QObject* Sender);
    void sbtnFirstPageClick(QObject* Sender);
    void sbtnPreviousPageClick(QObject* Sender);
    void sbtnNextPageClick(QObject* Sender);
    void sbtnLastPageClick(QObject* Sender);
    // A click on a thumbnail (also run with the window as Sender): shows the picture clicked.
    void ImgPanel1Click(QObject* Sender);
    void PopupMenuThumbPopup(QObject* Sender);
    void PopupMenuListPopup(QObject* Sender);
    void pmnAboutPClick(QObject* Sender);
    // The strip's colours and sizes from the settings ([ColorNew] TBkColor, TGnameColor,
    // TSelColor).
    void ApplyThumbColors();
    // The open strip follows the shown picture: filled again when FileListBox1 was read since
    // the strip's last filling (another folder, or the same one read again), otherwise the
    // shown picture's thumbnail selected and brought onto the page.
    void ThumbStripFollowShownPicture();
    // Leaving full screen, and the slideshow's start, close the strip.
    void CloseThumbStripForMode(QObject* Sender);

    // Where the strip meets the folder navigator: it shows the list (pmnNaviP ticked, then its
    // command), lays it out again, and gives the list's place (pnlListBoxDir's left and width).
    void ShowDirNavigatorForStrip(QObject* Sender);
    void RelayoutDirNavigator();
    QRect DirNavigatorRect() const;

private:
    void OpenThumbStrip(QObject* Sender);
    void CloseThumbStrip(QObject* Sender);
    void PlaceThumbStrip();
    void FillThumbStrip();
    void SelectShownThumbnail();
public:
    // ---- end of thumbnail strip ----

    // ---- saver mode ----
    // The idle saver, its input filter and password question, and the desktop's screen saver
    // held off (UnitPhotoSaver.cpp; the mode itself is saver/SaverMode.h).
    void CreateSaverMode();
    // pmnLSaverMode, after the item toggled; the questions come only with the item as Sender.
    void pmnLSaverModeClick(QObject* Sender);
    void StartSaverMode();
    void StopSaverMode();
    void TimerLSaverOnTimer(QObject* Sender);
    // The application-wide input filter of a saver-mode slideshow; true: the event is consumed.
    bool SaverInputFilter(QObject* Watched, QEvent* Event);
    // What the mode reads of the window and the options now.
    TSaverMode::TInput SaverInput() const;
    TSaverMode* FSaver = nullptr;
    TTimer* TimerLSaverOn = nullptr; // the idle poll (the mode's)
    // ---- end of saver mode ----

    // ---- desktop tools ----
    // Save as, the clipboard, the wallpaper, the start-up entry, show desktop, display settings
    // and file properties (UnitPhotoTools.cpp; the features are under tools/).
    // Connects the items. Called once from the constructor, after the menus.
    void CreateToolCommands();
    // Ends the tools while the window is still whole (the wallpaper dialog calls back into it).
    void DestroyToolCommands();
    void pmnSaveClick(QObject* Sender);
    // The save dialog's OK: the name the format writes is asked about when it exists.
    void SaveDialog1CanClose(QObject* Sender, bool& CanClose);
    void pmnClipClick(QObject* Sender);
    // The save page of the options dialog as it stands now.
    TSaveOptionValues SaveOptionInput() const;
    // A file was saved into the shown folder: FileListBox1 is read again with the shown picture
    // selected, and the views follow (ShownFolderChanged).
    void RefreshAfterSaveIntoShownFolder();
    class TSaveAs* FSaveAs = nullptr;
    // Creates or removes the log-on start entry; the check follows what is in force.
    void pmnStartUpClick(QObject* Sender);
    // The creation's step that ticks pmnStartUp when an entry starting this program is in force.
    void CheckStartupEntry();
    // The wallpaper at the picture's own size, the screen-size dialog, the display settings, show
    // desktop and the shown picture's file properties.
    void pmnWallOPClick(QObject* Sender);
    void pmnWallDispPClick(QObject* Sender);
    void pmnDisplayPClick(QObject* Sender);
    void pmnDeskPClick(QObject* Sender);
    void pmnGFilePropertyClick(QObject* Sender);
    class TWallpaper* FWallpaper = nullptr;
    // What the tools ask of the window.
    TToolHost ToolHost();
    // ---- end of desktop tools ----

    // ---- organising mode ----
    // The strip as a small file manager over a source and a target folder (UnitPhotoOrganise.cpp;
    // the mode's part and rules are in tools/organise).
    void CreateOrganiseMode();
    class TOrganiseMode* FOrganise = nullptr;
    // pmnFileEdit (Ctrl+E): enters the mode when checked; leaving is refused (the item checked
    // again) while the shown folder is not registered.
    void pmnFileEditClick(QObject* Sender);
    void sbtnExitClick(QObject* Sender);
    void sbtnHomeClick(QObject* Sender);
    void sbtnTargetClick(QObject* Sender);
    void sbtnDirChangeClick(QObject* Sender);
    void sbtnAddListClick(QObject* Sender);
    void sbtnCopyClick(QObject* Sender);
    void sbtnMoveClick(QObject* Sender);
    void sbtnDeleteClick(QObject* Sender);
    void sbtnRenameClick(QObject* Sender);
    // The desktop session ends: the window closes, leaving the mode without a question.
    void SessionEnding();
    bool FSessionEnding = false;
    bool FCloseDone = false; // the close ran to its end: the settings are written
    // Before actual size (which may offer to register the shown folder) and the photo stand:
    // leaves the mode; false when it stays on and the mode change must not happen.
    bool LeaveOrganiseForMode(bool askToRegister);
    // A folder clicked in the navigator while organising: shown on the side now shown.
    void OrganiseShowFolderFromList(const std::string& Folder);
    // Whether the navigator lists the unregistered-folder entry (the organising mode shows a
    // folder that is not registered).
    bool OrganiseUnregisteredEntryListed() const;

private:
    class TPhotoOrganiseHost; // what the organising tool reads from the window and asks of it
    TPhotoOrganiseHost* FOrganiseHost = nullptr;
    void EnterOrganiseLayout();
    void LeaveOrganiseLayout();
    void PlaceOrganisePanels();
    void OrganiseNavigatorChanged();
    void OrganiseNavigatorSelect();
public:
    // ---- end of organising mode ----

signals:
    // The window has closed: the program ends.
    void Closed();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // In actual size the window manager gives the client size of the maximised window.
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ApplyControlValues();
    void CollectControlValues();
    void ApplyCheckedStyle();
    void KeepWindowOnMonitor();
    void PostCheckLists();
    void SaveListsForExit();

    AppPaths FPaths;

    // ---- display pipeline, picture surface, frame styles ----------------------------------------
    // (UnitPhotoDisplay.cpp, UnitPhotoFrames.cpp; the controls are in PictureSurface.h)
public:
    // Controls: the frame texture over the whole window, the inset box carrying the picture, the
    // mat's outline and the paint box.
    TFrameImage* Image2 = nullptr;
    TScrollBox* ScrollBox1 = nullptr;
    TBevel* Bevel1 = nullptr;
    TPictureSurface* PaintBox1 = nullptr;

    // The loaded picture, decoded only when FGFile changes; FLoadedFile is its path.
    TPicture FPicture;
    std::string FLoadedFile;
    int FPictureWidth = 0;
    int FPictureHeight = 0;
    // The picture at its own size, resampled to the target size, and as shown (after the colour
    // effect). They share pixels wherever one is the other unchanged; none is ever written in
    // place, so a step that changes pixels makes a new bitmap.
    std::shared_ptr<const Bitmap24> FDecodedBitmap;
    std::shared_ptr<const Bitmap24> FFittedBitmap;
    std::shared_ptr<const Bitmap24> FDisplayBitmap;
    bool FFitFresh = false;   // FFittedBitmap was rebuilt and no effect has consumed it yet
    bool FNewPicture = false; // a new file was loaded; the random colour effect clears it
    bool FTimerStep = false;  // this render is a slideshow step
    std::shared_ptr<const Bitmap24> FFadeOutBitmap;
    std::shared_ptr<const Bitmap24> FFadeInBitmap;
    int FDecodeCount = 0;     // files decoded so far
    // Decodes the picture to show, and the one the next step will show ahead of the step.
    std::unique_ptr<TPictureLoader> FPictureLoader;
    bool FGifAnimating = false;
    bool OriginalSizeMode = false;
    int FThumbLayout = 1;
    // Effect positions a slideshow may switch to at random.
    std::vector<int> FRandomEffects;

    // Standard size and the size requests of zoom, standard size and styles (the style's frame
    // and margin are FFrameWidth and FStyleMargin above).
    int FStandardShortSize = 0;
    int FMinLongSize = 0;
    int FWantHeight = 0;
    int FWantWidth = 0;
    bool FZoomRequest = false;
    bool FStandardRequest = false;
    bool FKeepWantSize = false;
    int StandardShortSide = 0;
    int StandardLongSide = 0;
    int StandWindowHeight = 0;
    int StandWindowWidth = 0;
    int CornerIndex = 0;
    int RightGap = 0;
    int BottomGap = 0;

    // Renders FGFile into FDisplayBitmap for the current display state. Returns false when
    // nothing was rendered: the file is missing or cannot be decoded (reported); FGFile then
    // names the picture still shown again.
    bool DisplayPicture();
    // The ticked effect's handler has made its picture: show it.
    void ShowEffectResult(std::shared_ptr<const Bitmap24> Result);
    // Whether this render ends in a fade (its effect handler then leaves the repaint to it).
    bool FadeWillRun() const;
    void FadeOutPicture(std::shared_ptr<const Bitmap24> Bitmap);
    void FadeInPicture(std::shared_ptr<const Bitmap24> Bitmap);
    TFadeRunner* Fade() const { return FFade; }

    void LayoutPaintBox();
    void PaintPicture(QPainter& Canvas);
    void ApplyBackColor();
    void ClearPicture();

    void CalcStandardSize();
    void ApplyFrameStyle(QObject* Sender);
    void FitFormToPicture(QObject* Sender);
    // Takes the window to a fit worked out by the stand geometry.
    void ApplyFitForm(const TFitForm& Fit);
    void DetectCornerPosition();
    void RestoreCornerPosition();
    // Lays the frame controls out for a window of this size around a Displayed picture (no
    // picture: the frame alone, for the current window size).
    void ApplyFrameLayout(const TFrameLayout& Layout);
    void LayoutFrameWithoutPicture();
    // A picture stands in the window: the bitmap left behind when the last picture went away is
    // only the frame's empty inside, and nothing to size the window by.
    bool PictureOnStand() const;
    // Loads Image2 from FramePath (fit and mat) or gives it the grey picture (photo styles).
    void LoadFrameTexture();

    // The creation's steps that show the picture of the last run: the render and the window
    // turned to the picture (FGFile unchanged when it is not shown; one that is there but cannot
    // be decoded is told), and then the window laid out around the picture with its frame, or at
    // the standard size without one.
    enum class TStartPicture { Shown, Missing, Undecodable };
    TStartPicture ShowStartPicture();
    void LayoutWindowAtStart(TStartPicture Start);

    bool IsMaximised() const;
    QRect MonitorBounds() const;
    // The part of that monitor the panels leave to windows.
    QRect MonitorWorkArea() const;
    TDisplayState CurrentDisplayState() const;
    // Starts decoding the picture the next-picture command would show now (UnitPhotoPreload.cpp).
    void PreloadNextPicture();

    void pmnNonEffectClick(QObject* Sender);
    void pmnStyleFitClick(QObject* Sender);
    void pmnStyleMarginFitClick(QObject* Sender);
    void pmnStyleWhiteFrameClick(QObject* Sender);
    void pmnStyleNonFrameClick(QObject* Sender);
    void pmnZoomInPClick(QObject* Sender);
    void pmnZoomOutPClick(QObject* Sender);
    void pmnStandPClick(QObject* Sender);
    void pmnLeftTopPClick(QObject* Sender);
    void pmnLeftBottomPClick(QObject* Sender);
    void pmnRightTopPClick(QObject* Sender);
    void pmnRightBottomPClick(QObject* Sender);

private:
    void CreateDisplayControls();
    // Failure: why the decoder refused the picture, when it did ("" for a missing file).
    bool RenderPicture(bool ReportFailure, std::string* Failure = nullptr);
    void ApplyEffectStep();
    void SetFrameStyle(TStandStyle Style, QObject* Sender);
    void StyleItemClick(TMenuItem* Item, TStandStyle Style, QObject* Sender);
    void RequestZoom(const TWantSize& Want, QObject* Sender);
    TStandStyle CheckedStyle() const;
    void SizeTail(QObject* Sender);
    void MoveToCorner(int Corner);
    TFadeRunner* FFade = nullptr;
    bool FPreloadPosted = false;
    void PostPreload();
    // A transparent PNG's own pixels as an image, made once per loaded picture.
    QImage FTransparentImage;
    const void* FTransparentSource = nullptr;
    // ---- end of display pipeline, picture surface, frame styles ---------------------------------

    // ---- GIF animation ----
    // Animated and transparent GIF pictures play on the picture surface (UnitPhotoGif.cpp).
public:
    // The GIF of the loaded picture, shared with it (its frames are not copied); null for others.
    std::shared_ptr<const GifImage> FGIFImage;
    // Plays FGIFImage on PaintBox1; made at the first GIF paint, a child of the window.
    class TGIFPainter* FGifPainter = nullptr;
    // Whether PaintPicture draws the shown picture through the GIF painter: a GIF of several frames
    // or with a transparent colour, shown without colour effect (and, when fitted, outside a
    // slideshow).
    bool ShownAsGif() const;
    // The shown picture was replaced (a render, or the surface cleared): the animation stops,
    // FGIFImage follows the loaded picture, and FGifAnimating says whether the next paint plays it.
    void GifPictureChanged();
    // Stops the animation; the next GIF paint starts it again from the first frame.
    void StopGifPainters();
    // The GIF branch of PaintPicture. For a picture painted through the GIF painter: starts the
    // painter unless it is playing this picture already and draws its frame into R; true. For any
    // other: stops the painter before anything else is drawn, clears FGifAnimating; false.
    bool PaintGif(QPainter& Canvas, const QRect& R);

private:
    QRect FGifRect; // where the last paint put the animation on PaintBox1
    // ---- end of GIF animation ----

    // ---- background music ----
public:
    // The music of a slideshow: the tracks of the options' music list through Svc().Player in
    // the order the options choose, the per-track picture change, and the music commands
    // (UnitPhotoMusic.cpp).
    TTimer* TimerBGM = nullptr;         // 200 ms: starts the next (or the same) track when the player stops
    TTimer* TimerBGMPlayTime = nullptr; // 100 ms: the play time in the state label
    int BGMIndex = -1;                  // the track to play next; -1 until a slideshow starts the music
    TShuffleBag ListBoxBGMTmp;          // random order: the tracks not drawn yet
    std::string FPlayTimeText = "00:00/00:00";
    TMusicTrouble FMusicTrouble;        // failed tracks and once-a-show notices, until the show stops
    void CreateMusic();
    // The music steps of the slideshow start (after TimerP runs) and of its stop.
    void StartSlideshowMusic();
    void StopSlideshowMusic();
    void pmnNextMusicPClick(QObject* Sender);
    void TimerBGMTimer(QObject* Sender);
    void pmnBGMPauseClick(QObject* Sender);
    void pmnBGMStopClick(QObject* Sender);
    void TimerBGMPlayTimeTimer(QObject* Sender);
    // The player's mode for the state label (None while no track is open).
    TPlayState MusicPlayState() const;
    TMusicOrder MusicOrderOfOptions() const;

private:
    bool MusicOn() const;
    bool TrackPlayable(const std::string& path) const;
    bool OpenAndPlay(bool closeFirst);
    void ReportFailedTrack();
    void WarnMusic(const std::string& error);
    void MusicStarted();
    void MusicUnplayable();
    void ShowMusicState();
    void SetPauseItemPlaying(bool playing);
    bool FReportingTrack = false;

public:
    // ---- end of background music ----

    // ---- navigator lists and folder search ----
    // The folder and music lists beside the full-screen picture, their list menu, the music
    // buttons and the folder search dialog (UnitPhotoNavigator.cpp; the part is
    // navigator/Navigator.h, its rules navigator/NavigatorRules.h).
    void CreateNavigator();
    TNavigator* FNavigator = nullptr;
    TSearchDlg* SearchDlg = nullptr; // made at the first search
    void LayoutNavigatorLists();
    void pmnNaviPClick(QObject* Sender);
    void pmnDirListClick(QObject* Sender);
    void pmnMusicListClick(QObject* Sender);
    void pmnScrollClick(QObject* Sender);
    void TimerNameTimer(QObject* Sender);
    void ListBoxDirClick(int Index);
    void ListBoxSlideClick(int Index);
    void pmnListMoveUpClick(QObject* Sender);
    void pmnListMoveDownClick(QObject* Sender);
    void pmnListDeleteClick(QObject* Sender);
    void pmnListDeleteRepeatClick(QObject* Sender);
    // Keys that a focused list would otherwise act on; they do nothing.
    void NonShortCut1Click(QObject* Sender);
    void NonShortCut2Click(QObject* Sender);
    void NonShortCut3Click(QObject* Sender);
    void NonShortCut4Click(QObject* Sender);
    void NonShortCut5Click(QObject* Sender);
    void pmnSearchDirClick(QObject* Sender);
    void UpdateDirListExtent();
    void ClearDirListExtent();
    void pmnVolumeClick(QObject* Sender);
    void pnlBGMBtnMouseMove(QObject* Sender);
    // The mouse cursor is the default arrow again: a full-screen slideshow's hidden cursor shows,
    // and the hand of an edge of the picture goes.
    void ScreenCursorDefault();
    // Every path that changes the shown picture, the shown folder or its file list (stepping,
    // the navigator, the folder search, open, a save into the shown folder, the organising mode)
    // ends here, so that every view of them agrees: the folder navigator's selection (brought to
    // the top when FolderMoved), the thumbnail strip and its selection, and the labels.
    void ShownFolderChanged(QObject* Sender, bool FolderMoved = false);
    // The one path every command that shows another folder takes (foldershow/FolderShower.h).
    TFolderShower* FFolderShower = nullptr;
    // No picture on screen: nothing drawn, no labels, no file named.
    void ShowNoPicture();

private:
    // What the folder path reads from the window and asks of it; it holds the part.
    class TPhotoFolderShowHost;
    void CreateFolderShower();
    // What the navigator and the folder search read from the window and ask of it.
    class TPhotoNavigatorHost;
    TPhotoNavigatorHost* FNavigatorHost = nullptr;
public:
    // ---- end of navigator lists and folder search ----
    // ---- pictures a slideshow cannot show ----
    // A running slideshow passes over a picture that cannot be decoded at once and tells about
    // it once per file in a notice that does not wait (UnitPhotoSlideshow.cpp).
    // Every notice that may come during a show: it leaves by itself a while after it was told,
    // and when the show ends (ShowNotice.h). Declared before what tells through it.
    std::unique_ptr<TShowNotice> FShowNotice;
    // The pictures this slideshow passed over, told in one notice.
    std::unique_ptr<TSkippedPicturesNotice> FSkippedNotice;
    // The show ended or starts: its notices close, and its lists of what was told start again.
    void EndShowNotices();
    // The decoder refused File: a modal error outside slideshows, a notice once per file in one.
    void ReportUndecodablePicture(const std::string& File, const std::string& Reason);
private:
    // After a slideshow step that showed nothing: the following pictures, one round at most.
    void SkipUnshownPictures(QObject* Sender, bool TimerStep);
public:
    // A picture or folder that went away under the window (UnitPhotoVanished.cpp, Vanished.h).
    void CreateVanishedWatch();
    std::unique_ptr<TVanishedWatch> FVanished;
    // Shows or hides the mouse cursor over the program while a maximised slideshow runs (a click
    // toggles it, the pointer over an edge shows it).
    void SetSlideshowCursorHidden(bool Hidden);
    bool SlideshowCursorHidden() const { return FCursorHider != nullptr; }
    // How long a tip stays up, from the creation on.
    static constexpr int kHintHidePauseMs = 10000;
    class THintPause* FHintPause = nullptr;
    // ---- end of pictures a slideshow cannot show ----
};

extern TfrmPhoto* frmPhoto;

// The error box's text for a picture the decoder refused (outside slideshows).
std::string UndecodablePictureText(const std::string& File, const std::string& Reason);
// A frame picture decoded, or null after an error box that says in Japanese that it cannot be
// read, with the decoder's words after it.
std::shared_ptr<const Bitmap24> ReadFramePicture(const std::string& File);

} // namespace lumadesk
