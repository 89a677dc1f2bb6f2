#pragma once
// Files under a kilobyte whose headers claim the largest picture the program accepts: data that
// ends before the first row is complete, data that decodes the first row and then ends, run-length
// streams that end or jump at once, GIF screens far larger than their frames. Every path that
// turns a file into pixels must pay for such a file no more than its data can describe.
#include "components/Bitmap24.h"
#include "components/picture/JpegCodec.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace lumadesk::tinypictures {

// 16384 x 15258: the widest picture within the 250-million-pixel limit.
inline constexpr int kWidth = 16384;
inline constexpr int kHeight = 15258;

using Bytes = std::vector<std::uint8_t>;

namespace detail {

inline void Put16le(Bytes& b, unsigned v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32le(Bytes& b, std::uint32_t v)
{
    Put16le(b, v & 0xffff);
    Put16le(b, v >> 16);
}
inline void Put32be(Bytes& b, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        b.push_back(static_cast<std::uint8_t>(v >> shift));
}
inline void PngChunk(Bytes& b, const char* type, const Bytes& data, std::size_t keep)
{
    Put32be(b, static_cast<std::uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    const std::uint32_t crc = static_cast<std::uint32_t>(::crc32(0, typed.data(), static_cast<uInt>(typed.size())));
    typed.resize(std::min(keep, typed.size()) + 4);
    b.insert(b.end(), typed.begin(), typed.end());
    if (keep >= data.size())
        Put32be(b, crc);
}

// The PNG signature and a header chunk.
inline Bytes PngHead(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colourType)
{
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes ihdr;
    Put32be(ihdr, width);
    Put32be(ihdr, height);
    ihdr.insert(ihdr.end(), {bitDepth, colourType, 0, 0, 0});
    PngChunk(b, "IHDR", ihdr, ihdr.size());
    return b;
}

// Bytes compressed as tightly as deflate goes.
inline Bytes Deflated(const Bytes& raw)
{
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    Bytes out(size);
    compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9);
    out.resize(size);
    return out;
}

} // namespace detail

// A baseline or progressive JPEG: the headers of a real file with the frame's size raised, cut
// right after the first scan header.
inline Bytes Jpeg(bool progressive)
{
    Bitmap24 small(16, 16);
    small.fill(40, 120, 200);
    JpegEncodeOptions options;
    options.progressive = progressive;
    Bytes b = EncodeJpeg(small, options);
    for (std::size_t i = 2; i + 9 < b.size(); ++i) {
        if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
            b[i + 5] = kHeight >> 8;
            b[i + 6] = kHeight & 0xff;
            b[i + 7] = kWidth >> 8;
            b[i + 8] = kWidth & 0xff;
        }
        if (b[i] == 0xFF && b[i + 1] == 0xDA) {
            const std::size_t length = static_cast<std::size_t>(b[i + 2] << 8 | b[i + 3]);
            b.resize(i + 2 + length);
            break;
        }
    }
    return b;
}

// A JPEG made by hand that claims the widest picture in the limit: one quantisation table, a
// frame of `components` components (the first sampled hSamp x vSamp, the others 1 x 1), Huffman
// tables of one symbol each (a DC difference of 0, an end of block: both the one-bit code 0) and
// a first scan followed by `zeros` bytes of data. Each zero bit of a baseline file ends a block's
// DC or AC part; a progressive file's first scan is its DC scan, which takes one bit a block.
inline Bytes HandJpeg(bool progressive, int components, int hSamp, int vSamp, std::size_t zeros)
{
    using detail::Put16le;
    auto put16be = [](Bytes& b, unsigned v) {
        b.push_back(static_cast<std::uint8_t>(v >> 8));
        b.push_back(static_cast<std::uint8_t>(v));
    };
    Bytes b = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 67, 0x00};
    b.insert(b.end(), 64, 1);
    b.insert(b.end(), {0xFF, static_cast<std::uint8_t>(progressive ? 0xC2 : 0xC0)});
    put16be(b, 8 + 3 * components);
    b.push_back(8);
    put16be(b, kHeight);
    put16be(b, kWidth);
    b.push_back(static_cast<std::uint8_t>(components));
    for (int c = 1; c <= components; ++c)
        b.insert(b.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c == 1 ? hSamp << 4 | vSamp : 0x11), 0});
    const Bytes oneSymbol = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00};
    b.insert(b.end(), {0xFF, 0xC4});
    put16be(b, 2 + 2 * (1 + static_cast<unsigned>(oneSymbol.size())));
    b.push_back(0x00); // DC table 0
    b.insert(b.end(), oneSymbol.begin(), oneSymbol.end());
    b.push_back(0x10); // AC table 0
    b.insert(b.end(), oneSymbol.begin(), oneSymbol.end());
    b.insert(b.end(), {0xFF, 0xDA});
    put16be(b, 6 + 2 * components);
    b.push_back(static_cast<std::uint8_t>(components));
    for (int c = 1; c <= components; ++c)
        b.insert(b.end(), {static_cast<std::uint8_t>(c), 0x00});
    b.insert(b.end(), {0, static_cast<std::uint8_t>(progressive ? 0 : 63), 0});
    b.insert(b.end(), zeros, 0);
    return b;
}

