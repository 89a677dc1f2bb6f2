#pragma once
// The options dialog's keys of the settings file as plain values: what each key holds, its range,
// the control that shows it, and their reading and writing. The transfer between these values
// and the dialog's controls is the dialog's own (options/OptionSettings.h); the main window
// reads and writes the same file through these rules, so both agree on every key.
#include "settings/PhotoSettings.h"

#include <array>
#include <span>
#include <string>
#include <variant>

namespace lumadesk {

class IniFile;

// Rows of CheckListBox1 that are separators of the effect submenu: header rows without a box.
bool IsEffectHeaderRow(int row);
inline constexpr int kEffectRowCount = 26;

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

using TOptionMember = std::variant<bool TOptionKeys::*, int TOptionKeys::*, TColorRef TOptionKeys::*,
                                   std::string TOptionKeys::*>;

// One key: where it lives and what it may hold, the value it fills, the control that shows it.
struct TOptionKey {
    TKeyRule Rule;
    TOptionMember Member;
    const char* Control = nullptr; // object name of the control in the dialog
    bool DialogField = false;      // held by a field of the dialog rather than a control (texts)
    int Choice = -1;   // a radio key: the choice of its group it stands for
    bool Read = true;  // false for the keys that are only written, or read with their group
};

// Every key of the dialog, in reading order.
std::span<const TOptionKey> OptionKeyTable();

} // namespace lumadesk
