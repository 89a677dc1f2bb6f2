#pragma once
// Pixel routines every picture passes through: the two stretches to a given size and the
// neighbourhood filter that runs a per-pixel callback over a bitmap.
//
// Rounding is part of the contract: the results are bit-exact to the plain floating-point
// arithmetic written next to each routine in BitmapUtils.cpp (long double for the bilinear
// stretch, double for the area average, halves rounded to even). The fast forms used for speed
// fall back to that plain arithmetic wherever they could round differently.
#include "components/Bitmap24.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace lumadesk {

// Bilinear stretch with pixel-centre alignment; the edge pixels repeat. Good for enlarging.
// Throws std::invalid_argument when Source has no pixels. A Width or Height below 1 is taken
// as 1, so the result always has pixels.
Bitmap24 StretchBitmapBilinear(const Bitmap24& Source, int Width, int Height);

// Area-average stretch: each target pixel is the average of the source area it covers. Good for
// shrinking; when enlarging it gives blocks with one blended pixel at each seam.
// Same size rules as StretchBitmapBilinear.
Bitmap24 StretchBitmapAreaAverage(const Bitmap24& Source, int Width, int Height);

// One of the two stretches prepared for a source and target size, made a band of target rows at
// a time: the same arithmetic and the same pixels as the whole-picture routines above, which run
// it over all rows. A band needs only the source rows above SourceRowsFor(its end), so it can be
// made while the rows below are still being decoded.
enum class RowStretchKind { AreaAverage, Bilinear };

class RowStretch {
public:
    // Width and Height below 1 are taken as 1; a source without pixels throws
    // std::invalid_argument.
    RowStretch(RowStretchKind Kind, int SourceWidth, int SourceHeight, int Width, int Height);
    ~RowStretch();
    RowStretch(RowStretch&&) noexcept;
    RowStretch& operator=(RowStretch&&) noexcept;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // How many source rows, from the top, target rows 0 .. EndRow-1 read.
    int SourceRowsFor(int EndRow) const;
    // A rough cost of one target row, in pixel operations (for ForEachRowBand).
    std::int64_t WorkPerRow() const { return workPerRow_; }
    // Writes target rows First .. End-1 of Result (Width x Height, allocated) from Source (the
    // prepared size; only its rows above SourceRowsFor(End) are read). Bands may run on several
    // threads at once.
    void Run(const Bitmap24& Source, Bitmap24& Result, int First, int End) const;

private:
    struct Plan;
    RowStretchKind kind_;
    int sourceWidth_;
    int sourceHeight_;
    int width_;
    int height_;
    std::int64_t workPerRow_ = 0;
    std::unique_ptr<Plan> plan_;
};

// The filter window handed to a filter callback for the pixel (x, y): element k addresses the
// pixel at column x - 5 of source row y - 5 + k in a copy of that row padded with 5 black
// pixels on both sides; rows outside the picture are black. So the pixel (x + dx, y + dy),
// -5 <= dx, dy <= 5, has its blue byte at Window[5 + dy][3 * (5 + dx)], green and red after it;
// the pixel itself is at Window[5][15].
constexpr int kFilterReach = 5;
constexpr int kFilterRows = 2 * kFilterReach + 1;
using FilterWindow = std::array<const std::uint8_t*, kFilterRows>;

// Writes the output pixel (blue, green, red) for (X, Y). The result is ignored. The output
// pixel keeps its previous content between calls, so a callback writes all three bytes.
using FilterCallback = int (*)(int X, int Y, const FilterWindow& Window, std::uint8_t* Pixel,
                               int UserData);

// Runs Callback for every pixel, row by row on the calling thread, and returns the new bitmap
// of the source's size. UserData is passed through unchanged.
Bitmap24 FilterBitmap(const Bitmap24& Source, FilterCallback Callback, int UserData);

// Splits Rows rows into bands and runs Work(firstRow, endRow) for each band, on several threads
// when the work is large enough (WorkPerRow is a rough cost of one row, in pixel operations).
// Returns when every band is done; an exception thrown by a band is rethrown here.
void ForEachRowBand(int Rows, std::int64_t WorkPerRow, const std::function<void(int, int)>& Work);

// FilterBitmap for a pure kernel (any callable with the callback's signature that keeps no
// state): the same window and the same result, computed on several threads at once.
template <class Kernel>
Bitmap24 FilterBitmapParallel(const Bitmap24& Source, const Kernel& kernel, int UserData);

// ---- implementation of the template ----

namespace detail {

// The ring of padded row copies one thread keeps while it walks down its rows.
class FilterRing {
public:
    explicit FilterRing(const Bitmap24& source)
        : source_(source), rowBytes_((static_cast<std::size_t>(source.width()) + 2 * kFilterReach) * 3)
    {
        storage_.assign(rowBytes_ * kFilterRows, 0);
    }

    // Loads the rows around firstRow: slot k holds source row firstRow - 5 + k.
    void start(int firstRow)
    {
        base_ = 0;
        top_ = firstRow - kFilterReach;
        for (int k = 0; k < kFilterRows; ++k)
            load(k, top_ + k);
    }

    // Moves down one row: the slot of the top row is refilled with the row below the window.
    void advance()
    {
        load(base_, top_ + kFilterRows);
        base_ = (base_ + 1) % kFilterRows;
        ++top_;
    }

    void window(FilterWindow& w) const
    {
        for (int k = 0; k < kFilterRows; ++k)
            w[k] = storage_.data() + rowBytes_ * static_cast<std::size_t>((base_ + k) % kFilterRows);
    }

private:
    void load(int slot, int y)
    {
        std::uint8_t* dst = storage_.data() + rowBytes_ * static_cast<std::size_t>(slot);
        std::memset(dst, 0, rowBytes_);
        if (y >= 0 && y < source_.height())
            std::memcpy(dst + 3 * kFilterReach, source_.row(y),
                        3 * static_cast<std::size_t>(source_.width()));
    }

    const Bitmap24& source_;
    std::size_t rowBytes_;
    std::vector<std::uint8_t> storage_;
    int base_ = 0;
    int top_ = 0;
};

template <class Kernel>
void filterRows(const Bitmap24& source, Bitmap24& result, const Kernel& kernel, int userData,
                int firstRow, int endRow)
{
    FilterRing ring(source);
    ring.start(firstRow);
    FilterWindow window;
    std::uint8_t pixel[3] = {0, 0, 0};
    const int width = source.width();
    for (int y = firstRow; y < endRow; ++y) {
        ring.window(window);
        std::uint8_t* out = result.row(y);
        for (int x = 0; x < width; ++x, out += 3) {
            kernel(x, y, window, pixel, userData);
            out[0] = pixel[0];
            out[1] = pixel[1];
            out[2] = pixel[2];
            for (auto& p : window)
                p += 3;
        }
        std::memset(out, 0, result.stride() - 3 * static_cast<std::size_t>(width));
        if (y + 1 < endRow)
            ring.advance();
    }
}

} // namespace detail

template <class Kernel>
Bitmap24 FilterBitmapParallel(const Bitmap24& Source, const Kernel& kernel, int UserData)
{
    Bitmap24 result(Source.width(), Source.height());
    if (Source.empty())
        return result;
    ForEachRowBand(Source.height(), static_cast<std::int64_t>(Source.width()) * 4,
                   [&](int first, int end) {
                       detail::filterRows(Source, result, kernel, UserData, first, end);
                   });
    return result;
}

} // namespace lumadesk
