#include "photo/MusicOrder.h"

#include <algorithm>
#include <cstdio>

namespace lumadesk {

int NextInList(int current, int count)
{
    if (count <= 0)
        return -1;
    const int next = current + 1;
    return next >= count || next < 0 ? 0 : next;
}

int DrawNextTrack(TShuffleBag& bag, int count, int current, RandomSource& random)
{
    if (count <= 0)
        return -1;
    const auto& held = bag.Positions();
    if (std::any_of(held.begin(), held.end(), [count](int p) { return p >= count; }))
        bag.Clear(); // the list lost entries since the fill
    if (bag.Empty())
        bag.Fill(count, current);
    if (bag.Empty())
        return current >= 0 && current < count ? current : 0;
    return bag.Draw(random);
}

int FollowingTrack(TMusicOrder order, int current, int count, TShuffleBag& bag, RandomSource& random)
{
    switch (order) {
    case TMusicOrder::RepeatOne:
        return current;
    case TMusicOrder::ListOrder:
        return NextInList(current, count);
    case TMusicOrder::Random:
        return DrawNextTrack(bag, count, current, random);
    }
    return current;
}

std::string PlayTimeText(std::int64_t positionMs, std::int64_t lengthMs)
{
    const bool hours = lengthMs >= 3600 * 1000 || positionMs >= 3600 * 1000;
    auto part = [hours](std::int64_t ms) {
        const long long s = std::max<std::int64_t>(ms, 0) / 1000;
        char text[32];
        if (hours)
            std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
        else
            std::snprintf(text, sizeof text, "%02lld:%02lld", s / 60, s % 60);
        return std::string(text);
    };
    return part(positionMs) + "/" + part(lengthMs);
}

} // namespace lumadesk
