#include "components/RGBHSV.h"

#include <cmath>

namespace lumadesk {

namespace {
// One sixth of a turn, held in extended precision.
constexpr long double kSixth = 1.0L / 6.0L;
} // namespace

void HSVToRGB(float H, float S, float V, float& R, float& G, float& B)
{
    if (!(H >= 0.0f)) {
        R = G = B = V;
        return;
    }
    if (H >= 1.0f)
        H -= std::floor(H); // exact for a float of 1 or more
    const float h = static_cast<float>(static_cast<long double>(H) / kSixth);
    const float whole = std::floor(h);
    const int i = static_cast<int>(whole);
    const float f = h - whole;
    const long double s = S;
    const long double v = V;
    const float p = static_cast<float>((1.0L - s) * v);
    const float q = static_cast<float>((1.0L - s * f) * v);
    const float t = static_cast<float>((1.0L - (1.0L - f) * s) * v);
    switch (i) {
    case 0: R = V; G = t; B = p; break;
    case 1: R = q; G = V; B = p; break;
    case 2: R = p; G = V; B = t; break;
    case 3: R = p; G = q; B = V; break;
    case 4: R = t; G = p; B = V; break;
    default: R = V; G = p; B = q; break;
    }
}

void RGBToHSV(float R, float G, float B, float& H, float& S, float& V)
{
    float maximum = G > R ? G : R;
    if (B > maximum)
        maximum = B;
    float minimum = G < R ? G : R;
    if (B < minimum)
        minimum = B;
    const float delta = static_cast<float>(static_cast<long double>(maximum) - minimum);
    if (delta == 0.0f) {
        H = -1.0f;
        S = 0.0f;
        V = R;
        return;
    }
    const long double d = delta;
    float sixths;
    if (maximum == R)
        sixths = static_cast<float>((static_cast<long double>(G) - B) / d);
    else if (maximum == G)
        sixths = static_cast<float>((static_cast<long double>(B) - R) / d + 2.0L);
    else
        sixths = static_cast<float>((static_cast<long double>(R) - G) / d + 4.0L);
    S = static_cast<float>(d / maximum);
    V = maximum;
    H = static_cast<float>(sixths * kSixth);
    if (H < 0.0f)
        H = static_cast<float>(static_cast<long double>(H) + 1.0L);
}

} // namespace lumadesk
