#include "options/pages/FontPage.h"

#include "options/UnitOption.h"
#include "platform/ModalService.h"
#include "platform/Services.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadesk {

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QFrame* MakePreviewPanel(QWidget* parent, const char* name)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromUtf8(name));
    panel->setFrameShape(QFrame::Box);
    panel->setFixedSize(400, 72);
    SetPanelColor(panel, 0xFFFFFF);
    return panel;
}

QLabel* MakePreviewLabel(QFrame* panel, const char* name)
{
    auto* label = new QLabel(panel);
    label->setObjectName(QString::fromUtf8(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}

QLineEdit* MakeDescription(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    edit->setReadOnly(true);
    return edit;
}

// The label's size is its text's and 8 by 4 more, centred in its panel.
void SizeAndCentre(QLabel* label, const QFrame* panel)
{
    label->adjustSize();
    const QSize size = label->sizeHint() + QSize(8, 4);
    // Centred by the size it takes: a sample wider than the panel is held to the panel and shows
    // its middle, cut at both sides.
    label->resize(size);
    label->move((panel->width() - label->width()) / 2, (panel->height() - label->height()) / 2);
}

void Describe(QLineEdit* edit, const std::string& text)
{
    edit->setText(Q(text));
    edit->setToolTip(Q(text));
    edit->setCursorPosition(0);
}

// The description of a font with the face it is drawn in here.
std::string DrawnDescription(const TFontSpec& font)
{
    return FontDescription(font, QFontInfo(QFontOf(font)).family().toStdString());
}

} // namespace

TFontPage::TFontPage(QWidget* page)
    : QObject(page)
{
    cbFont = new QComboBox(page);
    cbFont->setObjectName(QStringLiteral("cbFont"));
    for (const TFontItem& item : FontItems())
        cbFont->addItem(QString::fromUtf8(item.Caption));
    cbFont->setCurrentIndex(0);
    pnlBefore = MakePreviewPanel(page, "pnlBefore");
    lblBefFont = MakePreviewLabel(pnlBefore, "lblBefFont");
    edtBefore = MakeDescription(page, "edtBefore");
    pnlAfter = MakePreviewPanel(page, "pnlAfter");
    lblAftFont = MakePreviewLabel(pnlAfter, "lblAftFont");
    lblAftFont->hide();
    // A large font shows as much of its sample as the panel holds.
    lblBefFont->setMaximumSize(pnlBefore->size() - QSize(2, 2));
    lblAftFont->setMaximumSize(pnlAfter->size() - QSize(2, 2));
    edtAfter = MakeDescription(page, "edtAfter");
    btnFontDlg = new QPushButton(QStringLiteral("フォント選択"), page);
    btnFontDlg->setObjectName(QStringLiteral("btnFontDlg"));
    Button23 = new QPushButton(QStringLiteral("キャンセル"), page);
    Button23->setObjectName(QStringLiteral("Button23"));
    Button23->setToolTip(QStringLiteral("変更後のフォント設定を破棄"));
    Button24 = new QPushButton(QStringLiteral("初期に戻す"), page);
    Button24->setObjectName(QStringLiteral("Button24"));
    Button25 = new QPushButton(QStringLiteral("全て初期に戻す"), page);
    Button25->setObjectName(QStringLiteral("Button25"));

    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("項目 ："), page), 0, 0);
    grid->addWidget(cbFont, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("変更前 ："), page), 1, 0, Qt::AlignTop);
    grid->addWidget(pnlBefore, 1, 1);
    grid->addWidget(edtBefore, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("変更後 ："), page), 3, 0, Qt::AlignTop);
    grid->addWidget(pnlAfter, 3, 1);
    grid->addWidget(edtAfter, 4, 1);
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnFontDlg, Button23, Button24, Button25})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QStringLiteral("※ 設定済みの項目には「●」印が付きます。"), page));
    layout->addWidget(new QLabel(QStringLiteral("※ フォントの色は[デザイン>配色]ページで設定します。"), page));

    connect(cbFont, &QComboBox::activated, this, [this] { cbFontChange(); });
    connect(btnFontDlg, &QPushButton::clicked, this, [this] { btnFontDlgClick(); });
    connect(Button23, &QPushButton::clicked, this, [this] { Button23Click(); });
    connect(Button24, &QPushButton::clicked, this, [this] { Button24Click(); });
    connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(); });
    current_.fill(DefaultFontSpec());
    ChosenFonts = current_;
}

int TFontPage::Item() const
{
    const int i = cbFont->currentIndex();
    return i >= 0 && i < kFontItemCount ? i : -1;
}

