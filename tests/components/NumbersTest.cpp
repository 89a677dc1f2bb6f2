#include "components/Numbers.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace lumadesk;

TEST(Numbers, RoundTakesHalvesToEven)
{
    struct Case { double value; std::int64_t expected; };
    for (const Case c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{112.5, 112}, Case{113.5, 114},
                         Case{2.4999999, 2}, Case{2.5000001, 3}, Case{-0.5, 0}, Case{-1.5, -2},
                         Case{-2.5, -2}, Case{63.75, 64}, Case{191.25, 191}}) {
        EXPECT_EQ(Round(c.value), c.expected) << c.value;
        EXPECT_EQ(Round(static_cast<long double>(c.value)), c.expected) << c.value;
    }
}

TEST(Numbers, TruncMulUsesTheExactProduct)
{
    struct Case { std::int64_t value, numerator, denominator, expected; };
    for (const Case c : {Case{15, 41, 5, 123}, Case{21, 17, 7, 51}, Case{4000, 328, 4000, 328},
                         Case{3000, 1080, 4000, 810}, Case{3001, 1080, 4000, 810},
                         Case{1, 1, 3, 0}, Case{0, 5, 7, 0}, Case{-7, 1, 2, -3}, Case{7, 1, -2, -3},
                         Case{INT64_MAX, 2, 3, 6148914691236517204}}) {
        EXPECT_EQ(TruncMul(c.value, c.numerator, c.denominator), c.expected)
            << c.value << " x " << c.numerator << " / " << c.denominator;
    }
    // The first case is the reason for the helper: the rounded quotient loses the last pixel.
    EXPECT_EQ(static_cast<std::int64_t>(15 * (41.0 / 5.0)), 122);
}

TEST(Numbers, TruncMulRefusesAZeroDenominatorAndOverflow)
{
    EXPECT_THROW(TruncMul(10, 3, 0), std::domain_error);
    EXPECT_THROW(TruncMul(INT64_MAX, 3, 1), std::overflow_error);
}

TEST(Numbers, ClampByteLimitsToTheByteRange)
{
    EXPECT_EQ(ClampByte(-1), 0);
    EXPECT_EQ(ClampByte(0), 0);
    EXPECT_EQ(ClampByte(200), 200);
    EXPECT_EQ(ClampByte(255), 255);
    EXPECT_EQ(ClampByte(300), 255);
}
