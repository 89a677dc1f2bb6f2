#include "platform/Fonts.h"

#include <QFont>
#include <QStringList>

namespace lumadesk {

void InstallFontSubstitutes()
{
    // The proportional face first, as "Ｐ" asks; the fixed-pitch one where only it is installed.
    QFont::insertSubstitutions(QString::fromUtf8(kDefaultFace),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"),
                               {QStringLiteral("IPAGothic"), QStringLiteral("IPAPGothic")});
}

} // namespace lumadesk
