#include "components/picture/PictureLimits.h"

#include "components/picture/PictureError.h"

#include <algorithm>
#include <string>

namespace lumadesk {

void CheckPictureSize(std::int64_t width, std::int64_t height, std::string_view what)
{
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    if (width <= 0 || height <= 0)
        throw EPictureError("The " + std::string(what) + " has no pixels (" + size + ").");
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels)
        throw EPictureError("The " + std::string(what) + " is too large (" + size +
                            " pixels; at most " + std::to_string(kMaxPictureSide) +
                            " pixels on a side and " + std::to_string(kMaxPicturePixels) +
                            " pixels in all can be shown).");
}

std::int64_t PixelsADataBytePaysFor(std::int64_t formatPixelsPerByte, std::int64_t reservedBytesPerPixel)
{
    return std::min(formatPixelsPerByte, kReservedBytesPerDataByte / std::max<std::int64_t>(reservedBytesPerPixel, 1));
}

bool DataCanDescribe(std::int64_t width, std::int64_t height, std::uint64_t dataBytes,
                     std::int64_t pixelsPerByte)
{
    if (width <= 0 || height <= 0)
        return true;
    const auto pixels = static_cast<unsigned __int128>(width) * static_cast<std::uint64_t>(height);
    return pixels <= static_cast<unsigned __int128>(dataBytes) * static_cast<std::uint64_t>(std::max<std::int64_t>(pixelsPerByte, 0));
}

void CheckPictureData(std::int64_t width, std::int64_t height, std::uint64_t dataBytes,
                      std::int64_t pixelsPerByte, std::string_view file)
{
    if (!DataCanDescribe(width, height, dataBytes, pixelsPerByte))
        throw EPictureError("The " + std::string(file) + " cannot be read: its " + std::to_string(dataBytes) +
                            " bytes of picture data are too few for " + std::to_string(width) + " x " +
                            std::to_string(height) + " pixels (the file is cut short or damaged, or packs more "
                            "pixels into its data than the program will reserve memory for).");
}

} // namespace lumadesk
