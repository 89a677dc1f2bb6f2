// libFuzzer target: any bytes given to the JPEG decoder either decode or throw EPictureError.
#include "components/picture/Picture.h"
#include "components/picture/PictureError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the DCT scale, so scaled decoding is covered too.
    lumadesk::DecodeOptions options;
    options.jpegScale = 1 << (data[0] & 3);
    try {
        lumadesk::TPicture picture;
        picture.loadFromMemory({data + 1, size - 1}, lumadesk::PictureFormat::Jpeg, options);
        picture.bitmap();
    } catch (const lumadesk::EPictureError&) {
    }
    return 0;
}
