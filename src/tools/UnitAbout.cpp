#include "tools/UnitAbout.h"

#include "settings/OptionHost.h"
#include "platform/TrayIcon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadesk {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(TOptionHost* Host, QWidget* parent) : QDialog(parent), FHost(Host)
{
    setObjectName("AboutBox");
    setWindowTitle(QStringLiteral("バージョン情報"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* icon = new QLabel(this);
    icon->setPixmap(DrawApplicationIcon().pixmap(32, 32));
    ProductName = new QLabel(QStringLiteral("Lumadesk"), this);
    ProductName->setObjectName("ProductName");
    QFont big = ProductName->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    ProductName->setFont(big);
    Version = new QLabel(QStringLiteral("Version 1.9"), this);
    Version->setObjectName("Version");
    Comments = new QLabel(QStringLiteral("デスクトップのフォトスタンド"), this);
    Comments->setObjectName("Comments");
    // There is no web site: the link leads to the help that comes with the program.
    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->installEventFilter(this);
    Label1MouseLeave();
    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });

    auto* text = new QVBoxLayout;
    for (QLabel* l : {ProductName, Version, Comments, Label1})
        text->addWidget(l);
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addLayout(text);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(OKButton, 0, Qt::AlignHCenter);
    // The box is as large as its texts need, whatever the address, and no larger.
    all->setSizeConstraint(QLayout::SetFixedSize);
    all->addStrut(300);
    SetAddress({});
}

TAboutBox::~TAboutBox()
{
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::OKButtonClick()
{
    accept();
}

void TAboutBox::Label1MouseEnter()
{
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, QColor(128, 0, 64));
    Label1->setPalette(pal);
    QFont f = Label1->font();
    f.setUnderline(true);
    Label1->setFont(f);
    Label1->setCursor(Qt::PointingHandCursor);
}

void TAboutBox::Label1MouseLeave()
{
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    Label1->setPalette(pal);
    QFont f = Label1->font();
    f.setUnderline(false);
    Label1->setFont(f);
    Label1->unsetCursor();
}

void TAboutBox::Label1Click()
{
    const std::string address = Label1->text().toStdString();
    accept();
    if (OpenAddress)
        OpenAddress(address);
}

void TAboutBox::SetAddress(const std::string& Address)
{
    Label1->setText(QString::fromStdString(Address));
    Label1->setVisible(!Address.empty());
}

void TAboutBox::FormClose()
{
    if (FHost) {
        FHost->RestoreTopMost();
        FHost->SetTrayAutoPopup(true);
    }
}

void TAboutBox::done(int result)
{
    FormClose();
    QDialog::done(result);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label1) {
        switch (event->type()) {
        case QEvent::Enter: Label1MouseEnter(); break;
        case QEvent::Leave: Label1MouseLeave(); break;
        case QEvent::MouseButtonRelease: Label1Click(); return true;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lumadesk
