#include "support/PictureFixtures.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace lumadesk::fixtures {

bool SamePixels(const Bitmap24& a, const Bitmap24& b)
{
    if (a.width() != b.width() || a.height() != b.height())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.row(y), b.row(y), 3 * std::size_t(a.width())) != 0)
            return false;
    return true;
}

Bitmap24 PatternBitmap(int width, int height)
{
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = b.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 37 + y * 11);
            p[1] = static_cast<std::uint8_t>(x * 5 + y * 71 + 40);
            p[2] = static_cast<std::uint8_t>(255 - x * 23 - y * 3);
        }
    return b;
}

Rgb PixelOf(const Bitmap24& bitmap, int x, int y)
{
    const std::uint8_t* p = bitmap.pixel(x, y);
    return {p[2], p[1], p[0]};
}

// ---------------------------------------------------------------------------------- PNG

namespace {

void pngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void pngWrite(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void pngFlush(png_structp) {}

int pngChannels(int colorType)
{
    switch (colorType) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    }
    throw std::invalid_argument("colour type");
}

bool writePng(png_structp png, png_infop info, const PngFixture& f, Bytes* out, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, pngWrite, pngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(f.width), static_cast<png_uint_32>(f.height),
                 f.bitDepth, f.colorType, f.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette;
    for (const Rgb& c : f.palette)
        palette.push_back({c[0], c[1], c[2]});
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_color_16 trans{};
    if (f.transparent) {
        trans.gray = (*f.transparent)[0];
        trans.red = (*f.transparent)[0];
        trans.green = (*f.transparent)[1];
        trans.blue = (*f.transparent)[2];
    }
    if (!f.paletteAlpha.empty())
        png_set_tRNS(png, info, const_cast<png_bytep>(f.paletteAlpha.data()),
                     static_cast<int>(f.paletteAlpha.size()), nullptr);
    else if (f.transparent)
        png_set_tRNS(png, info, nullptr, 0, &trans);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

Bytes MakePng(const PngFixture& f)
{
    const int channels = pngChannels(f.colorType);
    const std::size_t perRow = static_cast<std::size_t>(f.width) * static_cast<std::size_t>(channels);
    if (f.samples.size() != perRow * static_cast<std::size_t>(f.height))
        throw std::invalid_argument("sample count");
    const std::size_t rowBytes = (perRow * static_cast<std::size_t>(f.bitDepth) + 7) / 8;
    std::vector<std::uint8_t> packed(rowBytes * static_cast<std::size_t>(f.height), 0);
    for (int y = 0; y < f.height; ++y) {
        std::uint8_t* row = packed.data() + rowBytes * static_cast<std::size_t>(y);
        for (std::size_t i = 0; i < perRow; ++i) {
            const unsigned v = f.samples[static_cast<std::size_t>(y) * perRow + i];
            if (f.bitDepth == 16) {
                row[2 * i] = static_cast<std::uint8_t>(v >> 8);
                row[2 * i + 1] = static_cast<std::uint8_t>(v);
            } else if (f.bitDepth == 8) {
                row[i] = static_cast<std::uint8_t>(v);
            } else {
                const std::size_t bit = i * static_cast<std::size_t>(f.bitDepth);
                row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - f.bitDepth - bit % 8));
            }
        }
    }
    std::vector<png_bytep> rows;
    for (int y = 0; y < f.height; ++y)
        rows.push_back(packed.data() + rowBytes * static_cast<std::size_t>(y));

    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, nullptr);
    png_infop info = png_create_info_struct(png);
    const bool ok = writePng(png, info, f, &out, rows.data());
    png_destroy_write_struct(&png, &info);
    if (!ok)
        throw std::runtime_error("libpng could not write the fixture");
    return out;
}

namespace {

bool writePngHeader(png_structp png, png_infop info, std::uint32_t width, std::uint32_t height, Bytes* out)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, out, pngWrite, pngFlush);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    return true;
}

} // namespace

Bytes MakePngHeader(std::uint32_t width, std::uint32_t height)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, nullptr);
    png_infop info = png_create_info_struct(png);
    const bool ok = writePngHeader(png, info, width, height, &out);
    png_destroy_write_struct(&png, &info);
    if (!ok)
        throw std::runtime_error("libpng could not write the header");
    return out;
}

// ---------------------------------------------------------------------------------- GIF

