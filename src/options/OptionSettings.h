#pragma once
// The options dialog's part of the settings file: the slideshow, music, saver, save-as and
// window-movement keys it writes, the keys of the main window it reads for its pages, and the
// transfer between those values and the dialog's controls.
//
// Creation does:   IniFile ini; ini.Load(path); LoadOptionSettings(ini, dialog);
// OK and closing:  IniFile ini; ini.Load(path); SaveOptionSettings(ini, dialog, mainWindow); ini.Save();
// (LoadOptionSettingsFile and SaveOptionSettingsFile do exactly that.) At close the options keys
// are written before the main window's, so the main window's writer has the last word.
//
// The main window shares the file. The keys the dialog only reads ([Photo] AlphaValue, [Frame]
// FrameSize, [Effect] Random0.. and the like) are written by the main window's writer; the
// password key only by the password dialog.
#include "options/UnitOption.h"
#include "photo/PhotoSettings.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace lumadesk {

class IniFile;

// Rows of CheckListBox1 allowed for the random effect when the settings allow none.
std::array<bool, kEffectRowCount> DefaultRandomEffects();

// The values of the dialog's keys, each in the form its control holds it. A group of radio
// buttons is one choice. Initial values are those an empty settings file gives.
struct TOptionKeys {
    // Slideshow pictures.
    int Interval = 8;          // UpDown1, 1..60
    int Unit = 0;              // ComboBox2: 0 seconds, 1 minutes
    int PictureChange = 0;     // 0 by time (TimeIval, RadioButton10), 1 per music track (BGMIval, RadioButton11)
    int SlideMargin = 0;       // UpDown10, margin of full-screen slideshows in pixels
    // Save-as.
    int JpgQ = 90;             // UpDown2, 1..100
    int JPGColor = 0;          // cbJPGColor: 0 full colour, 1 grey
    bool JPGProgressive = false;
    int GIFReduction = 5;      // cbGIFReduction: 5 = 256 colours, optimised
    int GIFDither = 1;         // cbGIFDither: 1 = Floyd-Steinberg
    bool GIFInterLace = false;
    bool GIFTrans = false;
    int PNGCompress = 2;       // cbPNGCompress: 2 = standard
    int PNGColor = 0;          // cbPNGColor: 0 full colour, 1 grey
    bool PNGInterLace = false;
    bool PNGTrans = false;
    // Style and translucency pages (stored by the main window).
    int AlphaValue = 75;       // UpDown9, percent
    int FrameSize = 12;        // udFrame
    int StandMargin = 24;      // udStandMargin
    int StanderdLongSize = 328; // udLongSize, at least what the frame and the mat need
    // Start selections of the lists (stored by the main window).
    std::string MFile;         // StartMFile
    std::string GFile;         // StartGFile
    // Music and slideshow.
    bool BGM = false;          // CheckBox1, use background music
    bool Full = false;         // CheckBox2, slideshows always in full screen
    int MusicOrder = 0;        // 0 one track (SinglePlay, RadioButton1), 1 list order (ListPlay,
                               // RadioButton2), 2 random (RandomPlay, RadioButton5)
    int FolderOrder = 0;       // 0 one folder (SingleDir, RadioButton3), 1 the folder list (ListDir, RadioButton4)
    bool SlideAuto = false;    // CheckBox6, slideshow at program start
    int TagIdx = 0;            // cbTag: 0 artist/title, 1 title/artist (stored by the main window)
    bool Saver = true;         // CheckBox10, no desktop screen saver during slideshows
    int ChangeImageStyle = 1;  // cbChangeImage: 0 none, 1 fade, 2 hide the picture
    int FadeStep = 2;          // cbFadeStep: 0..4 = 8, 16, 32, 64, 128 steps
    // Saver mode.
    int SaverIval = 10;        // UpDown12, idle minutes (stored by the main window)
    int SaverMode = 0;         // after a saver slideshow: 0 photo stand (SaverStandMode, RadioButton8),
                               // 1 full screen (SaverFullMode, RadioButton9)
    bool SaverNonBGM = false;  // chkNonBGM
    int SaverSelectStop = 2;   // cbSelectStop: 0 mouse, 1 keyboard, 2 either
    bool SaverUsePWD = false;  // chkUsePWD
    int PictureOrder = 0;      // 0 name order (SlideNormal, RadioButton12), 1 random (SlideRandom, RadioButton13)
    bool FilterRandom = false; // CheckBox5, random colour effect in slideshows
    // Window movement.
    int Escape = 0;            // cbEscape: 0 left and right, 1 diagonal
    bool LimitMove = true;     // chkLimitMove
    // Effect page (stored by the main window).
    int SolValue = 128;        // UpDown3
    int PosValue = 4;          // UpDown4
    int Mono2Value = 128;      // UpDown5
    bool SolNega = false;      // CheckBox7
    TColorRef CustomColor = 16777215; // colour of pnlCustom
    std::array<bool, kEffectRowCount> Random = DefaultRandomEffects(); // CheckListBox1 ticks
    bool UseLabelBk = true;    // chkUseLabelBk (stored by the main window)
    std::string PWD;           // FPassword, the saver password as stored (stored by the password dialog)
    bool MultiBoot = false;    // chkMultiBoot
    // Written only, for the main window's name label: the lists' sizes and selections (-1: none).
    int DirListCount = 0;
    int DirListIndex = -1;
    int BGMListCount = 0;
    int BGMListIndex = -1;

