#include "BenchPictures.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace lumadesk::bench {

Bitmap24 MakeTestPicture(int width, int height)
{
    Bitmap24 picture(width, height);
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = picture.row(y);
        const double fy = static_cast<double>(y) / height;
        for (int x = 0; x < width; ++x, p += 3) {
            const double fx = static_cast<double>(x) / width;
            noise = noise * 1664525u + 1013904223u; // small linear congruential generator
            const int grain = static_cast<int>(noise >> 28) - 8;
            const double wave = std::sin(fx * 23.0 + fy * 7.0) * std::cos(fy * 17.0 - fx * 5.0);
            const double dx = fx - 0.6, dy = fy - 0.4;
            const double blob = std::exp(-(dx * dx + dy * dy) * 18.0);
            const int b = static_cast<int>(60 + 120 * fy + 40 * wave) + grain;
            const int g = static_cast<int>(90 + 80 * blob + 50 * wave * fx) + grain;
            const int r = static_cast<int>(40 + 150 * fx * (1 - fy) + 60 * blob) + grain;
            p[0] = static_cast<std::uint8_t>(b < 0 ? 0 : (b > 255 ? 255 : b));
            p[1] = static_cast<std::uint8_t>(g < 0 ? 0 : (g > 255 ? 255 : g));
            p[2] = static_cast<std::uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
        }
    }
    return picture;
}

bool WritePpm(const Bitmap24& picture, const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fprintf(f, "P6\n%d %d\n255\n", picture.width(), picture.height()) > 0;
    std::vector<std::uint8_t> rgb(3 * static_cast<std::size_t>(picture.width()));
    for (int y = 0; ok && y < picture.height(); ++y) {
        const std::uint8_t* p = picture.row(y);
        for (int x = 0; x < picture.width(); ++x) {
            rgb[3 * x] = p[3 * x + 2];
            rgb[3 * x + 1] = p[3 * x + 1];
            rgb[3 * x + 2] = p[3 * x];
        }
        ok = std::fwrite(rgb.data(), 1, rgb.size(), f) == rgb.size();
    }
    return std::fclose(f) == 0 && ok;
}

long StatusKb(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

} // namespace lumadesk::bench
