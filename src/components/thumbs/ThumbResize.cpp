#include "components/thumbs/ThumbResize.h"

#include "components/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace lumadesk {

namespace {

constexpr std::int64_t kCubicScale = 1048576;      // 2^20
constexpr std::int64_t kCubicHalf = 524288;        // 2^19
constexpr std::int64_t kCubicTop = 267386880;      // 255 × 2^20
constexpr std::uint64_t kAreaUnit = 262144;        // one source sample, 2^18
constexpr std::uint64_t kAreaHalf = 131072;        // 2^17

// One target sample of a cubic enlargement: four clamped source indexes and their weights.
struct CubicTap {
    int Index[4];
    std::int64_t Weight[4];
};

std::vector<CubicTap> CubicTaps(int n, int m)
{
    std::vector<CubicTap> taps(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        const double pos = static_cast<double>(n - 1) * i / (m - 1);
        const double whole = std::trunc(pos);
        const int k = static_cast<int>(whole) - 1;
        const double t = (pos - whole) + 1;
        const double s = static_cast<double>(kCubicScale);
        CubicTap& tap = taps[static_cast<std::size_t>(i)];
        tap.Weight[0] = static_cast<std::int64_t>(std::trunc(-(t - 1) * (t - 2) * (t - 3) / 6 * s + 0.5));
        tap.Weight[1] = static_cast<std::int64_t>(std::trunc(t * (t - 2) * (t - 3) / 2 * s + 0.5));
        tap.Weight[2] = static_cast<std::int64_t>(std::trunc(-t * (t - 1) * (t - 3) / 2 * s + 0.5));
        tap.Weight[3] = static_cast<std::int64_t>(std::trunc(t * (t - 1) * (t - 2) / 6 * s + 0.5));
        for (int j = 0; j < 4; ++j)
            tap.Index[j] = std::clamp(k + j, 0, n - 1);
    }
    return taps;
}

inline std::uint8_t CubicByte(std::int64_t value)
{
    if (value < 0)
        return 0;
    if (value > kCubicTop)
        return 255;
    return static_cast<std::uint8_t>(value >> 20);
}

// One target sample of an area-average shrink: the first source sample and the part of it
// still to count, the sample where the span ends and the part of it that belongs to the span.
struct AreaSpan {
    int Start;
    std::uint64_t StartFraction;
    int End;
    std::uint64_t EndFraction;
};

std::vector<AreaSpan> AreaSpans(int n, int m)
{
    std::vector<AreaSpan> spans(static_cast<std::size_t>(m));
    int s = 0;
    std::uint64_t f = 0;
    for (int i = 0; i < m; ++i) {
        const double p = static_cast<double>(n) * (i + 1) / m;
        const double whole = std::trunc(p);
        const int e = static_cast<int>(whole);
        const auto g = static_cast<std::uint64_t>(std::trunc((p - whole) * static_cast<double>(kAreaUnit) + 0.5));
        spans[static_cast<std::size_t>(i)] = {s, f, e, g};
        s = e;
        f = g;
    }
    return spans;
}

std::uint64_t AreaReciprocal(int n, int m)
{
    return static_cast<std::uint64_t>(std::trunc(1 / (static_cast<double>(n) / m) * 4194304 + 0.5));
}

inline std::uint8_t AreaByte(std::uint64_t sum, std::uint64_t recip)
{
    return static_cast<std::uint8_t>((sum * recip) >> 40);
}

Bitmap24 ResizeRows(const Bitmap24& src, int m)
{
    const int n = src.width();
    const int h = src.height();
    Bitmap24 out(m, h);
    if (m > n) {
        const std::vector<CubicTap> taps = CubicTaps(n, m);
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* in = src.row(y);
            std::uint8_t* o = out.row(y);
            for (int i = 0; i < m; ++i) {
                const CubicTap& t = taps[static_cast<std::size_t>(i)];
                const std::uint8_t* p0 = in + 3 * t.Index[0];
                const std::uint8_t* p1 = in + 3 * t.Index[1];
                const std::uint8_t* p2 = in + 3 * t.Index[2];
                const std::uint8_t* p3 = in + 3 * t.Index[3];
                for (int c = 0; c < 3; ++c)
                    o[3 * i + c] = CubicByte(kCubicHalf + p0[c] * t.Weight[0] + p1[c] * t.Weight[1] +
                                             p2[c] * t.Weight[2] + p3[c] * t.Weight[3]);
            }
        }
    } else {
        const std::vector<AreaSpan> spans = AreaSpans(n, m);
        const std::uint64_t recip = AreaReciprocal(n, m);
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* in = src.row(y);
            std::uint8_t* o = out.row(y);
            for (int i = 0; i < m; ++i) {
                const AreaSpan& s = spans[static_cast<std::size_t>(i)];
                std::uint64_t a[3] = {kAreaHalf, kAreaHalf, kAreaHalf};
                if (kAreaUnit - s.StartFraction != 0)
                    for (int c = 0; c < 3; ++c)
                        a[c] += in[3 * s.Start + c] * (kAreaUnit - s.StartFraction);
                for (int j = s.Start + 1; j < s.End; ++j)
                    for (int c = 0; c < 3; ++c)
                        a[c] += in[3 * j + c] * kAreaUnit;
                if (s.EndFraction != 0)
                    for (int c = 0; c < 3; ++c)
                        a[c] += in[3 * s.End + c] * s.EndFraction;
                for (int c = 0; c < 3; ++c)
                    o[3 * i + c] = AreaByte(a[c], recip);
            }
        }
    }
    return out;
}

