#pragma once
// Ditherers: they map one row of pixels after another to palette indexes through a colour
// lookup, in serpentine order (the first row left to right, the next right to left, ...).
// The error-diffusion engines spread each channel's error (the corrected value minus the
// palette colour's value) over pixels not yet visited, by integer weights over a divisor.
//
// All arithmetic is integer. Each error row has spare elements at both ends so that diffusion
// past the edge of the picture needs no test: it lands in a spare element and is never read.
// The three channels of one column sit side by side in a row (red, green, blue).
//
// The engines are templates on the lookup: with a final lookup class the per-pixel lookup is
// an inline call; with the default TColorLookup it is a virtual one.
#include "components/Numbers.h"
#include "components/gifreduce/ColorLookup.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace lumadesk {

// Dither mode 0 and the base of the diffusion engines: the nearest palette entry of the pixel
// as it is, and the column and direction bookkeeping every engine shares.
class TDitherEngine {
public:
    // Width: pixels per row. The engine does not own the lookup.
    TDitherEngine(int Width, TColorLookup& Lookup) : FWidth(Width), FLookup(Lookup) {}
    virtual ~TDitherEngine() = default;
    TDitherEngine(const TDitherEngine&) = delete;
    TDitherEngine& operator=(const TDitherEngine&) = delete;

    // The palette index for the next pixel of the row (R, G, B receive the palette colour);
    // moves Column by Direction.
    virtual std::uint8_t Dither(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue,
                                std::uint8_t& R, std::uint8_t& G, std::uint8_t& B)
    {
        FColumn += FDirection;
        return FLookup.Lookup(Red, Green, Blue, R, G, B);
    }

    // Ends a row: the direction turns and Column becomes 0 (now left to right) or Width - 1
    // (now right to left). The diffusion engines also move their error rows on.
    virtual void NextLine() { TurnLine(); }

    int Direction() const { return FDirection; }
    int Column() const { return FColumn; }
    int Width() const { return FWidth; }

protected:
    void TurnLine()
    {
        FDirection = -FDirection;
        FColumn = FDirection > 0 ? 0 : FWidth - 1;
    }

    int FDirection = 1;
    int FColumn = 0;
    int FWidth;
    TColorLookup& FLookup;
};

// Floyd-Steinberg: 7/16 of the error to the next pixel of the row, 3/16, 5/16 and 1/16 to the
// pixels behind-below, below and ahead-below. One error row of Width + 2 elements (element c + 1
// stands for column c) holds, behind the position, the errors gathered for the next row and,
// ahead of it, those gathered for this row; all values are 16 times the error.
template <class L = TColorLookup>
class TFloydSteinbergDitherer final : public TDitherEngine {
public:
    TFloydSteinbergDitherer(int Width, L& Lookup)
        : TDitherEngine(Width, Lookup), FTypedLookup(Lookup),
          FRow(3 * static_cast<std::size_t>(std::max(Width, 0) + 2), 0)
    {
    }

    std::uint8_t Dither(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue, std::uint8_t& R,
                        std::uint8_t& G, std::uint8_t& B) override
    {
        int* row = FRow.data();
        const int* above = row + 3 * (FPosition + FDirection);
        const int source[3] = {Red, Green, Blue};
        int corrected[3];
        for (int k = 0; k < 3; ++k)
            corrected[k] = ClampByte(source[k] + (FCarried[k] + above[k] + 8) / 16);
        std::uint8_t palette[3];
        const std::uint8_t index = FTypedLookup.Lookup(
            static_cast<std::uint8_t>(corrected[0]), static_cast<std::uint8_t>(corrected[1]),
            static_cast<std::uint8_t>(corrected[2]), palette[0], palette[1], palette[2]);
        int* here = row + 3 * FPosition;
        for (int k = 0; k < 3; ++k) {
            const int e = corrected[k] - palette[k];
            here[k] = FBelow[k] + 3 * e;
            FBelow[k] = FBelowAhead[k] + 5 * e;
            FBelowAhead[k] = e;
            FCarried[k] = 7 * e;
        }
        FPosition += FDirection;
        FColumn += FDirection;
        R = palette[0];
        G = palette[1];
        B = palette[2];
        return index;
    }

