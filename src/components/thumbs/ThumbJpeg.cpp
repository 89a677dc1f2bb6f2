#include "components/thumbs/ThumbJpeg.h"

#include "components/picture/JpegCodec.h"
#include "components/picture/JpegDecoderCore.h"

namespace lumadesk {

Bitmap24 DecodeJpegThumbnail(std::span<const std::uint8_t> data, int boxWidth, int boxHeight, bool* exactSize)
{
    const JpegInfo info = ReadJpegInfo(data);
    const int scale = JpegScaleForBox(info.width, info.height, boxWidth, boxHeight);
    if (exactSize)
        *exactSize = info.width == boxWidth && info.height == boxHeight;
    // The display decoder's core with its limits and stops; only the upsampling is plainer.
    jpegcore::Decoder d;
    d.Start(data, scale, jpegcore::Decoder::Upsampling::Plain);
    return d.ReadPicture();
}

} // namespace lumadesk
