#pragma once
// The frame textures the program draws itself, and the recolouring that makes the custom-colour
// frame from the cornflower-blue texture. Pure functions over Bitmap24.
#include "components/Bitmap24.h"

#include <cstdint>
#include <string>

namespace lumadesk {

// A frame texture file the frame menu names ("wood2.jpg") and whether the program can draw it.
// The colour items carry their colour; the others a drawn pattern.
enum class TTextureKind { Aluminium, Wood1, Wood2, Wood3, Stone, Flower1, Flower2, Flower3, Colour };
struct TFrameTextureInfo {
    const char* FileName; // under frame/
    TTextureKind Kind;
    std::uint8_t R, G, B; // the colour of a colour item, the main tone of the others
};

// The texture of a file name the frame menu offers, or nullptr for any other name.
const TFrameTextureInfo* FindFrameTexture(const std::string& FileName);

// The program's own picture for a texture (a square of Size pixels); the same every time.
Bitmap24 DrawFrameTexture(const TFrameTextureInfo& Info, int Size = 256);

// A bitmap of one colour.
Bitmap24 SolidBitmap(int Width, int Height, std::uint8_t R, std::uint8_t G, std::uint8_t B);

// The luminance the custom colours are measured against: that of (100, 149, 237).
inline constexpr double kReferenceLuminance = 0.299 * 100 + 0.587 * 149 + 0.114 * 237;

// Every pixel takes the colour (R, G, B) shifted by its own luminance's distance from the
// reference luminance: Yp = round(0.299r + 0.587g + 0.114b) limited to 0..255, d = Yp - Y0,
// the pixel becomes (R + d, G + d, B + d), each rounded half to even and limited to 0..255.
Bitmap24 RecolourTexture(const Bitmap24& Reference, std::uint8_t R, std::uint8_t G, std::uint8_t B);

} // namespace lumadesk