// Enough zero bytes for HandJpeg to decode its first row of blocks and a little of the next.
inline std::size_t FirstRowBytes(bool progressive, int components, int hSamp, int vSamp)
{
    const std::size_t mcus = kWidth / (8 * hSamp);
    const std::size_t blocksPerMcu = hSamp * vSamp + (components - 1);
    return mcus * blocksPerMcu * (progressive ? 1 : 2) / 8 + 16;
}

// An RLE bitmap (8-bit, or 4-bit) claiming the widest picture in the limit, whose run-length
// stream is `stream`. By default the stream stops after five pixels of its first row.
inline Bytes RleBmp(const Bytes& stream = {5, 1}, bool fourBit = false)
{
    Bytes b = {'B', 'M'};
    detail::Put32le(b, 0);          // file size (unused)
    detail::Put32le(b, 0);
    detail::Put32le(b, 14 + 40 + 8); // pixel data offset
    detail::Put32le(b, 40);
    detail::Put32le(b, kWidth);
    detail::Put32le(b, kHeight);
    detail::Put16le(b, 1);
    detail::Put16le(b, fourBit ? 4 : 8);
    detail::Put32le(b, fourBit ? 2 : 1); // RLE4 or RLE8
    detail::Put32le(b, 0);
    detail::Put32le(b, 0);
    detail::Put32le(b, 0);
    detail::Put32le(b, 2);          // two colours
    detail::Put32le(b, 0);
    detail::Put32le(b, 0x00000000);
    detail::Put32le(b, 0x00FFFFFF);
    b.insert(b.end(), stream.begin(), stream.end());
    return b;
}

// A GIF of `frames` frames of one pixel each on a screen of the widest picture in the limit:
// all at the top left corner, or spread from corner to corner. The file ends with its trailer, or
// is cut inside an extension after the frames.
inline Bytes GifDots(int frames, bool spread, bool cutInExtension = false)
{
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    detail::Put16le(b, kWidth);
    detail::Put16le(b, kHeight);
    b.insert(b.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255});
    for (int i = 0; i < frames; ++i) {
        const int last = std::max(frames - 1, 1);
        b.push_back(0x2C);
        detail::Put16le(b, spread ? static_cast<unsigned>((kWidth - 1) * i / last) : 0);
        detail::Put16le(b, spread ? static_cast<unsigned>((kHeight - 1) * (i % 2 ? i : last - i) / last) : 0);
        detail::Put16le(b, 1);
        detail::Put16le(b, 1);
        b.push_back(0);
        b.insert(b.end(), {2, 2, 0x44, 0x01, 0}); // clear, colour 0, end; no more sub-blocks
    }
    if (cutInExtension)
        b.insert(b.end(), {0x21, 0xFE, 2, 'c', 'u', 5, 't'}); // a comment whose second block is cut
    else
        b.push_back(0x3B);
    return b;
}

// A GIF whose one frame covers the screen and whose data stops after the first code bytes.
inline Bytes Gif()
{
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    detail::Put16le(b, kWidth);
    detail::Put16le(b, kHeight);
    b.insert(b.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255}); // two-colour global map
    b.push_back(0x2C);
    detail::Put16le(b, 0);
    detail::Put16le(b, 0);
    detail::Put16le(b, kWidth);
    detail::Put16le(b, kHeight);
    b.push_back(0);
    b.insert(b.end(), {2, 3, 0x44, 0x01, 0x00}); // code size 2, one sub-block of 3 bytes, no more
    return b;
}

// A PNG (RGBA, RGB, or grey of one bit a pixel) whose image data stops inside the first row.
inline Bytes Png(bool alpha, bool oneBitGrey = false)
{
    Bytes b = detail::PngHead(kWidth, kHeight, oneBitGrey ? 1 : 8, oneBitGrey ? 0 : alpha ? 6 : 2);
    // A zlib stream of stored blocks: its first 200 bytes, of a chunk that claims 1000.
    Bytes idat = {0x78, 0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00};
    idat.resize(1000, 0);
    detail::PngChunk(b, "IDAT", idat, 200);
    return b;
}

// A PNG of one bit a pixel with a transparent colour (grey, or a palette of one colour), 2800
// pixels wide, whose rows are all zero and compressed as tightly as deflate goes: under a
// kilobyte that really describes its pixels, while its decode holds four bytes a pixel and the
// shown picture three more. The image data may be padded after the compressed stream to padTo
// bytes. The file stops after its image data.
inline Bytes OneBitTransparentPng(bool palette, int height, std::size_t padTo = 0)
{
    constexpr int width = 2800;
    Bytes b = detail::PngHead(width, static_cast<std::uint32_t>(height), 1, palette ? 3 : 0);
    if (palette) {
        const Bytes plte = {200, 40, 40};
        detail::PngChunk(b, "PLTE", plte, plte.size());
        const Bytes trns = {0};
        detail::PngChunk(b, "tRNS", trns, trns.size());
    } else {
        const Bytes trns = {0, 1};
        detail::PngChunk(b, "tRNS", trns, trns.size());
    }
    Bytes idat = detail::Deflated(Bytes(static_cast<std::size_t>(height) * (1 + (width + 7) / 8), 0));
    idat.resize(std::max(idat.size(), padTo), 0);
    detail::PngChunk(b, "IDAT", idat, idat.size());
    return b;
}

