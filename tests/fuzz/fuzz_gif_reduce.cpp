// libFuzzer target: a small true-colour picture made of the input bytes, reduced as saving does
// (every reduction of the save list, every dither, interlace and a transparent colour), written,
// and decoded again: the decoded file holds exactly the frame and the map that were written.
#include "components/picture/GifDecoder.h"
#include "components/picture/GifEncoder.h"
#include "components/picture/PictureError.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "gif round trip: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lumadesk;
    if (size < 6)
        return 0;
    const int width = 1 + data[0] % 48;
    const int height = 1 + data[1] % 48;
    GifEncodeOptions options;
    SetGifReductionFromList(options, data[2] % 9);
    options.dither = static_cast<GifDither>(data[3] % 7);
    options.interlace = (data[4] & 1) != 0;
    options.transparentColor = (data[4] & 2) ? static_cast<std::int32_t>(data[5] * 0x010101u) : -1;
    const std::uint8_t* pixels = data + 6;
    const std::size_t count = size - 6;
    Bitmap24 bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int k = 0; k < 3; ++k)
                bitmap.pixel(x, y)[k] = count ? pixels[(static_cast<std::size_t>(y * width + x) * 3 + k) % count] : 0;

    const GifImage made = MakeGifImage(bitmap, options);
    const std::vector<std::uint8_t> file = WriteGif(made, true);
    GifImage back;
    try {
        back = DecodeGif(file);
    } catch (const EPictureError&) {
        Check(false, "the written file does not decode");
    }
    Check(back.screenWidth == width && back.screenHeight == height, "screen size");
    Check(back.frames.size() == 1 && made.frames.size() == 1, "one frame");
    const GifFrame& a = made.frames[0];
    const GifFrame& b = back.frames[0];
    Check(a.width == b.width && a.height == b.height && a.left == b.left && a.top == b.top, "frame placement");
    Check(a.interlaced == b.interlaced, "interlace");
    Check(a.transparentIndex == b.transparentIndex, "transparent index");
    Check(a.indexes == b.indexes, "pixels");
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            Check(made.colorOf(a, a.index(x, y)) == back.colorOf(b, b.index(x, y)), "colours");
    return 0;
}
