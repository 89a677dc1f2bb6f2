#pragma once
// The main window's part of the settings file: the values it keeps between runs, and the pure
// routines that read them from, and write them to, an IniFile.
//
// Start-up does:   IniFile ini; ini.Load(path); LoadSettings(ini, f, c);
//                  if (UpgradeSettings17(ini, f, c)) ini.Save(&error);
// Closing does:    IniFile ini; ini.Load(path); SaveSettings(ini, f, c, &refused); ini.Save(&error);
// None of these routines touches the disk apart from LoadSettings checking that the folders of the
// organising-mode histories exist; saving is always the caller's step.
#include "settings/SettingKeys.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lumadesk {

class IniFile;

// A colour as the settings file stores it: 0x00BBGGRR, red in the low byte.
using TColorRef = std::uint32_t;

struct TFontSpec {
    int Style = 0; // set of 1 bold, 2 italic, 4 underline, 8 strike-out
    int Pitch = 0; // 0 default, 1 variable, 2 fixed
    std::string Name = "ＭＳ Ｐゴシック";
    int Size = 10;      // points
    int Charset = 128;  // kept and written back; 128 is Shift-JIS
    bool operator==(const TFontSpec&) const = default;
};

// The main window's fields that the settings fill. The window class inherits this struct.
// Initial values are those a first start ends with, except FFadeStep, which only a valid
// fade-step index in the file sets.
struct TPhotoFields {
    double FVersion = 0;
    int FStanderdLongSize = 328; // standard long side of the stand, pixels
    std::string FGFile;          // picture shown last
    std::string FMFile;          // music file played last
    int FSlideMargin = 0;        // margin of full-screen slideshows, pixels
    int FChangeImageStyle = 1;   // 0 none, 1 fade, 2 hide the picture
    int FFadeStep = 0;           // steps of a fade: 8, 16, 32, 64 or 128
    TColorRef FBkColor = 12965852;
    TColorRef FBkMaxColor = 0;
    TColorRef FSelDnameColor = 2124031;
    TColorRef FSelDnameBkColor = 2368548;
    TColorRef FSelMnameColor = 2162575;
    TColorRef FSelMnameBkColor = 2368548;
    bool FUseLabelBk = true; // labels opaque on their own background colours
    std::string FramePath;   // frame texture picture
    bool FFull = false;      // slideshows always in full screen
    int FTagIdx = 0;         // music label: 0 artist then title, 1 title then artist
    int FSaverIval = 10;     // idle minutes before the saver-mode slideshow
    int FSolValue = 128;
    int FPosValue = 4;
    int FMono2Value = 128;
    bool FSolNega = false;
    TColorRef FCustomColor = 16777215;
    int FAlphaValue = 75; // translucency, percent
    int FFrameSize = 12;  // frame width, pixels
    int FStandMargin = 24; // mat width, pixels

    // Label visibility per display mode: photo stand, full screen (Max), full screen with folder
    // list (MaxD), and the same four with Sl for slideshows, plus MaxB (full screen, music list).
    bool FGName = false, FNum = false, FDate = false, FClock = false;
    bool FMaxGName = true, FMaxNum = true, FMaxDate = true, FMaxClock = false;
    bool FMaxDGName = true, FMaxDNum = true, FMaxDDate = true, FMaxDClock = false;
    bool FGNameSl = true, FNumSl = true, FDateSl = true, FBNameSl = true, FStateSl = true, FClockSl = true;
    bool FMaxGNameSl = true, FMaxNumSl = true, FMaxDateSl = true, FMaxBNameSl = true, FMaxStateSl = true,
         FMaxClockSl = true;
    bool FMaxDGNameSl = true, FMaxDNumSl = true, FMaxDDateSl = true, FMaxDBNameSl = true, FMaxDStateSl = true,
         FMaxDClockSl = true;
    bool FMaxBGNameSl = true, FMaxBNumSl = true, FMaxBDateSl = true, FMaxBBNameSl = false, FMaxBStateSl = false,
         FMaxBClockSl = true;
    // The name label shows the file name (true) or the folder name (false), per display mode.
    bool FFNFlag = false, FMaxFNFlag = false, FMaxDFNFlag = true, FFNFlagSl = false, FMaxFNFlagSl = false,
         FMaxDFNFlagSl = true, FMaxBFNFlagSl = false;
    bool FMark = true, FIndex = true, FTime = true;
    int FLabelPos = 1;          // corner of the picture labels: 0 top left, 1 bottom left, 2 top right, 3 bottom right
    int FLabelMaxMargin = 9;    // label margin in full screen
    int FLabelStandMargin = 2;  // label margin in the photo stand

    bool FSlideRandom = false;
    int FResizeType = 1;  // 0 nearest neighbour, 1 area average / bilinear
    bool FCanEnlarge = true;
    int FSharpenType = 1; // 0 none .. 3 strong
    bool FSharpStandOnly = true;
    int FHotKeyShift = 1;   // modifier bits: 1 Alt, 2 Ctrl, 4 Shift
    int FHotKeyCode = 112;  // Windows virtual-key code (F1..F12, A..Z)
    int FClickStand = 20;   // width of the edge click zones in the photo stand, pixels
    int FClickMax = 40;     // the same in full screen

    bool operator==(const TPhotoFields&) const = default;
};

// The checked item of the style menu.
enum class TStandStyle { None, MarginFit, Fit, WhiteFrame, NonFrame };

