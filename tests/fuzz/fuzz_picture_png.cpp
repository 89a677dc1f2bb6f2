// libFuzzer target: any bytes given to the PNG decoder either decode or throw EPictureError.
#include "components/picture/Picture.h"
#include "components/picture/PictureError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        lumadesk::TPicture picture;
        picture.loadFromMemory({data, size}, lumadesk::PictureFormat::Png);
        picture.bitmap(0x00336699);
    } catch (const lumadesk::EPictureError&) {
    }
    return 0;
}
