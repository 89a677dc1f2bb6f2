#include "components/picture/BmpCodec.h"

#include "components/picture/PictureError.h"
#include "components/picture/PictureLimits.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace lumadesk {
namespace {

constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void put16(std::uint8_t* p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
void put32(std::uint8_t* p, std::uint32_t v)
{
    put16(p, v);
    put16(p + 2, v >> 16);
}

[[noreturn]] void fail(const std::string& why)
{
    throw EPictureError("The bitmap file cannot be read: " + why + ".");
}

// One colour channel of a bit-field pixel, scaled from its own width to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    explicit Channel(std::uint32_t m = 0) : mask(m)
    {
        if (!mask)
            return;
        while (!((mask >> shift) & 1))
            ++shift;
        max = mask >> shift;
    }
    std::uint8_t operator()(std::uint32_t pixel) const
    {
        if (!mask)
            return 0;
        const std::uint64_t v = (pixel & mask) >> shift;
        return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
    }
};

using Palette = std::array<std::array<std::uint8_t, 3>, 256>; // blue, green, red

struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0; // rows, always positive
    bool topDown = false;
    int bpp = 0;
    std::uint32_t compression = kRgb;
    Channel red, green, blue;
    Palette palette{};
    std::size_t dataStart = 0;
};

Layout readLayout(std::span<const std::uint8_t> d)
{
    const std::size_t n = d.size();
    if (n < 2 || d[0] != 'B' || d[1] != 'M')
        fail("it is not a bitmap file");
    if (n < 18)
        fail("the file is cut short");
    const std::uint32_t offBits = u32(&d[10]);
    const std::uint32_t hdr = u32(&d[14]);
    if (hdr < 12 || (hdr > 12 && hdr < 16))
        fail("unknown header size " + std::to_string(hdr));
    if (hdr > n - 14)
        fail("the file is cut short");
    const std::uint8_t* h = &d[14];
    const bool core = hdr == 12;
    // OS/2 2.x headers are 16 to 64 bytes; compressions 3 and 4 mean other things there.
    const bool os2 = !core && hdr != 40 && hdr != 52 && hdr != 56 && hdr < 108;

    Layout L;
    std::uint32_t colorsUsed = 0;
    if (core) {
        L.width = u16(h + 4);
        L.height = u16(h + 6);
        L.bpp = u16(h + 10);
    } else {
        L.width = static_cast<std::int32_t>(u32(h + 4));
        const std::int64_t height = static_cast<std::int32_t>(u32(h + 8));
        L.topDown = height < 0;
        L.height = height < 0 ? -height : height;
        L.bpp = u16(h + 14);
        if (hdr >= 20)
            L.compression = u32(h + 16);
        if (hdr >= 36)
            colorsUsed = u32(h + 32);
    }
    CheckPictureSize(L.width, L.height);

    const bool fields = !os2 && (L.compression == kBitFields || L.compression == kAlphaBitFields);
    bool supported = false;
    switch (os2 && L.compression > kRle4 ? ~0u : L.compression) {
    case kRgb:
        supported = L.bpp == 1 || L.bpp == 2 || L.bpp == 4 || L.bpp == 8 || L.bpp == 16 ||
            L.bpp == 24 || L.bpp == 32;
        break;
    case kRle8: supported = L.bpp == 8; break;
    case kRle4: supported = L.bpp == 4; break;
    case kBitFields:
    case kAlphaBitFields: supported = L.bpp == 16 || L.bpp == 32; break;
    default: break;
    }
    if (!supported)
        fail("unsupported format (" + std::to_string(L.bpp) + " bits a pixel, compression " +
             std::to_string(L.compression) + ")");

    std::size_t paletteStart = 14 + static_cast<std::size_t>(hdr);
    if (fields) {
        std::size_t at = 14 + 40;
        if (hdr < 52) {
            // The masks follow a Windows 3 header.
            const std::size_t count = L.compression == kAlphaBitFields ? 4 : 3;
            if (paletteStart + 4 * count > n)
                fail("the file is cut short");
            paletteStart += 4 * count;
        }
        L.red = Channel(u32(&d[at]));
        L.green = Channel(u32(&d[at + 4]));
        L.blue = Channel(u32(&d[at + 8]));
    } else if (L.bpp == 16) {
        L.red = Channel(0x7c00);
        L.green = Channel(0x03e0);
        L.blue = Channel(0x001f);
    } else if (L.bpp == 32) {
        L.red = Channel(0xff0000);
        L.green = Channel(0x00ff00);
        L.blue = Channel(0x0000ff);
    }

    std::size_t paletteEnd = paletteStart;
    if (L.bpp <= 8) {
        const std::size_t entry = core ? 3 : 4;
        const std::size_t full = std::size_t{1} << L.bpp;
        const std::size_t inFile = colorsUsed ? std::min<std::size_t>(colorsUsed, 1u << 16) : full;
        const std::size_t used = std::min(inFile, full);
        for (std::size_t i = 0; i < used && paletteStart + (i + 1) * entry <= n; ++i) {
            const std::uint8_t* p = &d[paletteStart + i * entry];
            L.palette[i] = {p[0], p[1], p[2]};
        }
        paletteEnd = paletteStart + inFile * entry;
    }
    // Trust the header's data offset when it points past the headers and into the file.
    L.dataStart = offBits >= 14 + hdr && offBits < n ? offBits : paletteEnd;
    if (L.dataStart >= n)
        fail("the file is cut short");
    return L;
}