void TFontPage::SetCaption(int i, const std::string& caption)
{
    // Replacing an entry's text keeps the selection in Qt; the index is set again anyway.
    const int selected = cbFont->currentIndex();
    cbFont->setItemText(i, Q(caption));
    SetComboIndex(cbFont, selected);
}

std::string TFontPage::Sample(int i) const
{
    if (i < kLabelFontItems)
        return labelSamples_[static_cast<std::size_t>(i)];
    return ListSample ? ListSample(i) : std::string();
}

void TFontPage::Show(const TFontSet& current, const std::array<std::string, kLabelFontItems>& labelSamples)
{
    current_ = current;
    labelSamples_ = labelSamples;
    ChosenFonts = current;
    FontChanged.fill(false);
    FFontItemCaptions.clear();
    for (int i = 0; i < cbFont->count(); ++i)
        FFontItemCaptions.push_back(cbFont->itemText(i).toStdString());
    if (Item() >= 0)
        DialogFont = current_[Item()];
    cbFontChange();
}

void TFontPage::Close()
{
    for (int i = 0; i < static_cast<int>(FFontItemCaptions.size()) && i < cbFont->count(); ++i)
        SetCaption(i, FFontItemCaptions[static_cast<std::size_t>(i)]);
    FFontItemCaptions.clear();
    FontChanged.fill(false);
    Describe(edtBefore, {});
    Describe(edtAfter, {});
    lblBefFont->clear();
    lblAftFont->clear();
}

void TFontPage::cbFontChange()
{
    const int i = Item();
    if (i >= 0) {
        const QString sample = Q(Sample(i));
        lblBefFont->setFont(QFontOf(current_[i]));
        lblBefFont->setText(sample);
        if (FontChanged[i]) {
            lblAftFont->setFont(QFontOf(ChosenFonts[i]));
            lblAftFont->setText(sample);
            lblAftFont->show();
        } else {
            lblAftFont->clear();
            lblAftFont->hide();
        }
        SizeAndCentre(lblBefFont, pnlBefore);
        Describe(edtBefore, DrawnDescription(current_[i]));
    }
    if (i >= 0 && FontChanged[i]) {
        SizeAndCentre(lblAftFont, pnlAfter);
        Describe(edtAfter, DrawnDescription(ChosenFonts[i]));
    } else {
        Describe(edtAfter, {});
    }
}

void TFontPage::Choose(int i, const TFontSpec& font)
{
    ChosenFonts[i] = font;
    if (!FontChanged[i]) {
        FontChanged[i] = true;
        SetCaption(i, MarkedCaption(cbFont->itemText(i).toStdString()));
    }
}

void TFontPage::ShowAfter()
{
    const int i = Item();
    if (i < 0)
        return;
    lblAftFont->setFont(QFontOf(ChosenFonts[i]));
    lblAftFont->setText(lblBefFont->text());
    lblAftFont->show();
    SizeAndCentre(lblAftFont, pnlAfter);
    Describe(edtAfter, DrawnDescription(ChosenFonts[i]));
}

void TFontPage::btnFontDlgClick()
{
    const int i = Item();
    if (i < 0 || !Svc().Modal)
        return;
    // A face the machine lacks is not in the dialog's list; it starts at the face drawn instead.
    QFont start = QFontOf(DialogFont);
    if (!QFontDatabase::hasFamily(start.family()))
        start.setFamily(QFontInfo(start).family());
    QFontDialog dialog(start, cbFont->window());
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (Svc().Modal->ShowModal(dialog) != mrOk)
        return;
    // The dialog keeps the font last chosen in it for its next run.
    DialogFont = FontSpecOf(dialog.currentFont(), current_[i]);
    Choose(i, DialogFont);
    ShowAfter();
}

void TFontPage::Button24Click()
{
    const int i = Item();
    if (i < 0)
        return;
    Choose(i, DefaultFontSpec());
    ShowAfter();
}

void TFontPage::Button25Click()
{
    for (int i = 0; i < kFontItemCount; ++i)
        Choose(i, DefaultFontSpec());
    cbFontChange();
}

void TFontPage::Button23Click()
{
    // Decided by the item's flag, not by the preview's text: a chosen font can be dropped even
    // when there is no sample text to show it on.
    const int i = Item();
    if (i < 0 || !FontChanged[i])
        return;
    if (i < static_cast<int>(FFontItemCaptions.size()))
        SetCaption(i, FFontItemCaptions[static_cast<std::size_t>(i)]);
    FontChanged[i] = false;
    Describe(edtAfter, {});
    lblAftFont->clear();
    lblAftFont->hide();
}

} // namespace lumadesk
