#include "picture/ColorEffects.h"

#include "components/BitmapUtils.h"
#include "components/Numbers.h"
#include "components/RGBHSV.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace lumadesk {

namespace {

// ---- tables ----
//
// The tables are filled with the defining formulas in extended precision (long double), the
// precision the products are defined in; only 256 entries are computed per table, so the
// per-pixel work is a lookup.

// A value limited to 0..255 and rounded half to even; NaN counts as 0.
std::uint8_t clampRound(long double v)
{
    if (!(v > 0.0L))
        return 0;
    if (v >= 255.0L)
        return 255;
    return static_cast<std::uint8_t>(Round(v));
}

// An output pixel in the bitmap's byte order, padded to 4 bytes so a pixel is one load.
struct alignas(4) Pixel {
    std::uint8_t b = 0, g = 0, r = 0, pad = 0;
};
using LumaTable = std::array<Pixel, 256>;        // Y -> output pixel
using ChannelTable = std::array<std::uint8_t, 256>; // channel -> channel

Pixel grey(int y)
{
    const auto v = static_cast<std::uint8_t>(y);
    return {v, v, v, 0};
}

LumaTable greyTable()
{
    LumaTable t;
    for (int y = 0; y < 256; ++y)
        t[y] = grey(y);
    return t;
}

std::uint8_t gammaEntry(int i, long double gamma)
{
    if (i == 0)
        return 0;
    return clampRound(std::pow(static_cast<long double>(i), gamma) * 255.0L / std::pow(255.0L, gamma));
}

LumaTable sepiaTable()
{
    LumaTable t;
    for (int y = 0; y < 256; ++y)
        t[y] = {gammaEntry(y, 1.2L), gammaEntry(y, 1.0L), gammaEntry(y, 0.8L), 0};
    return t;
}

// round(Y / 255 x t) limited to 0..255 for a tint channel t.
std::uint8_t tintEntry(int y, long double t)
{
    return clampRound(static_cast<long double>(y) / 255.0L * t);
}

LumaTable tintTable(long double r, long double g, long double b)
{
    LumaTable t;
    for (int y = 0; y < 256; ++y)
        t[y] = {tintEntry(y, b), tintEntry(y, g), tintEntry(y, r), 0};
    return t;
}

// The tint of saturation 0.6 and value 240 at hue H.
LumaTable hueTable(float H)
{
    float r, g, b;
    HSVToRGB(H, 0.6f, 240.0f, r, g, b);
    return tintTable(r, g, b);
}

const LumaTable& redTable()
{
    static const LumaTable t = hueTable(0.0f);
    return t;
}
const LumaTable& yellowTable()
{
    static const LumaTable t = hueTable(1.0f / 6.0f);
    return t;
}
const LumaTable& greenTable()
{
    static const LumaTable t = hueTable(1.0f / 3.0f);
    return t;
}
const LumaTable& cyanTable()
{
    static const LumaTable t = hueTable(0.5f);
    return t;
}
const LumaTable& blueTable()
{
    static const LumaTable t = hueTable(2.0f / 3.0f);
    return t;
}
const LumaTable& magentaTable()
{
    static const LumaTable t = hueTable(5.0f / 6.0f);
    return t;
}
const LumaTable& plainGreyTable()
{
    static const LumaTable t = greyTable();
    return t;
}
const LumaTable& plainSepiaTable()
{
    static const LumaTable t = sepiaTable();
    return t;
}

// The top left quarter of the second quarter effect: fixed offsets from Y.
const LumaTable& offsetSepiaTable()
{
    static const LumaTable table = [] {
        const long double dr = 1.4026L * 0.04L * 255.0L;
        const long double dg = -(0.3444L * (-0.05L) * 255.0L + 0.7114L * 0.04L * 255.0L);
        const long double db = 1.733L * (-0.05L) * 255.0L;
        LumaTable t;
        for (int y = 0; y < 256; ++y)
            t[y] = {clampRound(y + db), clampRound(y + dg), clampRound(y + dr), 0};
        return t;
    }();
    return table;
}

// min(255, round(Y x (c / 255))) for a colour channel c.
std::uint8_t customEntry(int y, int c)
{
    return clampRound(static_cast<long double>(y) * (static_cast<long double>(c) / 255.0L));
}

LumaTable customTable(TColorRef color)
{
    const int r = static_cast<int>(color & 0xFF);
    const int g = static_cast<int>((color >> 8) & 0xFF);
    const int b = static_cast<int>((color >> 16) & 0xFF);
    LumaTable t;
    for (int y = 0; y < 256; ++y)
        t[y] = {customEntry(y, b), customEntry(y, g), customEntry(y, r), 0};
    return t;
}

LumaTable whiteBlackTable(int threshold)
{
    LumaTable t;
    for (int y = 0; y < 256; ++y)
        t[y] = grey(y >= threshold ? 255 : 0);
    return t;
}

const LumaTable& whiteBlack4Table()
{
    static const LumaTable table = [] {
        LumaTable t;
        for (int y = 0; y < 256; ++y)
            t[y] = grey(85 * (y / 64));
        return t;
    }();
    return table;
}

// The exact integer part of Value x Q for a double Q > 0, through the exact rational value of
// Q (a double is a whole mantissa over a power of two).
std::int64_t truncTimesDouble(std::int64_t value, double q)
{
    int exponent = 0;
    const double fraction = std::frexp(q, &exponent); // q = fraction x 2^exponent
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - exponent; // q = mantissa / 2^shift; 0 < shift < 63 for these quotients
    return TruncMul(value, mantissa, std::int64_t{1} << shift);
}

ChannelTable posterizeTable(int levels)
{
    const int n = std::clamp(levels, kPosterizeLevelsMin, kPosterizeLevelsMax);
    const double q = 256.0 / n;
    const double r = 255.0 / (n - 1);
    std::array<int, kPosterizeLevelsMax + 1> bound{};
    std::array<int, kPosterizeLevelsMax> value{};
    for (int i = 0; i < n; ++i) {
        bound[i] = static_cast<int>(truncTimesDouble(i, q));
        value[i] = static_cast<int>(truncTimesDouble(i, r));
    }
    bound[n] = 255;
    value[n - 1] = 255;
    ChannelTable t;
    for (int c = 0; c < 256; ++c) {
        t[c] = static_cast<std::uint8_t>(c); // 255 is in no level and stays
        for (int i = 0; i < n; ++i)
            if (bound[i] <= c && c < bound[i + 1])
                t[c] = static_cast<std::uint8_t>(value[i]);
    }
    return t;
}

// ---- pixel loops ----

// The luminance of count pixels, one byte each. A separate plain loop, so that the compiler
// turns it into vector code (also built for AVX2 where the processor has it).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void luminanceRun(const std::uint8_t* __restrict in, std::uint8_t* __restrict y, int count)
{
    for (int x = 0; x < count; ++x)
        y[x] = static_cast<std::uint8_t>(Luminance(in[3 * x + 2], in[3 * x + 1], in[3 * x]));
}

// Maps count pixels through a luminance table, a run of pixels at a time. Every pixel but the
// last is written with one 4-byte store whose fourth byte the next pixel overwrites.
void mapLuminance(const std::uint8_t* in, std::uint8_t* out, int count, const LumaTable& t)
{
    constexpr int kRun = 512;
    std::uint8_t y[kRun];
    for (int start = 0; start < count; start += kRun) {
        const int n = std::min(kRun, count - start);
        luminanceRun(in + 3 * static_cast<std::size_t>(start), y, n);
        std::uint8_t* o = out + 3 * static_cast<std::size_t>(start);
        const int full = start + n == count ? n - 1 : n;
        for (int x = 0; x < full; ++x, o += 3)
            std::memcpy(o, &t[y[x]], 4);
        if (full < n)
            std::memcpy(o, &t[y[full]], 3);
    }
}

// Maps bytes through a channel table, eight at a time.
void mapChannels(const std::uint8_t* in, std::uint8_t* out, std::size_t bytes, const ChannelTable& t)
{
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::uint64_t v;
        std::memcpy(&v, in + i, 8);
        std::uint64_t mapped = 0;
        for (int k = 0; k < 8; ++k)
            mapped |= static_cast<std::uint64_t>(t[(v >> (8 * k)) & 0xFF]) << (8 * k);
        std::memcpy(out + i, &mapped, 8);
    }
    for (; i < bytes; ++i)
        out[i] = t[in[i]];
}

