#include "tools/thumbs/ThumbStrip.h"

#include "components/thumbs/ImgPanel.h"
#include "platform/TextColors.h"
#include "tools/thumbs/StripRules.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace lumadesk {

TThumbStrip::TThumbStrip(QWidget* parent) : QWidget(parent)
{
    setObjectName("Panel2");
    setAutoFillBackground(true);
    setMouseTracking(true);
    ImgPanel1 = new TImgPanel(this);
    ImgPanel1->setObjectName("ImgPanel1");
    sbtnFirstPage = Button("sbtnFirstPage", QStringLiteral("|◀"), QStringLiteral("最初のページ"));
    sbtnPreviousPage = Button("sbtnPreviousPage", QStringLiteral("◀◀"), QStringLiteral("前のページ"));
    sbtnPrevG = Button("sbtnPrevG", QStringLiteral("◀"), QStringLiteral("前の画像"));
    sbtnNextG = Button("sbtnNextG", QStringLiteral("▶"), QStringLiteral("次の画像"));
    sbtnNextPage = Button("sbtnNextPage", QStringLiteral("▶▶"), QStringLiteral("次のページ"));
    sbtnLastPage = Button("sbtnLastPage", QStringLiteral("▶|"), QStringLiteral("最後のページ"));
    sbtnThumbChange = Button("sbtnThumbChange", QStringLiteral("⇔"), QStringLiteral("サムネイル表示位置切り替え"));
    sbtnOpen = Button("sbtnOpen", QStringLiteral("開"), QStringLiteral("画像の読み込み"));
    sbtnThumbClose = Button("sbtnThumbClose", QStringLiteral("×"), QStringLiteral("サムネイルを閉じる"));
    Label13 = new QLabel(QString::fromUtf8(kStripDefaultHint), this);
    Label13->setObjectName("Label13");
    Label13->setTextFormat(Qt::PlainText);
    Label13->hide();
    Label15 = new QLabel(this);
    Label15->setObjectName("Label15");
    Label15->setTextFormat(Qt::PlainText);
    Label15->hide();
    hide();
}

QToolButton* TThumbStrip::Button(const char* Name, const QString& Text, const QString& Tip)
{
    auto* b = new QToolButton(this);
    b->setObjectName(Name);
    b->setText(Text);
    b->setToolTip(Tip);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->installEventFilter(this);
    return b;
}

void TThumbStrip::SetColors(const QColor& Back, const QColor& Names)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Back);
    pal.setColor(QPalette::Button, Back);
    // The buttons of the strip and of the organising row are switched off at times.
    SetTextColor(pal, QPalette::WindowText, Names, Back);
    SetTextColor(pal, QPalette::ButtonText, Names, Back);
    setPalette(pal);
    ImgPanel1->SetColors(Back, Names);
}

void TThumbStrip::PlaceThumbnails(const QRect& Bounds)
{
    ImgPanel1->setGeometry(Bounds);
    int x = Bounds.left();
    const int y = Bounds.bottom() + 6;
    for (QToolButton* b : {sbtnFirstPage, sbtnPreviousPage, sbtnPrevG, sbtnNextG, sbtnNextPage, sbtnLastPage,
                           sbtnThumbChange, sbtnOpen, sbtnThumbClose}) {
        b->setGeometry(x, y, 30, 24);
        x += 32;
    }
    Label15->setGeometry(x + 8, y, std::max(0, Bounds.right() - x - 8), 24);
    Label13->setGeometry(Bounds.left(), y + 28, Bounds.width(), 20);
}

void TThumbStrip::mouseMoveEvent(QMouseEvent* event)
{
    unsetCursor();
    Label13->setText(QString::fromUtf8(kStripDefaultHint));
    if (OnMouseMove)
        OnMouseMove();
    QWidget::mouseMoveEvent(event);
}

bool TThumbStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const std::string hint = StripButtonHint(watched->objectName().toStdString());
        if (!hint.empty())
            Label13->setText(QString::fromStdString(hint));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lumadesk
