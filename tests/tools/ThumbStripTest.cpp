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

#include <iterator>
#include <set>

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

// Each of the six paging and stepping buttons tells on the hint line what it does, in words of
// its own: the page buttons speak of thumbnail pages, the step buttons of pictures, each naming
// its direction. The other three leave the line as it was.
TEST(ThumbStrip, EachPagingAndSteppingButtonHasAHintOfItsOwn)
{
    QWidget parent;
    TThumbStrip strip(&parent);
    const struct {
        QToolButton* button;
        const char* subject;
        const char* direction;
    } own[] = {
        {strip.sbtnFirstPage, "サムネイル", "最初のページ"}, {strip.sbtnPreviousPage, "サムネイル", "前のページ"},
        {strip.sbtnNextPage, "サムネイル", "次のページ"},    {strip.sbtnLastPage, "サムネイル", "最後のページ"},
        {strip.sbtnPrevG, "画像", "前の"},                  {strip.sbtnNextG, "画像", "次の"},
    };
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    std::set<QString> hints;
    for (const auto& c : own) {
        strip.Label13->setText(QString::fromUtf8(kStripDefaultHint));
        QCoreApplication::sendEvent(c.button, &enter);
        const QString hint = strip.Label13->text();
        EXPECT_TRUE(hint.startsWith(QStringLiteral("※ "))) << hint.toStdString();
        EXPECT_TRUE(hint.contains(QString::fromUtf8(c.subject))) << hint.toStdString();
        EXPECT_TRUE(hint.contains(QString::fromUtf8(c.direction))) << hint.toStdString();
        hints.insert(hint);
    }
    EXPECT_EQ(hints.size(), std::size(own)) << "two buttons share a hint";
    for (QToolButton* other : {strip.sbtnThumbChange, strip.sbtnOpen, strip.sbtnThumbClose}) {
        strip.Label13->setText(QStringLiteral("before"));
        QCoreApplication::sendEvent(other, &enter);
        EXPECT_EQ(strip.Label13->text(), QStringLiteral("before")) << other->objectName().toStdString();
    }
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
