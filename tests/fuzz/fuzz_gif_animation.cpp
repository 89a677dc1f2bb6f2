// libFuzzer target: any bytes as a GIF, animated as the painter animates it: every disposal, the
// loop extension and the draw options (taken from the last byte), for a bounded number of steps.
#include "components/GifPainter.h"
#include "components/picture/GifDecoder.h"
#include "components/picture/PictureError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumadesk;
    std::shared_ptr<const GifImage> gif;
    try {
        gif = std::make_shared<const GifImage>(DecodeGif({data, size}));
    } catch (const EPictureError&) {
        return 0;
    }
    const std::uint8_t last = size > 0 ? data[size - 1] : 0;
    const std::uint16_t options = static_cast<std::uint16_t>((last & 0x1F) | ((last & 0x20) << 2));
    GifAnimation animation(gif, 0x00336699u, options);
    for (int step = 0; step < 3 * static_cast<int>(gif->frames.size()) + 2 && !animation.Finished(); ++step) {
        const auto delay = animation.Step();
        if (delay && *delay < 0)
            std::abort();
        const int active = animation.ActiveImage();
        if (active < 0 || active >= static_cast<int>(gif->frames.size()))
            std::abort();
    }
    const Bitmap24& canvas = animation.Canvas();
    if (canvas.width() != gif->screenWidth || canvas.height() != gif->screenHeight)
        std::abort();
    return 0;
}
