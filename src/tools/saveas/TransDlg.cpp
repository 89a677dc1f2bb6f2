#include "tools/saveas/TransDlg.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace lumadesk {

TTransDlg::TTransDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TTransDlg"));
    setWindowTitle(QStringLiteral("透過色の設定"));
    auto* layout = new QVBoxLayout(this);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setFixedSize(350, 250);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setCursor(Qt::CrossCursor);
    Image1->installEventFilter(this);
    ScrollBox1->setWidget(Image1);
    layout->addWidget(ScrollBox1);

    auto* hint = new QLabel(QStringLiteral("※ 画像上をクリックして、透過する色を設定します。"), this);
    hint->setTextFormat(Qt::PlainText);
    layout->addWidget(hint);

    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("透過色 ： "), this);
    label->setTextFormat(Qt::PlainText);
    row->addWidget(label);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedSize(40, 20);
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setAutoFillBackground(true);
    row->addWidget(Panel1);
    row->addStretch();
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("キャンセル"), this);
    row->addWidget(OKBtn);
    row->addWidget(CancelBtn);
    layout->addLayout(row);

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
}

void TTransDlg::SetPicture(const Bitmap24& Picture)
{
    picture_ = Picture;
    picked_.reset();
    confirmed_.reset();
    const QImage view(picture_.bits(), picture_.width(), picture_.height(),
                      static_cast<qsizetype>(picture_.stride()), QImage::Format_BGR888);
    Image1->setPixmap(QPixmap::fromImage(view.copy()));
    Image1->resize(picture_.width(), picture_.height());
    Panel1->setPalette(palette()); // the button face colour until a pick
    Panel1->setBackgroundRole(QPalette::Button);
    OKBtn->setEnabled(false);
}

void TTransDlg::Image1Click(QPoint PicturePos)
{
    if (PicturePos.x() < 0 || PicturePos.y() < 0 || PicturePos.x() >= picture_.width() ||
        PicturePos.y() >= picture_.height())
        return;
    picked_ = PicturePos;
    const std::uint8_t* p = picture_.pixel(PicturePos.x(), PicturePos.y());
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, QColor(p[2], p[1], p[0]));
    Panel1->setPalette(pal);
    Panel1->setBackgroundRole(QPalette::Window);
    OKBtn->setEnabled(true);
}

void TTransDlg::OKBtnClick()
{
    if (!picked_)
        return;
    confirmed_ = picked_;
    accept();
}

void TTransDlg::CancelBtnClick()
{
    confirmed_.reset();
    reject();
}

bool TTransDlg::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Image1 && Event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (mouse->button() == Qt::LeftButton) {
            // The label shows the picture at its own size from its top-left corner; the scroll
            // area moves the label, so its own coordinates are picture pixels.
            Image1Click(mouse->position().toPoint());
            return true;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

} // namespace lumadesk