std::uint64_t rowBytesOf(const Layout& L)
{
    return (static_cast<std::uint64_t>(L.width) * static_cast<std::uint64_t>(L.bpp) + 31) / 32 * 4;
}

// Checked before the pixels are allocated, so a short file claiming a large picture costs nothing.
void checkUncompressedLength(const Layout& L, std::span<const std::uint8_t> d)
{
    const std::uint64_t bits = static_cast<std::uint64_t>(L.width) * static_cast<std::uint64_t>(L.bpp);
    // The last row's padding may be missing.
    const std::uint64_t need = rowBytesOf(L) * static_cast<std::uint64_t>(L.height - 1) + (bits + 7) / 8;
    if (d.size() - L.dataStart < need)
        fail("the file is cut short");
}

void decodeUncompressed(const Layout& L, std::span<const std::uint8_t> d, Bitmap24& out)
{
    const std::uint64_t rowBytes = rowBytesOf(L);
    const int width = static_cast<int>(L.width);
    for (std::int64_t i = 0; i < L.height; ++i) {
        const std::uint8_t* src = d.data() + L.dataStart + rowBytes * static_cast<std::uint64_t>(i);
        const int y = static_cast<int>(L.topDown ? i : L.height - 1 - i);
        std::uint8_t* dst = out.row(y);
        switch (L.bpp) {
        case 1:
        case 2:
        case 4:
        case 8: {
            const int perByte = 8 / L.bpp;
            const unsigned mask = (1u << L.bpp) - 1;
            for (int x = 0; x < width; ++x, dst += 3) {
                const int shift = 8 - L.bpp * (x % perByte + 1);
                const auto& c = L.palette[(src[x / perByte] >> shift) & mask];
                dst[0] = c[0];
                dst[1] = c[1];
                dst[2] = c[2];
            }
            break;
        }
        case 24:
            std::memcpy(dst, src, 3 * static_cast<std::size_t>(width));
            break;
        case 16:
        case 32:
            for (int x = 0; x < width; ++x, dst += 3) {
                const std::uint32_t px = L.bpp == 16 ? u16(src + 2 * x) : u32(src + 4 * x);
                dst[0] = L.blue(px);
                dst[1] = L.green(px);
                dst[2] = L.red(px);
            }
            break;
        }
    }
}