namespace {

void put16(Bytes& out, unsigned v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

int mapBits(std::size_t entries)
{
    int bits = 1;
    while ((std::size_t{1} << bits) < entries)
        ++bits;
    return bits;
}

void putMap(Bytes& out, const std::vector<Rgb>& map)
{
    const std::size_t size = std::size_t{1} << mapBits(map.size());
    for (std::size_t i = 0; i < size; ++i) {
        const Rgb c = i < map.size() ? map[i] : Rgb{};
        out.insert(out.end(), c.begin(), c.end());
    }
}

// LZW data a decoder reads as plain literals: codes stay n + 1 bits wide because a clear code
// comes before the code table would grow.
Bytes lzwLiterals(const std::vector<std::uint8_t>& pixels, int minCodeSize)
{
    const unsigned clear = 1u << minCodeSize, eoi = clear + 1;
    const int width = minCodeSize + 1;
    const std::size_t perClear = (std::size_t{1} << minCodeSize) - 2;
    Bytes packed;
    std::uint32_t acc = 0;
    int bits = 0;
    auto emit = [&](unsigned code) {
        acc |= code << bits;
        bits += width;
        while (bits >= 8) {
            packed.push_back(static_cast<std::uint8_t>(acc));
            acc >>= 8;
            bits -= 8;
        }
    };
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % perClear == 0)
            emit(clear);
        emit(pixels[i] & (clear - 1));
    }
    emit(eoi);
    if (bits > 0)
        packed.push_back(static_cast<std::uint8_t>(acc));

    Bytes blocks;
    blocks.push_back(static_cast<std::uint8_t>(minCodeSize));
    for (std::size_t i = 0; i < packed.size(); i += 255) {
        const std::size_t n = std::min<std::size_t>(255, packed.size() - i);
        blocks.push_back(static_cast<std::uint8_t>(n));
        blocks.insert(blocks.end(), packed.begin() + static_cast<std::ptrdiff_t>(i),
                      packed.begin() + static_cast<std::ptrdiff_t>(i + n));
    }
    blocks.push_back(0);
    return blocks;
}

std::vector<std::uint8_t> interlacedOrder(const GifFrameFixture& f)
{
    std::vector<std::uint8_t> out;
    static constexpr int start[4] = {0, 4, 2, 1};
    static constexpr int step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < f.height; y += step[pass])
            out.insert(out.end(), f.indexes.begin() + static_cast<std::ptrdiff_t>(y) * f.width,
                       f.indexes.begin() + static_cast<std::ptrdiff_t>(y + 1) * f.width);
    return out;
}

void putLoop(Bytes& out, int count)
{
    const char app[] = "NETSCAPE2.0";
    out.insert(out.end(), {0x21, 0xFF, 11});
    out.insert(out.end(), app, app + 11);
    out.insert(out.end(), {3, 1});
    put16(out, static_cast<unsigned>(count));
    out.push_back(0);
}

} // namespace

Bytes MakeGif(const GifFixture& g)
{
    Bytes out{'G', 'I', 'F', '8', '9', 'a'};
    put16(out, static_cast<unsigned>(g.screenWidth));
    put16(out, static_cast<unsigned>(g.screenHeight));
    std::uint8_t packed = 0x70; // colour resolution 8 bits
    if (!g.globalMap.empty())
        packed |= static_cast<std::uint8_t>(0x80 | (mapBits(g.globalMap.size()) - 1));
    out.push_back(packed);
    out.push_back(static_cast<std::uint8_t>(g.backgroundIndex));
    out.push_back(0);
    if (!g.globalMap.empty())
        putMap(out, g.globalMap);

    for (std::size_t i = 0; i < g.frames.size(); ++i) {
        const GifFrameFixture& f = g.frames[i];
        if (g.loopCount && g.loopBeforeFrame == i)
            putLoop(out, *g.loopCount);
        if (f.control) {
            const GifControlFixture& c = *f.control;
            out.insert(out.end(), {0x21, 0xF9, 4});
            out.push_back(static_cast<std::uint8_t>((c.disposal << 2) | (c.transparentIndex >= 0 ? 1 : 0)));
            put16(out, static_cast<unsigned>(c.delay));
            out.push_back(static_cast<std::uint8_t>(c.transparentIndex >= 0 ? c.transparentIndex : 0));
            out.push_back(0);
        }
        out.push_back(0x2C);
        put16(out, static_cast<unsigned>(f.left));
        put16(out, static_cast<unsigned>(f.top));
        put16(out, static_cast<unsigned>(f.width));
        put16(out, static_cast<unsigned>(f.height));
        std::uint8_t desc = f.interlace ? 0x40 : 0;
        if (!f.localMap.empty())
            desc |= static_cast<std::uint8_t>(0x80 | (mapBits(f.localMap.size()) - 1));
        out.push_back(desc);
        if (!f.localMap.empty())
            putMap(out, f.localMap);
        const Bytes data = lzwLiterals(f.interlace ? interlacedOrder(f) : f.indexes,
                                       f.codeSize ? f.codeSize : 8);
        out.insert(out.end(), data.begin(), data.end());
    }
    if (g.loopCount && g.loopBeforeFrame >= g.frames.size())
        putLoop(out, *g.loopCount);
    if (g.trailer)
        out.push_back(0x3B);
    return out;
}

// ---------------------------------------------------------------------------------- BMP

