#include "options/pages/ListRules.h"

#include <algorithm>
#include <utility>

namespace lumadesk {

namespace {

bool Selected(const TListState& s)
{
    return s.Index >= 0 && s.Index < static_cast<int>(s.Items.size());
}

} // namespace

TListState AddEntries(TListState s, const std::vector<std::string>& entries)
{
    if (entries.empty())
        return s;
    if (!s.Items.empty() && s.Items.front().empty()) {
        s.Items.erase(s.Items.begin());
        if (s.Index >= 0)
            --s.Index;
    }
    s.Items.insert(s.Items.end(), entries.begin(), entries.end());
    s.Index = static_cast<int>(s.Items.size()) - 1;
    return s;
}

TListState MoveEntryUp(TListState s)
{
    if (!Selected(s) || s.Index == 0)
        return s;
    std::swap(s.Items[s.Index], s.Items[s.Index - 1]);
    --s.Index;
    return s;
}

TListState MoveEntryDown(TListState s)
{
    if (!Selected(s) || s.Index + 1 >= static_cast<int>(s.Items.size()))
        return s;
    std::swap(s.Items[s.Index], s.Items[s.Index + 1]);
    ++s.Index;
    return s;
}

TListState DeleteEntry(TListState s, bool keepPlace)
{
    if (!Selected(s))
        return s;
    s.Items.erase(s.Items.begin() + s.Index);
    if (!keepPlace || s.Index >= static_cast<int>(s.Items.size()))
        s.Index = -1;
    return s;
}

TListState DeleteRepeats(TListState s)
{
    if (s.Items.size() < 2)
        return s;
    const bool had = Selected(s);
    const std::string selected = had ? s.Items[s.Index] : std::string();
    std::vector<std::string> kept;
    kept.reserve(s.Items.size());
    for (std::string& item : s.Items)
        if (std::find(kept.begin(), kept.end(), item) == kept.end())
            kept.push_back(std::move(item));
    s.Items = std::move(kept);
    s.Index = -1;
    if (had) {
        const auto it = std::find(s.Items.begin(), s.Items.end(), selected);
        s.Index = static_cast<int>(it - s.Items.begin());
    }
    return s;
}

TListButtons ListButtons(int count, int index)
{
    TListButtons b;
    b.Up = b.Down = b.Del = index >= 0 && index < count;
    b.DelAll = count > 0;
    b.DelRepeat = count >= 2;
    return b;
}

} // namespace lumadesk