    bool operator==(const TOptionKeys&) const = default;
};

// Reads the dialog's keys. Absent or unreadable values give the initial values of TOptionKeys;
// numbers are clamped to the ranges the dialog offers (combo boxes to their items, the long
// side also to what the frame and the mat need); a colour that is not plain RGB gives the
// default. A radio group takes the last of its keys that is true, or its first button when
// none is. Random rows: header rows are never ticked, and when no row is, the default set is.
// The list keys are not read.
TOptionKeys ReadOptionKeys(const IniFile& ini);

// Writes the keys the dialog owns, in the dialog's order, into `ini` (not to disk).
void WriteOptionKeys(IniFile& ini, const TOptionKeys& keys);

// The controls' values (the list keys from ListBox2 and ListBox1).
TOptionKeys OptionKeysOf(const TfrmPOption& dialog);
// Puts the values into the controls (the list keys are not touched). Every value lives in its
// control, found by the control's object name.
void SetOptionKeys(TfrmPOption& dialog, const TOptionKeys& keys);

// The creation's first step: the file's values into the controls, [Photo] MFile and GFile into
// StartMFile and StartGFile, [Saver] PWD into FPassword.
void LoadOptionSettings(const IniFile& ini, TfrmPOption& dialog);
// Writes the dialog's keys into `ini` (not to disk) and, when `mainWindow` is given, sets its
// FFull (slideshows always in full screen) from CheckBox2.
void SaveOptionSettings(IniFile& ini, const TfrmPOption& dialog, TPhotoFields* mainWindow);

// The same on the settings file at `path`. Loading from a file that cannot be read changes no
// control. Saving writes the whole file atomically; a failure leaves the file as it was. On
// failure the result is false and `*error` (when given) holds the message to show.
bool LoadOptionSettingsFile(const std::string& path, TfrmPOption& dialog, std::string* error);
bool SaveOptionSettingsFile(const std::string& path, const TfrmPOption& dialog, TPhotoFields* mainWindow,
                            std::string* error);

// The creation hook of TOptionSetup for the settings file at `path`. A file that cannot be read
// leaves the design values (the main window has reported it already).
std::function<void(TfrmPOption&)> OptionSettingsLoader(std::string path);

// The ticks of CheckListBox1 row by row, as the main window's writer stores them (Random0..).
std::vector<bool> RandomEffectChecks(const TfrmPOption& dialog);

} // namespace lumadesk
