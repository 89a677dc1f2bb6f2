#include "settings/OptionValues.h"

namespace lumadesk {

namespace {

constexpr int kShiftBits[kHotKeyShiftCount] = {4, 2, 1, 6, 5, 3, 7};
constexpr int kFunctionKeys = 12;
constexpr int kF1 = 112;
constexpr int kKeyA = 65;

} // namespace

int SlideIntervalMs(int value, int unitIndex, bool byTime)
{
    if (!byTime)
        return 0;
    return value * (unitIndex == 0 ? 1000 : 60000);
}

std::optional<int> FadeStepOfIndex(int index)
{
    if (index < 0 || index > 4)
        return std::nullopt;
    return 8 << index;
}

std::optional<int> HotKeyShiftOfIndex(int index)
{
    if (index < 0 || index >= kHotKeyShiftCount)
        return std::nullopt;
    return kShiftBits[index];
}

std::optional<int> IndexOfHotKeyShift(int bits)
{
    for (int i = 0; i < kHotKeyShiftCount; ++i)
        if (kShiftBits[i] == bits)
            return i;
    return std::nullopt;
}

std::optional<int> HotKeyCodeOfIndex(int index)
{
    if (index < 0 || index >= kHotKeyCount)
        return std::nullopt;
    return index < kFunctionKeys ? kF1 + index : kKeyA + index - kFunctionKeys;
}

std::optional<int> IndexOfHotKeyCode(int code)
{
    if (code >= kF1 && code < kF1 + kFunctionKeys)
        return code - kF1;
    if (code >= kKeyA && code < kKeyA + kHotKeyCount - kFunctionKeys)
        return kFunctionKeys + code - kKeyA;
    return std::nullopt;
}

} // namespace lumadesk
