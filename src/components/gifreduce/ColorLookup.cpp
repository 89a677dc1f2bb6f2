#include "components/gifreduce/ColorLookup.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace lumadesk {

TFastColorLookup::TFastColorLookup(const GifColorMap& Palette)
    : TColorLookup(static_cast<int>(std::min<std::size_t>(Palette.size(), 256))),
      FEntries(Palette.begin(), Palette.begin() + Colors()), FCache(32768, kEmptyCell)
{
    if (FEntries.empty())
        throw std::invalid_argument("TFastColorLookup: the palette has no entries");
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        const GifColor& c = FEntries[i];
        std::uint16_t& cell = FCache[CellOf(c.r, c.g, c.b)];
        if (cell == kEmptyCell)
            cell = static_cast<std::uint16_t>(i);
    }
}

unsigned TFastColorLookup::Search(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue) const
{
    unsigned best = 0;
    int bestDistance = 3 * 255 + 1;
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        const GifColor& c = FEntries[i];
        const int distance = std::abs(c.r - Red) + std::abs(c.g - Green) + std::abs(c.b - Blue);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<unsigned>(i);
            if (distance == 0)
                break;
        }
    }
    return best;
}

TNetscapeColorLookup::TNetscapeColorLookup() : TColorLookup(216) {}

GifColorMap TNetscapeColorLookup::Palette() const
{
    GifColorMap palette;
    palette.reserve(216);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                palette.push_back({static_cast<std::uint8_t>(r * 51), static_cast<std::uint8_t>(g * 51),
                                   static_cast<std::uint8_t>(b * 51)});
    return palette;
}

GifColorMap TGrayScaleLookup::Palette() const
{
    GifColorMap palette(256);
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        palette[static_cast<std::size_t>(i)] = {v, v, v};
    }
    return palette;
}

} // namespace lumadesk
