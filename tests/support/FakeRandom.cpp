#include "FakeRandom.h"

#include <gtest/gtest.h>

namespace lumadesk {

void FakeRandom::Push(std::initializer_list<int> values)
{
    script_.insert(script_.end(), values.begin(), values.end());
}

int FakeRandom::Random(int range)
{
    int value = 0;
    if (!script_.empty()) {
        value = script_.front();
        script_.pop_front();
        const int upper = range < 1 ? 1 : range;
        if (value < 0 || value >= upper) {
            ADD_FAILURE() << "scripted random value " << value << " outside 0.." << upper - 1;
            value = 0;
        }
    } else {
        if (strict_)
            ADD_FAILURE() << "unscripted random draw from range " << range;
        value = fallback_.Random(range);
    }
    draws_.push_back({range, value});
    return value;
}

std::unique_ptr<RandomSource> FakeRandom::Clone() const
{
    auto copy = std::make_unique<FakeRandom>();
    copy->script_ = script_;
    copy->fallback_ = fallback_;
    return copy;
}

} // namespace lumadesk