    void NextLine() override
    {
        int* here = FRow.data() + 3 * FPosition;
        for (int k = 0; k < 3; ++k) {
            here[k] = FBelow[k];
            FBelow[k] = FBelowAhead[k] = FCarried[k] = 0;
        }
        TurnLine();
        FPosition = FDirection > 0 ? 0 : FWidth + 1;
    }

private:
    L& FTypedLookup;
    std::vector<int> FRow;
    int FPosition = 0;       // the element behind the current column
    int FCarried[3] = {};    // 7e of the pixel before, for this pixel
    int FBelow[3] = {};      // pending for the element at the position
    int FBelowAhead[3] = {}; // pending for the element after it
};

// One weight of a diffusion kernel: Row rows below the current one (0 = the current row),
// Offset columns in the direction of travel (negative: behind), Weight over the divisor.
struct TDitherTap {
    int Row;
    int Offset;
    int Weight;
};

// The diffusion engines with Kernel::Rows error rows of Width + 2 × Kernel::Spare elements
// (element c + Spare stands for column c). A pixel's corrected channel value is its source value
// plus (gathered + Divisor div 2) div Divisor (truncated toward zero), limited to 0..255; the
// gathered error is the current row's element at the pixel. At the end of a row the current
// row is cleared and becomes the last; the others move up.
template <class Kernel, class L = TColorLookup>
class TKernelDitherer : public TDitherEngine {
public:
    static constexpr int kRows = Kernel::Rows;
    static constexpr int kSpare = Kernel::Spare;
    static constexpr int kDivisor = Kernel::Divisor;

    TKernelDitherer(int Width, L& Lookup)
        : TDitherEngine(Width, Lookup), FTypedLookup(Lookup),
          FRowSize(3 * (static_cast<std::size_t>(std::max(Width, 0)) + 2 * kSpare)),
          FStorage(FRowSize * kRows, 0)
    {
        for (int i = 0; i < kRows; ++i)
            FRows[static_cast<std::size_t>(i)] = FStorage.data() + FRowSize * static_cast<std::size_t>(i);
    }

    std::uint8_t Dither(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue, std::uint8_t& R,
                        std::uint8_t& G, std::uint8_t& B) override
    {
        const std::ptrdiff_t here = 3 * static_cast<std::ptrdiff_t>(FPosition);
        const int* gathered = FRows[0] + here;
        const int source[3] = {Red, Green, Blue};
        int corrected[3];
        for (int k = 0; k < 3; ++k)
            corrected[k] = ClampByte(source[k] + (gathered[k] + kDivisor / 2) / kDivisor);
        std::uint8_t palette[3];
        const std::uint8_t index = FTypedLookup.Lookup(
            static_cast<std::uint8_t>(corrected[0]), static_cast<std::uint8_t>(corrected[1]),
            static_cast<std::uint8_t>(corrected[2]), palette[0], palette[1], palette[2]);
        const int e0 = corrected[0] - palette[0];
        const int e1 = corrected[1] - palette[1];
        const int e2 = corrected[2] - palette[2];
        if (e0 | e1 | e2) {
            const std::ptrdiff_t step = 3 * static_cast<std::ptrdiff_t>(FDirection);
            for (const TDitherTap& tap : Kernel::Taps) {
                int* target = FRows[static_cast<std::size_t>(tap.Row)] + here + step * tap.Offset;
                target[0] += tap.Weight * e0;
                target[1] += tap.Weight * e1;
                target[2] += tap.Weight * e2;
            }
        }
        FPosition += FDirection;
        FColumn += FDirection;
        R = palette[0];
        G = palette[1];
        B = palette[2];
        return index;
    }

    void NextLine() override
    {
        int* done = FRows[0];
        std::fill(done, done + FRowSize, 0);
        for (int i = 0; i + 1 < kRows; ++i)
            FRows[static_cast<std::size_t>(i)] = FRows[static_cast<std::size_t>(i) + 1];
        FRows[static_cast<std::size_t>(kRows) - 1] = done;
        TurnLine();
        FPosition = FColumn + kSpare;
    }

private:
    L& FTypedLookup;
    std::size_t FRowSize;
    std::vector<int> FStorage;
    std::array<int*, kRows> FRows{};
    int FPosition = kSpare;
};