// Solarisation of bytes: those at or above Threshold are inverted, then all are xor-ed with
// Flip (0 or 255). A plain loop the compiler turns into vector code.
void solarizeBytes(const std::uint8_t* __restrict in, std::uint8_t* __restrict out, std::size_t bytes,
                   std::uint8_t threshold, std::uint8_t flip)
{
    for (std::size_t i = 0; i < bytes; ++i) {
        const std::uint8_t c = in[i];
        out[i] = static_cast<std::uint8_t>((c >= threshold ? 255 - c : c) ^ flip);
    }
}

// Exchanges the channels at byte offsets A and B of every pixel. A plain loop the compiler
// turns into vector code (also built for AVX2 where the processor has it).
template <int A, int B>
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void swapChannels(const std::uint8_t* __restrict in, std::uint8_t* __restrict out, int count)
{
    for (int x = 0; x < count; ++x) {
        std::uint8_t p[3] = {in[3 * x], in[3 * x + 1], in[3 * x + 2]};
        std::swap(p[A], p[B]);
        out[3 * x] = p[0];
        out[3 * x + 1] = p[1];
        out[3 * x + 2] = p[2];
    }
}

// Runs Row(in, out, y) for every row of a new bitmap of Source's size, in bands of rows on
// several threads, and clears the row padding. CostPerPixel is a rough cost of one pixel in
// sixteenths of a byte copy.
template <class RowFn>
Bitmap24 mapRows(const Bitmap24& Source, int CostPerPixel, const RowFn& Row)
{
    Bitmap24 result(Source.width(), Source.height());
    if (Source.empty())
        return result;
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(Source.width());
    const std::size_t padding = result.stride() - rowBytes;
    ForEachRowBand(Source.height(), static_cast<std::int64_t>(Source.width()) * CostPerPixel / 16,
                   [&](int first, int end) {
                       for (int y = first; y < end; ++y) {
                           std::uint8_t* out = result.row(y);
                           Row(Source.row(y), out, y);
                           std::memset(out + rowBytes, 0, padding);
                       }
                   });
    return result;
}

