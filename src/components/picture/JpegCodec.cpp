#include "components/picture/JpegCodec.h"

#include "components/picture/JpegDecoderCore.h"
#include "components/picture/PictureError.h"

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <string>

namespace lumadesk {

using jpegcore::Decoder;

JpegInfo ReadJpegInfo(std::span<const std::uint8_t> data)
{
    Decoder d;
    d.ReadHeader(data);
    const jpeg_decompress_struct& cinfo = d.Info();
    JpegInfo info;
    info.width = static_cast<int>(std::min<JDIMENSION>(cinfo.image_width, 0x7fffffff));
    info.height = static_cast<int>(std::min<JDIMENSION>(cinfo.image_height, 0x7fffffff));
    info.components = cinfo.num_components;
    info.progressive = cinfo.progressive_mode;
    info.adobeMarker = cinfo.saw_Adobe_marker;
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
    Decoder d;
    d.Start(data, scale);
    return d.ReadPicture();
}

namespace {

// Errors jump back to compress(), which returns false; it holds only plain data, so the jump
// skips no destructor.
struct Encoder {
    jpeg_compress_struct cinfo{};
    jpegcore::ErrorManager err{};
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool created = false;

    Encoder()
    {
        jpegcore::InstallErrorManager(err);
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
