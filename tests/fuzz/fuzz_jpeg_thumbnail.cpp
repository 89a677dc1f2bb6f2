// libFuzzer target: any bytes given to the thumbnail strip's JPEG decoder either decode or throw
// EPictureError.
#include "components/picture/PictureError.h"
#include "components/thumbs/ThumbJpeg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // The first byte picks the box, so that every DCT scale is reached on small pictures.
    const int box = 1 + (data[0] & 31);
    try {
        bool exact = false;
        lumadesk::DecodeJpegThumbnail({data + 1, size - 1}, box, box, &exact);
    } catch (const lumadesk::EPictureError&) {
    }
    return 0;
}
