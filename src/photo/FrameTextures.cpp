// The frame textures the program draws itself. Each is made from a fixed seed, so the same
// texture comes out every time.
#include "photo/FrameTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lumadesk {

namespace {

const TFrameTextureInfo kTextures[] = {
    {"alumi.jpg", TTextureKind::Aluminium, 192, 194, 198},
    {"wood.jpg", TTextureKind::Wood1, 170, 120, 70},
    {"wood2.jpg", TTextureKind::Wood2, 120, 72, 38},
    {"wood3.jpg", TTextureKind::Wood3, 215, 180, 130},
    {"stone.jpg", TTextureKind::Stone, 150, 146, 138},
    {"flower1.jpg", TTextureKind::Flower1, 250, 220, 230},
    {"flower2.jpg", TTextureKind::Flower2, 225, 240, 215},
    {"flower3.jpg", TTextureKind::Flower3, 220, 225, 250},
    {"yellowgreen.jpg", TTextureKind::Colour, 154, 205, 50},
    {"orange.jpg", TTextureKind::Colour, 255, 165, 0},
    {"crimson.jpg", TTextureKind::Colour, 220, 20, 60},
    {"green.jpg", TTextureKind::Colour, 0, 128, 0},
    {"cornflowerblue.jpg", TTextureKind::Colour, 100, 149, 237},
    {"navy.jpg", TTextureKind::Colour, 0, 0, 128},
    {"purple.jpg", TTextureKind::Colour, 128, 0, 128},
    {"brown.jpg", TTextureKind::Colour, 165, 42, 42},
    {"hotpink.jpg", TTextureKind::Colour, 255, 105, 180},
    {"whitesmoke.jpg", TTextureKind::Colour, 245, 245, 245},
};

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed)
{
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// Smooth value noise in 0..1 over a grid of Cell pixels.
double Noise(int x, int y, int cell, std::uint32_t seed)
{
    const int cx = x / cell, cy = y / cell;
    const double fx = double(x % cell) / cell, fy = double(y % cell) / cell;
    auto v = [&](int i, int j) { return (Hash(cx + i, cy + j, seed) & 0xFFFF) / 65535.0; };
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = v(0, 0) + (v(1, 0) - v(0, 0)) * sx;
    const double bottom = v(0, 1) + (v(1, 1) - v(0, 1)) * sx;
    return top + (bottom - top) * sy;
}

std::uint8_t Clamp(double v)
{
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(v), 0.0, 255.0));
}

void Put(Bitmap24& b, int x, int y, double r, double g, double bl)
{
    std::uint8_t* p = b.pixel(x, y);
    p[0] = Clamp(bl);
    p[1] = Clamp(g);
    p[2] = Clamp(r);
}

// Brightness factor of one pixel of a drawn pattern.
double Shade(TTextureKind kind, int x, int y)
{
    switch (kind) {
    case TTextureKind::Aluminium:
        // Brushed along the rows: fine streaks over a slow sheen.
        return 0.9 + 0.06 * ((Hash(0, y, 7) & 0xFF) / 255.0) + 0.08 * Noise(x, y, 64, 8);
    case TTextureKind::Wood1:
    case TTextureKind::Wood2:
    case TTextureKind::Wood3: {
        // Grain: rings bent by noise, across the columns.
        const std::uint32_t seed = 11 + static_cast<std::uint32_t>(kind);
        const double bend = 18 * Noise(x, y, 48, seed) + 4 * Noise(x, y, 9, seed + 1);
        const double ring = 0.5 + 0.5 * std::sin((y + bend) * 0.35);
        return 0.72 + 0.22 * ring + 0.06 * Noise(x, y, 3, seed + 2);
    }
    case TTextureKind::Stone:
        return 0.7 + 0.25 * Noise(x, y, 32, 21) + 0.12 * Noise(x, y, 6, 22) - 0.06 * Noise(x, y, 2, 23);
    default:
        return 1.0;
    }
}

// The petal colour of a flower texture.
void PetalColour(TTextureKind kind, double& r, double& g, double& b)
{
    switch (kind) {
    case TTextureKind::Flower1: r = 230, g = 90, b = 130; break;
    case TTextureKind::Flower2: r = 245, g = 200, b = 60; break;
    default: r = 130, g = 110, b = 220; break;
    }
}

void DrawFlowers(Bitmap24& b, const TFrameTextureInfo& info)
{
    const int size = b.width();
    double pr, pg, pb;
    PetalColour(info.Kind, pr, pg, pb);
    const int cell = 32;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double r = info.R, g = info.G, bl = info.B;
            // One flower per cell, at a fixed place inside it: five petals round a yellow heart.
            const int cx = x / cell, cy = y / cell;
            const std::uint32_t h = Hash(cx, cy, 31 + static_cast<std::uint32_t>(info.Kind));
            const double fx = cx * cell + 10 + (h & 0xF) - x;
            const double fy = cy * cell + 10 + ((h >> 4) & 0xF) - y;
            const double dist = std::sqrt(fx * fx + fy * fy);
            const double angle = std::atan2(fy, fx);
            const double petal = 6 + 3 * std::cos(5 * angle);
            if (dist < 2.5) {
                r = 250, g = 220, bl = 60;
            } else if (dist < petal) {
                const double k = 0.8 + 0.2 * (dist / petal);
                r = pr * k, g = pg * k, bl = pb * k;
            }
            Put(b, x, y, r, g, bl);
        }
    }
}

} // namespace

const TFrameTextureInfo* FindFrameTexture(const std::string& FileName)
{
    for (const TFrameTextureInfo& t : kTextures)
        if (FileName == t.FileName)
            return &t;
    return nullptr;
}

Bitmap24 SolidBitmap(int Width, int Height, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    Bitmap24 b(Width, Height);
    b.fill(B, G, R);
    return b;
}

Bitmap24 DrawFrameTexture(const TFrameTextureInfo& Info, int Size)
{
    Size = std::max(Size, 1);
    switch (Info.Kind) {
    case TTextureKind::Colour:
        return SolidBitmap(Size, Size, Info.R, Info.G, Info.B);
    case TTextureKind::Flower1:
    case TTextureKind::Flower2:
    case TTextureKind::Flower3: {
        Bitmap24 b(Size, Size);
        DrawFlowers(b, Info);
        return b;
    }
    default: {
        Bitmap24 b(Size, Size);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                const double s = Shade(Info.Kind, x, y);
                Put(b, x, y, Info.R * s, Info.G * s, Info.B * s);
            }
        return b;
    }
    }
}

Bitmap24 RecolourTexture(const Bitmap24& Reference, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    Bitmap24 out(Reference.width(), Reference.height());
    for (int y = 0; y < Reference.height(); ++y) {
        const std::uint8_t* s = Reference.row(y);
        std::uint8_t* d = out.row(y);
        for (int x = 0; x < Reference.width(); ++x, s += 3, d += 3) {
            const double yp = std::clamp(std::nearbyint(0.299 * s[2] + 0.587 * s[1] + 0.114 * s[0]), 0.0, 255.0);
            const double delta = yp - kReferenceLuminance;
            d[0] = Clamp(B + delta);
            d[1] = Clamp(G + delta);
            d[2] = Clamp(R + delta);
        }
    }
    return out;
}

} // namespace lumadesk
