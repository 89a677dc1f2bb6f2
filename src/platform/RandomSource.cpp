#include "platform/RandomSource.h"

namespace lumadesk {

StdRandomSource::StdRandomSource()
    : engine_(std::random_device{}())
{
}

StdRandomSource::StdRandomSource(std::uint64_t seed)
    : engine_(seed)
{
}

int StdRandomSource::Random(int range)
{
    if (range <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, range - 1)(engine_);
}

std::unique_ptr<RandomSource> StdRandomSource::Clone() const
{
    return std::make_unique<StdRandomSource>(*this);
}

} // namespace lumadesk
