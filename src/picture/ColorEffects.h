#pragma once
// The colour effects of the main window: pure routines over the work bitmap. Each takes the
// fitted picture and the values it needs and returns a new bitmap of the same size with the
// effect applied; the source is never changed. Nothing here touches a widget, so the display,
// the options preview and the save, clipboard and wallpaper commands can all call them.
//
// Most effects depend on the luminance Y of a pixel only:
//   S = R x 298912 + G x 586611 + B x 114478,  Y = S / 1000000 rounded half to even.
// The routines compute Y in integers (identical to the division, see Luminance) and map it
// through a table of 256 entries built with the defining floating-point formula; posterisation
// maps each channel through such a table, and the negative, solarisation and swaps need no
// floating point at all. So the results are exactly those of the per-pixel arithmetic, only
// faster. Large pictures
// are processed in bands of rows on several threads; every pixel is independent, so the result
// does not depend on the banding.
#include "components/Bitmap24.h"
#include "settings/PhotoSettings.h" // TColorRef

#include <cstdint>

namespace lumadesk {

// Positions of the effects in the effect submenu; the same numbers are the rows of the
// options dialog's random-effect list and the value stored as [Effect] EffectMenu.
// The positions 1, 4, 15, 18 and 22 are separators.
inline constexpr int kEffectNone = 0;
inline constexpr int kEffectGrayScale = 2;
inline constexpr int kEffectSepia = 3;
inline constexpr int kEffectRedFilter = 5;
inline constexpr int kEffectYellowFilter = 6;
inline constexpr int kEffectGreenFilter = 7;
inline constexpr int kEffectCyanFilter = 8;
inline constexpr int kEffectBlueFilter = 9;
inline constexpr int kEffectMagentaFilter = 10;
inline constexpr int kEffectQuarter1 = 11;
inline constexpr int kEffectQuarter2 = 12;
inline constexpr int kEffectCustomColor = 13;
inline constexpr int kEffectRandomColor = 14;
inline constexpr int kEffectNegaPosi = 16;
inline constexpr int kEffectSolarize = 17;
inline constexpr int kEffectWhiteBlack = 19;
inline constexpr int kEffectWhiteBlack4 = 20;
inline constexpr int kEffectPosterize = 21;
inline constexpr int kEffectSwapRG = 23;
inline constexpr int kEffectSwapGB = 24;
inline constexpr int kEffectSwapBR = 25;
// Number of rows of the random-effect list (positions 0..25).
inline constexpr int kEffectRows = 26;

// True for OFF (0) and the 21 effect positions; false for separators and anything else.
constexpr bool IsEffectIndex(int Index)
{
    return Index >= 0 && Index < kEffectRows && Index != 1 && Index != 4 && Index != 15 && Index != 18
        && Index != 22;
}

// Posterisation works with 2 to 32 levels; other counts are taken as the nearest of those.
inline constexpr int kPosterizeLevelsMin = 2;
inline constexpr int kPosterizeLevelsMax = 32;

// The values the effects read from the main window.
struct TEffectValues {
    int FSolValue = 128;   // solarisation threshold
    bool FSolNega = false; // invert the solarised picture afterwards
    int FMono2Value = 128; // two-level threshold on Y
    int FPosValue = 4;     // posterisation levels (2..32)
    // Tint of the custom colour, 0x00BBGGRR; a system colour must already be resolved to its
    // RGB value (the top byte is ignored).
    TColorRef FCustomColor = 0xFFFFFF;
    // Tint of the random colour, each part 0..255; the window draws it (RandomColorTint) and
    // remembers it between renders.
    double FRandomTintR = 0, FRandomTintG = 0, FRandomTintB = 0;
};

// Luminance of a pixel: (R x 298912 + G x 586611 + B x 114478) / 1000000, rounded half to
// even. Integer form of the division; equal to it for all 2^24 colours.
constexpr int Luminance(std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    const std::uint32_t s = R * 298912u + G * 586611u + B * 114478u;
    const std::uint32_t up = s + 500000u;
    std::uint32_t y = up / 1000000u;
    // S exactly on a half: up is a whole multiple and y the upper neighbour; keep it only
    // when it is even.
    y -= static_cast<std::uint32_t>(up == y * 1000000u) & y;
    return static_cast<int>(y); // at most 255, since S <= 255000255
}

// A random tint from two draws: HueDraw = Random(360) and SaturationDraw = Random(70); the
// tint is HSVToRGB(HueDraw / 360, (SaturationDraw + 20) / 100, 240) in single precision.
struct TTint {
    double R = 0, G = 0, B = 0;
};
TTint RandomColorTint(int HueDraw, int SaturationDraw);

// OFF: a plain copy.
Bitmap24 EffectNone(const Bitmap24& Source);
// R = G = B = Y.
Bitmap24 EffectGrayScale(const Bitmap24& Source);
// Y through the gamma tables 0.8 (red), 1.0 (green) and 1.2 (blue).
Bitmap24 EffectSepia(const Bitmap24& Source);
// Each channel min(255, round(Y / 255 x t)), with t the tint HSVToRGB(H, 0.6, 240) of the
// filter's hue: 0 red, 1/6 yellow, 1/3 green, 1/2 cyan, 2/3 blue, 5/6 magenta.
Bitmap24 EffectRedFilter(const Bitmap24& Source);
Bitmap24 EffectYellowFilter(const Bitmap24& Source);
Bitmap24 EffectGreenFilter(const Bitmap24& Source);
Bitmap24 EffectCyanFilter(const Bitmap24& Source);
Bitmap24 EffectBlueFilter(const Bitmap24& Source);
Bitmap24 EffectMagentaFilter(const Bitmap24& Source);
// Four quarters; the top part holds rows 0..(height - 1) / 2 and the left part columns
// 0..(width - 1) / 2, so with an odd size the top or left part is the larger.
// Quarter 1: red tint, grey / green tint, blue tint.
Bitmap24 EffectQuarter1(const Bitmap24& Source);
// Quarter 2: sepia of fixed offsets, cyan tint / magenta tint, yellow tint.
Bitmap24 EffectQuarter2(const Bitmap24& Source);
// Each channel min(255, round(Y x c / 255)) with c the channel of the colour (0x00BBGGRR).
// White gives exactly the grey picture.
Bitmap24 EffectCustomColor(const Bitmap24& Source, TColorRef CustomColor);
// Each channel round(Y / 255 x t), limited to 0..255.
Bitmap24 EffectRandomColor(const Bitmap24& Source, double TintR, double TintG, double TintB);
// Each channel c becomes 255 - c.
Bitmap24 EffectNegaPosi(const Bitmap24& Source);
// Each channel c >= Threshold becomes 255 - c, except that a threshold of 255 changes
// nothing; then everything is inverted when Invert is set.
Bitmap24 EffectSolarize(const Bitmap24& Source, int Threshold, bool Invert);
// White where Y >= Threshold, black elsewhere.
Bitmap24 EffectWhiteBlack(const Bitmap24& Source, int Threshold);
// Y 0..63 black, 64..127 85, 128..191 170, 192..255 white.
Bitmap24 EffectWhiteBlack4(const Bitmap24& Source);
// Each channel to one of Levels values (limited to 2..32): bounds trunc(i x (256 / n)) and
// values trunc(i x (255 / (n - 1))), with the quotients held as doubles and the products exact.
Bitmap24 EffectPosterize(const Bitmap24& Source, int Levels);
// Channel exchanges; the third channel stays.
Bitmap24 EffectSwapRG(const Bitmap24& Source);
Bitmap24 EffectSwapGB(const Bitmap24& Source);
Bitmap24 EffectSwapBR(const Bitmap24& Source);

// Runs the effect at the submenu position Index with its values. OFF, a separator or any
// other position that names no effect gives a plain copy.
Bitmap24 ApplyColorEffectByIndex(int Index, const Bitmap24& Source, const TEffectValues& Values);

} // namespace lumadesk
