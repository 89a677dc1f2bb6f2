// libFuzzer target: any bytes given to the GIF decoder either decode or throw EPictureError;
// every decoded frame can be drawn.
#include "components/picture/GifImage.h"
#include "components/picture/Picture.h"
#include "components/picture/PictureError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        lumadesk::TPicture picture;
        picture.loadFromMemory({data, size}, lumadesk::PictureFormat::Gif);
        const auto first = picture.bitmap();
        const lumadesk::GifImage& gif = *picture.gif();
        lumadesk::Bitmap24 canvas = *first;
        for (std::size_t i = 0; i < gif.frames.size(); ++i)
            lumadesk::DrawGifFrame(gif, i, canvas, i % 2 == 0);
        gif.backgroundColor();
    } catch (const lumadesk::EPictureError&) {
    }
    return 0;
}
