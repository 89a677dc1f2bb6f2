#pragma once
// Monitors with explicit bounds, the primary one first, and work areas where a test gives them.
#include "platform/Monitors.h"

#include <utility>
#include <vector>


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
    // The monitor with these bounds (now or once it is Set) has panels: windows get this part.
    void SetWorkArea(const QRect& monitor, const QRect& area) { areaOf_.emplace_back(monitor, area); }
    std::vector<QRect> WorkAreas() const override
    {
        if (!workAreas_.empty())
            return workAreas_;
        std::vector<QRect> areas = monitors_;
        for (QRect& m : areas)
            for (const auto& [monitor, area] : areaOf_)
                if (m == monitor)
                    m = area;
        return areas;
    }

private:
    std::vector<QRect> monitors_;
    std::vector<QRect> workAreas_;
    std::vector<std::pair<QRect, QRect>> areaOf_;
};

} // namespace lumadesk
