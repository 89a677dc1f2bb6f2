#include "options/pages/EffectPage.h"

#include "options/OptionSettings.h"
#include "options/UnitOption.h"
#include "options/pages/PageFields.h"
#include "options/pages/PageWidgets.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Services.h"

#include <QColorDialog>
#include <QFrame>
#include <QListWidget>
#include <QTabWidget>

namespace lumadesk {

using namespace pages;
namespace R = SettingRange;

namespace {

const char* const kEffectRows[kEffectRowCount] = {
    "OFF", "------------------", "グレースケール", "セピア", "------------------", "レッド", "イエロー",
    "グリーン", "シアン", "ブルー", "マゼンタ", "4分割1", "4分割2", "カスタムカラー", "ランダムカラー",
    "------------------", "ネガポジ反転", "ソラリゼーション", "------------------", "白黒2階調",
    "白黒4階調", "ポスタリゼーション", "------------------", "R⇔G交換", "G⇔B交換", "B⇔R交換"};

const char* const kTooFewRandomEffects = "ランダムエフェクトのチェックは2つ以上必要です。";
constexpr TColorRef kWhite = 16777215;

QSlider* TrackBar(QWidget* parent, const char* name, const QSpinBox* upDown, bool ticks)
{
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(Q(name));
    MatchRange(bar, upDown);
    if (ticks) {
        bar->setPageStep(10);
        bar->setTickInterval(10);
        bar->setTickPosition(QSlider::TicksBelow);
    }
    bar->setMinimumWidth(260);
    return bar;
}

QWidget* Sheet(QTabWidget* tabs, const char* name, const char* caption)
{
    auto* sheet = new QWidget(tabs);
    sheet->setObjectName(Q(name));
    new QVBoxLayout(sheet);
    tabs->addTab(sheet, Q(caption));
    return sheet;
}

void AddRows(QWidget* sheet, std::initializer_list<QWidget*> rows)
{
    auto* layout = static_cast<QVBoxLayout*>(sheet->layout());
    for (QWidget* row : rows)
        layout->addWidget(row);
    layout->addStretch(1);
}

} // namespace

void TEffectPage::Build(TfrmPOption& d)
{
    QWidget* page = d.TabEffect;
    auto* layout = static_cast<QVBoxLayout*>(page->layout());

    d.PageControl2 = new QTabWidget(page);
    d.PageControl2->setObjectName(QStringLiteral("PageControl2"));
    d.TabSheet11 = Sheet(d.PageControl2, "TabSheet11", "カスタムカラー");
    d.TabSheet6 = Sheet(d.PageControl2, "TabSheet6", "ソラリゼーション");
    d.TabSheet8 = Sheet(d.PageControl2, "TabSheet8", "白黒2階調");
    d.TabSheet7 = Sheet(d.PageControl2, "TabSheet7", "ポスタリゼーション");

    QWidget* s = d.TabSheet11;
    d.pnlCustom = new QFrame(s);
    d.pnlCustom->setObjectName(QStringLiteral("pnlCustom"));
    d.pnlCustom->setFrameShape(QFrame::Box);
    d.pnlCustom->setFixedSize(64, 24);
    SetPanelColor(d.pnlCustom, kWhite);
    d.Button11 = Button(s, "Button11", "色の選択");
    d.Button12 = DefaultButton(s, "Button12");
    d.Button13 = Button(s, "Button13", "キャンセル");
    AddRows(s, {Row(s, {Caption(s, "カラー ： "), d.pnlCustom, d.Button11, nullptr}),
                Row(s, {nullptr, d.Button12, d.Button13})});

    s = d.TabSheet6;
    d.UpDown3 = UpDown(s, "UpDown3", 0, R::ThresholdMax, 128);
    d.TrackBar1 = TrackBar(s, "TrackBar1", d.UpDown3, true);
    d.CheckBox7 = new QCheckBox(Q("処理結果を反転する"), s);
    d.CheckBox7->setObjectName(QStringLiteral("CheckBox7"));
    d.Button2 = DefaultButton(s, "Button2");
    d.Button4 = Button(s, "Button4", "キャンセル");
    AddRows(s, {Row(s, {Caption(s, "しきい値 ： "), d.TrackBar1, d.UpDown3, nullptr}), d.CheckBox7,
                Row(s, {nullptr, d.Button2, d.Button4})});

    s = d.TabSheet8;
    d.UpDown5 = UpDown(s, "UpDown5", 0, R::ThresholdMax, 128);
    d.TrackBar3 = TrackBar(s, "TrackBar3", d.UpDown5, true);
    d.Button8 = DefaultButton(s, "Button8");
    d.Button9 = Button(s, "Button9", "キャンセル");
    AddRows(s, {Row(s, {Caption(s, "しきい値 ： "), d.TrackBar3, d.UpDown5, nullptr}),
                Row(s, {nullptr, d.Button8, d.Button9})});

    s = d.TabSheet7;
    d.UpDown4 = UpDown(s, "UpDown4", R::PosValueMin, R::PosValueMax, 4);
    d.TrackBar2 = TrackBar(s, "TrackBar2", d.UpDown4, false);
    d.Button3 = DefaultButton(s, "Button3");
    d.Button5 = Button(s, "Button5", "キャンセル");
    AddRows(s, {Row(s, {Caption(s, "階調数 ： "), d.TrackBar2, d.UpDown4, nullptr}),
                Row(s, {nullptr, d.Button3, d.Button5})});

    d.CheckBox8 = new QCheckBox(Q("プレビュー"), page);
    d.CheckBox8->setObjectName(QStringLiteral("CheckBox8"));
    auto* details = new QGroupBox(Q(" エフェクトの詳細設定 "), page);
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->addWidget(d.PageControl2);
    detailsLayout->addWidget(d.CheckBox8);
    layout->addWidget(details);

    d.CheckListBox1 = new QListWidget(page);
    d.CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    d.CheckListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int row = 0; row < kEffectRowCount; ++row) {
        auto* item = new QListWidgetItem(Q(kEffectRows[row]), d.CheckListBox1);
        if (IsEffectHeaderRow(row)) {
            item->setFlags(Qt::ItemIsEnabled); // no box, cannot be ticked or selected
        } else {
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    const std::array<bool, kEffectRowCount> defaults = DefaultRandomEffects();
    for (int row = 0; row < kEffectRowCount; ++row)
        SetCheckListChecked(d.CheckListBox1, row, defaults[static_cast<std::size_t>(row)]);
    d.Button14 = DefaultButton(page, "Button14");
    d.CheckListBox1->setMinimumHeight(300);
    layout->addWidget(Group(page, " ランダムエフェクトの設定（スライドショー用） ",
                            {d.CheckListBox1, Row(page, {nullptr, d.Button14})}));
}

TEffectPage::TEffectPage(TfrmPOption& d)
    : QObject(&d)
    , d_(d)
{
    // Edit3Change, Edit5Change, Edit4Change: the field follows the up-down, and the track bar
    // follows it too.
    FieldFollowsUpDown(this, d, d.UpDown3, &TPhotoFields::FSolValue, d.TrackBar1);
    FieldFollowsUpDown(this, d, d.UpDown5, &TPhotoFields::FMono2Value, d.TrackBar3);
    FieldFollowsUpDown(this, d, d.UpDown4, &TPhotoFields::FPosValue, d.TrackBar2);
    connect(d.TrackBar1, &QSlider::valueChanged, this, [&d] { d.TrackBar1Change(); });
    connect(d.TrackBar2, &QSlider::valueChanged, this, [&d] { d.TrackBar2Change(); });
    connect(d.TrackBar3, &QSlider::valueChanged, this, [&d] { d.TrackBar3Change(); });
    connect(d.CheckBox7, &QCheckBox::toggled, this, [&d] { d.CheckBox7Click(); });
    connect(d.CheckBox8, &QCheckBox::toggled, this, [&d] { d.CheckBox8Click(); });
    connect(d.PageControl2, &QTabWidget::currentChanged, this,
            [&d] { d.EffectSheetShow(d.PageControl2->currentWidget()); });
    connect(d.Button2, &QPushButton::clicked, this, [&d] { d.Button2Click(); });
    connect(d.Button3, &QPushButton::clicked, this, [&d] { d.Button3Click(); });
    connect(d.Button8, &QPushButton::clicked, this, [&d] { d.Button8Click(); });
    connect(d.Button4, &QPushButton::clicked, this, [&d] { d.Button4Click(); });
    connect(d.Button5, &QPushButton::clicked, this, [&d] { d.Button5Click(); });
    connect(d.Button9, &QPushButton::clicked, this, [&d] { d.Button9Click(); });
    connect(d.Button11, &QPushButton::clicked, this, [&d] { d.Button11Click(); });
    connect(d.Button12, &QPushButton::clicked, this, [&d] { d.Button12Click(); });
    connect(d.Button13, &QPushButton::clicked, this, [&d] { d.Button13Click(); });
    connect(d.Button14, &QPushButton::clicked, this, [&d] { d.Button14Click(); });
    // Ticks set from code block the list's signals: only the user's ticks arrive here.
    connect(d.CheckListBox1, &QListWidget::itemChanged, this, [&d] { d.CheckListBox1ClickCheck(); });
}

int TEffectPage::EffectItemOf(const QWidget* sheet) const
{
    if (sheet == d_.TabSheet6)
        return kEffectItemSol;
    if (sheet == d_.TabSheet8)
        return kEffectItemWhiteBlack;
    if (sheet == d_.TabSheet7)
        return kEffectItemPost;
    if (sheet == d_.TabSheet11)
        return kEffectItemCustomColor;
    return -1;
}

void TEffectPage::Preview(const QWidget* sheet)
{
    TOptionHost* host = d_.Host();
    const int item = EffectItemOf(sheet);
    if (!host || item < 0 || !d_.CheckBox8->isChecked() || !d_.DialogShowing)
        return;
    if (sheet == d_.TabSheet11)
        host->PhotoFields().FCustomColor = PanelColor(d_.pnlCustom);
    // Ticked anew, so that it is the ticked item of the effect group and its command applies it.
    if (host->CheckedEffectItem() == item)
        host->SetEffectItemChecked(item, false);
    host->ClickEffectItem(item);
}

void TEffectPage::TrackBarChange(QSlider* bar, QSpinBox* upDown, const QWidget* sheet)
{
    upDown->setValue(bar->value());
    if (d_.DialogShowing)
        Preview(sheet);
}

void TEffectPage::InversionClick()
{
    if (TOptionHost* host = d_.Host())
        host->PhotoFields().FSolNega = d_.CheckBox7->isChecked();
    Preview(d_.TabSheet6);
}

void TEffectPage::PreviewSwitchClick()
{
    if (d_.CheckBox8->isChecked()) {
        Preview(d_.PageControl2->currentWidget());
        return;
    }
    // Unticked by the user: the effect of the show comes back. The close step unticks it after
    // OK (which applies) or Cancel (which restores) and nothing is done here then.
    TOptionHost* host = d_.Host();
    if (host && !d_.OKPressed && !d_.CancelPressed && d_.OptionsSnapshot.EffectMenuIndex)
        host->ClickEffectItem(*d_.OptionsSnapshot.EffectMenuIndex);
}

void TEffectPage::SolDefault()
{
    d_.UpDown3->setValue(128);
    d_.CheckBox7->setChecked(false);
    d_.TrackBar1->setValue(d_.UpDown3->value());
}

void TEffectPage::SolCancel()
{
    d_.UpDown3->setValue(d_.OptionsSnapshot.SolValue);
    d_.CheckBox7->setChecked(d_.OptionsSnapshot.SolNega);
    d_.TrackBar1->setValue(d_.UpDown3->value());
}

void TEffectPage::ValueDefault(QSpinBox* upDown, QSlider* bar, int value)
{
    upDown->setValue(value);
    bar->setValue(upDown->value());
}

void TEffectPage::ChooseColor()
{
    if (!Svc().Modal)
        return;
    QColorDialog dialog(&d_);
    dialog.setObjectName(QStringLiteral("ColorDialog1"));
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    const TColorRef c = PanelColor(d_.pnlCustom);
    dialog.setCurrentColor(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
    if (Svc().Modal->ShowModal(dialog) != mrOk)
        return;
    const QColor chosen = dialog.currentColor().toRgb();
    SetCustomColor(static_cast<TColorRef>(chosen.red()) | (static_cast<TColorRef>(chosen.green()) << 8) |
                   (static_cast<TColorRef>(chosen.blue()) << 16));
}

void TEffectPage::SetCustomColor(std::uint32_t color)
{
    SetPanelColor(d_.pnlCustom, color);
    Preview(d_.TabSheet11);
}

void TEffectPage::RandomDefault()
{
    const std::array<bool, kEffectRowCount> defaults = DefaultRandomEffects();
    for (int row = 0; row < kEffectRowCount; ++row)
        SetCheckListChecked(d_.CheckListBox1, row, defaults[static_cast<std::size_t>(row)]);
}

void TEffectPage::RandomClickCheck()
{
    int ticked = 0;
    for (int row = 0; row < d_.CheckListBox1->count(); ++row)
        ticked += CheckListChecked(d_.CheckListBox1, row) ? 1 : 0;
    // The tick stays; OK refuses to close until two are ticked.
    if (ticked < 2 && Svc().Messages)
        Svc().Messages->Information(kTooFewRandomEffects);
}

} // namespace lumadesk
