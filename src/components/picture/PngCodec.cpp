#include "components/picture/PngCodec.h"

#include "components/picture/PictureError.h"
#include "components/picture/PictureLimits.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>

// libpng's default error handler aborts the process. Ours jumps back to the function that called
// into the library, which returns false; the caller then throws. Every function that holds a
// setjmp keeps only plain data, so the jump skips no destructor.

namespace lumadesk {
namespace {

struct Messages {
    char text[256] = "";
};

void onError(png_structp png, png_const_charp message)
{
    auto* m = static_cast<Messages*>(png_get_error_ptr(png));
    std::snprintf(m->text, sizeof m->text, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

struct Reader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Messages messages;
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t pos = 0;

    ~Reader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

    [[noreturn]] void fail() const
    {
        throw EPictureError(std::string("The PNG file cannot be read: ") + messages.text + ".");
    }
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length)
{
    auto* r = static_cast<Reader*>(png_get_io_ptr(png));
    if (length > r->size - r->pos)
        png_error(png, "the file is cut short");
    std::memcpy(out, r->data + r->pos, length);
    r->pos += length;
}

// The one way a PNG is opened for reading: our error handlers, the bytes from memory, and every
// ancillary chunk but the transparency skipped unread. The library would otherwise reserve (and
// clear) the whole length a text, profile or palette chunk claims before it finds that the file
// ends far sooner; skipped, a chunk costs only the bytes it holds, read through a small buffer.
// The decode uses no text, colour profile, gamma or background: only the header, the palette and
// the transparency, which the library keeps for every picture.
void openReader(Reader& r, std::span<const std::uint8_t> data)
{
    r.data = data.data();
    r.size = data.size();
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r.messages, onError, onWarning);
    if (!r.png)
        throw EPictureError("The PNG reader cannot be created.");
    r.info = png_create_info_struct(r.png);
    if (!r.info)
        throw EPictureError("The PNG reader cannot be created.");
    png_set_read_fn(r.png, &r, readFromMemory);
    // A negative count: all chunks but IHDR, PLTE, tRNS, IDAT and IEND, known or not.
    png_set_keep_unknown_chunks(r.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
}

bool readInfo(Reader& r)
{
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    png_read_info(r.png, r.info);
    return true;
}

bool setTransforms(Reader& r)
{
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    png_set_expand(r.png);          // palette to colour, low bit depths to 8, tRNS to alpha
    png_set_scale_16(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_bgr(r.png);
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    return true;
}

bool readImage(Reader& r, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(r.png)))
        return false;
    png_read_image(r.png, rows);
    return true;
}

// The 8-bit value libpng's png_set_scale_16 makes of a 16-bit sample.
std::uint8_t scale16(unsigned v)
{
    const int hi = static_cast<int>(v >> 8), lo = static_cast<int>(v & 0xff);
    return static_cast<std::uint8_t>(hi + (((lo - hi + 128) * 65535) >> 24));
}

std::uint8_t toEight(unsigned v, int bitDepth)
{
    if (bitDepth == 16)
        return scale16(v);
    if (bitDepth == 8)
        return static_cast<std::uint8_t>(v);
    const unsigned max = (1u << bitDepth) - 1;
    return static_cast<std::uint8_t>(std::min(v, max) * 255 / max);
}

std::int32_t packColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return static_cast<std::int32_t>(r | (g << 8) | (b << 16));
}

// Walks the chunks after the signature as far as the file holds them, giving each chunk's type
// and the part of its data that is there (`whole` when all of it is); stops after the closing
// chunk, at the first chunk cut short, or when `visit` returns false.
template <class Visit> void ForEachChunk(std::span<const std::uint8_t> data, Visit visit)
{
    std::size_t at = 8;
    while (data.size() >= at && data.size() - at >= 8) {
        const std::uint32_t length = static_cast<std::uint32_t>(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
        const std::string_view type(reinterpret_cast<const char*>(data.data() + at + 4), 4);
        at += 8;
        const std::size_t present = static_cast<std::size_t>(std::min<std::uint64_t>(length, data.size() - at));
        const bool whole = present == length && data.size() - at - present >= 4; // and the checksum
        if (!visit(type, data.subspan(at, present), whole) || type == "IEND" || !whole)
            return;
        at += present + 4;
    }
}

// The bytes of image data (IDAT chunks) the file holds, as far as it goes; other chunks carry
// no pixels.
std::uint64_t ImageDataBytes(std::span<const std::uint8_t> data)
{
    std::uint64_t total = 0;
    ForEachChunk(data, [&](std::string_view type, std::span<const std::uint8_t> body, bool) {
        if (type == "IDAT")
            total += body.size();
        return true;
    });
    return total;
}

// A zlib stream inflated, or nothing when it is damaged or inflates past maxBytes.
std::optional<std::string> Inflate(std::span<const std::uint8_t> in, std::size_t maxBytes)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return std::nullopt;
    std::string out;
    char buffer[4096];
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    int rc = Z_OK;
    while (rc == Z_OK && out.size() <= maxBytes) {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - z.avail_out);
        if (rc == Z_BUF_ERROR && z.avail_in == 0)
            break; // the stream stops before its end
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END || out.size() > maxBytes)
        return std::nullopt;
    return out;
}

} // namespace

