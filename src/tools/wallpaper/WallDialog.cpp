#include "tools/wallpaper/WallDialog.h"

#include "components/BitmapUtils.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "tools/wallpaper/WallpaperFile.h"

#include <QHideEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstring>

namespace lumadesk {

namespace {

QImage ImageOf(const Bitmap24& b)
{
    return QImage(b.bits(), b.width(), b.height(), static_cast<qsizetype>(b.stride()), QImage::Format_BGR888).copy();
}

QLabel* Text(QWidget* parent, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void Put(QScrollBar* Bar, const TWallBar& Model)
{
    const QSignalBlocker block(Bar);
    Bar->setRange(Model.Min, Model.Max);
    Bar->setValue(Model.Position);
    Bar->setEnabled(Model.Enabled);
}

} // namespace

TWallPreviewPanel::TWallPreviewPanel(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(kWallPreviewWidth, kWallPreviewHeight);
}

void TWallPreviewPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!Image1.isNull())
        p.drawImage(ImageRect, Image1);
    if (Shape1Visible) {
        p.setPen(QPen(Qt::red, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(Shape1.adjusted(0, 0, -1, -1));
    }
}

TfrmWall::TfrmWall(TWallHost Host, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), host_(std::move(Host))
{
    setObjectName(QStringLiteral("frmWall"));
    setWindowTitle(QStringLiteral("画面サイズにして壁紙に設定"));
    setModal(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Text(this, "＜ 変更前 ＞"), 0, 0);
    grid->addWidget(Text(this, "＜ 変更後 ＞"), 0, 3);
    Panel1 = new TWallPreviewPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setToolTip(QStringLiteral("オリジナル画像"));
    grid->addWidget(Panel1, 1, 0);
    // The position bars with their ends named: up and down beside the preview, left and right
    // below it.
    auto* vertical = new QVBoxLayout;
    vertical->addWidget(Text(this, "上"));
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setToolTip(QStringLiteral("切り取り位置の上下を指定"));
    vertical->addWidget(ScrollBar1, 1);
    vertical->addWidget(Text(this, "下"));
    grid->addLayout(vertical, 1, 1);
    grid->addWidget(Text(this, "→"), 1, 2);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(kWallPreviewWidth, kWallPreviewHeight);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setToolTip(QStringLiteral("切り取り画像"));
    grid->addWidget(Image2, 1, 3);
    auto* horizontal = new QHBoxLayout;
    horizontal->addWidget(Text(this, "左"));
    ScrollBar2 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar2->setToolTip(QStringLiteral("切り取り位置の左右を指定"));
    horizontal->addWidget(ScrollBar2, 1);
    horizontal->addWidget(Text(this, "右"));
    grid->addLayout(horizontal, 2, 0);
    Label8 = Text(this, "");
    Label9 = Text(this, "");
    grid->addWidget(Label8, 3, 0);
    grid->addWidget(Label9, 3, 3);

    grid->addWidget(Text(this, "＜ 位置 ＞"), 2, 3);
    auto* size = new QHBoxLayout;
    size->addWidget(Text(this, "＜ 範囲 ＞"));
    size->addWidget(Text(this, "小"));
    ScrollBar3 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar3->setToolTip(QStringLiteral("切り取り範囲を指定"));
    ScrollBar3->setMinimumWidth(160);
    size->addWidget(ScrollBar3, 1);
    size->addWidget(Text(this, "大"));
    grid->addLayout(size, 4, 0, 1, 4);
    grid->addWidget(Text(this, "※ 枠の範囲を切り取り、デスクトップの画面サイズにして貼り付けます。オリジナル画像は変更しません。"),
                    5, 0, 1, 4);
    grid->addWidget(Text(this, "※ 位置と範囲を決めて「切り取り」ボタンを押してから、「壁紙に設定」を実行してください。"), 6, 0,
                    1, 4);

    auto* buttons = new QHBoxLayout;
    btnTrim = new QPushButton(QStringLiteral("切り取り"), this);
    btnWall = new QPushButton(QStringLiteral("壁紙に設定"), this);
    btnCansel = new QPushButton(QStringLiteral("キャンセル"), this);
    buttons->addStretch();
    buttons->addWidget(btnTrim);
    buttons->addWidget(btnWall);
    buttons->addWidget(btnCansel);
    grid->addLayout(buttons, 7, 0, 1, 4);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this] { ScrollBar3Change(); });
    connect(btnTrim, &QPushButton::clicked, this, [this] { btnTrimClick(); });
    connect(btnWall, &QPushButton::clicked, this, [this] { btnWallClick(); });
    connect(btnCansel, &QPushButton::clicked, this, [this] { btnCanselClick(); });
}

