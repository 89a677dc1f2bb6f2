#include "components/BitmapUtils.h"

#include "components/Numbers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace lumadesk {

namespace {

void checkSource(const Bitmap24& source, const char* routine)
{
    if (source.empty())
        throw std::invalid_argument(std::string(routine) + ": the source picture has no pixels");
}

void clearPadding(Bitmap24& bitmap, int y)
{
    const std::size_t used = 3 * static_cast<std::size_t>(bitmap.width());
    std::memset(bitmap.row(y) + used, 0, bitmap.stride() - used);
}

// Rounds to the nearest integer, halves to even, for |value| < 2^51: adding 1.5 x 2^52 leaves
// no fraction bits, so the addition itself rounds in the default mode.
constexpr double kRoundMagic = 0x1.8p52;
inline double roundHalfEven(double value)
{
    return (value + kRoundMagic) - kRoundMagic;
}

constexpr double kUnitRoundoff = 0x1p-53;

// ---------------------------------------------------------------------------------------------
// Bilinear stretch.
//
// The defining arithmetic, in long double (64-bit mantissa), for target column x:
//   xr = srcW / Width, sx = (x + 0.5) * xr - 0.5, ix = floor(sx), fx = sx - ix,
// rows likewise, then per channel
//   v = fx*(p01 - p00) + fx*fy*(p11 + p00 - p01 - p10) + fy*(p10 - p00) + p00
// rounded half to even. The left/upper neighbour is clamped to 0, the right/lower one to the
// last column/row, so the edge pixels repeat.
//
// The fast form evaluates the same expression in double with the fractions rounded to double.
// Each long double step errs by at most 2^-64 relative; the whole long double value is within
// 2^-51 of the exact one (|terms| <= 1020 over four roundings), and the double value within
// 2^-40 of it. So whenever the double value lies more than 2^-32 away from a half-integer both
// round to the same integer; otherwise the value is recomputed in long double. When both
// fractions have at most 20 fractional bits (integer and power-of-two ratios) every step is
// exact in both precisions, the values are equal, and no recomputation is needed.
// ---------------------------------------------------------------------------------------------

constexpr double kTieMargin = 0x1p-32;

struct BilinearAxis {
    std::vector<long double> fraction;
    std::vector<double> fractionD;
    std::vector<std::uint8_t> exact;
    std::vector<int> low;
    std::vector<int> high;
};

BilinearAxis bilinearAxis(int targetLength, int sourceLength)
{
    BilinearAxis axis;
    axis.fraction.resize(targetLength);
    axis.fractionD.resize(targetLength);
    axis.exact.resize(targetLength);
    axis.low.resize(targetLength);
    axis.high.resize(targetLength);
    const long double ratio = static_cast<long double>(sourceLength) / targetLength;
    const int last = sourceLength - 1;
    for (int i = 0; i < targetLength; ++i) {
        const long double s = (i + 0.5L) * ratio - 0.5L;
        const long double whole = std::floor(s);
        const long double f = s - whole;
        const int index = static_cast<int>(whole);
        axis.fraction[i] = f;
        axis.fractionD[i] = static_cast<double>(f);
        const long double scaled = f * 0x1p20L;
        axis.exact[i] = scaled == std::floor(scaled) ? 1 : 0;
        axis.low[i] = std::clamp(index, 0, last);
        axis.high[i] = std::clamp(index + 1, 0, last);
    }
    return axis;
}

inline long double bilinearExact(long double fx, long double fy, int p00, int p01, int p10, int p11)
{
    return fx * (p01 - p00) + fx * fy * (p11 + p00 - p01 - p10) + fy * (p10 - p00) + p00;
}

void bilinearRows(const Bitmap24& source, Bitmap24& result, const BilinearAxis& ax,
                  const BilinearAxis& ay, const std::vector<std::size_t>& lowOffset,
                  const std::vector<std::size_t>& highOffset, int firstRow, int endRow)
{
    const int width = result.width();
    for (int y = firstRow; y < endRow; ++y) {
        const std::uint8_t* upper = source.row(ay.low[y]);
        const std::uint8_t* lower = source.row(ay.high[y]);
        const double fy = ay.fractionD[y];
        const bool rowExact = ay.exact[y] != 0;
        std::uint8_t* out = result.row(y);
        for (int x = 0; x < width; ++x, out += 3) {
            const std::uint8_t* a = upper + lowOffset[x];
            const std::uint8_t* b = upper + highOffset[x];
            const std::uint8_t* c = lower + lowOffset[x];
            const std::uint8_t* d = lower + highOffset[x];
            const double fx = ax.fractionD[x];
            const double fxy = fx * fy;
            const bool exact = rowExact && ax.exact[x] != 0;
            for (int ch = 0; ch < 3; ++ch) {
                const int p00 = a[ch], p01 = b[ch], p10 = c[ch], p11 = d[ch];
                const double v = fx * (p01 - p00) + fxy * (p11 + p00 - p01 - p10)
                    + fy * (p10 - p00) + p00;
                double r = roundHalfEven(v);
                if (!exact && std::fabs(v - r) > 0.5 - kTieMargin)
                    r = static_cast<double>(std::nearbyintl(
                        bilinearExact(ax.fraction[x], ay.fraction[y], p00, p01, p10, p11)));
                out[ch] = ClampByte(static_cast<std::int64_t>(r));
            }
        }
        clearPadding(result, y);
    }
}

// ---------------------------------------------------------------------------------------------
// Area-average stretch.
//
// The defining arithmetic, all in double: xr = srcW / Width, yr = srcH / Height,
// norm = (srcW*srcH) / Width / Height. Target pixel (x, y) covers [x0, x1] x [y0, y1] with
// x0 = x*xr, x1 = (x+1)*xr - 0.000001 (rows likewise; the trim keeps the far edge out of the
// next source pixel). For source rows sy = floor(y0)..floor(y1), and in each the columns
// sx = floor(x0)..floor(x1), each channel's sum grows by wx*wy*p, wx being the overlap of
// [sx, sx+1] with [x0, x1] (wy likewise), summed in that order from 0. The channel is
// sum / norm rounded half to even.
//
// The fast form sums each source row across its columns first (shared by all target rows that
// use the row), then down the rows. All terms are non-negative, so both orders stay within
// (n + 2) rounding units of the exact sum, relative, n being the number of terms; divided by
// norm the two results differ by less than 2 * 256 * 2^-53 * (n + nx + ny + 8). A channel that
// lands closer than that to a half-integer is recomputed with the defining loop.
// ---------------------------------------------------------------------------------------------

struct AreaAxis {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<int> weightAt;
    std::vector<double> weights;
    int maxCount = 0;
    bool negativeWeight = false;
};

inline double overlap(int s, double lo, double hi)
{
    const bool afterStart = s > lo;
    const bool beforeEnd = s + 1 < hi;
    if (afterStart && beforeEnd)
        return 1.0;
    if (beforeEnd)
        return s + 1 - lo;
    if (afterStart)
        return hi - s;
    return hi - lo;
}

AreaAxis areaAxis(int targetLength, int sourceLength)
{
    AreaAxis axis;
    axis.first.resize(targetLength);
    axis.count.resize(targetLength);
    axis.weightAt.resize(targetLength);
    const double ratio = static_cast<double>(sourceLength) / targetLength;
    for (int i = 0; i < targetLength; ++i) {
        const double lo = i * ratio;
        const double hi = (i + 1) * ratio - 0.000001;
        const int first = std::max(static_cast<int>(std::floor(lo)), 0);
        const int last = std::min(static_cast<int>(std::floor(hi)), sourceLength - 1);
        axis.first[i] = first;
        axis.count[i] = std::max(last - first + 1, 0);
        axis.weightAt[i] = static_cast<int>(axis.weights.size());
        for (int s = first; s <= last; ++s) {
            const double w = overlap(s, lo, hi);
            axis.negativeWeight = axis.negativeWeight || w < 0;
            axis.weights.push_back(w);
        }
        axis.maxCount = std::max(axis.maxCount, axis.count[i]);
    }
    return axis;
}

struct AreaJob {
    const Bitmap24& source;
    Bitmap24& result;
    const AreaAxis& ax;
    const AreaAxis& ay;
    double norm;
};

void areaPixelExact(const AreaJob& job, int x, int y, std::uint8_t* out)
{
    double sum[3] = {0.0, 0.0, 0.0};
    const double* wys = job.ay.weights.data() + job.ay.weightAt[y];
    const double* wxs = job.ax.weights.data() + job.ax.weightAt[x];
    for (int k = 0; k < job.ay.count[y]; ++k) {
        const double wy = wys[k];
        const std::uint8_t* p = job.source.row(job.ay.first[y] + k) + 3 * static_cast<std::size_t>(job.ax.first[x]);
        for (int j = 0; j < job.ax.count[x]; ++j, p += 3) {
            const double wx = wxs[j];
            sum[0] += wx * wy * p[0];
            sum[1] += wx * wy * p[1];
            sum[2] += wx * wy * p[2];
        }
    }
    for (int ch = 0; ch < 3; ++ch)
        out[ch] = ClampByte(Round(sum[ch] / job.norm));
}

void areaRowsExact(const AreaJob& job, int firstRow, int endRow)
{
    const int width = job.result.width();
    for (int y = firstRow; y < endRow; ++y) {
        std::uint8_t* out = job.result.row(y);
        for (int x = 0; x < width; ++x)
            areaPixelExact(job, x, y, out + 3 * static_cast<std::size_t>(x));
        clearPadding(job.result, y);
    }
}

void areaRowsFast(const AreaJob& job, double tieBound, int firstRow, int endRow)
{
    const int width = job.result.width();
    const std::size_t values = 3 * static_cast<std::size_t>(width);
    const int slots = std::max(job.ay.maxCount, 1);
    // Horizontal sums of recently used source rows; source row sy lives in slot sy % slots.
    // A target row never needs more than `slots` consecutive rows, so they never collide.
    std::vector<double> cache(values * static_cast<std::size_t>(slots));
    std::vector<int> cachedRow(slots, -1);
    std::vector<double> sums(values);
    const double inverseNorm = 1.0 / job.norm;
    const AreaAxis& ax = job.ax;

    auto horizontal = [&](int sy, double* dst) {
        const std::uint8_t* row = job.source.row(sy);
        for (int x = 0; x < width; ++x, dst += 3) {
            const double* w = ax.weights.data() + ax.weightAt[x];
            const std::uint8_t* p = row + 3 * static_cast<std::size_t>(ax.first[x]);
            double b = 0.0, g = 0.0, r = 0.0;
            for (int j = 0, n = ax.count[x]; j < n; ++j, p += 3) {
                b += w[j] * p[0];
                g += w[j] * p[1];
                r += w[j] * p[2];
            }
            dst[0] = b;
            dst[1] = g;
            dst[2] = r;
        }
    };

    for (int y = firstRow; y < endRow; ++y) {
        const int count = job.ay.count[y];
        const double* wy = job.ay.weights.data() + job.ay.weightAt[y];
        std::fill(sums.begin(), sums.end(), 0.0);
        for (int k = 0; k < count; ++k) {
            const int sy = job.ay.first[y] + k;
            const int slot = sy % slots;
            double* h = cache.data() + values * static_cast<std::size_t>(slot);
            if (cachedRow[slot] != sy) {
                horizontal(sy, h);
                cachedRow[slot] = sy;
            }
            const double w = wy[k];
            for (std::size_t i = 0; i < values; ++i)
                sums[i] += w * h[i];
        }
        std::uint8_t* out = job.result.row(y);
        for (int x = 0; x < width; ++x, out += 3) {
            const double* s = sums.data() + 3 * static_cast<std::size_t>(x);
            bool nearTie = false;
            for (int ch = 0; ch < 3; ++ch) {
                const double q = s[ch] * inverseNorm;
                const double r = roundHalfEven(q);
                nearTie = nearTie || std::fabs(q - r) > 0.5 - tieBound;
                out[ch] = ClampByte(static_cast<std::int64_t>(r));
            }
            if (nearTie)
                areaPixelExact(job, x, y, out);
        }
        clearPadding(job.result, y);
    }
}

} // namespace

