#include "components/picture/JpegDecoderCore.h"

#include "components/picture/PictureError.h"
#include "components/picture/PictureLimits.h"

#include <cstring>
#include <string>

#include <jerror.h>

namespace lumadesk::jpegcore {
namespace {

// A progressive file can hold any number of scans, each one costing a pass over the whole
// picture; real files have at most a few dozen.
constexpr int kMaxScans = 500;
// Progressive and multi-scan files keep a coefficient buffer the size of the picture; this
// bounds it (a picture at the pixel limit needs about 750 MB with 4:2:0 sampling).
constexpr long kMaxLibraryMemory = 1024L * 1024L * 1024L;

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

std::uint8_t mul255(unsigned a, unsigned b)
{
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

} // namespace

void InstallErrorManager(ErrorManager& err)
{
    jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.emit_message = onMessage;
    err.pub.output_message = silenceOutput;
    err.message[0] = '\0';
}

bool Decoder::tryReadHeader(const std::uint8_t* data, std::size_t size)
{
    if (setjmp(err_.jump))
        return false;
    jpeg_create_decompress(&cinfo_);
    created_ = true;
    cinfo_.mem->max_memory_to_use = kMaxLibraryMemory;
    cinfo_.progress = &progress_;
    jpeg_mem_src(&cinfo_, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo_, TRUE);
    return true;
}

bool Decoder::tryStart()
{
    if (setjmp(err_.jump))
        return false;
    jpeg_start_decompress(&cinfo_);
    return true;
}

// Reads rows until `until` into `out`, whose row y is the line y (a one-row bitmap takes line 0).
// Colour and grey pictures come from the library as blue, green, red straight into the rows;
// CMYK ones pass through cmykRow_.
bool Decoder::tryReadRows(Bitmap24& out, unsigned until)
{
    if (setjmp(err_.jump))
        return false;
    std::uint8_t* cmykRow = cmykRow_.empty() ? nullptr : cmykRow_.data();
    const bool inverted = cinfo_.saw_Adobe_marker;
    while (!ended_ && cinfo_.output_scanline < until) {
        const int y = static_cast<int>(cinfo_.output_scanline);
        JSAMPROW row = cmykRow ? cmykRow : out.row(y);
        if (jpeg_read_scanlines(&cinfo_, &row, 1) != 1) {
            ended_ = true; // the memory source never suspends: nothing more will come
            break;
        }
        if (!cmykRow)
            continue;
        std::uint8_t* dst = out.row(y);
        const std::uint8_t* src = cmykRow;
        for (unsigned x = 0; x < cinfo_.output_width; ++x, src += 4, dst += 3) {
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

Decoder::Decoder()
{
    InstallErrorManager(err_);
    cinfo_.err = &err_.pub;
    progress_.progress_monitor = checkScans;
}

Decoder::~Decoder()
{
    if (created_)
        jpeg_destroy_decompress(&cinfo_);
}

void Decoder::fail() const
{
    throw EPictureError(std::string("The JPEG file cannot be read: ") + err_.message + ".");
}

void Decoder::ReadHeader(std::span<const std::uint8_t> data)
{
    if (!tryReadHeader(data.data(), data.size()))
        fail();
}

void Decoder::Start(std::span<const std::uint8_t> data, int scale, Upsampling upsampling)
{
    if (scale != 1 && scale != 2 && scale != 4 && scale != 8)
        throw EPictureError("The JPEG scale must be 1, 2, 4 or 8 (not " + std::to_string(scale) + ").");
    ReadHeader(data);
    CheckPictureSize(cinfo_.image_width, cinfo_.image_height);
    // What follows the first scan's header is all the picture data there is (the memory source
    // holds the rest of the file).
    CheckPictureData(cinfo_.image_width, cinfo_.image_height, cinfo_.src->bytes_in_buffer, kJpegPixelsPerByte,
                     "JPEG file");
    cinfo_.do_fancy_upsampling = upsampling == Upsampling::Smooth ? TRUE : FALSE;

    const bool cmyk = cinfo_.jpeg_color_space == JCS_CMYK || cinfo_.jpeg_color_space == JCS_YCCK;
    cinfo_.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
    cinfo_.scale_num = 1;
    cinfo_.scale_denom = static_cast<unsigned>(scale);
    if (!tryStart())
        fail();
    cmykRow_.assign(cmyk ? 4 * static_cast<std::size_t>(cinfo_.output_width) : 0, 0);
}

Bitmap24 Decoder::FirstRowThenPicture()
{
    Bitmap24 first(static_cast<int>(cinfo_.output_width), 1);
    ReadRows(first, 1);
    Bitmap24 picture(static_cast<int>(cinfo_.output_width), static_cast<int>(cinfo_.output_height));
    if (cinfo_.output_scanline > 0)
        std::memcpy(picture.row(0), first.row(0), picture.stride());
    return picture;
}

Bitmap24 Decoder::ReadPicture()
{
    Bitmap24 picture = FirstRowThenPicture();
    ReadRows(picture, cinfo_.output_height);
    FillMissingRows(picture);
    return picture;
}

void Decoder::ReadRows(Bitmap24& picture, unsigned until)
{
    if (!tryReadRows(picture, until))
        fail();
}

void Decoder::FillMissingRows(Bitmap24& picture) const
{
    for (int y = static_cast<int>(cinfo_.output_scanline); y < picture.height(); ++y)
        std::memset(picture.row(y), 128, picture.stride());
}

} // namespace lumadesk::jpegcore