// Walks a run-length stream, calling paint(x, y, colour) for every pixel it sets inside the
// picture (y counted in stream order, from the bottom row for a bottom-up picture). Fails when the
// stream is cut short.
template <class Paint>
void walkRle(const Layout& L, std::span<const std::uint8_t> d, Paint paint)
{
    const bool rle8 = L.compression == kRle8;
    const std::int64_t w = L.width, h = L.height;
    std::int64_t x = 0, y = 0;
    auto put = [&](unsigned v) {
        if (x < w && y < h)
            paint(x, y, v);
        ++x;
    };

    const std::size_t n = d.size();
    std::size_t p = L.dataStart;
    bool ended = false;
    while (!ended && y < h) {
        if (n - p < 2) {
            // A stream that stops after its last pixel without the end marker is complete.
            if (y == h - 1 && x >= w)
                break;
            fail("the file is cut short");
        }
        const unsigned count = d[p], code = d[p + 1];
        p += 2;
        if (count > 0) {
            for (unsigned k = 0; k < count; ++k)
                put(rle8 ? code : (k % 2 == 0 ? code >> 4 : code & 0x0f));
            continue;
        }
        switch (code) {
        case 0: // end of line
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            ended = true;
            break;
        case 2: // move right and down
            if (n - p < 2)
                fail("the file is cut short");
            x += d[p];
            y += d[p + 1];
            p += 2;
            break;
        default: { // a literal run of `code` pixels, padded to a 16-bit boundary
            const std::size_t bytes = rle8 ? code : (code + 1) / 2;
            if (n - p < bytes)
                fail("the file is cut short");
            for (unsigned k = 0; k < code; ++k) {
                const std::uint8_t b = d[p + (rle8 ? k : k / 2)];
                put(rle8 ? b : (k % 2 == 0 ? b >> 4 : b & 0x0f));
            }
            p = std::min(n, p + ((bytes + 1) & ~std::size_t{1}));
            break;
        }
        }
    }
}

void decodeRle(const Layout& L, std::span<const std::uint8_t> d, Bitmap24& out)
{
    // What the stream skips shows palette entry 0.
    out.fill(L.palette[0][0], L.palette[0][1], L.palette[0][2]);
    walkRle(L, d, [&](std::int64_t x, std::int64_t y, unsigned v) {
        const auto& c = L.palette[v];
        std::uint8_t* p = out.pixel(static_cast<int>(x), static_cast<int>(L.topDown ? y : L.height - 1 - y));
        p[0] = c[0];
        p[1] = c[1];
        p[2] = c[2];
    });
}

} // namespace

Bitmap24 DecodeBmp(std::span<const std::uint8_t> data)
{
    const Layout L = readLayout(data);
    const bool rle = L.compression == kRle8 || L.compression == kRle4;
    // Checked before the pixels are allocated, so a short file claiming a large picture costs
    // nothing: a cut run-length stream is found by walking it once without painting.
    // An end or a jump leaves the rest of a run-length picture to colour 0 for a few bytes: the
    // picture may still be no larger than its stream can describe.
    if (rle) {
        CheckPictureData(L.width, L.height, data.size() - L.dataStart, kRlePixelsPerByte, "bitmap file");
        walkRle(L, data, [](std::int64_t, std::int64_t, unsigned) {});
    } else
        checkUncompressedLength(L, data);
    Bitmap24 out(static_cast<int>(L.width), static_cast<int>(L.height));
    if (rle)
        decodeRle(L, data, out);
    else
        decodeUncompressed(L, data, out);
    return out;
}

std::vector<std::uint8_t> EncodeBmp(const Bitmap24& bitmap)
{
    if (bitmap.empty())
        throw EPictureError("An empty picture cannot be saved as a bitmap.");
    const std::size_t rowBytes = Bitmap24::strideFor(bitmap.width());
    const std::uint64_t imageSize = static_cast<std::uint64_t>(rowBytes) * static_cast<std::uint64_t>(bitmap.height());
    if (imageSize + 54 > 0xffffffffu)
        throw EPictureError("The picture is too large to be saved as a bitmap.");
    std::vector<std::uint8_t> out(54 + static_cast<std::size_t>(imageSize), 0);
    std::uint8_t* p = out.data();
    p[0] = 'B';
    p[1] = 'M';
    put32(p + 2, static_cast<std::uint32_t>(out.size()));
    put32(p + 10, 54);
    put32(p + 14, 40);
    put32(p + 18, static_cast<std::uint32_t>(bitmap.width()));
    put32(p + 22, static_cast<std::uint32_t>(bitmap.height()));
    put16(p + 26, 1);
    put16(p + 28, 24);
    put32(p + 30, kRgb);
    put32(p + 34, static_cast<std::uint32_t>(imageSize));
    for (int y = 0; y < bitmap.height(); ++y)
        std::memcpy(p + 54 + rowBytes * static_cast<std::size_t>(bitmap.height() - 1 - y), bitmap.row(y),
                    3 * static_cast<std::size_t>(bitmap.width()));
    return out;
}

} // namespace lumadesk
