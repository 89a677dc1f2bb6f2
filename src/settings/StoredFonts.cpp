#include "settings/StoredFonts.h"

#include <QFontInfo>
#include <QString>
#include <algorithm>

namespace lumadesk {

QFont QFontOf(const TFontSpec& spec)
{
    QFont font(QString::fromStdString(spec.Name));
    font.setPointSize(std::clamp(spec.Size, SettingRange::FontSizeMin, SettingRange::FontSizeMax));
    font.setBold((spec.Style & 1) != 0);
    font.setItalic((spec.Style & 2) != 0);
    font.setUnderline((spec.Style & 4) != 0);
    font.setStrikeOut((spec.Style & 8) != 0);
    font.setFixedPitch(spec.Pitch == 2);
    return font;
}

TFontSpec FontSpecOf(const QFont& font, const TFontSpec& previous)
{
    TFontSpec spec;
    spec.Name = font.family().toStdString();
    const int points = font.pointSize() > 0 ? font.pointSize() : QFontInfo(font).pointSize();
    spec.Size = std::clamp(points, SettingRange::FontSizeMin, SettingRange::FontSizeMax);
    spec.Style = (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
                 (font.strikeOut() ? 8 : 0);
    spec.Pitch = font.fixedPitch() ? 2 : previous.Pitch;
    spec.Charset = previous.Charset;
    return spec;
}

} // namespace lumadesk
