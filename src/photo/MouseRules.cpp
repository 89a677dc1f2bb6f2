#include "photo/MouseRules.h"

#include <algorithm>
#include <cstdlib>

namespace lumadesk {

TEdgeZone EdgeZone(QPoint p, QSize area, int zone)
{
    if (zone <= 0)
        return TEdgeZone::None;
    const int x = p.x(), y = p.y();
    const int w = area.width(), h = area.height();
    const bool middleY = zone <= y && y < h - zone;
    const bool middleX = zone <= x && x < w - zone;
    if (x < zone)
        return middleY ? TEdgeZone::Left : TEdgeZone::Corner;
    if (x >= w - zone)
        return middleY ? TEdgeZone::Right : TEdgeZone::Corner;
    if (middleX && y < zone)
        return TEdgeZone::Top;
    if (middleX && y >= h - zone)
        return TEdgeZone::Bottom;
    return TEdgeZone::None;
}

TMouseState MouseStateOf(bool maximised, bool actualSize, bool navigator, bool strip, int thumbLayout)
{
    if (!maximised)
        return TMouseState::Stand;
    if (navigator) {
        if (!strip)
            return TMouseState::NavigatorNoStrip;
        return thumbLayout == 1 ? TMouseState::StripLayout1 : TMouseState::StripLayout0;
    }
    return actualSize ? TMouseState::ActualSize : TMouseState::FittedFull;
}

bool ZoneActive(TMouseState state, TEdgeZone zone, bool slideshow, bool organising)
{
    const bool picture = zone == TEdgeZone::Left || zone == TEdgeZone::Right;
    const bool folder = zone == TEdgeZone::Top || zone == TEdgeZone::Bottom;
    if (!picture && !folder)
        return false;
    switch (state) {
    case TMouseState::Stand:
    case TMouseState::NavigatorNoStrip:
    case TMouseState::FittedFull:
        return folder || !slideshow;
    case TMouseState::StripLayout1:
        return picture || !organising;
    case TMouseState::StripLayout0:
    case TMouseState::ActualSize:
        return true;
    }
    return false;
}

TZoneArea ZoneAreaOf(TMouseState state, QSize surfaceClient, QSize paintBox, QSize monitor, int navigatorWidth)
{
    switch (state) {
    case TMouseState::Stand:
    case TMouseState::ActualSize:
        return {TZoneOrigin::SurfaceClient, surfaceClient};
    case TMouseState::StripLayout1:
        return {TZoneOrigin::PaintBox, paintBox};
    case TMouseState::StripLayout0:
    case TMouseState::NavigatorNoStrip:
        // The navigator column and its splitter and border take the rest of the width.
        return {TZoneOrigin::Monitor, QSize(monitor.width() - navigatorWidth - 9 - 4, monitor.height())};
    case TMouseState::FittedFull:
        return {TZoneOrigin::Monitor, monitor};
    }
    return {TZoneOrigin::SurfaceClient, surfaceClient};
}

TZoneCursor ZoneCursor(TEdgeZone zone, bool active)
{
    if (zone == TEdgeZone::None || zone == TEdgeZone::Corner)
        return TZoneCursor::Default;
    return active ? TZoneCursor::Hand : TZoneCursor::Unchanged;
}

bool CursorHiddenAfterClick(bool hidden, TMouseState state, bool folderZoneActed)
{
    if (hidden)
        return false;
    return !(folderZoneActed && (state == TMouseState::NavigatorNoStrip || state == TMouseState::FittedFull));
}

bool PointerShowsHiddenCursor(TZoneCursor feedback, TMouseState state, TEdgeZone zone, bool overArea)
{
    switch (feedback) {
    case TZoneCursor::Hand: return true;
    case TZoneCursor::Unchanged: return false;
    case TZoneCursor::Default: return !(state == TMouseState::FittedFull && overArea && zone == TEdgeZone::None);
    }
    return false;
}

int TWheelCounter::Add(int delta)
{
    if ((delta > 0 && FRest < 0) || (delta < 0 && FRest > 0))
        FRest = 0;
    FRest += delta;
    const int steps = FRest / 120; // truncates toward zero: a part notch waits for the rest
    FRest -= steps * 120;
    return steps;
}

bool DragStarted(QPoint press, QPoint now, int threshold)
{
    return (now - press).manhattanLength() >= std::max(1, threshold);
}

std::optional<QPoint> FleeTarget(const QRect& window, const QRect& monitor, int direction)
{
    const int x = window.left() - monitor.left();
    const int y = window.top() - monitor.top();
    const int right = monitor.width() - (x + window.width());
    const int bottom = monitor.height() - (y + window.height());
    switch (direction) {
    case 0:
        return QPoint(monitor.left() + right, window.top());
    case 1:
        return QPoint(monitor.left() + right, monitor.top() + bottom);
    default:
        return std::nullopt;
    }
}

QPoint ClampToMonitor(const QRect& window, const QRect& monitor)
{
    int left = window.left();
    int top = window.top();
    if (left < monitor.left())
        left = monitor.left();
    if (top < monitor.top())
        top = monitor.top();
    if (left + window.width() > monitor.left() + monitor.width())
        left = monitor.left() + monitor.width() - window.width();
    if (top + window.height() > monitor.top() + monitor.height())
        top = monitor.top() + monitor.height() - window.height();
    return QPoint(left, top);
}

std::optional<int> NextCycleStyle(const std::array<bool, 4>& ticked)
{
    for (int i = 0; i < 4; ++i)
        if (ticked[i])
            return (i + 1) % 4;
    return std::nullopt;
}

} // namespace lumadesk
