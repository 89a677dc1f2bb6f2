#pragma once
// The options dialog's small conversions between what its controls show and the values the
// main window works with: the slideshow interval, the fade steps and the global hot key; and the
// save page's values as the save command takes them.
#include <optional>

namespace lumadesk {

// The slideshow timer's interval in ms: `value` seconds (unit index 0) or minutes (any other
// unit index) when pictures change by time; 0 (the timer never fires) when they change per track.
int SlideIntervalMs(int value, int unitIndex, bool byTime);

// The fade steps of cbFadeStep's items 0..4: 8, 16, 32, 64, 128; none for any other index.
std::optional<int> FadeStepOfIndex(int index);

// cbShiftKey's items 0..6 (Shift, Ctrl, Alt, Shift+Ctrl, Shift+Alt, Ctrl+Alt, Shift+Ctrl+Alt) and
// the modifier bits they stand for (Alt 1, Ctrl 2, Shift 4); none outside the table.
std::optional<int> HotKeyShiftOfIndex(int index);
std::optional<int> IndexOfHotKeyShift(int bits);

// cbKey's items: 0..11 are F1..F12 (key codes 112..123), 12..37 are A..Z (65..90); none outside.
std::optional<int> HotKeyCodeOfIndex(int index);
std::optional<int> IndexOfHotKeyCode(int code);

inline constexpr int kHotKeyShiftCount = 7;
inline constexpr int kHotKeyCount = 38;

// The save page of the options dialog as it stands when saving.
struct TSaveOptionValues {
    int JpegQuality = 90;      // UpDown2, 1..100
    int JpegColor = 0;         // cbJPGColor: 0 full colour, 1 grey
    bool JpegProgressive = false;
    int GifReduction = 5;      // cbGIFReduction, 0..8
    int GifDither = 1;         // cbGIFDither, 0..6
    bool GifInterlace = false;
    bool GifTransparent = false;
    int PngCompress = 2;       // cbPNGCompress: 0 none, 1 fastest, 2 the library's default, 3 best
    int PngColor = 0;          // cbPNGColor: 0 full colour, 1 grey
    bool PngInterlace = false;
    bool PngTransparent = false;
};

} // namespace lumadesk