// A grey PNG of 2400 x 2400 whose image data is 10 bytes, followed by a chunk of 800 bytes no
// decoder reads: a file whose size alone could pass for the data of its pixels.
inline Bytes PngWithJunk()
{
    Bytes b = detail::PngHead(2400, 2400, 8, 0);
    const Bytes idat = {0x78, 0x01, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0, 0, 0};
    detail::PngChunk(b, "IDAT", idat, idat.size());
    const Bytes junk(800, 'j');
    detail::PngChunk(b, "juNk", junk, junk.size());
    detail::PngChunk(b, "IEND", {}, 0);
    return b;
}

// A PNG of 16 x 16 colour pixels whose ancillary chunk of `type` claims `claim` bytes and holds
// 30, after which the file ends: the pixels and the rest of the chunk are never there. Before
// the chunk, or after complete image data (`afterPixels`), where a decoder may stop reading.
inline Bytes PngClaimingChunk(const char* type, std::uint32_t claim = 0x7FFFFFFF, bool afterPixels = false)
{
    Bytes b = detail::PngHead(16, 16, 8, 2);
    if (afterPixels) {
        const Bytes idat = detail::Deflated(Bytes(16 * (1 + 16 * 3), 0));
        detail::PngChunk(b, "IDAT", idat, idat.size());
    }
    detail::Put32be(b, claim);
    b.insert(b.end(), type, type + 4);
    const char text[] = "Comment\0a chunk far shorter than it says";
    b.insert(b.end(), text, text + 30);
    return b;
}

struct File {
    const char* name; // its extension picks the decoder
    Bytes bytes;
};

// One of each kind above, each format's largest claims.
inline std::vector<File> AllFiles()
{
    return {
        {"baseline-cut.jpg", Jpeg(false)},
        {"progressive-cut.jpg", Jpeg(true)},
        {"baseline-grey-first-row.jpg", HandJpeg(false, 1, 1, 1, FirstRowBytes(false, 1, 1, 1))},
        {"progressive-420-first-row.jpg", HandJpeg(true, 3, 2, 2, FirstRowBytes(true, 3, 2, 2))},
        {"progressive-422-first-row.jpg", HandJpeg(true, 3, 2, 1, FirstRowBytes(true, 3, 2, 1))},
        {"progressive-444-first-row.jpg", HandJpeg(true, 3, 1, 1, FirstRowBytes(true, 3, 1, 1))},
        {"progressive-420-first-row.jpe", HandJpeg(true, 3, 2, 2, FirstRowBytes(true, 3, 2, 2))},
        {"rle8-cut.bmp", RleBmp()},
        {"rle8-ends-at-once.bmp", RleBmp({0, 1})},
        {"rle4-ends-at-once.bmp", RleBmp({0, 1}, true)},
        {"rle8-jumps.bmp", RleBmp({0, 2, 255, 255, 0, 2, 255, 255, 0, 2, 255, 255, 3, 1, 0, 1})},
        {"one-frame-cut.gif", Gif()},
        {"one-dot.gif", GifDots(1, false)},
        {"forty-dots.gif", GifDots(40, false)},
        {"one-dot-cut-in-extension.gif", GifDots(1, false, true)},
        {"forty-dots-spread.gif", GifDots(40, true)},
        {"rgba-cut.png", Png(true)},
        {"rgb-cut.png", Png(false)},
        {"grey-one-bit-cut.png", Png(false, true)},
        {"grey-one-bit-transparent.png", OneBitTransparentPng(false, 2738)},
        {"palette-one-bit-transparent.png", OneBitTransparentPng(true, 2700)},
        // The most pixels such a file is allowed: 950 bytes of image data, 7 bytes a pixel kept.
        {"grey-one-bit-transparent-at-the-bound.png", OneBitTransparentPng(false, 1200, 950)},
        {"ten-bytes-then-junk.png", PngWithJunk()},
        {"text-claiming-2-gib.png", PngClaimingChunk("tEXt")},
        {"compressed-text-claiming-2-gib.png", PngClaimingChunk("zTXt")},
        {"international-text-claiming-2-gib.png", PngClaimingChunk("iTXt")},
        {"colour-profile-claiming-2-gib.png", PngClaimingChunk("iCCP")},
        {"suggested-palette-claiming-2-gib.png", PngClaimingChunk("sPLT")},
    };
}

} // namespace lumadesk::tinypictures
