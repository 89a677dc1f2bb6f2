#include "platform/Monitors.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstdint>

namespace lumadesk {

namespace {

// Gap between two closed integer ranges [a0, a1] and [b0, b1]; 0 when they meet.
std::int64_t Gap(std::int64_t a0, std::int64_t a1, std::int64_t b0, std::int64_t b1)
{
    if (a1 < b0)
        return b0 - a1;
    if (b1 < a0)
        return a0 - b1;
    return 0;
}

std::int64_t SquaredDistance(const QRect& m, const QRect& r)
{
    const std::int64_t dx = Gap(m.left(), m.right(), r.left(), r.right());
    const std::int64_t dy = Gap(m.top(), m.bottom(), r.top(), r.bottom());
    return dx * dx + dy * dy;
}

std::int64_t OverlapArea(const QRect& m, const QRect& r)
{
    const QRect i = m.intersected(r);
    return i.isEmpty() ? 0 : std::int64_t(i.width()) * i.height();
}

QRect At(const std::vector<QRect>& monitors, int index)
{
    return index < 0 ? QRect() : monitors[std::size_t(index)];
}

} // namespace

int NearestMonitor(const std::vector<QRect>& monitors, QPoint point)
{
    return NearestMonitor(monitors, QRect(point, QSize(1, 1)));
}

int NearestMonitor(const std::vector<QRect>& monitors, const QRect& rect)
{
    const QRect r = rect.isEmpty() ? QRect(rect.topLeft(), QSize(1, 1)) : rect;
    int best = -1;
    std::int64_t bestArea = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const std::int64_t area = OverlapArea(monitors[i], r);
        if (area > bestArea) {
            bestArea = area;
            best = int(i);
        }
    }
    if (best >= 0)
        return best;
    std::int64_t bestDistance = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const std::int64_t d = SquaredDistance(monitors[i], r);
        if (best < 0 || d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

QRect Monitors::Primary() const
{
    const auto all = All();
    return all.empty() ? QRect() : all.front();
}

QRect Monitors::NearestTo(QPoint point) const
{
    const auto all = All();
    return At(all, NearestMonitor(all, point));
}

QRect Monitors::NearestTo(const QRect& rect) const
{
    const auto all = All();
    return At(all, NearestMonitor(all, rect));
}

QRect Monitors::WorkAreaNearestTo(const QRect& rect) const
{
    const int index = NearestMonitor(All(), rect);
    const std::vector<QRect> areas = WorkAreas();
    if (index < 0 || std::size_t(index) >= areas.size())
        return At(All(), index);
    return areas[std::size_t(index)];
}

QRect Monitors::WorkArea(const QRect& Monitor) const
{
    const std::vector<QRect> monitors = All();
    const std::vector<QRect> areas = WorkAreas();
    for (std::size_t i = 0; i < monitors.size() && i < areas.size(); ++i)
        if (monitors[i] == Monitor)
            return areas[i].isEmpty() ? Monitor : areas[i];
    return Monitor;
}

namespace {

// Each screen's rectangle of the kind asked, the primary screen first.
std::vector<QRect> ScreenRects(QRect (QScreen::*rect)() const)
{
    std::vector<QRect> out;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        out.push_back((primary->*rect)());
    for (QScreen* s : QGuiApplication::screens()) {
        if (s != primary)
            out.push_back((s->*rect)());
    }
    return out;
}

} // namespace

std::vector<QRect> QtMonitors::All() const
{
    return ScreenRects(&QScreen::geometry);
}

std::vector<QRect> QtMonitors::WorkAreas() const
{
    return ScreenRects(&QScreen::availableGeometry);
}

} // namespace lumadesk
