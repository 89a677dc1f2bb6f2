#include "platform/Fonts.h"
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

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

// Qt's dialogs speak the program's language where the system has Qt's Japanese texts
// (scripts/setup installs them).
TEST(QtTranslation, FileDialogButtonsAreJapanese)
{
    QTranslator* translator = lumadesk::InstallQtJapaneseTranslation(*QCoreApplication::instance());
    ASSERT_NE(translator, nullptr);
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    const QString lookIn = QCoreApplication::translate("QFileDialog", "Look in:");
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_NE(cancel, QStringLiteral("Cancel"));
    EXPECT_NE(lookIn, QStringLiteral("Look in:"));
}
