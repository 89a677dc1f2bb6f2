#pragma once
// Number helpers that keep rounding the same everywhere in the program.
//
// Round: to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4). It relies on
// the default floating-point rounding mode, which the program never changes.
//
// TruncMul: a size times a scale that is itself a quotient of two integers (a fitted side over
// the picture's side). Multiplying by the quotient in floating point can land just below a whole
// number (300 x (500 / 300) = 499.99...) and truncating would then lose a pixel; TruncMul
// works on the exact rational value instead, so the callers pass the quotient's numerator and
// denominator rather than the rounded quotient.
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace lumadesk {

inline std::int64_t Round(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}

inline std::int64_t Round(long double value)
{
    return static_cast<std::int64_t>(std::nearbyintl(value));
}

// The integer part of Value x Numerator / Denominator, computed exactly (truncated toward zero;
// for the non-negative sizes the program multiplies that is the floor of the exact product).
// A zero denominator is refused with std::domain_error.
inline std::int64_t TruncMul(std::int64_t Value, std::int64_t Numerator, std::int64_t Denominator)
{
    if (Denominator == 0)
        throw std::domain_error("TruncMul: zero denominator");
    const __int128 product = static_cast<__int128>(Value) * Numerator;
    const __int128 quotient = product / Denominator; // C++ division truncates toward zero
    if (quotient > INT64_MAX || quotient < INT64_MIN)
        throw std::overflow_error("TruncMul: result out of range");
    return static_cast<std::int64_t>(quotient);
}

// Limits an integer to the byte range 0..255.
constexpr std::uint8_t ClampByte(std::int64_t value)
{
    return static_cast<std::uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

} // namespace lumadesk
