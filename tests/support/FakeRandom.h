#pragma once
// Random numbers for tests: scripted values first, then a fixed-seed sequence (or, when
// strict, a test failure). Every draw is recorded with its range.
#include "platform/RandomSource.h"

#include <deque>
#include <initializer_list>
#include <vector>

namespace lumadesk {

class FakeRandom : public RandomSource {
public:
    struct Draw {
        int Range;
        int Value;
    };

    // The next draws return these values; each must lie inside the range asked for.
    void Push(std::initializer_list<int> values);
    // Fail the test on a draw beyond the scripted values.
    void SetStrict(bool strict) { strict_ = strict; }

    int Random(int range) override;
    // The scripted values still waiting and the same fallback sequence; the copy records
    // nothing here and is never strict (a look ahead past the script is no test failure).
    std::unique_ptr<RandomSource> Clone() const override;

    const std::vector<Draw>& Draws() const { return draws_; }
    std::size_t PendingCount() const { return script_.size(); }

private:
    std::deque<int> script_;
    std::vector<Draw> draws_;
    StdRandomSource fallback_{20240401};
    bool strict_ = false;
};

} // namespace lumadesk
