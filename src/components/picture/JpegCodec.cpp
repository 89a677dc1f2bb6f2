#include "components/picture/JpegCodec.h"

#include "components/picture/PictureError.h"
#include "components/picture/PictureLimits.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <jpeglib.h>
#include <jerror.h>

// libjpeg's default error handler ends the process. Ours jumps back to the function that called
// into the library, which returns false; the caller then throws. Every function that holds a
// setjmp keeps only plain data, so the jump skips no destructor.

namespace lumadesk {
namespace {

// A progressive file can hold any number of scans, each one costing a pass over the whole
// picture; real files have at most a few dozen.
constexpr int kMaxScans = 500;
// Progressive and multi-scan files keep a coefficient buffer the size of the picture; this
// bounds it (a picture at the pixel limit needs about 750 MB with 4:2:0 sampling).
constexpr long kMaxLibraryMemory = 1024L * 1024L * 1024L;

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void errorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    cinfo->err->format_message(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void silenceOutput(j_common_ptr) {}

// Warnings are not shown, with one exception: when the data ends inside the first row of the
// first scan, nothing of the picture has arrived and the rest would only be made up from nothing,
// so the decode stops there, before it fills (or reserves) the whole picture. A picture of one
// row is left alone: its data may end right after the row without the end marker.
void onMessage(j_common_ptr cinfo, int level)
{
    if (level != -1 || !cinfo->is_decompressor || cinfo->err->msg_code != JWRN_JPEG_EOF)
        return;
    const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->total_iMCU_rows > 1 && d->input_scan_number <= 1 && d->input_iMCU_row == 0) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "the file ends before the first row of pixels");
        std::longjmp(err->jump, 1);
    }
}

void checkScans(j_common_ptr cinfo)
{
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxScans);
        std::longjmp(err->jump, 1);
    }
}

void installErrorManager(ErrorManager& err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.emit_message = onMessage;
    err.pub.output_message = silenceOutput;
    err.message[0] = '\0';
}

struct Decoder {
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    jpeg_progress_mgr progress{};
    bool created = false;

    Decoder()
    {
        installErrorManager(err);
        cinfo.err = &err.pub;
        progress.progress_monitor = checkScans;
    }
    ~Decoder()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    [[noreturn]] void fail() const
    {
        throw EPictureError(std::string("The JPEG file cannot be read: ") + err.message + ".");
    }
};

bool readHeader(Decoder& d, const std::uint8_t* data, std::size_t size)
{
    if (setjmp(d.err.jump))
        return false;
    jpeg_create_decompress(&d.cinfo);
    d.created = true;
    d.cinfo.mem->max_memory_to_use = kMaxLibraryMemory;
    d.cinfo.progress = &d.progress;
    jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.cinfo, TRUE);
    return true;
}

bool startDecompress(Decoder& d)
{
    if (setjmp(d.err.jump))
        return false;
    jpeg_start_decompress(&d.cinfo);
    return true;
}

std::uint8_t mul255(unsigned a, unsigned b)
{
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// Reads rows up to `endLine` into `out`, whose row 0 is the line `firstLine`. cmykRow is null for
// colour and grey pictures (the library writes BGR straight into the rows).
bool readRows(Decoder& d, Bitmap24& out, std::uint8_t* cmykRow, bool inverted, JDIMENSION firstLine,
              JDIMENSION endLine)
{
    if (setjmp(d.err.jump))
        return false;
    while (d.cinfo.output_scanline < endLine) {
        const int y = static_cast<int>(d.cinfo.output_scanline - firstLine);
        JSAMPROW row = cmykRow ? cmykRow : out.row(y);
        if (jpeg_read_scanlines(&d.cinfo, &row, 1) != 1)
            return true; // the memory source never suspends: nothing more will come
        if (!cmykRow)
            continue;
        std::uint8_t* dst = out.row(y);
        const std::uint8_t* src = cmykRow;
        for (unsigned x = 0; x < d.cinfo.output_width; ++x, src += 4, dst += 3) {
            unsigned c = src[0], m = src[1], yl = src[2], k = src[3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                yl = 255 - yl;
                k = 255 - k;
            }
            // Now each value is the amount of light let through: 255 = no ink.
            dst[0] = mul255(yl, k);
            dst[1] = mul255(m, k);
            dst[2] = mul255(c, k);
        }
    }
    return true;
}

} // namespace

