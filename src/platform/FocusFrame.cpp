#include "platform/FocusFrame.h"

#include <QPainter>
#include <QPoint>

#include <vector>

namespace lumadesk {

bool FocusFrameDot(int x, int y, const QRect& frame)
{
    return ((x - frame.left()) + (y - frame.top())) % 2 == 0;
}

void DrawFocusFrame(QPainter& painter, const QRect& frame, const QColor& colour)
{
    if (frame.isEmpty())
        return;
    std::vector<QPoint> dots;
    const auto dot = [&](int x, int y) {
        if (FocusFrameDot(x, y, frame))
            dots.emplace_back(x, y);
    };
    for (int x = frame.left(); x <= frame.right(); ++x) {
        dot(x, frame.top());
        if (frame.bottom() != frame.top())
            dot(x, frame.bottom());
    }
    for (int y = frame.top() + 1; y < frame.bottom(); ++y) {
        dot(frame.left(), y);
        if (frame.right() != frame.left())
            dot(frame.right(), y);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 0));
    painter.drawPoints(dots.data(), static_cast<int>(dots.size()));
    painter.restore();
}

} // namespace lumadesk
