#pragma once
// The monitors and their full bounds: the program places its window over the whole monitor. The
// work area (the monitor less the desktop's panels) bounds what the stand may grow to and
// where a window with a caption bar goes, as a maximised window.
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
    // monitor when it is not one of All() or the desktop names no work area.
    QRect WorkArea(const QRect& Monitor) const;

    // The primary monitor's bounds; an empty rect when there is no monitor.
    QRect Primary() const;
    QRect NearestTo(QPoint point) const;
    QRect NearestTo(const QRect& rect) const;

    // The work area of every monitor of All(), in the same order: the monitor less the
    // desktop's panels. The full bounds where the desktop names none.
    virtual std::vector<QRect> WorkAreas() const { return All(); }
    // The work area of the monitor NearestTo(rect); an empty rect when there is no monitor.
    QRect WorkAreaNearestTo(const QRect& rect) const;
};

// The screens Qt knows, in logical pixels.
class QtMonitors : public Monitors {
public:
    std::vector<QRect> All() const override;
    std::vector<QRect> WorkAreas() const override;
};

} // namespace lumadesk
