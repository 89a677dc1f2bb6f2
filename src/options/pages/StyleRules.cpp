#include "options/pages/StyleRules.h"

#include <algorithm>

namespace lumadesk {

namespace {

// Division dropping the fraction toward zero, as the limits are defined.
int Div2(int value)
{
    return value / 2;
}

} // namespace

TStyleLimits LimitStyleSizes(int LongSize, int FrameSize, int StandMargin)
{
    TStyleLimits limits;
    limits.MatMax = Div2(LongSize - ((FrameSize + 2) * 2 + 60));
    limits.FrameMax = Div2(LongSize - ((StandMargin + 2) * 2 + 60));
    limits.MinLongSize = std::max((FrameSize + 2 + StandMargin) * 2 + 60, 136);
    return limits;
}

int ControlMaximum(int RawMax, int DesignMax)
{
    return std::clamp(RawMax, 0, DesignMax);
}

} // namespace lumadesk
