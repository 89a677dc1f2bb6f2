#pragma once
// How long the user has left keyboard and mouse alone, as the desktop counts it.
#include <cstdint>
#include <optional>

namespace lumadesk {

class IdleTime {
public:
    virtual ~IdleTime() = default;
    // Milliseconds since the user's last input anywhere on the desktop; nothing when the desktop
    // does not tell.
    virtual std::optional<std::int64_t> IdleMs() = 0;
};

// The X server's count (the MIT-SCREEN-SAVER extension). Tells nothing without an X11 display
// or without the extension.
class X11IdleTime : public IdleTime {
public:
    std::optional<std::int64_t> IdleMs() override;
};

} // namespace lumadesk
