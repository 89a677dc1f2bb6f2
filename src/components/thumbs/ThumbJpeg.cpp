#include "components/thumbs/ThumbJpeg.h"

#include "components/picture/JpegCodec.h"
#include "components/picture/PictureError.h"
#include "components/picture/PictureLimits.h"

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace lumadesk {

namespace {

struct ErrorJump {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr cinfo)
{
    auto* err = reinterpret_cast<ErrorJump*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void Silence(j_common_ptr, int) {}

// Holds only plain data, so a longjmp out of the library skips no destructor.
struct ThumbDecoder {
    jpeg_decompress_struct cinfo{};
    ErrorJump err{};
    ThumbDecoder()
    {
        cinfo.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = ErrorExit;
        err.pub.emit_message = Silence;
        jpeg_create_decompress(&cinfo);
    }
    ~ThumbDecoder() { jpeg_destroy_decompress(&cinfo); }
    [[noreturn]] void Fail() { throw EPictureError(std::string("JPEG: ") + err.message); }
};

bool ReadHeader(ThumbDecoder& d, const std::uint8_t* data, std::size_t size)
{
    if (setjmp(d.err.jump))
        return false;
    jpeg_mem_src(&d.cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.cinfo, TRUE);
    return true;
}

bool Start(ThumbDecoder& d, int scale)
{
    if (setjmp(d.err.jump))
        return false;
    d.cinfo.out_color_space = JCS_EXT_BGR;
    d.cinfo.scale_num = 1;
    d.cinfo.scale_denom = static_cast<unsigned>(scale);
    d.cinfo.do_fancy_upsampling = FALSE;
    d.cinfo.dct_method = JDCT_ISLOW;
    jpeg_start_decompress(&d.cinfo);
    return true;
}

// Reads the rows; rows a short file cannot deliver stay mid-grey.
bool ReadRows(ThumbDecoder& d, Bitmap24& out)
{
    if (setjmp(d.err.jump))
        return false;
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        JSAMPROW row = out.row(static_cast<int>(d.cinfo.output_scanline));
        if (jpeg_read_scanlines(&d.cinfo, &row, 1) != 1)
            break;
    }
    jpeg_abort_decompress(&d.cinfo);
    return true;
}

} // namespace

Bitmap24 DecodeJpegThumbnail(std::span<const std::uint8_t> data, int boxWidth, int boxHeight, bool* exactSize)
{
    ThumbDecoder d;
    if (!ReadHeader(d, data.data(), data.size()))
        d.Fail();
    const int width = static_cast<int>(d.cinfo.image_width);
    const int height = static_cast<int>(d.cinfo.image_height);
    CheckPictureSize(width, height);
    const int scale = JpegScaleForBox(width, height, boxWidth, boxHeight);
    if (exactSize)
        *exactSize = width == boxWidth && height == boxHeight;
    // CMYK needs the display decoder's conversion; such files are rare enough to take its path.
    if (d.cinfo.jpeg_color_space == JCS_CMYK || d.cinfo.jpeg_color_space == JCS_YCCK)
        return DecodeJpeg(data, scale);
    if (!Start(d, scale))
        d.Fail();
    Bitmap24 out(static_cast<int>(d.cinfo.output_width), static_cast<int>(d.cinfo.output_height));
    out.fill(128, 128, 128);
    if (!ReadRows(d, out))
        d.Fail();
    return out;
}

} // namespace lumadesk
