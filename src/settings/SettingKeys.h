#pragma once
// Keys of the settings file that more than one reader needs. Each key is one rule (where it
// lives, its default and the values it may take) read by one function, so the main window, the
// options dialog and the program's start always see the same value in the same file: showing
// the options and pressing OK with nothing changed stores exactly what the window already uses.
#include <climits>
#include <cstdint>
#include <string>

namespace lumadesk {

class IniFile;

// A colour as the settings file stores it: 0x00BBGGRR, red in the low byte.
using TColorRef = std::uint32_t;

// More ranges beside those the options dialog offers (PhotoSettings.h).
namespace SettingRange {
// Window position and size: what an X11 window can have (16-bit coordinates), so that moving or
// growing a stored window by any amount the program uses stays far from the int limits.
inline constexpr int PositionMin = -32768, PositionMax = 32767;
inline constexpr int SizeMin = 0, SizeMax = 32767;
// Entries of a list file; list positions are clamped to the list.
inline constexpr int ListCountMax = 10'000'000;
} // namespace SettingRange

// One key and what it may hold. Integers outside Min..Max are clamped to them; when Names is set,
// a value it refuses gives the default instead. Booleans and strings use Default (0 or 1) only.
struct TKeyRule {
    const char* Section;
    const char* Name;
    int Default = 0;
    int Min = INT_MIN;
    int Max = INT_MAX;
    bool (*Names)(int) = nullptr;
};

int ReadIntKey(const IniFile& ini, const TKeyRule& rule);
bool ReadBoolKey(const IniFile& ini, const TKeyRule& rule);
// Only plain RGB values name a colour; anything else gives the default.
TColorRef ReadColorKey(const IniFile& ini, const TKeyRule& rule);
// Absent gives "".
std::string ReadTextKey(const IniFile& ini, const TKeyRule& rule);

// The keys both the main window and the options dialog read.
namespace SharedKey {
extern const TKeyRule StanderdLongSize, GFile, MFile;
extern const TKeyRule Interval, Unit, TimeIval, SlideMargin, ChangeImageStyle, FadeStep;
extern const TKeyRule Full, SlideAuto, TagIdx, SaverIval, SlideRandom;
extern const TKeyRule SolValue, PosValue, Mono2Value, SolNega, CustomColor;
extern const TKeyRule AlphaValue, FrameSize, StandMargin, UseLabelBk;
extern const TKeyRule Left, Top, Width, Height;
extern const TKeyRule MultiBoot, DirListCount, DirListIndex;
} // namespace SharedKey

// The smallest long side that leaves room for the picture inside the frame and the mat.
int MinStandLongSize(int frameSize, int standMargin);
// The largest long side offered on a monitor of this height: the height, within what the
// settings reader keeps.
int MaxStandLongSize(int monitorHeight);
// [Photo] StanderdLongSize, raised to what [Frame] FrameSize and [Photo] StandMargin need.
int ReadStandLongSize(const IniFile& ini);

// How pictures change in a slideshow: [Photo] TimeIval decides (BGMIval is only ever written as
// its opposite), so a file holding TimeIval=0 alone means "per music track" to every reader.
enum class TPictureChange { ByTime = 0, PerTrack = 1 };
TPictureChange ReadPictureChange(const IniFile& ini);

// The slideshow timer's interval in ms: Interval seconds, or minutes when Unit is 1; 0 when
// pictures change per music track.
int ReadSlideIntervalMs(const IniFile& ini);

// The folder list's size and selection as the options dialog stored them: the count clamped to
// 0..ListCountMax, the selection to -1 (none) .. count - 1.
struct TStoredListPosition {
    int Index = 0;
    int Count = 1;
};
TStoredListPosition ReadStoredFolderPosition(const IniFile& ini);

} // namespace lumadesk