void ForEachRowBand(int Rows, std::int64_t WorkPerRow, const std::function<void(int, int)>& Work)
{
    if (Rows <= 0)
        return;
    // Below this much work per band a thread costs more than it saves.
    constexpr std::int64_t kGrain = std::int64_t{1} << 16;
    const std::int64_t total = static_cast<std::int64_t>(Rows) * std::max<std::int64_t>(WorkPerRow, 1);
    const std::int64_t hardware = std::max(1u, std::thread::hardware_concurrency());
    const int bands = static_cast<int>(
        std::min({hardware, static_cast<std::int64_t>(Rows), std::max<std::int64_t>(total / kGrain, 1)}));
    if (bands <= 1) {
        Work(0, Rows);
        return;
    }
    std::mutex errorLock;
    std::exception_ptr error;
    auto runBand = [&](int band) {
        const int first = static_cast<int>(static_cast<std::int64_t>(Rows) * band / bands);
        const int end = static_cast<int>(static_cast<std::int64_t>(Rows) * (band + 1) / bands);
        try {
            Work(first, end);
        } catch (...) {
            std::lock_guard<std::mutex> lock(errorLock);
            if (!error)
                error = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(bands - 1);
    for (int band = 1; band < bands; ++band) {
        try {
            threads.emplace_back(runBand, band);
        } catch (const std::system_error&) {
            runBand(band); // no thread to be had: do this band here
        }
    }
    runBand(0);
    for (auto& t : threads)
        t.join();
    if (error)
        std::rethrow_exception(error);
}

// ---- Prepared stretches -------------------------------------------------------------------------

struct RowStretch::Plan {
    // Bilinear
    BilinearAxis bx, by;
    std::vector<std::size_t> lowOffset, highOffset;
    // Area average
    AreaAxis axA, ayA;
    double norm = 1.0;
    double tieBound = 0.0;
    bool exactOnly = false;
    // Both: source rows read by the target rows above each row end (prefix maximum).
    std::vector<int> rowsNeeded;
};

RowStretch::RowStretch(RowStretchKind Kind, int SourceWidth, int SourceHeight, int Width, int Height)
    : kind_(Kind), sourceWidth_(SourceWidth), sourceHeight_(SourceHeight), width_(std::max(Width, 1)),
      height_(std::max(Height, 1)), plan_(std::make_unique<Plan>())
{
    if (SourceWidth <= 0 || SourceHeight <= 0)
        throw std::invalid_argument("RowStretch: the source picture has no pixels");
    Plan& p = *plan_;
    p.rowsNeeded.resize(static_cast<std::size_t>(height_) + 1, 0);
    if (kind_ == RowStretchKind::Bilinear) {
        p.bx = bilinearAxis(width_, SourceWidth);
        p.by = bilinearAxis(height_, SourceHeight);
        p.lowOffset.resize(width_);
        p.highOffset.resize(width_);
        for (int x = 0; x < width_; ++x) {
            p.lowOffset[x] = 3 * static_cast<std::size_t>(p.bx.low[x]);
            p.highOffset[x] = 3 * static_cast<std::size_t>(p.bx.high[x]);
        }
        for (int y = 0; y < height_; ++y)
            p.rowsNeeded[y + 1] = std::max({p.rowsNeeded[y], p.by.low[y] + 1, p.by.high[y] + 1});
        workPerRow_ = static_cast<std::int64_t>(width_) * 3;
        return;
    }
    p.axA = areaAxis(width_, SourceWidth);
    p.ayA = areaAxis(height_, SourceHeight);
    p.norm = static_cast<double>(static_cast<std::int64_t>(SourceWidth) * SourceHeight) / width_ / height_;
    const double terms = static_cast<double>(p.axA.maxCount) * p.ayA.maxCount + p.axA.maxCount + p.ayA.maxCount + 8;
    p.tieBound = 2 * 256 * kUnitRoundoff * terms;
    // A footprint narrower than the 1e-6 trim gives negative weights, for which the bound above
    // does not hold; absurd ratios like that (a million times enlarged) take the defining loop.
    p.exactOnly = p.axA.negativeWeight || p.ayA.negativeWeight || p.tieBound > 0.01;
    for (int y = 0; y < height_; ++y)
        p.rowsNeeded[y + 1] = std::max(p.rowsNeeded[y], p.ayA.first[y] + p.ayA.count[y]);
    workPerRow_ = static_cast<std::int64_t>(width_) * 3 + static_cast<std::int64_t>(SourceWidth) * 3 * p.ayA.maxCount;
}

RowStretch::~RowStretch() = default;
RowStretch::RowStretch(RowStretch&&) noexcept = default;
RowStretch& RowStretch::operator=(RowStretch&&) noexcept = default;

int RowStretch::SourceRowsFor(int EndRow) const
{
    return plan_->rowsNeeded[static_cast<std::size_t>(std::clamp(EndRow, 0, height_))];
}

void RowStretch::Run(const Bitmap24& Source, Bitmap24& Result, int First, int End) const
{
    const Plan& p = *plan_;
    if (kind_ == RowStretchKind::Bilinear) {
        bilinearRows(Source, Result, p.bx, p.by, p.lowOffset, p.highOffset, First, End);
        return;
    }
    const AreaJob job{Source, Result, p.axA, p.ayA, p.norm};
    if (p.exactOnly)
        areaRowsExact(job, First, End);
    else
        areaRowsFast(job, p.tieBound, First, End);
}

Bitmap24 StretchBitmapBilinear(const Bitmap24& Source, int Width, int Height)
{
    checkSource(Source, "StretchBitmapBilinear");
    Width = std::max(Width, 1);
    Height = std::max(Height, 1);
    // At the same size every fraction is 0 and each pixel is its own source pixel.
    if (Width == Source.width() && Height == Source.height())
        return Source;
    Bitmap24 result(Width, Height);
    const RowStretch stretch(RowStretchKind::Bilinear, Source.width(), Source.height(), Width, Height);
    ForEachRowBand(Height, stretch.WorkPerRow(),
                   [&](int first, int end) { stretch.Run(Source, result, first, end); });
    return result;
}

Bitmap24 StretchBitmapAreaAverage(const Bitmap24& Source, int Width, int Height)
{
    checkSource(Source, "StretchBitmapAreaAverage");
    Width = std::max(Width, 1);
    Height = std::max(Height, 1);
    // At the same size each pixel gets the single weight (1 - 1e-6)^2 and the division by a
    // norm of 1 leaves it within 0.0006 of its own value, which rounds back to it.
    if (Width == Source.width() && Height == Source.height())
        return Source;
    Bitmap24 result(Width, Height);
    const RowStretch stretch(RowStretchKind::AreaAverage, Source.width(), Source.height(), Width, Height);
    ForEachRowBand(Height, stretch.WorkPerRow(),
                   [&](int first, int end) { stretch.Run(Source, result, first, end); });
    return result;
}

Bitmap24 FilterBitmap(const Bitmap24& Source, FilterCallback Callback, int UserData)
{
    if (!Callback)
        throw std::invalid_argument("FilterBitmap: no callback");
    Bitmap24 result(Source.width(), Source.height());
    if (!Source.empty())
        detail::filterRows(Source, result, Callback, UserData, 0, Source.height());
    return result;
}

} // namespace lumadesk
