#include "components/picture/GifImage.h"

#include <algorithm>

namespace lumadesk {

GifColor GifImage::colorOf(const GifFrame& frame, std::uint8_t index) const
{
    const GifColorMap& map = mapOf(frame);
    if (map.empty())
        return {};
    return index < map.size() ? map[index] : map[0];
}

std::optional<GifColor> GifImage::backgroundColor() const
{
    if (backgroundIndex >= 0 && static_cast<std::size_t>(backgroundIndex) < globalMap.size())
        return globalMap[static_cast<std::size_t>(backgroundIndex)];
    return std::nullopt;
}

bool GifImage::anyTransparent() const
{
    return std::any_of(frames.begin(), frames.end(),
                       [](const GifFrame& f) { return f.transparent(); });
}

void DrawGifFrame(const GifImage& image, std::size_t frameIndex, Bitmap24& target,
                  bool transparent)
{
    const GifFrame& frame = image.frames.at(frameIndex);
    // A lookup table per frame: 256 entries cover every index a byte can hold.
    GifColor table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = image.colorOf(frame, static_cast<std::uint8_t>(i));
    const int skip = transparent ? frame.transparentIndex : -1;

    const int x0 = std::max(frame.left, 0);
    const int y0 = std::max(frame.top, 0);
    const int x1 = std::min(frame.left + frame.width, target.width());
    const int y1 = std::min(frame.top + frame.height, target.height());
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* src = frame.indexes.data() +
            static_cast<std::size_t>(y - frame.top) * static_cast<std::size_t>(frame.width) +
            static_cast<std::size_t>(x0 - frame.left);
        std::uint8_t* dst = target.pixel(x0, y);
        for (int x = x0; x < x1; ++x, ++src, dst += 3) {
            if (*src == skip)
                continue;
            const GifColor c = table[*src];
            dst[0] = c.b;
            dst[1] = c.g;
            dst[2] = c.r;
        }
    }
}

Bitmap24 ComposeGifFirstFrame(const GifImage& image, std::uint32_t background)
{
    Bitmap24 out(image.screenWidth, image.screenHeight);
    out.fill(static_cast<std::uint8_t>(background >> 16), static_cast<std::uint8_t>(background >> 8),
             static_cast<std::uint8_t>(background));
    if (!image.frames.empty())
        DrawGifFrame(image, 0, out, true);
    return out;
}

} // namespace lumadesk
