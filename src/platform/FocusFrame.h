#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace lumadesk {

// Whether the pixel (x, y) of a focus frame's outline is drawn: every other pixel, counted
// from the frame's top left corner, so the line reads as dotted on any background.
bool FocusFrameDot(int x, int y, const QRect& frame);

// The keyboard focus's frame around a list entry: a dotted one-pixel line just inside `frame`,
// in `colour` (the colour the entry's text is written in, so it shows on the entry's own
// background). Drawn by the program itself: the desktop styles leave it out after a click.
void DrawFocusFrame(QPainter& painter, const QRect& frame, const QColor& colour);

} // namespace lumadesk
