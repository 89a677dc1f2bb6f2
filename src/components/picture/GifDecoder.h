#pragma once
#include "components/picture/GifImage.h"
#include "components/picture/PictureLimits.h"

#include <cstdint>
#include <span>

namespace lumadesk {

// Decodes every frame of a GIF file held in memory. Throws EPictureError for a file that is not
// a GIF, a logical screen or frame of 0 pixels or beyond the size limits, frames that together
// hold more than kMaxPicturePixels pixels, or damage before the first frame is complete.
// A file cut short after one or more complete frames keeps those frames. `pixelBudget` bounds
// the pixels of all frames together (after clipping to the screen); the frames are summed from
// the file's blocks before any is decoded, so a file over it is refused before it costs memory.
// A logical screen larger than the file's data can pay for (kGifPixelsPerByte) comes back
// clipped to the rectangle its frames cover, the frames moved with its corner; a file that cannot
// pay for that rectangle either is refused, as is a frame whose data cannot hold its pixels.
GifImage DecodeGif(std::span<const std::uint8_t> data,
                   std::int64_t pixelBudget = kMaxPicturePixels);

} // namespace lumadesk
