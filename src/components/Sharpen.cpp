#include "components/Sharpen.h"

#include "components/Numbers.h"

#include <stdexcept>

namespace lumadesk {

namespace {

// Weight of each of the four direct neighbours; the centre weighs 1 + 4 * edge.
constexpr double kEdgeWeight[4] = {0.0, -0.125, -0.25, -0.375};

void sharpenPixel(const FilterWindow& window, std::uint8_t* pixel, int type)
{
    const double edge = kEdgeWeight[type];
    const double weights[3][3] = {{0.0, edge, 0.0}, {edge, 1.0 - 4.0 * edge, edge}, {0.0, edge, 0.0}};
    for (int ch = 0; ch < 3; ++ch) {
        double sum = 0.0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                sum += weights[dy + 1][dx + 1] * window[kFilterReach + dy][3 * (kFilterReach + dx) + ch];
        pixel[ch] = ClampByte(Round(sum));
    }
}

// The same sum times eight, in integers: every weight is a multiple of 1/8 and every partial
// sum of the double form is exact, so eight times it is exactly this integer.
template <int Type>
void sharpenRow(const std::uint8_t* up, const std::uint8_t* mid, const std::uint8_t* down,
                std::uint8_t* out, int width)
{
    constexpr int edge = Type;         // -edge/8 per neighbour
    constexpr int centre = 8 + 4 * Type; // centre/8
    const int n = 3 * width;
    auto value = [&](int i, int left, int right) {
        const int sum = centre * mid[i] - edge * (left + right + up[i] + down[i]);
        return ClampByte(RoundEighths(sum));
    };
    if (width == 1) {
        for (int i = 0; i < 3; ++i)
            out[i] = value(i, 0, 0);
        return;
    }
    for (int i = 0; i < 3; ++i)
        out[i] = value(i, 0, mid[i + 3]);
    for (int i = 3; i < n - 3; ++i) {
        const int sum = centre * mid[i] - edge * (mid[i - 3] + mid[i + 3] + up[i] + down[i]);
        const int r = RoundEighths(sum);
        out[i] = static_cast<std::uint8_t>(r < 0 ? 0 : (r > 255 ? 255 : r));
    }
    for (int i = n - 3; i < n; ++i)
        out[i] = value(i, mid[i - 3], 0);
}

template <int Type>
void sharpenRows(const Bitmap24& source, Bitmap24& result, const std::uint8_t* black, int first, int end)
{
    const int width = source.width();
    const int height = source.height();
    for (int y = first; y < end; ++y) {
        const std::uint8_t* up = y > 0 ? source.row(y - 1) : black;
        const std::uint8_t* down = y + 1 < height ? source.row(y + 1) : black;
        sharpenRow<Type>(up, source.row(y), down, result.row(y), width);
        const std::size_t used = 3 * static_cast<std::size_t>(width);
        std::memset(result.row(y) + used, 0, result.stride() - used);
    }
}

void checkType(int type)
{
    if (type < 1 || type > 3)
        throw std::invalid_argument("sharpen type must be 1, 2 or 3");
}

} // namespace

int SharpenPixelWeak(int, int, const FilterWindow& Window, std::uint8_t* Pixel, int)
{
    sharpenPixel(Window, Pixel, 1);
    return 0;
}

int SharpenPixelMedium(int, int, const FilterWindow& Window, std::uint8_t* Pixel, int)
{
    sharpenPixel(Window, Pixel, 2);
    return 0;
}

int SharpenPixelStrong(int, int, const FilterWindow& Window, std::uint8_t* Pixel, int)
{
    sharpenPixel(Window, Pixel, 3);
    return 0;
}

FilterCallback SharpenCallback(int SharpenType)
{
    checkType(SharpenType);
    static constexpr FilterCallback callbacks[3] = {SharpenPixelWeak, SharpenPixelMedium, SharpenPixelStrong};
    return callbacks[SharpenType - 1];
}

Bitmap24 SharpenBitmap(const Bitmap24& Source, int SharpenType)
{
    checkType(SharpenType);
    Bitmap24 result(Source.width(), Source.height());
    if (Source.empty())
        return result;
    const std::vector<std::uint8_t> black(3 * static_cast<std::size_t>(Source.width()), 0);
    ForEachRowBand(Source.height(), static_cast<std::int64_t>(Source.width()) * 3, [&](int first, int end) {
        switch (SharpenType) {
        case 1: sharpenRows<1>(Source, result, black.data(), first, end); break;
        case 2: sharpenRows<2>(Source, result, black.data(), first, end); break;
        default: sharpenRows<3>(Source, result, black.data(), first, end); break;
        }
    });
    return result;
}

} // namespace lumadesk