JpegInfo ReadJpegInfo(std::span<const std::uint8_t> data)
{
    Decoder d;
    if (!readHeader(d, data.data(), data.size()))
        d.fail();
    JpegInfo info;
    info.width = static_cast<int>(std::min<JDIMENSION>(d.cinfo.image_width, 0x7fffffff));
    info.height = static_cast<int>(std::min<JDIMENSION>(d.cinfo.image_height, 0x7fffffff));
    info.components = d.cinfo.num_components;
    info.progressive = d.cinfo.progressive_mode;
    info.adobeMarker = d.cinfo.saw_Adobe_marker;
    return info;
}

int JpegScaleForBox(int width, int height, int boxWidth, int boxHeight)
{
    if (boxWidth <= 0 || boxHeight <= 0 || (width == boxWidth && height == boxHeight))
        return 1;
    for (int scale : {8, 4, 2})
        if (height / scale >= boxHeight && width / scale >= boxWidth)
            return scale;
    return 1;
}

Bitmap24 DecodeJpeg(std::span<const std::uint8_t> data, int scale)
{
    if (scale != 1 && scale != 2 && scale != 4 && scale != 8)
        throw EPictureError("The JPEG scale must be 1, 2, 4 or 8 (not " + std::to_string(scale) + ").");
    Decoder d;
    if (!readHeader(d, data.data(), data.size()))
        d.fail();
    CheckPictureSize(d.cinfo.image_width, d.cinfo.image_height);

    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    d.cinfo.scale_num = 1;
    d.cinfo.scale_denom = static_cast<unsigned>(scale);
    if (!startDecompress(d))
        d.fail();

    // The first row comes before the picture's memory: a file that ends before it fails here.
    std::vector<std::uint8_t> cmykRow(cmyk ? 4 * static_cast<std::size_t>(d.cinfo.output_width) : 0);
    Bitmap24 first(static_cast<int>(d.cinfo.output_width), 1);
    if (!readRows(d, first, cmyk ? cmykRow.data() : nullptr, d.cinfo.saw_Adobe_marker, 0, 1))
        d.fail();
    Bitmap24 out(static_cast<int>(d.cinfo.output_width), static_cast<int>(d.cinfo.output_height));
    if (d.cinfo.output_scanline > 0)
        std::memcpy(out.row(0), first.row(0), out.stride());
    if (!readRows(d, out, cmyk ? cmykRow.data() : nullptr, d.cinfo.saw_Adobe_marker, 0, d.cinfo.output_height))
        d.fail();
    // Rows the library did not deliver are mid-grey, like the ones it makes up for a short file.
    for (int y = static_cast<int>(d.cinfo.output_scanline); y < out.height(); ++y)
        std::memset(out.row(y), 128, out.stride());
    return out;
}

namespace {

struct Encoder {
    jpeg_compress_struct cinfo{};
    ErrorManager err{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool created = false;

    Encoder()
    {
        installErrorManager(err);
        cinfo.err = &err.pub;
    }
    ~Encoder()
    {
        if (created)
            jpeg_destroy_compress(&cinfo);
        std::free(buffer);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

bool compress(Encoder& e, const Bitmap24& bitmap, int quality, bool progressive, bool grey)
{
    if (setjmp(e.err.jump))
        return false;
    jpeg_create_compress(&e.cinfo);
    e.created = true;
    jpeg_mem_dest(&e.cinfo, &e.buffer, &e.size);
    e.cinfo.image_width = static_cast<JDIMENSION>(bitmap.width());
    e.cinfo.image_height = static_cast<JDIMENSION>(bitmap.height());
    e.cinfo.input_components = 3;
    e.cinfo.in_color_space = JCS_EXT_BGR;
    jpeg_set_defaults(&e.cinfo);
    if (grey)
        jpeg_set_colorspace(&e.cinfo, JCS_GRAYSCALE);
    jpeg_set_quality(&e.cinfo, quality, TRUE);
    if (progressive)
        jpeg_simple_progression(&e.cinfo);
    jpeg_start_compress(&e.cinfo, TRUE);
    while (e.cinfo.next_scanline < e.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(bitmap.row(static_cast<int>(e.cinfo.next_scanline)));
        jpeg_write_scanlines(&e.cinfo, &row, 1);
    }
    jpeg_finish_compress(&e.cinfo);
    return true;
}

} // namespace

std::vector<std::uint8_t> EncodeJpeg(const Bitmap24& bitmap, const JpegEncodeOptions& options)
{
    if (bitmap.empty())
        throw EPictureError("An empty picture cannot be saved as JPEG.");
    Encoder e;
    if (!compress(e, bitmap, std::clamp(options.quality, 1, 100), options.progressive, options.grey))
        throw EPictureError(std::string("The JPEG file cannot be written: ") + e.err.message + ".");
    return std::vector<std::uint8_t>(e.buffer, e.buffer + e.size);
}

} // namespace lumadesk
