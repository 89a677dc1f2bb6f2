#include "components/picture/JpegBands.h"

#include "components/picture/PictureError.h"
#include "components/picture/PictureLimits.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <jpeglib.h>

// The library's errors jump back to the small function that called into it, which returns
// false; those functions hold only plain data, so the jump skips no destructor. The listener is
// called outside them.

namespace lumadesk {
namespace {

// The same bounds as the whole-picture decoder (JpegCodec.cpp).
constexpr int kMaxScans = 500;
constexpr long kMaxLibraryMemory = 1024L * 1024L * 1024L;

struct BandErrors {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void bandErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<BandErrors*>(cinfo->err);
    cinfo->err->format_message(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void bandSilence(j_common_ptr, int) {}
void bandSilenceOutput(j_common_ptr) {}

void bandCheckScans(j_common_ptr cinfo)
{
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) {
        auto* err = reinterpret_cast<BandErrors*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxScans);
        std::longjmp(err->jump, 1);
    }
}

struct BandDecoder {
    jpeg_decompress_struct cinfo{};
    BandErrors err{};
    jpeg_progress_mgr progress{};
    bool created = false;
    bool ended = false; // the source gave all it had

    BandDecoder()
    {
        jpeg_std_error(&err.pub);
        err.pub.error_exit = bandErrorExit;
        err.pub.emit_message = bandSilence;
        err.pub.output_message = bandSilenceOutput;
        err.message[0] = '\0';
        cinfo.err = &err.pub;
        progress.progress_monitor = bandCheckScans;
    }
    ~BandDecoder()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }
    BandDecoder(const BandDecoder&) = delete;
    BandDecoder& operator=(const BandDecoder&) = delete;

    [[noreturn]] void fail() const
    {
        throw EPictureError(std::string("The JPEG file cannot be read: ") + err.message + ".");
    }
};

bool bandReadHeader(BandDecoder& d, const std::uint8_t* data, std::size_t size)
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

bool bandStart(BandDecoder& d)
{
    if (setjmp(d.err.jump))
        return false;
    jpeg_start_decompress(&d.cinfo);
    return true;
}

std::uint8_t lightThrough(unsigned a, unsigned b)
{
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// Reads rows until `until` (or the end of what the source holds). cmykRow is null for colour and
// grey pictures, which the library writes as blue, green, red straight into the rows.
bool bandReadRows(BandDecoder& d, Bitmap24& out, std::uint8_t* cmykRow, bool inverted, unsigned until)
{
    if (setjmp(d.err.jump))
        return false;
    while (!d.ended && d.cinfo.output_scanline < until) {
        const int y = static_cast<int>(d.cinfo.output_scanline);
        JSAMPROW row = cmykRow ? cmykRow : out.row(y);
        if (jpeg_read_scanlines(&d.cinfo, &row, 1) != 1) {
            d.ended = true; // the memory source never suspends: nothing more will come
            break;
        }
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
            dst[0] = lightThrough(yl, k);
            dst[1] = lightThrough(m, k);
            dst[2] = lightThrough(c, k);
        }
    }
    return true;
}

} // namespace

Bitmap24 DecodeJpegInBands(std::span<const std::uint8_t> data, int scale, int BandRows, JpegBandListener& Listener)
{
    if (scale != 1 && scale != 2 && scale != 4 && scale != 8)
        throw EPictureError("The JPEG scale must be 1, 2, 4 or 8 (not " + std::to_string(scale) + ").");
    BandDecoder d;
    if (!bandReadHeader(d, data.data(), data.size()))
        d.fail();
    CheckPictureSize(d.cinfo.image_width, d.cinfo.image_height);

    const bool cmyk = d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK;
    d.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    d.cinfo.scale_num = 1;
    d.cinfo.scale_denom = static_cast<unsigned>(scale);
    if (!bandStart(d))
        d.fail();

    Bitmap24 out(static_cast<int>(d.cinfo.output_width), static_cast<int>(d.cinfo.output_height));
    std::vector<std::uint8_t> cmykRow(cmyk ? 4 * static_cast<std::size_t>(d.cinfo.output_width) : 0);
    Listener.Started(out);
    try {
        const unsigned band = static_cast<unsigned>(std::max(BandRows, 1));
        const unsigned height = d.cinfo.output_height;
        while (!d.ended && d.cinfo.output_scanline < height) {
            const unsigned until = std::min(height, d.cinfo.output_scanline + band);
            if (!bandReadRows(d, out, cmyk ? cmykRow.data() : nullptr, d.cinfo.saw_Adobe_marker, until))
                d.fail();
            if (d.cinfo.output_scanline < height)
                Listener.RowsReady(static_cast<int>(d.cinfo.output_scanline));
        }
        // Rows the library did not deliver are mid-grey, like the ones it makes up for a short file.
        for (int y = static_cast<int>(d.cinfo.output_scanline); y < out.height(); ++y)
            std::memset(out.row(y), 128, out.stride());
        Listener.RowsReady(out.height());
    } catch (...) {
        Listener.Abandoned();
        throw;
    }
    return out;
}

} // namespace lumadesk
