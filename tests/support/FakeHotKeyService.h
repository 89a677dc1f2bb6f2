#pragma once
// Hot keys without a keyboard: registrations are kept per id, a test presses a combination with
// Press, and combinations listed in Taken are refused as if another program held them.
#include "platform/HotKeyService.h"

#include <map>
#include <set>
#include <utility>

namespace lumadesk {

class FakeHotKeyService : public HotKeyService {
public:
    struct Key {
        int Modifiers = 0;
        int VirtualKey = 0;
        friend bool operator==(const Key&, const Key&) = default;
        friend auto operator<=>(const Key&, const Key&) = default;
    };

    std::set<Key> Taken;
    int RegisterCount = 0;

    bool Register(int id, int modifiers, int virtualKey, Handler onPressed) override
    {
        ++RegisterCount;
        keys_.erase(id);
        const Key key {modifiers, virtualKey};
        if (Taken.count(key))
            return false;
        keys_[id] = {key, std::move(onPressed)};
        return true;
    }
    void Unregister(int id) override { keys_.erase(id); }

    // The key of id, if it has one.
    const Key* KeyOf(int id) const
    {
        const auto it = keys_.find(id);
        return it == keys_.end() ? nullptr : &it->second.first;
    }
    // Presses a combination; false when no id has it.
    bool Press(int modifiers, int virtualKey)
    {
        for (auto& [id, entry] : keys_) {
            if (entry.first == Key {modifiers, virtualKey}) {
                if (entry.second)
                    entry.second(id);
                return true;
            }
        }
        return false;
    }

private:
    std::map<int, std::pair<Key, Handler>> keys_;
};

} // namespace lumadesk
