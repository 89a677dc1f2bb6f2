#pragma once
// What the mouse and wheel do on the picture, as plain rules: the edge zones that step pictures
// and folders, which of them act in each display state, wheel steps, the drag threshold, fleeing
// from the mouse, keeping the window on its monitor and the double-click style cycle.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <optional>

namespace lumadesk {

// ---- Edge zones -----------------------------------------------------------------------------------

// None is the middle, outside every edge band; Corner a square where two bands meet, which acts
// on nothing.
enum class TEdgeZone { None, Left, Right, Top, Bottom, Corner };

// The zone of point p in an area of the given size with zones `zone` pixels wide. Left and right
// bands leave out their top and bottom squares (the corners); a width of 0 or less switches every
// band off, so every point is in the middle.
TEdgeZone EdgeZone(QPoint p, QSize area, int zone);

// The display states that decide where the zones are measured and which of them act.
enum class TMouseState {
    Stand,            // the photo-stand window
    StripLayout1,     // full screen, navigator with the thumbnail strip above the list column
    StripLayout0,     // full screen, navigator with the strip beside it
    NavigatorNoStrip, // full screen, navigator without strip
    ActualSize,       // actual size without navigator
    FittedFull,       // fitted full screen without navigator
};
TMouseState MouseStateOf(bool maximised, bool actualSize, bool navigator, bool strip, int thumbLayout);

// Whether a zone acts in a state: the picture zones wait while a slideshow runs (except beside the
// strip and in actual size), the folder zones in the organising mode with strip layout 1.
bool ZoneActive(TMouseState state, TEdgeZone zone, bool slideshow, bool organising);

// Where the zones are measured.
enum class TZoneOrigin {
    SurfaceClient, // the picture box's client area
    PaintBox,      // the paint box
    Monitor,       // the monitor holding the window, from its own top-left corner
};
struct TZoneArea {
    TZoneOrigin Origin = TZoneOrigin::SurfaceClient;
    QSize Size;
};
// surfaceClient: the picture box's client size; paintBox: the paint box's size; monitor: the
// monitor's size; navigatorWidth: the folder panel's width.
TZoneArea ZoneAreaOf(TMouseState state, QSize surfaceClient, QSize paintBox, QSize monitor, int navigatorWidth);

// Zone width: the stand's in the photo-stand window, the full screen's when maximised.
inline int ZoneWidth(bool maximised, int clickStand, int clickMax)
{
    return maximised ? clickMax : clickStand;
}

// What the pointer over the area does to the cursor.
enum class TZoneCursor { Hand, Default, Unchanged };
TZoneCursor ZoneCursor(TEdgeZone zone, bool active);

// The cursor a maximised slideshow hid. A click shows it again; a click while it shows hides it,
// except after a folder zone acted in full screen without strip, where the user is choosing
// folders.
bool CursorHiddenAfterClick(bool hidden, TMouseState state, bool folderZoneActed);
// Whether moving the pointer brings the hidden cursor back: wherever the feedback gives the hand
// or the default cursor (the dead corners included), except the middle of the fitted full screen
// (over the area, outside every band), where only a hand would be reset and a hidden cursor stays
// hidden.
bool PointerShowsHiddenCursor(TZoneCursor feedback, TMouseState state, TEdgeZone zone, bool overArea);

// ---- Wheel ----------------------------------------------------------------------------------------

// Adds wheel deltas (120 per notch; touchpads send smaller parts) and hands out whole steps.
// A turn the other way drops what was collected for the first.
class TWheelCounter {
public:
    // Whole notches now complete: positive turned up (away from the user), negative down.
    int Add(int delta);
    void Reset() { FRest = 0; }
    int Rest() const { return FRest; }

private:
    int FRest = 0;
};

// ---- Dragging and moving the window ----------------------------------------------------------------

// A press turns into a drag once the pointer has moved `threshold` pixels (Manhattan length) from
// where the button went down; a drag is never a click.
bool DragStarted(QPoint press, QPoint now, int threshold);

// Fleeing from the mouse: direction 0 mirrors the window left to right on its monitor,
// 1 through the monitor's centre; any other direction does not move it.
std::optional<QPoint> FleeTarget(const QRect& window, const QRect& monitor, int direction);

// The window's top-left kept inside its monitor, tested in this order: left of it, above it,
// beyond its right edge, beyond its bottom edge. A window larger than the monitor ends with its
// right (bottom) edge on the monitor's.
QPoint ClampToMonitor(const QRect& window, const QRect& monitor);

// ---- Double-click style cycle -------------------------------------------------------------------

// The frame styles in the order the double-click steps through them.
enum TCycleStyle { CycleFit = 0, CycleMarginFit = 1, CycleWhiteFrame = 2, CycleNonFrame = 3 };

// ticked: the check of each style item in cycle order. The style after the first ticked one
// (after the last comes the first); none when nothing is ticked.
std::optional<int> NextCycleStyle(const std::array<bool, 4>& ticked);

} // namespace lumadesk
