// The hint hide pause: a widget's own tip is shown for the pause, whatever its length; widgets
// without a tip and menus (whose tips are their actions') are left alone, and the pause ends with
// its object.
#include "platform/HintPause.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lumadesk {
namespace {

struct Shown {
    std::string text;
    int ms;
};

bool AskForTip(QWidget& widget)
{
    QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
    return QApplication::sendEvent(&widget, &e);
}

TEST(HintPause, EveryWidgetsOwnTipStaysUpForThePause)
{
    QWidget window;
    auto* named = new QLabel(QStringLiteral("a"), &window);
    named->setToolTip(QString(300, QLatin1Char('x'))); // Qt alone would keep a long tip up longer
    auto* plain = new QLabel(QStringLiteral("b"), &window);
    auto* menu = new QMenu(&window);
    menu->setToolTip(QStringLiteral("menu"));
    auto pause = std::make_unique<THintPause>(10000, nullptr);
    std::vector<Shown> shown;
    pause->ShowText = [&](const QPoint&, const QString& text, QWidget* widget, int ms) {
        EXPECT_EQ(widget, named);
        shown.push_back({text.toStdString(), ms});
    };

    AskForTip(*named);
    AskForTip(*plain);
    AskForTip(*menu);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, std::string(300, 'x'));
    EXPECT_EQ(shown[0].ms, 10000);

    pause.reset();
    AskForTip(*named);
    EXPECT_EQ(shown.size(), 1u) << "the filter went with its object";
}

} // namespace
} // namespace lumadesk