Bitmap24 mapLuminanceBitmap(const Bitmap24& Source, const LumaTable& t)
{
    const int width = Source.width();
    return mapRows(Source, 64, [&](const std::uint8_t* in, std::uint8_t* out, int) {
        mapLuminance(in, out, width, t);
    });
}

Bitmap24 mapChannelBitmap(const Bitmap24& Source, const ChannelTable& t)
{
    const std::size_t bytes = 3 * static_cast<std::size_t>(Source.width());
    return mapRows(Source, 48, [&](const std::uint8_t* in, std::uint8_t* out, int) {
        mapChannels(in, out, bytes, t);
    });
}

Bitmap24 solarizeBitmap(const Bitmap24& Source, std::uint8_t threshold, std::uint8_t flip)
{
    const std::size_t bytes = 3 * static_cast<std::size_t>(Source.width());
    return mapRows(Source, 16, [&](const std::uint8_t* in, std::uint8_t* out, int) {
        solarizeBytes(in, out, bytes, threshold, flip);
    });
}

// Four luminance tables, one per quarter.
Bitmap24 mapQuarters(const Bitmap24& Source, const LumaTable& topLeft, const LumaTable& topRight,
                     const LumaTable& bottomLeft, const LumaTable& bottomRight)
{
    const int width = Source.width();
    const int lastTop = (Source.height() - 1) / 2;
    const int leftCount = (width - 1) / 2 + 1;
    return mapRows(Source, 64, [&](const std::uint8_t* in, std::uint8_t* out, int y) {
        const bool top = y <= lastTop;
        // The left part first: its spare fourth byte falls on the first right pixel, which
        // is written next.
        mapLuminance(in, out, leftCount, top ? topLeft : bottomLeft);
        mapLuminance(in + 3 * leftCount, out + 3 * leftCount, width - leftCount, top ? topRight : bottomRight);
    });
}

template <int A, int B>
Bitmap24 swapBitmap(const Bitmap24& Source)
{
    const int width = Source.width();
    return mapRows(Source, 32, [&](const std::uint8_t* in, std::uint8_t* out, int) {
        swapChannels<A, B>(in, out, width);
    });
}

// Byte offsets of the channels in a pixel.
constexpr int kBlue = 0, kGreen = 1, kRed = 2;

} // namespace

TTint RandomColorTint(int HueDraw, int SaturationDraw)
{
    const auto h = static_cast<float>(static_cast<long double>(HueDraw) / 360.0L);
    const auto s = static_cast<float>((static_cast<long double>(SaturationDraw) + 20.0L) / 100.0L);
    float r, g, b;
    HSVToRGB(h, s, 240.0f, r, g, b);
    return {r, g, b};
}

Bitmap24 EffectNone(const Bitmap24& Source)
{
    // Row by row, in bands when the picture is large: a large new bitmap is mostly the cost of
    // mapping its pages, which the bands share out.
    const std::size_t bytes = 3 * static_cast<std::size_t>(Source.width());
    return mapRows(Source, 1, [&](const std::uint8_t* in, std::uint8_t* out, int) {
        std::memcpy(out, in, bytes);
    });
}

Bitmap24 EffectGrayScale(const Bitmap24& Source)
{
    return mapLuminanceBitmap(Source, plainGreyTable());
}

Bitmap24 EffectSepia(const Bitmap24& Source)
{
    return mapLuminanceBitmap(Source, plainSepiaTable());
}

Bitmap24 EffectRedFilter(const Bitmap24& Source)
{
    return mapLuminanceBitmap(Source, redTable());
}

Bitmap24 EffectYellowFilter(const Bitmap24& Source)
{
    return mapLuminanceBitmap(Source, yellowTable());
}

