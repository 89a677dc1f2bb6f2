#include "platform/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

using namespace lumadesk;

TEST(Fonts, WindowsGothicFaceIsDrawnWithIpaGothic)
{
    InstallFontSubstitutes();
    const QStringList subs = QFont::substitutes(QString::fromUtf8("ＭＳ Ｐゴシック"));
    ASSERT_FALSE(subs.isEmpty());
    // Qt keeps substitute names in lower case.
    EXPECT_EQ(subs.front().toLower(), "ipapgothic");

    const QStringList families = QFontDatabase::families();
    ASSERT_TRUE(families.contains("IPAPGothic") || families.contains("IPAGothic"))
        << "fonts-ipafont-gothic is not installed (scripts/setup installs it)";
    const QFont font(QString::fromUtf8("ＭＳ Ｐゴシック"), 10);
    const QString used = QFontInfo(font).family();
    EXPECT_TRUE(used == "IPAPGothic" || used == "IPAGothic") << used.toStdString();
}
