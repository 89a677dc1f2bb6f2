// libFuzzer target: any bytes given to the PNG decoder either decode or throw EPictureError.
// Every chunk's checksum is set right before decoding: a mutated input would otherwise almost
// always stop at the first checksum, and the decoder behind it would never be reached.
#include "components/picture/Picture.h"
#include "components/picture/PictureError.h"

#include <cstddef>
#include <cstdint>
#include <vector>
#include <zlib.h>

namespace {


// Walks the chunks after the signature and writes each whole chunk's checksum.
void FixChecksums(std::vector<std::uint8_t>& b)
{
    std::size_t at = 8;
    while (b.size() >= at + 12) {
        const std::size_t length = static_cast<std::size_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
        if (length > b.size() - at - 12)
            break;
        const std::uint32_t crc = static_cast<std::uint32_t>(::crc32(0, b.data() + at + 4, static_cast<uInt>(length + 4)));
        std::uint8_t* out = b.data() + at + 8 + length;
        out[0] = static_cast<std::uint8_t>(crc >> 24);
        out[1] = static_cast<std::uint8_t>(crc >> 16);
        out[2] = static_cast<std::uint8_t>(crc >> 8);
        out[3] = static_cast<std::uint8_t>(crc);
        at += length + 12;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> file(data, data + size);
    FixChecksums(file);
    try {
        lumadesk::TPicture picture;
        picture.loadFromMemory(file, lumadesk::PictureFormat::Png);
        picture.bitmap(0x00336699);
    } catch (const lumadesk::EPictureError&) {
    }
    return 0;
}
