#include "platform/TextColors.h"

namespace lumadesk {

QColor DisabledTextColor(const QColor& text, const QColor& back)
{
    return QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2, (text.blue() + back.blue()) / 2);
}

void SetTextColor(QPalette& palette, QPalette::ColorRole role, const QColor& text, const QColor& back)
{
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
    palette.setColor(QPalette::Disabled, role, DisabledTextColor(text, back));
}

} // namespace lumadesk