void TfrmWall::ShowDialog()
{
    if (!isVisible())
        FormShow();
    show();
    raise();
}

void TfrmWall::FormShow()
{
    ForgetCrop();
    const std::shared_ptr<const Bitmap24> picture = host_.Picture ? host_.Picture() : nullptr;
    const QSize screen = host_.ScreenSize ? host_.ScreenSize() : QSize(1, 1);
    if (!picture || picture->empty()) {
        crop_.reset();
        Panel1->Image1 = QImage();
        Panel1->Shape1Visible = false;
        Panel1->update();
        return;
    }
    crop_.emplace(picture->width(), picture->height(), screen.width(), screen.height());
    const TWallRect& r = crop_->Preview();
    Panel1->Image1 = ImageOf(host_.Effect(StretchBitmapAreaAverage(*picture, r.Width, r.Height)));
    Panel1->ImageRect = QRect(r.Left, r.Top, r.Width, r.Height);
    Panel1->Shape1Visible = true;
    SyncBars();
    Label8->setText(QString::fromStdString(WallSizeText(picture->width(), picture->height())));
    Label9->setText(QString::fromStdString(WallSizeText(screen.width(), screen.height())));
}

void TfrmWall::SyncBars()
{
    if (!crop_)
        return;
    Put(ScrollBar1, crop_->Bar1());
    Put(ScrollBar2, crop_->Bar2());
    Put(ScrollBar3, crop_->Bar3());
    const TWallRect& f = crop_->Frame();
    Panel1->Shape1 = QRect(f.Left, f.Top, f.Width, f.Height);
    Panel1->update();
}

void TfrmWall::ScrollBar1Change()
{
    if (crop_)
        crop_->SetBar1(ScrollBar1->value());
    SyncBars();
}

void TfrmWall::ScrollBar2Change()
{
    if (crop_)
        crop_->SetBar2(ScrollBar2->value());
    SyncBars();
}

void TfrmWall::ScrollBar3Change()
{
    if (crop_)
        crop_->SetBar3(ScrollBar3->value());
    SyncBars();
}

void TfrmWall::btnTrimClick()
{
    const std::shared_ptr<const Bitmap24> picture = host_.Picture ? host_.Picture() : nullptr;
    if (!crop_ || !picture || picture->empty())
        return;
    // The picture loaded now, which a step may have changed since the dialog opened.
    const TWallCropArea a = crop_->Crop(picture->width(), picture->height());
    Bitmap24 cut(a.Width(), a.Height());
    for (int y = 0; y < a.Height(); ++y)
        std::memcpy(cut.row(y), picture->pixel(a.X0, a.Y0 + y), 3 * std::size_t(a.Width()));
    const QSize screen = host_.ScreenSize();
    wall_ = StretchBitmapBilinear(cut, std::max(screen.width(), 1), std::max(screen.height(), 1));
    const Bitmap24 shown = host_.Effect(
        StretchBitmapAreaAverage(wall_, kWallPreviewWidth, WallResultPreviewHeight(screen.width(), screen.height())));
    Image2->setPixmap(QPixmap::fromImage(ImageOf(shown)));
    trimmed_ = true;
}

void TfrmWall::btnWallClick()
{
    if (!trimmed_) {
        Svc().Messages->Information(kWallTrimFirst);
        return;
    }
    const Bitmap24 wall = host_.Effect(wall_);
    // A crop serves one set: tried, it goes from the screen with its picture, whatever the set
    // came to, so that the next set asks for a crop again as the box then shows.
    ForgetCrop();
    if (host_.SetWallpaper(wall) && host_.ShowDesktop)
        host_.ShowDesktop();
}

void TfrmWall::ForgetCrop()
{
    Image2->clear();
    wall_ = Bitmap24();
    trimmed_ = false;
}

void TfrmWall::btnCanselClick()
{
    close();
}

void TfrmWall::FormClose()
{
    if (closing_)
        return;
    closing_ = true;
    crop_.reset();
    for (QScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3}) {
        const QSignalBlocker block(bar);
        bar->setRange(0, 0);
    }
    Panel1->Image1 = QImage();
    Panel1->Shape1Visible = false;
    ForgetCrop();
    if (host_.Closed)
        host_.Closed();
    closing_ = false;
}

void TfrmWall::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Closing runs the close step; the window system hiding it along with a minimised main
    // window does not.
    if (!event->spontaneous())
        FormClose();
}

} // namespace lumadesk