std::uint8_t GreyOf(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return static_cast<std::uint8_t>((19595u * r + 38470u * g + 7471u * b + 32768u) >> 16);
}

std::optional<std::string> PngText(std::span<const std::uint8_t> data, std::string_view keyword, std::size_t maxBytes)
{
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0)
        return std::nullopt;
    std::optional<std::string> found;
    ForEachChunk(data, [&](std::string_view type, std::span<const std::uint8_t> body, bool whole) {
        if (!whole || (type != "tEXt" && type != "zTXt" && type != "iTXt"))
            return true;
        const std::string_view text(reinterpret_cast<const char*>(body.data()), body.size());
        const std::size_t end = text.find('\0');
        if (end == std::string_view::npos || text.substr(0, end) != keyword)
            return true;
        std::string_view rest = text.substr(end + 1);
        bool compressed = type == "zTXt";
        if (type == "iTXt") {
            // Compression flag and method, then a language tag and a translated keyword.
            if (rest.size() < 2)
                return false;
            compressed = rest[0] != 0;
            rest.remove_prefix(2);
            for (int field = 0; field < 2; ++field) {
                const std::size_t zero = rest.find('\0');
                if (zero == std::string_view::npos)
                    return false;
                rest.remove_prefix(zero + 1);
            }
        } else if (compressed) {
            if (rest.empty())
                return false;
            rest.remove_prefix(1); // the compression method
        }
        if (!compressed) {
            if (rest.size() <= maxBytes)
                found = std::string(rest);
        } else {
            found = Inflate(std::span(reinterpret_cast<const std::uint8_t*>(rest.data()), rest.size()), maxBytes);
        }
        return false;
    });
    return found;
}

