#pragma once
// A picture with an alpha channel, as the PNG decoder delivers it: 4 bytes a pixel in the order
// blue, green, red, alpha (straight, not premultiplied), rows top-down and not padded.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lumadesk {

struct BitmapBGRA {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::size_t stride() const { return 4 * static_cast<std::size_t>(width); }
    std::uint8_t* row(int y) { return pixels.data() + stride() * static_cast<std::size_t>(y); }
    const std::uint8_t* row(int y) const
    {
        return pixels.data() + stride() * static_cast<std::size_t>(y);
    }
    const std::uint8_t* pixel(int x, int y) const { return row(y) + 4 * static_cast<std::size_t>(x); }
};

} // namespace lumadesk
