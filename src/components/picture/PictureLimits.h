#pragma once
// Size limits every decoder checks against the sizes a file claims, before it allocates the
// pixels: a damaged or hostile header must never make the program ask for gigabytes.
#include <cstdint>
#include <string_view>

namespace lumadesk {

inline constexpr std::int64_t kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = 250'000'000;

// Throws EPictureError when width or height is not above 0, when a side exceeds
// kMaxPictureSide, or when width × height exceeds kMaxPicturePixels. `what` names the thing
// checked in the message ("picture", "GIF frame").
void CheckPictureSize(std::int64_t width, std::int64_t height, std::string_view what = "picture");

// A picture's memory is paid for by its data: a file may claim only as many pixels as the bytes
// of its picture data can describe. Each compressed format has a most pixels a byte can give,
// set well above what encoders reach on a plain picture of one colour, so that no real file
// comes near it:
//  - JPEG: a Huffman-coded scan spends at least one bit on every 8 x 8 block (512 pixels a byte
//    for grey); arithmetic coding can spend less, and such a file of one flat colour beyond this
//    is refused with the rest;
inline constexpr std::int64_t kJpegPixelsPerByte = 2048;
//  - GIF: an LZW code of 12 bits gives at most 4096 pixels (about 2730 a byte);
inline constexpr std::int64_t kGifPixelsPerByte = 4096;
//  - run-length bitmaps: a run of two bytes gives at most 255 pixels; ends and jumps that leave
//    the rest to the background are allowed as much again and more;
inline constexpr std::int64_t kRlePixelsPerByte = 4096;
//  - PNG: deflate gives at most 1032 bytes a byte, so 1032 x 8 bits over the bits of a pixel.
inline constexpr std::int64_t kDeflateBitsPerByte = 1032 * 8;

// What a decode reserves is paid for by the data too: at most this many bytes of memory for each
// byte of picture data, whatever the file's pixels weigh. It is what a one-bit picture of one
// colour, deflated as tightly as deflate goes, needs as a three-byte picture; a decode that keeps
// more bytes a pixel (an alpha channel and the shown copy) is held to fewer pixels a byte.
inline constexpr std::int64_t kReservedBytesPerDataByte = 1032 * 24;

// The most pixels a byte of data may claim, for a format giving at most formatPixelsPerByte
// pixels a byte whose decode reserves reservedBytesPerPixel bytes for each pixel.
std::int64_t PixelsADataBytePaysFor(std::int64_t formatPixelsPerByte, std::int64_t reservedBytesPerPixel);

// Whether dataBytes of a format giving at most pixelsPerByte pixels a byte can describe
// width x height pixels.
bool DataCanDescribe(std::int64_t width, std::int64_t height, std::uint64_t dataBytes,
                     std::int64_t pixelsPerByte);

// Throws EPictureError ("The <file> cannot be read: ...") when DataCanDescribe is false. Called
// before the picture's memory is reserved. `file` names the kind of file ("JPEG file").
void CheckPictureData(std::int64_t width, std::int64_t height, std::uint64_t dataBytes,
                      std::int64_t pixelsPerByte, std::string_view file);

} // namespace lumadesk
