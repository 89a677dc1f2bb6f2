// The strip's own widgets: the hint line follows the button under the mouse, and the about
// box's link looks like a link while the mouse is on it.
#include "components/thumbs/ImgPanel.h"
#include "tools/UnitAbout.h"
#include "tools/thumbs/StripRules.h"
#include "tools/thumbs/ThumbStrip.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using namespace lumadesk;

TEST(ThumbStrip, HintLineFollowsTheButtonUnderTheMouse)
{
    QWidget parent;
    TThumbStrip strip(&parent);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(strip.sbtnNextPage, &enter);
    EXPECT_EQ(strip.Label13->text().toStdString(), "※ サムネイルを次のページにします。");
    QCoreApplication::sendEvent(strip.sbtnThumbClose, &enter); // no hint of its own: unchanged
    EXPECT_EQ(strip.Label13->text().toStdString(), "※ サムネイルを次のページにします。");
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), QPointF(1, 1), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&strip, &move);
    EXPECT_EQ(strip.Label13->text().toStdString(), kStripDefaultHint);
    EXPECT_EQ(strip.sbtnThumbClose->toolTip(), QStringLiteral("サムネイルを閉じる"));
    strip.PlaceThumbnails(QRect(8, 8, 400, 300));
    EXPECT_EQ(strip.ImgPanel1->geometry(), QRect(8, 8, 400, 300));
    EXPECT_GT(strip.sbtnFirstPage->y(), 308); // the buttons under the thumbnails
}

TEST(AboutBox, LinkLookWhileTheMouseIsOnIt)
{
    TAboutBox box(nullptr);
    box.Label1MouseEnter();
    EXPECT_EQ(box.Label1->palette().color(QPalette::WindowText), QColor(128, 0, 64));
    EXPECT_TRUE(box.Label1->font().underline());
    EXPECT_EQ(box.Label1->cursor().shape(), Qt::PointingHandCursor);
    box.Label1MouseLeave();
    EXPECT_EQ(box.Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_FALSE(box.Label1->font().underline());
}

} // namespace
