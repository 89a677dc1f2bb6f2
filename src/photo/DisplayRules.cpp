#include "photo/DisplayRules.h"

#include "components/BitmapUtils.h"
#include "platform/RandomSource.h"

#include <array>
#include <cstring>

namespace lumadesk {

int FadeShiftOf(int FadeStep)
{
    switch (FadeStep) {
    case 8:
        return 3;
    case 16:
        return 4;
    case 64:
        return 6;
    case 128:
        return 7;
    default:
        return 5;
    }
}

std::vector<int> FadeOutSteps(int Shift)
{
    std::vector<int> steps;
    for (int i = 1 << Shift; i >= 0; --i)
        steps.push_back(i);
    return steps;
}

std::vector<int> FadeInSteps(int Shift)
{
    std::vector<int> steps;
    for (int i = 0; i <= 1 << Shift; ++i)
        steps.push_back(i);
    return steps;
}

void FadeFrame(const Bitmap24& Source, int Step, int Shift, Bitmap24& Frame)
{
    // v * Step stays below 2^16 (Step <= 2^Shift <= 128), so the loop runs on 16-bit lanes.
    const std::uint16_t step = static_cast<std::uint16_t>(Step);
    Frame.allocate(Source.width(), Source.height());
    const std::size_t used = 3 * static_cast<std::size_t>(Source.width());
    ForEachRowBand(Source.height(), Source.width(), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const std::uint8_t* in = Source.row(y);
            std::uint8_t* out = Frame.row(y);
            for (std::size_t i = 0; i < used; ++i)
                out[i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(in[i] * step) >> Shift);
            std::memset(out + used, 0, Frame.stride() - used);
        }
    });
}

bool FadeRuns(bool SlideshowRunning, int ChangeImageStyle, bool TimerStep, bool Maximised)
{
    return SlideshowRunning && ChangeImageStyle == 1 && TimerStep && Maximised;
}

TPaintKind PaintKindOf(const TPaintInputs& In)
{
    if (In.EffectSelected || (In.SlideshowRunning && !In.ActualSize))
        return TPaintKind::DisplayBitmap;
    switch (In.Format) {
    case PictureFormat::Gif:
        if (In.GifFrames > 1)
            return TPaintKind::AnimatedGif;
        if (In.GifTransparent)
            return TPaintKind::TransparentGif;
        return TPaintKind::DisplayBitmap;
    case PictureFormat::Png:
        return In.PngTransparent ? TPaintKind::TransparentPng : TPaintKind::DisplayBitmap;
    default:
        return TPaintKind::DisplayBitmap;
    }
}

TColorRef BackColorOf(bool Maximised, bool WhiteFrameStyle, TColorRef FBkColor, TColorRef FBkMaxColor)
{
    if (Maximised)
        return FBkMaxColor;
    return WhiteFrameStyle ? TColorRef(0x00FFFFFF) : FBkColor;
}

int PickRandomEffect(const std::vector<int>& Entries, int Current, const std::function<bool(int)>& IsEffect,
                     RandomSource& Random)
{
    std::vector<int> candidates;
    for (int e : Entries)
        if (e != Current && IsEffect(e))
            candidates.push_back(e);
    if (candidates.empty())
        return Current;
    return candidates[static_cast<std::size_t>(Random.Random(static_cast<int>(candidates.size())))];
}

} // namespace lumadesk
