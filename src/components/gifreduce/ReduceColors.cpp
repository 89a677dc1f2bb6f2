#include "components/gifreduce/ReduceColors.h"

#include "components/BitmapUtils.h"
#include "components/gifreduce/ColorLookup.h"
#include "components/gifreduce/ColorQuantizer.h"
#include "components/gifreduce/DitherEngine.h"
#include "components/picture/PictureError.h"

#include <string>
#include <type_traits>

namespace lumadesk {
namespace {

// Walks every row from the engine's column in its direction, then ends the row: the first row
// goes left to right, the next right to left, and so on.
template <class Engine>
void ditherSerpentine(Engine& engine, const Bitmap24& source, IndexedBitmap& out)
{
    const int width = source.width();
    std::uint8_t r, g, b;
    for (int y = 0; y < source.height(); ++y) {
        const std::uint8_t* row = source.row(y);
        std::uint8_t* indexes = out.indexes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = engine.Column(); x >= 0 && x < width; x = engine.Column()) {
            const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
            indexes[x] = engine.Dither(p[2], p[1], p[0], r, g, b);
        }
        engine.NextLine();
    }
}

// Dither mode 0 over a lookup that keeps no state: every pixel is independent of the others,
// so the rows are shared out among threads.
template <class L>
void nearestInParallel(L& lookup, const Bitmap24& source, IndexedBitmap& out)
{
    const int width = source.width();
    ForEachRowBand(source.height(), width, [&](int first, int end) {
        std::uint8_t r, g, b;
        for (int y = first; y < end; ++y) {
            const std::uint8_t* p = source.row(y);
            std::uint8_t* indexes = out.indexes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = 0; x < width; ++x, p += 3)
                indexes[x] = lookup.Lookup(p[2], p[1], p[0], r, g, b);
        }
    });
}

// Dither mode 0 over the caching lookup: the first colour looked up in a cell decides the cell,
// so the pixels go in the serpentine order of the ditherers.
void nearestInOrder(TFastColorLookup& lookup, const Bitmap24& source, IndexedBitmap& out)
{
    const int width = source.width();
    std::uint8_t r, g, b;
    for (int y = 0; y < source.height(); ++y) {
        const std::uint8_t* row = source.row(y);
        std::uint8_t* indexes = out.indexes.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        const bool leftToRight = y % 2 == 0;
        for (int i = 0; i < width; ++i) {
            const int x = leftToRight ? i : width - 1 - i;
            const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
            indexes[x] = lookup.Lookup(p[2], p[1], p[0], r, g, b);
        }
    }
}

template <class L>
void reduceWith(L& lookup, GifDither mode, const Bitmap24& source, IndexedBitmap& out)
{
    out.palette = lookup.Palette();
    const int width = source.width();
    switch (mode) {
    case GifDither::Nearest:
        if constexpr (std::is_same_v<L, TFastColorLookup>)
            nearestInOrder(lookup, source, out);
        else
            nearestInParallel(lookup, source, out);
        return;
    case GifDither::FloydSteinberg: {
        TFloydSteinbergDitherer<L> engine(width, lookup);
        ditherSerpentine(engine, source, out);
        return;
    }
    case GifDither::Stucki: {
        TStuckiDitherer<L> engine(width, lookup);
        ditherSerpentine(engine, source, out);
        return;
    }
    case GifDither::Sierra: {
        TSierraDitherer<L> engine(width, lookup);
        ditherSerpentine(engine, source, out);
        return;
    }
    case GifDither::JaJuNi: {
        TJaJuNiDitherer<L> engine(width, lookup);
        ditherSerpentine(engine, source, out);
        return;
    }
    case GifDither::SteveArche: {
        TSteveArcheDitherer<L> engine(width, lookup);
        ditherSerpentine(engine, source, out);
        return;
    }
    case GifDither::Burkes: {
        TBurkesDitherer<L> engine(width, lookup);
        ditherSerpentine(engine, source, out);
        return;
    }
    }
}

} // namespace

IndexedBitmap ReduceColors(const Bitmap24& Bitmap, GifReduction ColorReduction, GifDither DitherMode,
                           int ReductionBits)
{
    const int mode = static_cast<int>(DitherMode);
    if (mode < 0 || mode > 6)
        throw EPictureError("The GIF dither mode " + std::to_string(mode) + " is unknown.");
    const int method = static_cast<int>(ColorReduction);
    if (ColorReduction == GifReduction::Quantize && (ReductionBits < 1 || ReductionBits > 8))
        throw EPictureError("A GIF cannot hold 2^" + std::to_string(ReductionBits) + " colours.");

    IndexedBitmap out;
    out.width = Bitmap.width();
    out.height = Bitmap.height();
    out.indexes.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);

    switch (ColorReduction) {
    case GifReduction::Monochrome: {
        TMonochromeLookup lookup;
        reduceWith(lookup, DitherMode, Bitmap, out);
        return out;
    }
    case GifReduction::GrayScale: {
        TGrayScaleLookup lookup;
        reduceWith(lookup, DitherMode, Bitmap, out);
        return out;
    }
    case GifReduction::Netscape: {
        TNetscapeColorLookup lookup;
        reduceWith(lookup, DitherMode, Bitmap, out);
        return out;
    }
    case GifReduction::Quantize: {
        TFastColorLookup lookup(CreateOptimizedPaletteFromDIB(Bitmap, 1 << ReductionBits, 8));
        reduceWith(lookup, DitherMode, Bitmap, out);
        return out;
    }
    }
    throw EPictureError("The GIF colour reduction " + std::to_string(method) + " is unknown.");
}

} // namespace lumadesk
