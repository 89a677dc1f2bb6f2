#include "picture/Resample.h"

#include "components/BitmapUtils.h"
#include "components/Numbers.h"
#include "components/Sharpen.h"
#include "settings/PhotoSettings.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace lumadesk {

namespace {

// Source index for each target index along one axis: Round(i / scale + 0.5), limited to the last
// source index. The arithmetic is plain double, as the halves-to-even rule is defined on it.
std::vector<int> NearestIndexes(int targetLength, int sourceLength)
{
    std::vector<int> index(static_cast<std::size_t>(targetLength));
    const double scale = double(targetLength) / double(sourceLength);
    const std::int64_t last = sourceLength - 1;
    for (int i = 0; i < targetLength; ++i)
        index[std::size_t(i)] = static_cast<int>(std::min(Round(i / scale + 0.5), last));
    return index;
}

} // namespace

Bitmap24 ResizeBitmapNearest(const Bitmap24& Source, int Width, int Height)
{
    if (Source.empty())
        throw std::invalid_argument("ResizeBitmapNearest: the source picture has no pixels");
    Width = std::max(Width, 1);
    Height = std::max(Height, 1);
    const std::vector<int> columns = NearestIndexes(Width, Source.width());
    const std::vector<int> rows = NearestIndexes(Height, Source.height());
    Bitmap24 result(Width, Height);
    const std::size_t used = 3 * static_cast<std::size_t>(Width);
    ForEachRowBand(Height, Width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const std::uint8_t* src = Source.row(rows[std::size_t(y)]);
            std::uint8_t* out = result.row(y);
            for (int x = 0; x < Width; ++x, out += 3) {
                const std::uint8_t* p = src + 3 * static_cast<std::size_t>(columns[std::size_t(x)]);
                out[0] = p[0];
                out[1] = p[1];
                out[2] = p[2];
            }
            std::memset(result.row(y) + used, 0, result.stride() - used);
        }
    });
    return result;
}

TResampleOptions ResampleOptionsOf(const TPhotoFields& Fields)
{
    return TResampleOptions{Fields.FResizeType, Fields.FSharpenType, Fields.FSharpStandOnly, Fields.FCanEnlarge};
}

TResamplePlan PlanResample(const TTargetSize& Target, const TResampleOptions& Options, bool Maximised)
{
    const int scale = Target.CompareScaleToOne();
    if (scale == 0 || (scale > 0 && Maximised && !Options.CanEnlarge))
        return {TResampleKind::Unchanged, 0};
    if (Options.ResizeType == 0)
        return {TResampleKind::Nearest, 0};
    const bool sharpen = Options.SharpenType >= 1 && Options.SharpenType <= 3
        && (!Maximised || !Options.SharpStandOnly);
    return {scale < 0 ? TResampleKind::AreaAverage : TResampleKind::Bilinear,
            sharpen ? Options.SharpenType : 0};
}

Bitmap24 RunResample(const Bitmap24& Decoded, const TTargetSize& Target, const TResamplePlan& Plan)
{
    Bitmap24 stretched;
    switch (Plan.Kind) {
    case TResampleKind::Unchanged:
        return Decoded;
    case TResampleKind::Nearest:
        return ResizeBitmapNearest(Decoded, Target.Width, Target.Height);
    case TResampleKind::AreaAverage:
        stretched = StretchBitmapAreaAverage(Decoded, Target.Width, Target.Height);
        break;
    case TResampleKind::Bilinear:
        stretched = StretchBitmapBilinear(Decoded, Target.Width, Target.Height);
        break;
    }
    if (Plan.SharpenType == 0)
        return stretched;
    return SharpenBitmap(stretched, Plan.SharpenType);
}

Bitmap24 ResampleForDisplay(const Bitmap24& Decoded, const TTargetSize& Target,
                            const TResampleOptions& Options, bool Maximised)
{
    return RunResample(Decoded, Target, PlanResample(Target, Options, Maximised));
}

} // namespace lumadesk
