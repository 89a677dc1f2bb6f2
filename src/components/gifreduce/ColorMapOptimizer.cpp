#include "components/gifreduce/ColorMapOptimizer.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace lumadesk {
namespace {

constexpr int kUnassigned = 256;

struct THistogramEntry {
    std::int64_t Count = 0;       // -1 after pruning for an entry no pixel uses
    int OldIndex = 0;
    int NewIndex = kUnassigned;
    GifColor Color;
    THistogramEntry* MergedInto = nullptr;
};

// The usage of one colour map (the global map or a frame's local map) over the frames that use
// it.
class THistogram {
public:
    explicit THistogram(const GifColorMap& map) : FBlock(map.size())
    {
        for (std::size_t i = 0; i < map.size(); ++i) {
            FBlock[i].OldIndex = static_cast<int>(i);
            FBlock[i].Color = map[i];
        }
    }

    bool hasFrames() const { return !FFrames.empty(); }
    const std::vector<THistogramEntry*>& entries() const { return FList; }

    // Counts a frame's pixels. Returns whether the frame shows a transparent pixel; a
    // transparent frame without any loses its transparency.
    bool ProcessFrame(GifFrame& frame, const GifWarningHandler& onWarning)
    {
        FFrames.push_back(&frame);
        const int count = static_cast<int>(FBlock.size());
        const int transparent = frame.transparentIndex;
        bool sawTransparent = false;
        bool outOfMap = false;
        for (std::uint8_t& pixel : frame.indexes) {
            if (pixel == transparent) {
                sawTransparent = true;
                continue;
            }
            if (pixel >= count) {
                pixel = 0;
                outOfMap = true;
            }
            ++FBlock[pixel].Count;
        }
        if (outOfMap && onWarning)
            onWarning("Color not in color table");
        if (frame.transparent() && !sawTransparent)
            frame.transparentIndex = -1;
        return sawTransparent;
    }

    // Sorts the entries by count, largest first, and drops the unused ones.
    void Prune()
    {
        FList.clear();
        for (THistogramEntry& e : FBlock)
            FList.push_back(&e);
        std::stable_sort(FList.begin(), FList.end(),
                         [](const THistogramEntry* a, const THistogramEntry* b) { return a->Count > b->Count; });
        while (!FList.empty() && FList.back()->Count == 0) {
            FList.back()->Count = -1;
            FList.pop_back();
        }
    }

    // Gives the counted frames' pixels their new indexes.
    void MapFrames(bool transparent, int newTransparentIndex) const
    {
        std::array<std::uint8_t, 256> table{};
        for (const THistogramEntry* e : FList)
            table[static_cast<std::size_t>(e->OldIndex)] = static_cast<std::uint8_t>(e->NewIndex);
        for (GifFrame* frame : FFrames) {
            const int oldTransparent = transparent ? frame->transparentIndex : -1;
            for (std::uint8_t& pixel : frame->indexes)
                pixel = pixel == oldTransparent ? static_cast<std::uint8_t>(newTransparentIndex) : table[pixel];
            if (oldTransparent >= 0)
                frame->transparentIndex = newTransparentIndex;
        }
    }

private:
    std::vector<THistogramEntry> FBlock;
    std::vector<THistogramEntry*> FList;
    std::vector<GifFrame*> FFrames;
};

std::uint32_t colorKey(const GifColor& c)
{
    return c.r | (static_cast<std::uint32_t>(c.g) << 8) | (static_cast<std::uint32_t>(c.b) << 16);
}

int distance(const GifColor& a, const GifColor& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace

TColorMapOptimizer::TColorMapOptimizer(GifImage& Image, GifWarningHandler OnWarning)
    : FImage(Image), FOnWarning(std::move(OnWarning))
{
}

void TColorMapOptimizer::Optimize()
{
    // Count the colours of every map over the frames that use it.
    std::vector<std::unique_ptr<THistogram>> histograms;
    bool transparent = false;
    if (!FImage.globalMap.empty()) {
        auto global = std::make_unique<THistogram>(FImage.globalMap);
        for (GifFrame& frame : FImage.frames)
            if (frame.localMap.empty() && !frame.indexes.empty())
                transparent |= global->ProcessFrame(frame, FOnWarning);
        if (global->hasFrames())
            histograms.push_back(std::move(global));
    }
    for (GifFrame& frame : FImage.frames) {
        if (frame.localMap.empty() || frame.indexes.empty())
            continue;
        auto local = std::make_unique<THistogram>(frame.localMap);
        transparent |= local->ProcessFrame(frame, FOnWarning);
        histograms.push_back(std::move(local));
    }

    // The used entries of all maps, map by map, each map's most used first.
    std::vector<THistogramEntry*> entries;
    for (auto& h : histograms) {
        h->Prune();
        entries.insert(entries.end(), h->entries().begin(), h->entries().end());
    }

    // Equal colours become one entry.
    std::stable_sort(entries.begin(), entries.end(), [](const THistogramEntry* a, const THistogramEntry* b) {
        return colorKey(a->Color) > colorKey(b->Color);
    });
    THistogramEntry* kept = nullptr;
    for (THistogramEntry* e : entries) {
        if (kept && kept->Color == e->Color) {
            kept->Count += e->Count;
            e->Count = 0;
            e->MergedInto = kept;
        } else {
            kept = e;
        }
    }

    // The new map: the most used colours.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const THistogramEntry* a, const THistogramEntry* b) { return a->Count > b->Count; });
    const std::size_t maxColors = transparent ? 255 : 256;
    GifColorMap map;
    std::size_t placed = 0;
    for (; placed < entries.size() && placed < maxColors && entries[placed]->Count > 0; ++placed) {
        entries[placed]->NewIndex = static_cast<int>(placed);
        map.push_back(entries[placed]->Color);
    }
    // Merged colours follow the entry they went into (it comes earlier in this order); colours
    // that did not fit take the nearest colour of the map.
    for (std::size_t i = placed; i < entries.size(); ++i) {
        THistogramEntry* e = entries[i];
        if (e->MergedInto) {
            e->NewIndex = e->MergedInto->NewIndex;
            continue;
        }
        int best = 0;
        int bestDistance = 3 * 255 + 1;
        for (std::size_t j = 0; j < map.size(); ++j) {
            const int d = distance(map[j], e->Color);
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<int>(j);
            }
        }
        e->NewIndex = best;
    }

    int newTransparentIndex = 0;
    if (transparent) {
        newTransparentIndex = static_cast<int>(map.size());
        map.push_back({0, 0, 0});
    }

    for (GifFrame& frame : FImage.frames)
        frame.localMap.clear();
    FImage.globalMap = map;

    for (const auto& h : histograms)
        h->MapFrames(transparent, newTransparentIndex);
}

} // namespace lumadesk
