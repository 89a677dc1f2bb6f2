#include "components/picture/PictureLimits.h"

#include "components/picture/PictureError.h"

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

} // namespace lumadesk
