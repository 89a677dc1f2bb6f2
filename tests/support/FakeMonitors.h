#pragma once
// Monitors with explicit bounds, the primary one first.
#include "platform/Monitors.h"

namespace lumadesk {

class FakeMonitors : public Monitors {
public:
    FakeMonitors()
        : monitors_{QRect(0, 0, 1920, 1080)}
    {
    }
    explicit FakeMonitors(std::vector<QRect> monitors)
        : monitors_(std::move(monitors))
    {
    }
    void Set(std::vector<QRect> monitors) { monitors_ = std::move(monitors); }
    std::vector<QRect> All() const override { return monitors_; }
    // Work areas, one per monitor in the same order; until set, each monitor's full bounds.
    void SetWorkAreas(std::vector<QRect> areas) { workAreas_ = std::move(areas); }
    std::vector<QRect> WorkAreas() const override { return workAreas_.empty() ? monitors_ : workAreas_; }

private:
    std::vector<QRect> monitors_;
    std::vector<QRect> workAreas_;
};

} // namespace lumadesk