PngImage DecodePng(std::span<const std::uint8_t> data)
{
    if (data.size() < 8 || png_sig_cmp(data.data(), 0, 8) != 0)
        throw EPictureError("The PNG file cannot be read: it is not a PNG file.");
    // The header chunk comes first: refuse a hostile size before the library reads further.
    if (data.size() >= 24 && std::memcmp(data.data() + 12, "IHDR", 4) == 0) {
        auto be32 = [&](std::size_t at) {
            return static_cast<std::int64_t>(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
        };
        CheckPictureSize(be32(16), be32(20));
    }
    Reader r;
    openReader(r, data);
    if (!readInfo(r))
        r.fail();

    PngImage out;
    const png_uint_32 width = png_get_image_width(r.png, r.info);
    const png_uint_32 height = png_get_image_height(r.png, r.info);
    CheckPictureSize(width, height);
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.colorType = png_get_color_type(r.png, r.info);
    out.bitDepth = png_get_bit_depth(r.png, r.info);
    out.interlaced = png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE;

    const bool hasTrns = png_get_valid(r.png, r.info, PNG_INFO_tRNS) != 0;
    out.hasAlphaChannel = (out.colorType & PNG_COLOR_MASK_ALPHA) != 0 ||
        (out.colorType == PNG_COLOR_TYPE_PALETTE && hasTrns);
    if (hasTrns && out.colorType != PNG_COLOR_TYPE_PALETTE) {
        png_bytep alpha = nullptr;
        int count = 0;
        png_color_16p color = nullptr;
        png_get_tRNS(r.png, r.info, &alpha, &count, &color);
        if (color) {
            if (out.colorType == PNG_COLOR_TYPE_GRAY) {
                const std::uint8_t g = toEight(color->gray, out.bitDepth);
                out.transparentColor = packColor(g, g, g);
            } else {
                out.transparentColor = packColor(toEight(color->red, out.bitDepth),
                                                 toEight(color->green, out.bitDepth),
                                                 toEight(color->blue, out.bitDepth));
            }
        }
    }

    // A file whose image data cannot hold the picture's pixels is cut short (the library would
    // fail at its end), and one whose data is far too little for the memory its decode keeps (four
    // bytes a pixel with transparency, and three more for the shown picture) is hostile; both are
    // refused here, before the picture's memory is reserved.
    const int pixelBits = out.bitDepth * png_get_channels(r.png, r.info);
    const std::int64_t reservedPerPixel = out.transparent() ? 4 + 3 : 3;
    CheckPictureData(width, height, ImageDataBytes(data),
                     PixelsADataBytePaysFor(kDeflateBitsPerByte / std::max(pixelBits, 1), reservedPerPixel), "PNG file");

    if (!setTransforms(r))
        r.fail();
    const int channels = png_get_channels(r.png, r.info);
    const int wanted = out.transparent() ? 4 : 3;
    if (channels != wanted || png_get_rowbytes(r.png, r.info) != width * static_cast<std::size_t>(channels))
        throw EPictureError("The PNG file cannot be read: unexpected pixel layout.");

    std::vector<png_bytep> rows(height);
    if (out.transparent()) {
        out.withAlpha.width = out.width;
        out.withAlpha.height = out.height;
        out.withAlpha.pixels.resize(out.withAlpha.stride() * height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = out.withAlpha.row(static_cast<int>(y));
    } else {
        out.opaque.allocate(out.width, out.height);
        for (png_uint_32 y = 0; y < height; ++y)
            rows[y] = out.opaque.row(static_cast<int>(y));
    }
    if (!readImage(r, rows.data()))
        r.fail();
    return out;
}

namespace {

struct Writer {
    png_structp png = nullptr;
    png_infop info = nullptr;
    Messages messages;
    std::vector<std::uint8_t>* out = nullptr;

    ~Writer() { png_destroy_write_struct(&png, info ? &info : nullptr); }
};

void writeToMemory(png_structp png, png_bytep data, png_size_t length)
{
    auto* w = static_cast<Writer*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        w->out->insert(w->out->end(), data, data + length);
    } catch (...) {
        stored = false; // no exception may travel through the library
    }
    if (!stored)
        png_error(png, "out of memory");
}

void flushNothing(png_structp) {}

bool writeAll(Writer& w, int width, int height, bool grey, bool interlace, int level,
              png_color_16* transparent, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(w.png)))
        return false;
    png_set_write_fn(w.png, &w, writeToMemory, flushNothing);
    png_set_IHDR(w.png, w.info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_RGB,
                 interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (level >= 0)
        png_set_compression_level(w.png, level);
    if (transparent)
        png_set_tRNS(w.png, w.info, nullptr, 0, transparent);
    png_write_info(w.png, w.info);
    if (!grey)
        png_set_bgr(w.png);
    png_write_image(w.png, rows);
    png_write_end(w.png, nullptr);
    return true;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Bitmap24& bitmap, const PngEncodeOptions& options)
{
    if (bitmap.empty())
        throw EPictureError("An empty picture cannot be saved as PNG.");
    const int width = bitmap.width(), height = bitmap.height();

    std::vector<std::uint8_t> greyPixels;
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    if (options.grey) {
        greyPixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            const std::uint8_t* src = bitmap.row(y);
            std::uint8_t* dst = greyPixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
            for (int x = 0; x < width; ++x, src += 3)
                dst[x] = GreyOf(src[2], src[1], src[0]);
            rows[static_cast<std::size_t>(y)] = dst;
        }
    } else {
        for (int y = 0; y < height; ++y)
            rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(bitmap.row(y));
    }

    png_color_16 transparent{};
    const bool hasTransparent = options.transparentColor >= 0;
    if (hasTransparent) {
        const auto c = static_cast<std::uint32_t>(options.transparentColor);
        const std::uint8_t r = c & 0xff, g = (c >> 8) & 0xff, b = (c >> 16) & 0xff;
        transparent.red = r;
        transparent.green = g;
        transparent.blue = b;
        transparent.gray = GreyOf(r, g, b);
    }

    std::vector<std::uint8_t> out;
    Writer w;
    w.out = &out;
    w.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &w.messages, onError, onWarning);
    if (!w.png)
        throw EPictureError("The PNG writer cannot be created.");
    w.info = png_create_info_struct(w.png);
    if (!w.info)
        throw EPictureError("The PNG writer cannot be created.");
    if (!writeAll(w, width, height, options.grey, options.interlace, std::clamp(options.level, -1, 9),
                  hasTransparent ? &transparent : nullptr, rows.data()))
        throw EPictureError(std::string("The PNG file cannot be written: ") + w.messages.text + ".");
    return out;
}

} // namespace lumadesk