Bitmap24 ResizeColumns(const Bitmap24& src, int m)
{
    const int n = src.height();
    const int w = src.width();
    const std::size_t bytes = 3 * static_cast<std::size_t>(w);
    Bitmap24 out(w, m);
    if (m > n) {
        const std::vector<CubicTap> taps = CubicTaps(n, m);
        for (int i = 0; i < m; ++i) {
            const CubicTap& t = taps[static_cast<std::size_t>(i)];
            const std::uint8_t* r0 = src.row(t.Index[0]);
            const std::uint8_t* r1 = src.row(t.Index[1]);
            const std::uint8_t* r2 = src.row(t.Index[2]);
            const std::uint8_t* r3 = src.row(t.Index[3]);
            std::uint8_t* o = out.row(i);
            for (std::size_t x = 0; x < bytes; ++x)
                o[x] = CubicByte(kCubicHalf + r0[x] * t.Weight[0] + r1[x] * t.Weight[1] + r2[x] * t.Weight[2] +
                                 r3[x] * t.Weight[3]);
        }
    } else {
        const std::vector<AreaSpan> spans = AreaSpans(n, m);
        const std::uint64_t recip = AreaReciprocal(n, m);
        std::vector<std::uint64_t> a(bytes);
        for (int i = 0; i < m; ++i) {
            const AreaSpan& s = spans[static_cast<std::size_t>(i)];
            std::fill(a.begin(), a.end(), kAreaHalf);
            if (kAreaUnit - s.StartFraction != 0) {
                const std::uint8_t* r = src.row(s.Start);
                const std::uint64_t wgt = kAreaUnit - s.StartFraction;
                for (std::size_t x = 0; x < bytes; ++x)
                    a[x] += r[x] * wgt;
            }
            for (int j = s.Start + 1; j < s.End; ++j) {
                const std::uint8_t* r = src.row(j);
                for (std::size_t x = 0; x < bytes; ++x)
                    a[x] += r[x] * kAreaUnit;
            }
            if (s.EndFraction != 0) {
                const std::uint8_t* r = src.row(s.End);
                for (std::size_t x = 0; x < bytes; ++x)
                    a[x] += r[x] * s.EndFraction;
            }
            std::uint8_t* o = out.row(i);
            for (std::size_t x = 0; x < bytes; ++x)
                o[x] = AreaByte(a[x], recip);
        }
    }
    return out;
}

} // namespace

bool ResizeBitmap(Bitmap24& bitmap, int width, int height)
{
    if (bitmap.empty() || width < 1 || height < 1)
        return false;
    if (bitmap.width() != width)
        bitmap = ResizeRows(bitmap, width);
    if (bitmap.height() != height)
        bitmap = ResizeColumns(bitmap, height);
    return true;
}

TFitSize FitSize(int width, int height, int maxWidth, int maxHeight)
{
    if (width <= maxWidth && height <= maxHeight && width > 0 && height > 0)
        return {width, height};
    if (width <= 0 || height <= 0)
        return {std::max(1, maxWidth), std::max(1, maxHeight)};
    // The proportion is width / height; a side divided by it or multiplied by it is truncated
    // on the exact value, so 300 × 200 in a 90 box gives 60, not 59.
    int w = 0;
    int h = 0;
    if (height < width) {
        w = maxWidth;
        h = static_cast<int>(TruncMul(maxWidth, height, width));
        if (h > maxHeight) {
            h = maxHeight;
            w = static_cast<int>(TruncMul(maxHeight, width, height));
        }
    } else {
        h = maxHeight;
        w = static_cast<int>(TruncMul(maxHeight, width, height));
        if (w > maxWidth) {
            w = maxWidth;
            h = static_cast<int>(TruncMul(maxWidth, height, width));
        }
    }
    return {std::max(1, w), std::max(1, h)};
}

bool FitBitmap(Bitmap24& bitmap, int maxWidth, int maxHeight)
{
    if (bitmap.empty() || maxWidth < 1 || maxHeight < 1)
        return false;
    const TFitSize size = FitSize(bitmap.width(), bitmap.height(), maxWidth, maxHeight);
    if (size.Width == bitmap.width() && size.Height == bitmap.height())
        return true;
    return ResizeBitmap(bitmap, size.Width, size.Height);
}

} // namespace lumadesk