// The three engines that spread over the current row and the two rows below, five columns wide.
template <class Kernel, class L = TColorLookup>
class T5by3Ditherer : public TKernelDitherer<Kernel, L> {
    static_assert(Kernel::Rows == 3 && Kernel::Spare == 2);

public:
    T5by3Ditherer(int Width, L& Lookup) : TKernelDitherer<Kernel, L>(Width, Lookup) {}
};

struct TStuckiKernel {
    static constexpr int Rows = 3, Spare = 2, Divisor = 42;
    static constexpr TDitherTap Taps[] = {
        {0, 1, 8}, {0, 2, 4},
        {1, -2, 2}, {1, -1, 4}, {1, 0, 8}, {1, 1, 4}, {1, 2, 2},
        {2, -2, 1}, {2, -1, 2}, {2, 0, 4}, {2, 1, 2}, {2, 2, 1},
    };
};

struct TSierraKernel {
    static constexpr int Rows = 3, Spare = 2, Divisor = 32;
    static constexpr TDitherTap Taps[] = {
        {0, 1, 5}, {0, 2, 3},
        {1, -2, 2}, {1, -1, 4}, {1, 0, 5}, {1, 1, 4}, {1, 2, 2},
        {2, -1, 2}, {2, 0, 3}, {2, 1, 2},
    };
};

struct TJaJuNiKernel {
    static constexpr int Rows = 3, Spare = 2, Divisor = 48;
    static constexpr TDitherTap Taps[] = {
        {0, 1, 7}, {0, 2, 5},
        {1, -2, 3}, {1, -1, 5}, {1, 0, 7}, {1, 1, 5}, {1, 2, 3},
        {2, -2, 1}, {2, -1, 3}, {2, 0, 5}, {2, 1, 3}, {2, 2, 1},
    };
};

struct TSteveArcheKernel {
    static constexpr int Rows = 4, Spare = 3, Divisor = 200;
    static constexpr TDitherTap Taps[] = {
        {0, 2, 32},
        {1, -3, 12}, {1, -1, 26}, {1, 1, 30}, {1, 3, 16},
        {2, -2, 12}, {2, 0, 26}, {2, 2, 12},
        {3, -3, 5}, {3, -1, 12}, {3, 1, 12}, {3, 3, 5},
    };
};

struct TBurkesKernel {
    static constexpr int Rows = 2, Spare = 2, Divisor = 32;
    static constexpr TDitherTap Taps[] = {
        {0, 1, 8}, {0, 2, 4},
        {1, -2, 2}, {1, -1, 4}, {1, 0, 8}, {1, 1, 4}, {1, 2, 2},
    };
};

// Stucki (divisor 42).
template <class L = TColorLookup>
class TStuckiDitherer final : public T5by3Ditherer<TStuckiKernel, L> {
public:
    TStuckiDitherer(int Width, L& Lookup) : T5by3Ditherer<TStuckiKernel, L>(Width, Lookup) {}
};

// Sierra (divisor 32).
template <class L = TColorLookup>
class TSierraDitherer final : public T5by3Ditherer<TSierraKernel, L> {
public:
    TSierraDitherer(int Width, L& Lookup) : T5by3Ditherer<TSierraKernel, L>(Width, Lookup) {}
};

// Jarvis, Judice and Ninke (divisor 48).
template <class L = TColorLookup>
class TJaJuNiDitherer final : public T5by3Ditherer<TJaJuNiKernel, L> {
public:
    TJaJuNiDitherer(int Width, L& Lookup) : T5by3Ditherer<TJaJuNiKernel, L>(Width, Lookup) {}
};

// Stevenson and Arce (divisor 200): four rows, reaching three columns to each side.
template <class L = TColorLookup>
class TSteveArcheDitherer final : public TKernelDitherer<TSteveArcheKernel, L> {
public:
    TSteveArcheDitherer(int Width, L& Lookup) : TKernelDitherer<TSteveArcheKernel, L>(Width, Lookup) {}
};

// Burkes (divisor 32): the current row and the one below.
template <class L = TColorLookup>
class TBurkesDitherer final : public TKernelDitherer<TBurkesKernel, L> {
public:
    TBurkesDitherer(int Width, L& Lookup) : TKernelDitherer<TBurkesKernel, L>(Width, Lookup) {}
};

} // namespace lumadesk
