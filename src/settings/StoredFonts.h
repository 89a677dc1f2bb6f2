#pragma once
// The fonts of the settings file as Qt draws them, and back: one conversion for the labels, the
// navigator lists and the options dialog, so a size the dialog takes is a size the file keeps.
#include "settings/PhotoSettings.h"

#include <QFont>

namespace lumadesk {

QFont QFontOf(const TFontSpec& spec);
// A font chosen in the font dialog as the settings keep it, its size within what the settings
// reader keeps; the character set is kept from `previous`, since Qt has no use for it.
TFontSpec FontSpecOf(const QFont& font, const TFontSpec& previous);

} // namespace lumadesk
