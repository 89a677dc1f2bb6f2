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

} // namespace lumadesk
