#pragma once
// JPEG decoding for thumbnails only: the smallest DCT scale that still covers the box, plain
// upsampling, nothing kept but the scaled pixels. It is the display decoder's core (JpegCodec.h)
// with the same limits and stops, trading a little quality in the chroma for speed, which a
// 90-pixel box hides.
#include "components/Bitmap24.h"

#include <cstdint>
#include <span>

namespace lumadesk {

// Decodes the picture at the scale JpegScaleForBox chooses for boxWidth × boxHeight and says
// whether that was the picture's own size (wholeSize). Throws EPictureError for a file the
// library cannot read or one beyond the size limits.
Bitmap24 DecodeJpegThumbnail(std::span<const std::uint8_t> data, int boxWidth, int boxHeight,
                             bool* exactSize = nullptr);

} // namespace lumadesk
