#include "options/pages/ColorPage.h"

#include "options/UnitOption.h"
#include "options/pages/ColorPreview.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/ScreenPicker.h"
#include "platform/Services.h"
#include "platform/TTimer.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumadesk {

namespace {

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

QColor ColorOf(TColorRef c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColorRef RefOf(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return static_cast<TColorRef>(rgb.red()) | (static_cast<TColorRef>(rgb.green()) << 8) |
           (static_cast<TColorRef>(rgb.blue()) << 16);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(Q(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

const char* const kNotChosen = "[カラーダイアログ]又は[スポイト]で色を選択してから実行してください。";
const char* const kNoScreen = "この環境では画面の色を読み取れません。\r[カラーダイアログ]で色を選択してください。";

} // namespace

TColorPage::TColorPage(QWidget* page, QCheckBox* useLabelBk)
    : QObject(page)
    , chkUseLabelBk(useLabelBk)
{
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    for (const TColorItem& item : ColorItems())
        ComboBox1->addItem(Q(item.Caption));
    ComboBox1->setCurrentIndex(0);

    PageControl3 = new QTabBar(page);
    PageControl3->setObjectName(QStringLiteral("PageControl3"));
    PageControl3->addTab(Q("フォトスタンドモード（ラベル等）"));
    PageControl3->addTab(Q("全画面モード（リスト・サムネイル等）"));
    Preview = new TColorPreview(page);

    pnlSelColor = new QFrame(page);
    pnlSelColor->setObjectName(QStringLiteral("pnlSelColor"));
    pnlSelColor->setFrameShape(QFrame::Box);
    pnlSelColor->setFixedSize(48, 24);
    SetPanelColor(pnlSelColor, 0xFFFFFF);
    sbColordlg = new QToolButton(page);
    sbColordlg->setObjectName(QStringLiteral("sbColordlg"));
    sbColordlg->setText(Q("カラーダイアログ"));
    sbColordlg->setToolTip(Q("カラーダイアログで色を選択"));
    sbPicker = new QToolButton(page);
    sbPicker->setObjectName(QStringLiteral("sbPicker"));
    sbPicker->setText(Q("スポイト"));
    sbPicker->setToolTip(Q("画面上の色を選択"));
    sbPicker->setCheckable(true);
    btnChangeColor = MakeButton(page, "btnChangeColor", "適用");
    btnUndoColor = MakeButton(page, "btnUndoColor", "キャンセル");
    btnUndoColor->setEnabled(false);
    btnDefColor = MakeButton(page, "btnDefColor", "初期に戻す");
    btnAllDef = MakeButton(page, "btnAllDef", "全て初期に戻す");


    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    auto* itemRow = new QHBoxLayout;
    itemRow->addWidget(new QLabel(Q("項目 ："), page));
    itemRow->addWidget(ComboBox1, 1);
    layout->addLayout(itemRow);
    layout->addWidget(PageControl3);
    layout->addWidget(Preview, 1);
    layout->addWidget(chkUseLabelBk);
    auto* chooseRow = new QHBoxLayout;
    chooseRow->addWidget(new QLabel(Q("選択色 ："), page));
    chooseRow->addWidget(pnlSelColor);
    chooseRow->addWidget(sbColordlg);
    chooseRow->addWidget(sbPicker);
    chooseRow->addWidget(btnChangeColor);
    chooseRow->addWidget(btnUndoColor);
    chooseRow->addStretch(1);
    layout->addLayout(chooseRow);
    auto* defaultsRow = new QHBoxLayout;
    defaultsRow->addStretch(1);
    defaultsRow->addWidget(btnDefColor);
    defaultsRow->addWidget(btnAllDef);
    layout->addLayout(defaultsRow);
    layout->addWidget(new QLabel(Q("※ スポイトの選択色の確定は[Shift]キーです。"), page));

    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(PageControl3, &QTabBar::currentChanged, this, [this](int sheet) { Preview->SetSheet(sheet); });
    Preview->ElementClicked = [this](int item) { ElementClick(item); };
    connect(sbColordlg, &QToolButton::clicked, this, [this] { sbColordlgClick(); });
    connect(sbPicker, &QToolButton::clicked, this, [this] { sbPickerClick(); });
    connect(btnChangeColor, &QPushButton::clicked, this, [this] { btnChangeColorClick(); });
    connect(btnUndoColor, &QPushButton::clicked, this, [this] { btnUndoColorClick(); });
    connect(btnDefColor, &QPushButton::clicked, this, [this] { btnDefColorClick(); });
    connect(btnAllDef, &QPushButton::clicked, this, [this] { btnAllDefClick(); });
    connect(chkUseLabelBk, &QCheckBox::toggled, this, [this] { chkUseLabelBkClick(); });
    edits_.Colors = DefaultColors();
    Refresh();
}

TColorPage::~TColorPage()
{
    // The pointer never stays grabbed.
    if (PickerRunning() && Svc().Picker)
        Svc().Picker->Release();
}

void TColorPage::SetColors(const TColorSet& colors)
{
    edits_.Colors = colors;
    Refresh();
}

void TColorPage::Refresh()
{
    Preview->SetColors(edits_.Colors);
}

void TColorPage::SetSelColor(TColorRef color)
{
    edits_.Chosen = color & 0x00FFFFFF;
    SetPanelColor(pnlSelColor, edits_.Chosen);
}

bool TColorPage::PickerRunning() const
{
    return TimerPicker && TimerPicker->Enabled();
}

void TColorPage::Show(const TColorSet& colors, int labelPos)
{
    SetColors(colors);
    chkUseLabelBkClick();
    edits_.ForgetUndo();
    btnUndoColor->setEnabled(false);
    ArrangeColorPreview(labelPos);
}

void TColorPage::ComboBox1Change()
{
    const int sheet = SheetOfColorItem(ComboBox1->currentIndex(), PageControl3->currentIndex());
    PageControl3->setCurrentIndex(sheet);
}

void TColorPage::ElementClick(int item)
{
    SetComboIndex(ComboBox1, item);
}

void TColorPage::sbColordlgClick()
{
    if (!Svc().Modal)
        return;
    const int item = ComboBox1->currentIndex();
    QColorDialog dialog(item >= 0 ? ColorOf(edits_.Colors[item]) : QColor(Qt::white), ComboBox1->window());
    dialog.setObjectName(QStringLiteral("ColorDialog1"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (Svc().Modal->ShowModal(dialog) != mrOk)
        return;
    SetSelColor(RefOf(dialog.currentColor()));
    edits_.ColorChosen = true;
}

void TColorPage::sbPickerClick()
{
    ScreenPicker* picker = Svc().Picker;
    if (sbPicker->isChecked() && (!picker || !picker->Available())) {
        // Where the screen cannot be read there is nothing to pick from.
        sbPicker->setChecked(false);
        if (Svc().Messages)
            Svc().Messages->Information(kNoScreen);
        return;
    }
    edits_.ColorChosen = true;
    if (sbPicker->isChecked()) {
        // Made at the first use: the timer runs on the clock of the services in place.
        if (!TimerPicker) {
            TimerPicker = new TTimer(this);
            TimerPicker->SetInterval(250);
            TimerPicker->OnTimer = [this](QObject*) { TimerPickerTimer(); };
        }
        picker->Grab(sbPicker);
        TimerPicker->SetEnabled(true);
    } else {
        if (TimerPicker)
            TimerPicker->SetEnabled(false);
        if (picker)
            picker->Release();
    }
}

void TColorPage::TimerPickerTimer()
{
    ScreenPicker* picker = Svc().Picker;
    if (!picker) {
        StopPicker();
        return;
    }
    // A point whose colour the screen does not give keeps the last colour taken.
    if (const std::optional<std::uint32_t> pixel = picker->PixelUnderPointer())
        SetSelColor(*pixel);
    if (picker->ShiftHeld())
        StopPicker();
}

void TColorPage::StopPicker()
{
    if (!PickerRunning() && !sbPicker->isChecked())
        return;
    if (TimerPicker)
        TimerPicker->SetEnabled(false);
    {
        const QSignalBlocker blocker(sbPicker);
        sbPicker->setChecked(false);
    }
    if (Svc().Picker)
        Svc().Picker->Release();
}

void TColorPage::btnChangeColorClick()
{
    if (!edits_.Apply(ComboBox1->currentIndex())) {
        if (!edits_.ColorChosen && Svc().Messages)
            Svc().Messages->Information(kNotChosen);
        return;
    }
    btnUndoColor->setEnabled(true);
    Refresh();
}

void TColorPage::btnUndoColorClick()
{
    if (const std::optional<int> item = edits_.Undo())
        SetComboIndex(ComboBox1, *item);
    btnUndoColor->setEnabled(false);
    Refresh();
}

void TColorPage::btnDefColorClick()
{
    const int item = ComboBox1->currentIndex();
    if (item < 0 || item >= kColorItemCount)
        return;
    edits_.Colors[item] = ColorItems()[item].Default;
    Refresh();
}

void TColorPage::btnAllDefClick()
{
    edits_.Colors = DefaultColors();
    Refresh();
    // Its handler runs only when this changes the switch.
    chkUseLabelBk->setChecked(true);
}

void TColorPage::chkUseLabelBkClick()
{
    Preview->SetUseLabelBk(chkUseLabelBk->isChecked());
}

void TColorPage::ArrangeColorPreview(int labelPos)
{
    Preview->ArrangeLabels(labelPos);
    chkUseLabelBkClick();
}

} // namespace lumadesk
