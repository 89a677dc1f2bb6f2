#pragma once
// The monitors, their full bounds and their work areas (the bounds less the panels): the program
// places its frameless window over the whole monitor, and a window with a caption bar in the
// work area, as a maximised window.
#include <QPoint>
#include <QRect>
#include <vector>

namespace lumadesk {

// Index of the monitor that holds point, else the one nearest to it; -1 for no monitors.
// Ties go to the lower index (the primary monitor is first).
int NearestMonitor(const std::vector<QRect>& monitors, QPoint point);
// Index of the monitor sharing the largest area with rect, else the one nearest to it; -1 for
// no monitors. An empty rect counts as its top-left point.
int NearestMonitor(const std::vector<QRect>& monitors, const QRect& rect);

class Monitors {
public:
    virtual ~Monitors() = default;
    // Full bounds of every monitor, the primary one first.
    virtual std::vector<QRect> All() const = 0;
    // The part of the monitor with these bounds that panels leave to windows; the whole
    // monitor when the desktop names no work area.
    virtual QRect WorkArea(const QRect& Monitor) const { return Monitor; }

    // The primary monitor's bounds; an empty rect when there is no monitor.
    QRect Primary() const;
    QRect NearestTo(QPoint point) const;
    QRect NearestTo(const QRect& rect) const;
};

// The screens Qt knows, in logical pixels.
class QtMonitors : public Monitors {
public:
    std::vector<QRect> All() const override;
    QRect WorkArea(const QRect& Monitor) const override;
};

} // namespace lumadesk
