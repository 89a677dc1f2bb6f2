// libFuzzer target: any bytes given to the bitmap reader either decode or throw EPictureError.
#include "components/picture/Picture.h"
#include "components/picture/PictureError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        lumadesk::TPicture picture;
        picture.loadFromMemory({data, size}, lumadesk::PictureFormat::Bitmap);
        picture.bitmap();
    } catch (const lumadesk::EPictureError&) {
    }
    return 0;
}