// What the settings put into controls and menu checks of the main window rather than fields.
struct TPhotoControlValues {
    // Window bounds.
    int Top = 224;
    int Left = 369;
    int Height = 477;
    int Width = 635;
    // Interval of the slideshow timer TimerP in ms, derived from [Photo] Interval, Unit and
    // TimeIval; 0 when pictures change per music track.
    int TimerPInterval = 3000;

    // Fonts of lblGName, lblNum, lblDate, lblBGM, lblState, lblClock, ListBoxDir, ListBoxSlide.
    // Style and Pitch stay as they were when the file holds 0.
    TFontSpec GNameFont, NumFont, DateFont, BGMFont, StateFont, ClockFont, DirFont, SlideFont;

    TColorRef GnameColor = 2124031;     // lblGName text
    TColorRef NumColor = 16748320;      // lblNum text
    TColorRef DateColor = 12632256;     // lblDate text
    TColorRef MnamePColor = 2162575;    // lblBGM text
    TColorRef MstateColor = 12632256;   // lblState text
    TColorRef ClockColor = 9380095;     // lblClock text
    TColorRef GnameBkColor = 2368548;   // backgrounds of the six labels
    TColorRef NumBkColor = 2368548;
    TColorRef DateBkColor = 2368548;
    TColorRef MnamePBkColor = 2368548;
    TColorRef MstateBkColor = 2368548;
    TColorRef ClockBkColor = 2368548;
    TColorRef DnameColor = 8421504;     // ListBoxDir text
    TColorRef LBDirColor = 2368548;     // ListBoxDir and pnlListBoxDir background
    TColorRef MnameLColor = 8421504;    // ListBoxSlide text
    TColorRef LBSlideColor = 2368548;   // ListBoxSlide and pnlListBoxSlide background
    TColorRef TBkColor = 2368548;       // Panel2, thumbnail background and cell frame
    TColorRef TGnameColor = 12632256;   // ImgPanel1 text
    TColorRef TSelColor = 9380095;      // ImgPanel1 selection, Label6 text
    TColorRef BGMCtrlBkColor = 2368548; // pnlBGMBtn
    TColorRef BGMCtrlFntColor = 2162575; // Label8 and Label9 text

    TStandStyle Style = TStandStyle::None; // [Style]: the last True read wins, a False changes nothing
    bool Front = true;       // pmnZenmemP
    bool Fixed = false;      // pmnFixed
    bool AlphaBlend = false; // pmnAlpha
    bool AlphaTrans = false; // pmnAlphaTrans
    bool SlideAuto = false;  // start a slideshow at start-up (read only)

    // Organising-mode histories (ComboBox1, ComboBox2): only folders that exist are read.
    std::vector<std::string> DirFrom;
    std::vector<std::string> DirTo;

    // Position of the checked item of the effect submenu, separators counted; -1 when none is
    // checked (then it is not written).
    int EffectMenu = 0;
    // Check states of the options dialog's random-effect list, written as Random0, Random1, ...;
    // LoadSettings leaves it alone (the options dialog reads those keys).
    std::vector<bool> Random;

    // Label menu checks, copied from FGName, FNum, FDate and FClock.
    bool pmnNameP = false;
    bool pmnNum = false;
    bool pmnDate = false;
    bool pmnClockP = false;

    bool operator==(const TPhotoControlValues&) const = default;
};

// Ranges the options dialog offers; LoadSettings clamps what it reads to them.
namespace SettingRange {
// The long side: at least what the frame and the mat need; at most the height of the monitor,
// which the dialog offers and which the reader keeps, so the maximum is above any monitor.
inline constexpr int LongSizeMin = 62, LongSizeMax = 8192;
inline constexpr int FrameSizeMax = 25;
inline constexpr int StandMarginMax = 60;
inline constexpr int AlphaValueMin = 5, AlphaValueMax = 95;
inline constexpr int IntervalMin = 1, IntervalMax = 60;
inline constexpr int SlideMarginMax = 500;
inline constexpr int SaverIvalMin = 1, SaverIvalMax = 999;
inline constexpr int PosValueMin = 2, PosValueMax = 32;
inline constexpr int ThresholdMax = 255;
inline constexpr int LabelMarginMax = 200;
inline constexpr int ClickStandMax = 80;
inline constexpr int ClickMaxMax = 160;
// Font sizes in points: the font dialog takes 1 to 512 typed into its size field.
inline constexpr int FontSizeMin = 1, FontSizeMax = 512;
} // namespace SettingRange

// Reads every main-window key into `f` and `c`, in the order the file lists them. Absent or
// unreadable values give the defaults; numbers are clamped to SettingRange and to the combo
// boxes' items; a hot key, colour, font size or effect position that names nothing gives the
// default. The window's position and size keep to what an X11 window can have. The keys the
// options dialog reads too go through the rules of SettingKeys.h, so both always agree. The
// folder histories are replaced, not appended to.
void LoadSettings(const IniFile& ini, TPhotoFields& f, TPhotoControlValues& c);

// Writes every main-window key into `ini` (not to disk). A value holding a line break is not
// written; its key ("[Section] Key") is added to `refused` (when given) and the result is false.
bool SaveSettings(IniFile& ini, const TPhotoFields& f, const TPhotoControlValues& c,
                  std::vector<std::string>* refused);

// Brings a file written by version 1.7 or earlier (or no file: FVersion is then 0) up to date:
// writes the slideshow interval keys, the clock font, every [ColorNew] default and the frame size
// into `ini`, gives c.ClockFont the default font and reads everything again. Returns whether it
// ran. The writes are only in `ini`: the caller saves it when the result is true.
bool UpgradeSettings17(IniFile& ini, TPhotoFields& f, TPhotoControlValues& c);

} // namespace lumadesk
