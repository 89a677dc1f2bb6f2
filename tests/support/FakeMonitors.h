#pragma once
// Monitors with explicit bounds, the primary one first, and work areas where a test gives them.
#include "platform/Monitors.h"

#include <array>
#include <map>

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
    // The monitor with these bounds has panels: windows get this part of it.
    void SetWorkArea(const QRect& monitor, const QRect& area) { workAreas_[{monitor.x(), monitor.y(), monitor.width(), monitor.height()}] = area; }
    QRect WorkArea(const QRect& monitor) const override
    {
        const auto it = workAreas_.find({monitor.x(), monitor.y(), monitor.width(), monitor.height()});
        return it == workAreas_.end() ? monitor : it->second;
    }

private:
    std::vector<QRect> monitors_;
    std::map<std::array<int, 4>, QRect> workAreas_;
};

} // namespace lumadesk