namespace {

void le16(Bytes& out, std::size_t at, std::uint32_t v)
{
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
void le32(Bytes& out, std::size_t at, std::uint32_t v)
{
    le16(out, at, v);
    le16(out, at + 2, v >> 16);
}

} // namespace

Bytes MakeBmp(const BmpFixture& b)
{
    const bool core = b.headerSize == 12;
    const bool fieldsAfterHeader = b.compression == 3 && b.headerSize == 40;
    const std::size_t entry = core ? 3 : 4;
    const std::size_t paletteStart = 14 + b.headerSize + (fieldsAfterHeader ? 12 : 0);
    const std::size_t dataStart = paletteStart + b.palette.size() * entry;
    Bytes out(dataStart, 0);
    out[0] = 'B';
    out[1] = 'M';
    le32(out, 2, static_cast<std::uint32_t>(dataStart + b.data.size()));
    le32(out, 10, static_cast<std::uint32_t>(dataStart));
    le32(out, 14, b.headerSize);
    if (core) {
        le16(out, 18, static_cast<std::uint32_t>(b.width));
        le16(out, 20, static_cast<std::uint32_t>(b.height));
        le16(out, 22, 1);
        le16(out, 24, static_cast<std::uint32_t>(b.bpp));
    } else {
        le32(out, 18, static_cast<std::uint32_t>(b.width));
        le32(out, 22, static_cast<std::uint32_t>(b.height));
        le16(out, 26, 1);
        le16(out, 28, static_cast<std::uint32_t>(b.bpp));
        le32(out, 30, b.compression);
        le32(out, 34, static_cast<std::uint32_t>(b.data.size()));
        le32(out, 46, static_cast<std::uint32_t>(b.palette.size()));
        if (b.compression == 3)
            for (int i = 0; i < 3; ++i)
                le32(out, 54 + 4 * static_cast<std::size_t>(i), b.masks[static_cast<std::size_t>(i)]);
    }
    for (std::size_t i = 0; i < b.palette.size(); ++i) {
        out[paletteStart + i * entry] = b.palette[i][2];
        out[paletteStart + i * entry + 1] = b.palette[i][1];
        out[paletteStart + i * entry + 2] = b.palette[i][0];
    }
    out.insert(out.end(), b.data.begin(), b.data.end());
    return out;
}

Bytes PackBmpRows(int width, int height, int bpp, const std::vector<std::uint32_t>& values, bool topDown)
{
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bpp) + 31) / 32 * 4;
    Bytes out(rowBytes * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        const int stored = topDown ? y : height - 1 - y;
        std::uint8_t* row = out.data() + rowBytes * static_cast<std::size_t>(stored);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                           static_cast<std::size_t>(x)];
            if (bpp < 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bpp);
                row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bpp - static_cast<int>(bit % 8)));
            } else if (bpp == 24) {
                row[3 * x] = static_cast<std::uint8_t>(v);
                row[3 * x + 1] = static_cast<std::uint8_t>(v >> 8);
                row[3 * x + 2] = static_cast<std::uint8_t>(v >> 16);
            } else {
                for (int i = 0; i < bpp / 8; ++i)
                    row[static_cast<std::size_t>(x * (bpp / 8) + i)] = static_cast<std::uint8_t>(v >> (8 * i));
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------- JPEG

namespace {

struct JpegFixtureError {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

void jpegError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegFixtureError*>(cinfo->err)->jump, 1);
}

bool writeCmyk(jpeg_compress_struct& c, JpegFixtureError& err, unsigned char** buffer, unsigned long* size,
               int width, int height, const std::uint8_t* samples, bool adobe, bool ycck)
{
    if (setjmp(err.jump))
        return false;
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, buffer, size);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = 4;
    c.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&c);
    jpeg_set_colorspace(&c, ycck ? JCS_YCCK : JCS_CMYK);
    c.write_Adobe_marker = adobe ? TRUE : FALSE;
    jpeg_set_quality(&c, 100, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(samples + 4 * static_cast<std::size_t>(width) * c.next_scanline);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    return true;
}

} // namespace

Bytes MakeCmykJpeg(int width, int height, const std::vector<std::array<std::uint8_t, 4>>& cmyk,
                   bool adobeMarker, bool ycck)
{
    std::vector<std::uint8_t> samples;
    for (const auto& p : cmyk)
        for (std::uint8_t v : p)
            samples.push_back(adobeMarker ? static_cast<std::uint8_t>(255 - v) : v);
    jpeg_compress_struct c{};
    JpegFixtureError err{};
    c.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegError;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool ok = writeCmyk(c, err, &buffer, &size, width, height, samples.data(), adobeMarker, ycck);
    Bytes out = ok ? Bytes(buffer, buffer + size) : Bytes();
    jpeg_destroy_compress(&c);
    std::free(buffer);
    if (!ok)
        throw std::runtime_error("libjpeg could not write the fixture");
    return out;
}

std::string WriteFile(const std::string& folder, const std::string& name, const Bytes& bytes)
{
    const std::string path = folder + "/" + name;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path);
    return path;
}

} // namespace lumadesk::fixtures