Bitmap24 EffectGreenFilter(const Bitmap24& Source)
{
    return mapLuminanceBitmap(Source, greenTable());
}

Bitmap24 EffectCyanFilter(const Bitmap24& Source)
{
    return mapLuminanceBitmap(Source, cyanTable());
}

Bitmap24 EffectBlueFilter(const Bitmap24& Source)
{
    return mapLuminanceBitmap(Source, blueTable());
}

Bitmap24 EffectMagentaFilter(const Bitmap24& Source)
{
    return mapLuminanceBitmap(Source, magentaTable());
}

Bitmap24 EffectQuarter1(const Bitmap24& Source)
{
    return mapQuarters(Source, redTable(), plainGreyTable(), greenTable(), blueTable());
}

Bitmap24 EffectQuarter2(const Bitmap24& Source)
{
    return mapQuarters(Source, offsetSepiaTable(), cyanTable(), magentaTable(), yellowTable());
}

Bitmap24 EffectCustomColor(const Bitmap24& Source, TColorRef CustomColor)
{
    return mapLuminanceBitmap(Source, customTable(CustomColor));
}

Bitmap24 EffectRandomColor(const Bitmap24& Source, double TintR, double TintG, double TintB)
{
    return mapLuminanceBitmap(Source, tintTable(TintR, TintG, TintB));
}

Bitmap24 EffectNegaPosi(const Bitmap24& Source)
{
    // Every channel is at or above 0.
    return solarizeBitmap(Source, 0, 0);
}

Bitmap24 EffectSolarize(const Bitmap24& Source, int Threshold, bool Invert)
{
    const std::uint8_t flip = Invert ? 255 : 0;
    // A threshold of 255 (or more) leaves every channel, one of 0 (or less) inverts them all.
    if (Threshold >= 255)
        return flip ? solarizeBitmap(Source, 0, 0) : EffectNone(Source);
    return solarizeBitmap(Source, static_cast<std::uint8_t>(std::max(Threshold, 0)), flip);
}

Bitmap24 EffectWhiteBlack(const Bitmap24& Source, int Threshold)
{
    return mapLuminanceBitmap(Source, whiteBlackTable(Threshold));
}

Bitmap24 EffectWhiteBlack4(const Bitmap24& Source)
{
    return mapLuminanceBitmap(Source, whiteBlack4Table());
}

Bitmap24 EffectPosterize(const Bitmap24& Source, int Levels)
{
    return mapChannelBitmap(Source, posterizeTable(Levels));
}

Bitmap24 EffectSwapRG(const Bitmap24& Source)
{
    return swapBitmap<kRed, kGreen>(Source);
}

Bitmap24 EffectSwapGB(const Bitmap24& Source)
{
    return swapBitmap<kGreen, kBlue>(Source);
}

Bitmap24 EffectSwapBR(const Bitmap24& Source)
{
    return swapBitmap<kBlue, kRed>(Source);
}

Bitmap24 ApplyColorEffectByIndex(int Index, const Bitmap24& Source, const TEffectValues& Values)
{
    switch (Index) {
    case kEffectGrayScale: return EffectGrayScale(Source);
    case kEffectSepia: return EffectSepia(Source);
    case kEffectRedFilter: return EffectRedFilter(Source);
    case kEffectYellowFilter: return EffectYellowFilter(Source);
    case kEffectGreenFilter: return EffectGreenFilter(Source);
    case kEffectCyanFilter: return EffectCyanFilter(Source);
    case kEffectBlueFilter: return EffectBlueFilter(Source);
    case kEffectMagentaFilter: return EffectMagentaFilter(Source);
    case kEffectQuarter1: return EffectQuarter1(Source);
    case kEffectQuarter2: return EffectQuarter2(Source);
    case kEffectCustomColor: return EffectCustomColor(Source, Values.FCustomColor);
    case kEffectRandomColor:
        return EffectRandomColor(Source, Values.FRandomTintR, Values.FRandomTintG, Values.FRandomTintB);
    case kEffectNegaPosi: return EffectNegaPosi(Source);
    case kEffectSolarize: return EffectSolarize(Source, Values.FSolValue, Values.FSolNega);
    case kEffectWhiteBlack: return EffectWhiteBlack(Source, Values.FMono2Value);
    case kEffectWhiteBlack4: return EffectWhiteBlack4(Source);
    case kEffectPosterize: return EffectPosterize(Source, Values.FPosValue);
    case kEffectSwapRG: return EffectSwapRG(Source);
    case kEffectSwapGB: return EffectSwapGB(Source);
    case kEffectSwapBR: return EffectSwapBR(Source);
    default: return EffectNone(Source);
    }
}

} // namespace lumadesk
