#pragma once

#include <QColor>
#include <QPalette>

namespace lumadesk {

// The text colour a switched-off control shows on a background of the user's choice: halfway
// between the text and the background, so it still reads but stands out less than live text.
QColor DisabledTextColor(const QColor& text, const QColor& back);

// Gives a palette's text role the user's colour for live controls and the dimmed colour for
// switched-off ones. QPalette::setColor(role, colour) alone would paint both alike.
void SetTextColor(QPalette& palette, QPalette::ColorRole role, const QColor& text, const QColor& back);

} // namespace lumadesk
