#pragma once
// The program's random numbers: Random(n) draws uniformly from 0 .. n-1.
#include <cstdint>
#include <memory>
#include <random>

namespace lumadesk {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer in 0 .. range-1; 0 when range is 1 or less.
    virtual int Random(int range) = 0;
    // An independent source that gives the numbers this one would give next, for looking ahead
    // without drawing; null when the source cannot be copied.
    virtual std::unique_ptr<RandomSource> Clone() const { return nullptr; }
};

class StdRandomSource : public RandomSource {
public:
    // Seeded from the system's entropy source.
    StdRandomSource();
    explicit StdRandomSource(std::uint64_t seed);
    int Random(int range) override;
    std::unique_ptr<RandomSource> Clone() const override;

private:
    std::mt19937_64 engine_;
};

} // namespace lumadesk
