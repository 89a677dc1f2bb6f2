#include "options/pages/LabelPage.h"

#include "options/UnitOption.h"
#include "options/pages/PageWidgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>

namespace lumadesk {

using namespace pages;

namespace {

// The 36 visibility check boxes: display mode, label and design value.
struct TLabelCheck {
    QCheckBox* TfrmPOption::*Member;
    const char* Name;
    int Mode;
    int Label;
    bool Default;
};

const TLabelCheck kLabelChecks[] = {
    {&TfrmPOption::chkGName, "chkGName", 0, 0, false},
    {&TfrmPOption::chkNum, "chkNum", 0, 1, false},
    {&TfrmPOption::chkDate, "chkDate", 0, 2, false},
    {&TfrmPOption::chkClock, "chkClock", 0, 5, false},
    {&TfrmPOption::chkMaxGName, "chkMaxGName", 1, 0, true},
    {&TfrmPOption::chkMaxNum, "chkMaxNum", 1, 1, true},
    {&TfrmPOption::chkMaxDate, "chkMaxDate", 1, 2, true},
    {&TfrmPOption::chkMaxClock, "chkMaxClock", 1, 5, false},
    {&TfrmPOption::chkMaxDGName, "chkMaxDGName", 2, 0, true},
    {&TfrmPOption::chkMaxDNum, "chkMaxDNum", 2, 1, true},
    {&TfrmPOption::chkMaxDDate, "chkMaxDDate", 2, 2, true},
    {&TfrmPOption::chkMaxDClock, "chkMaxDClock", 2, 5, false},
    {&TfrmPOption::chkGNameSl, "chkGNameSl", 3, 0, true},
    {&TfrmPOption::chkNumSl, "chkNumSl", 3, 1, true},
    {&TfrmPOption::chkDateSl, "chkDateSl", 3, 2, true},
    {&TfrmPOption::chkBNameSl, "chkBNameSl", 3, 3, true},
    {&TfrmPOption::chkStateSl, "chkStateSl", 3, 4, true},
    {&TfrmPOption::chkClockSl, "chkClockSl", 3, 5, true},
    {&TfrmPOption::chkMaxGNameSl, "chkMaxGNameSl", 4, 0, true},
    {&TfrmPOption::chkMaxNumSl, "chkMaxNumSl", 4, 1, true},
    {&TfrmPOption::chkMaxDateSl, "chkMaxDateSl", 4, 2, true},
    {&TfrmPOption::chkMaxBNameSl, "chkMaxBNameSl", 4, 3, true},
    {&TfrmPOption::chkMaxStateSl, "chkMaxStateSl", 4, 4, true},
    {&TfrmPOption::chkMaxClockSl, "chkMaxClockSl", 4, 5, true},
    {&TfrmPOption::chkMaxDGNameSl, "chkMaxDGNameSl", 5, 0, true},
    {&TfrmPOption::chkMaxDNumSl, "chkMaxDNumSl", 5, 1, true},
    {&TfrmPOption::chkMaxDDateSl, "chkMaxDDateSl", 5, 2, true},
    {&TfrmPOption::chkMaxDBNameSl, "chkMaxDBNameSl", 5, 3, true},
    {&TfrmPOption::chkMaxDStateSl, "chkMaxDStateSl", 5, 4, true},
    {&TfrmPOption::chkMaxDClockSl, "chkMaxDClockSl", 5, 5, true},
    {&TfrmPOption::chkMaxBGNameSl, "chkMaxBGNameSl", 6, 0, true},
    {&TfrmPOption::chkMaxBNumSl, "chkMaxBNumSl", 6, 1, true},
    {&TfrmPOption::chkMaxBDateSl, "chkMaxBDateSl", 6, 2, true},
    {&TfrmPOption::chkMaxBBNameSl, "chkMaxBBNameSl", 6, 3, false},
    {&TfrmPOption::chkMaxBStateSl, "chkMaxBStateSl", 6, 4, false},
    {&TfrmPOption::chkMaxBClockSl, "chkMaxBClockSl", 6, 5, true},
};

// The name-label combos: display mode and design value (0 file name, 1 folder name).
struct TNameCombo {
    QComboBox* TfrmPOption::*Member;
    const char* Name;
    int Default;
};

const TNameCombo kNameCombos[kLabelModeCount] = {
    {&TfrmPOption::cbGName, "cbGName", 1},           {&TfrmPOption::cbMaxGName, "cbMaxGName", 1},
    {&TfrmPOption::cbMaxDGName, "cbMaxDGName", 0},   {&TfrmPOption::cbGNameSl, "cbGNameSl", 1},
    {&TfrmPOption::cbMaxGNameSl, "cbMaxGNameSl", 1}, {&TfrmPOption::cbMaxDGNameSl, "cbMaxDGNameSl", 0},
    {&TfrmPOption::cbMaxBGNameSl, "cbMaxBGNameSl", 1},
};

// The mode sub-pages and their default buttons, in mode order.
struct TModePage {
    QWidget* TfrmPOption::*Page;
    const char* Name;
    QPushButton* TfrmPOption::*Default;
    const char* DefaultName;
};

const TModePage kModePages[kLabelModeCount] = {
    {&TfrmPOption::TabLblStand, "TabLblStand", &TfrmPOption::btnDefLabel, "btnDefLabel"},
    {&TfrmPOption::TabLblMax, "TabLblMax", &TfrmPOption::btnMaxDefLabel, "btnMaxDefLabel"},
    {&TfrmPOption::TabLblMaxDir, "TabLblMaxDir", &TfrmPOption::btnMaxDDefLabel, "btnMaxDDefLabel"},
    {&TfrmPOption::TabLblStandSL, "TabLblStandSL", &TfrmPOption::btnSlDefLabel, "btnSlDefLabel"},
    {&TfrmPOption::TabLblMaxSL, "TabLblMaxSL", &TfrmPOption::btnMaxSlDefLabel, "btnMaxSlDefLabel"},
    {&TfrmPOption::TabLblMaxDirSL, "TabLblMaxDirSL", &TfrmPOption::btnMaxDSlDefLabel, "btnMaxDSlDefLabel"},
    {&TfrmPOption::TabLblMaxSlideSL, "TabLblMaxSlideSL", &TfrmPOption::btnMaxBSlDefLabel, "btnMaxBSlDefLabel"},
};

const char* const kCheckCaptions[kLabelCount] = {"名前 ：", "画像枚数", "撮影日付", "BGM曲名", "再生状態", "時刻"};

// The tree: text, parent node (-1: top), sub-page (-1: a group, which stands for its first child).
struct TTreeNode {
    const char* Text;
    int Parent;
    int SubPage;
};
const TTreeNode kTree[] = {
    {"ラベル", -1, -1},        {"レイアウト", 0, 0}, {"通常の表示", 0, -1}, {"フォトスタンド", 2, 1},
    {"全画面", 2, 2},          {"全画面（フォルダリスト付）", 2, 3},      {"スライド中の表示", 0, -1},
    {"フォトスタンド", 6, 4},  {"全画面", 6, 5},      {"全画面（フォルダリスト付）", 6, 6},
    {"全画面（BGMリスト付）", 6, 7}, {"表示内容", 0, 8},
};

const char* const kTitles[kLabelSubPageCount] = {
    "デザイン > ラベル > レイアウト",
    "デザイン > ラベル > 通常の表示 > フォトスタンド",
    "デザイン > ラベル > 通常の表示 > 全画面",
    "デザイン > ラベル > 通常の表示 > 全画面（フォルダリスト付）",
    "デザイン > ラベル > スライド中の表示 > フォトスタンド",
    "デザイン > ラベル > スライド中の表示 > 全画面",
    "デザイン > ラベル > スライド中の表示 > 全画面（フォルダリスト付）",
    "デザイン > ラベル > スライド中の表示 > 全画面（BGMリスト付）",
    "デザイン > ラベル > 表示内容",
};

constexpr int kSubPageRole = Qt::UserRole;
constexpr int kListLeft = 205; // left edge of the mock navigator list

// Measures in each preview label's own font, as the main window measures its labels.
class TPreviewMeasurer : public TTextMeasurer {
public:
    explicit TPreviewMeasurer(const std::array<QLabel*, kLabelCount>& labels) : labels_(labels) {}
    TTextSize Measure(int label, const std::string& text) const override
    {
        const QFontMetrics metrics(labels_[label]->font());
        return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
    }

private:
    std::array<QLabel*, kLabelCount> labels_;
};

std::array<QLabel*, kLabelCount> PreviewLabels(const TfrmPOption& d)
{
    return {d.lblVGname, d.lblVNum, d.lblVDate, d.lblVBGM, d.lblVState, d.lblVClock};
}

QWidget* SubPage(TfrmPOption& d, QWidget*& member, const char* name)
{
    member = new QWidget(d.PageControl5);
    member->setObjectName(Q(name));
    new QVBoxLayout(member);
    d.PageControl5->addWidget(member);
    return member;
}

QVBoxLayout* LayoutOf(QWidget* w)
{
    return static_cast<QVBoxLayout*>(w->layout());
}

QSpinBox* Margin(QWidget* parent, const char* name, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(Q(name));
    spin->setRange(0, SettingRange::LabelMarginMax);
    spin->setValue(value);
    return spin;
}

} // namespace

void TLabelPage::Build(TfrmPOption& d)
{
    QWidget* page = d.TabLabel;
    // Label90 carries the title of the sub-page shown, in place of the page's own.
    if (auto* title = page->findChild<QLabel*>(QStringLiteral("PageTitle")))
        title->hide();
    d.TreeView2 = new QTreeWidget(page);
    d.TreeView2->setObjectName(QStringLiteral("TreeView2"));
    d.TreeView2->setHeaderHidden(true);
    HighlightFollowsCurrent(d.TreeView2);
    d.PageControl5 = new QStackedWidget(page);
    d.PageControl5->setObjectName(QStringLiteral("PageControl5"));
    d.Label90 = Caption(page, "");
    d.Label90->setObjectName(QStringLiteral("Label90"));
    QFont bold = d.Label90->font();
    bold.setBold(true);
    d.Label90->setFont(bold);

    // Layout.
    QWidget* s = SubPage(d, d.TabLblLayout, "TabLblLayout");
    d.cbLabelPos = new QComboBox(s);
    d.cbLabelPos->setObjectName(QStringLiteral("cbLabelPos"));
    for (const char* item : {"左上", "左下", "右上", "右下"})
        d.cbLabelPos->addItem(Q(item));
    d.cbLabelPos->setCurrentIndex(1);
    d.rbLabelStandMargin = new QRadioButton(Q("フォトスタンド ："), s);
    d.rbLabelStandMargin->setObjectName(QStringLiteral("rbLabelStandMargin"));
    d.rbLabelMaxMargin = new QRadioButton(Q("全画面 ："), s);
    d.rbLabelMaxMargin->setObjectName(QStringLiteral("rbLabelMaxMargin"));
    auto* margins = new QButtonGroup(s);
    margins->addButton(d.rbLabelStandMargin);
    margins->addButton(d.rbLabelMaxMargin);
    d.rbLabelStandMargin->setChecked(true);
    d.udLabelStandMargin = Margin(s, "udLabelStandMargin", 2);
    d.udLabelMaxMargin = Margin(s, "udLabelMaxMargin", 9);
    d.btnLayoutDefLabel = DefaultButton(s, "btnLayoutDefLabel");
    LayoutOf(s)->addWidget(Group(s, " 位置 ", {Row(s, {Caption(s, "画像グループ ："), d.cbLabelPos, nullptr}),
                                                 Caption(s, "※ BGMグループは対角線上。")}));
    LayoutOf(s)->addWidget(Group(s, " 余白 ", {Row(s, {d.rbLabelStandMargin, d.udLabelStandMargin, Caption(s, "px"), nullptr}),
                                                 Row(s, {d.rbLabelMaxMargin, d.udLabelMaxMargin, Caption(s, "px"), nullptr})}));
    LayoutOf(s)->addWidget(Row(s, {nullptr, d.btnLayoutDefLabel}));

    // The seven display modes: the picture group and the music group with their check boxes.
    for (int mode = 0; mode < kLabelModeCount; ++mode) {
        const TModePage& mp = kModePages[mode];
        s = SubPage(d, d.*mp.Page, mp.Name);
        std::array<QCheckBox*, kLabelCount> boxes {};
        for (const TLabelCheck& check : kLabelChecks) {
            if (check.Mode != mode)
                continue;
            auto* box = new QCheckBox(Q(kCheckCaptions[check.Label]), s);
            box->setObjectName(Q(check.Name));
            box->setChecked(check.Default);
            d.*check.Member = box;
            boxes[check.Label] = box;
        }
        auto* combo = new QComboBox(s);
        combo->setObjectName(Q(kNameCombos[mode].Name));
        combo->addItem(Q("画像ファイル名"));
        combo->addItem(Q("画像フォルダ名"));
        combo->setCurrentIndex(kNameCombos[mode].Default);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        d.*kNameCombos[mode].Member = combo;
        d.*mp.Default = DefaultButton(s, mp.DefaultName);
        LayoutOf(s)->addWidget(Group(s, " 画像グループ ", {Row(s, {boxes[lkName], combo, nullptr}), boxes[lkCount],
                                                            boxes[lkDate]}));
        auto* music = new QGroupBox(Q(" BGMグループ "), s);
        auto* musicLayout = new QVBoxLayout(music);
        for (const int label : {lkMusic, lkState, lkClock})
            if (boxes[label])
                musicLayout->addWidget(boxes[label]);
        LayoutOf(s)->addWidget(music);
        LayoutOf(s)->addWidget(Row(s, {nullptr, d.*mp.Default}));
    }

    // Contents.
    s = SubPage(d, d.TabLblContent, "TabLblContent");
    d.chkMark = new QCheckBox(Q("★、♪"), s);
    d.chkMark->setObjectName(QStringLiteral("chkMark"));
    d.chkIndex = new QCheckBox(Q("リストの番号"), s);
    d.chkIndex->setObjectName(QStringLiteral("chkIndex"));
    d.chkTime = new QCheckBox(Q("時分秒"), s);
    d.chkTime->setObjectName(QStringLiteral("chkTime"));
    for (QCheckBox* box : {d.chkMark, d.chkIndex, d.chkTime})
        box->setChecked(true);
    d.btnContentDefLabel = DefaultButton(s, "btnContentDefLabel");
    LayoutOf(s)->addWidget(Group(s, " 画像名、BGM名 ", {d.chkMark, d.chkIndex}));
    LayoutOf(s)->addWidget(Group(s, " 撮影日付 ", {d.chkTime}));
    LayoutOf(s)->addWidget(Row(s, {nullptr, d.btnContentDefLabel}));
    for (int i = 0; i < d.PageControl5->count(); ++i)
        LayoutOf(d.PageControl5->widget(i))->addStretch(1);

    // The preview: a dark frame, the mock window with the six labels, the mock list.
    d.Panel5 = new QFrame(page);
    d.Panel5->setObjectName(QStringLiteral("Panel5"));
    d.Panel5->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    d.Panel5->setLineWidth(1);
    d.Panel5->setFixedSize(273, 169);
    SetPanelColor(d.Panel5, 96); // (96, 0, 0)
    d.Panel9 = new QFrame(d.Panel5);
    d.Panel9->setObjectName(QStringLiteral("Panel9"));
    SetPanelColor(d.Panel9, 0xC0C0C0);
    d.Panel9->setGeometry(d.Panel5->contentsRect());
    const char* const texts[kLabelCount] = {"画像ファイル名", "画像枚数", "撮影日付", "BGM曲名", "再生状態", "時刻"};
    const char* const names[kLabelCount] = {"lblVGname", "lblVNum", "lblVDate", "lblVBGM", "lblVState", "lblVClock"};
    QLabel** members[kLabelCount] = {&d.lblVGname, &d.lblVNum, &d.lblVDate, &d.lblVBGM, &d.lblVState, &d.lblVClock};
    for (int label = 0; label < kLabelCount; ++label) {
        QLabel* l = Caption(d.Panel9, texts[label]);
        l->setObjectName(Q(names[label]));
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        QPalette pal = l->palette();
        pal.setColor(QPalette::Window, QColor(128, 128, 128));
        l->setPalette(pal);
        *members[label] = l;
    }
    d.Panel8 = Caption(d.Panel9, "");
    d.Panel8->setObjectName(QStringLiteral("Panel8"));
    d.Panel8->setAlignment(Qt::AlignCenter);
    d.Panel8->setAutoFillBackground(true);
    QPalette list = d.Panel8->palette();
    list.setColor(QPalette::Window, QColor(128, 128, 128));
    list.setColor(QPalette::WindowText, Qt::white);
    d.Panel8->setPalette(list);
    d.Panel8->setGeometry(kListLeft, 0, d.Panel9->width() - kListLeft, d.Panel9->height());
    d.Panel8->hide();

    // The tree.
    std::vector<QTreeWidgetItem*> items;
    for (const TTreeNode& node : kTree) {
        QTreeWidgetItem* item =
            node.Parent < 0 ? new QTreeWidgetItem(d.TreeView2) : new QTreeWidgetItem(items[node.Parent]);
        item->setText(0, Q(node.Text));
        item->setData(0, kSubPageRole, node.SubPage);
        items.push_back(item);
    }
    d.TreeView2->expandAll();
    // Wide enough for the deepest node's text in the dialog's font.
    const QFontMetrics metrics(d.TreeView2->font());
    int widest = 0;
    for (const TTreeNode& node : kTree)
        widest = std::max(widest, metrics.horizontalAdvance(Q(node.Text)));
    d.TreeView2->setFixedWidth(widest + 3 * d.TreeView2->indentation() + 16);
    d.TreeView2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d.TreeView2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    d.btnAllDefLabel = Button(page, "btnAllDefLabel", "全て初期に戻す");

    auto* left = new QVBoxLayout;
    left->addWidget(d.TreeView2, 1);
    left->addWidget(d.btnAllDefLabel);
    auto* right = new QVBoxLayout;
    right->addWidget(d.Label90);
    right->addWidget(d.PageControl5, 1);
    QLabel* note = Caption(page, "※ 表示のチェックは[ラベル]メニューのチェックと連動しています。");
    note->setWordWrap(true);
    right->addWidget(note);
    right->addWidget(Group(page, " プレビュー ", {d.Panel5}));
    auto* body = new QHBoxLayout;
    body->addLayout(left);
    body->addLayout(right, 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(body, 1);
}

TLabelPage::TLabelPage(TfrmPOption& d)
    : QObject(&d)
    , d_(d)
{
    // The layout sub-page comes first.
    d.TreeView2->setCurrentItem(d.TreeView2->topLevelItem(0)->child(0));
    TreeChange();
    connect(d.TreeView2, &QTreeWidget::currentItemChanged, this, [&d] { d.TreeView2Change(); });
    connect(d.cbLabelPos, &QComboBox::activated, this, [&d] { d.ArrangePreviewLabels(); });
    connect(d.rbLabelStandMargin, &QRadioButton::toggled, this, [&d] { d.ArrangePreviewLabels(); });
    connect(d.udLabelStandMargin, &QSpinBox::valueChanged, this, [&d] {
        if (d.rbLabelStandMargin->isChecked())
            d.ArrangePreviewLabels();
    });
    connect(d.udLabelMaxMargin, &QSpinBox::valueChanged, this, [&d] {
        if (d.rbLabelMaxMargin->isChecked())
            d.ArrangePreviewLabels();
    });
    for (const TLabelCheck& check : kLabelChecks)
        connect(d.*check.Member, &QCheckBox::toggled, this, [&d, mode = check.Mode] { d.LabelCheckClick(mode); });
    for (int mode = 0; mode < kLabelModeCount; ++mode) {
        connect(d.*kNameCombos[mode].Member, &QComboBox::activated, this, [&d, mode] { d.NameComboChange(mode); });
        connect(d.*kModePages[mode].Default, &QPushButton::clicked, this, [&d, mode] { d.ModeDefLabelClick(mode); });
    }
    for (QCheckBox* box : {d.chkMark, d.chkIndex, d.chkTime})
        connect(box, &QCheckBox::toggled, this, [this] { ContentClick(); });
    connect(d.btnLayoutDefLabel, &QPushButton::clicked, this, [&d] { d.btnLayoutDefLabelClick(); });
    connect(d.btnContentDefLabel, &QPushButton::clicked, this, [&d] { d.btnContentDefLabelClick(); });
    connect(d.btnAllDefLabel, &QPushButton::clicked, this, [&d] { d.btnAllDefLabelClick(); });
}

std::array<QCheckBox*, kLabelCount> TLabelPage::ModeChecks(int mode) const
{
    std::array<QCheckBox*, kLabelCount> boxes {};
    for (const TLabelCheck& check : kLabelChecks)
        if (check.Mode == mode)
            boxes[check.Label] = d_.*check.Member;
    return boxes;
}

QComboBox* TLabelPage::NameCombo(int mode) const
{
    return d_.*kNameCombos[mode].Member;
}

TLabelSubPage TLabelPage::ShownSubPage() const
{
    return static_cast<TLabelSubPage>(std::max(0, d_.PageControl5->currentIndex()));
}

void TLabelPage::TreeChange()
{
    QTreeWidgetItem* node = d_.TreeView2->currentItem();
    if (!node)
        return;
    // A group stands for its first child; selecting it runs this handler again.
    if (node->childCount() > 0) {
        d_.TreeView2->setCurrentItem(node->child(0));
        return;
    }
    const int subPage = node->data(0, kSubPageRole).toInt();
    d_.PageControl5->setCurrentIndex(subPage);
    d_.Label90->setText(Q(kTitles[subPage]));
    const TPreviewFrame frame = PreviewFrameOf(static_cast<TLabelSubPage>(subPage));
    const QRect client = d_.Panel5->contentsRect();
    if (frame.InsideFrame)
        d_.Panel9->setGeometry(10, 10, d_.Panel5->width() - 21, d_.Panel5->height() - 21);
    else
        d_.Panel9->setGeometry(client);
    d_.Panel8->setVisible(!frame.ListCaption.empty());
    d_.Panel8->setText(QString::fromStdString(frame.ListCaption));
    d_.Panel8->setGeometry(kListLeft, 0, d_.Panel9->width() - kListLeft, d_.Panel9->height());
    SetPreviewLabelTexts();
}

void TLabelPage::SetPreviewLabelTexts()
{
    const TLabelSubPage page = ShownSubPage();
    const int mode = ModeOfSubPage(page);
    if (page == TLabelSubPage::Content) {
        ContentClick();
        return;
    }
    TPreviewTexts texts;
    if (mode >= 0) {
        texts.Name = NameCombo(mode)->currentText().toStdString();
        std::array<bool, kLabelCount> checks {};
        const auto boxes = ModeChecks(mode);
        for (int label = 0; label < kLabelCount; ++label)
            checks[label] = boxes[label] && boxes[label]->isChecked();
        texts.Flags = ModePreviewFlags(mode, checks);
    }
    ShowPreviewTexts(texts);
}

void TLabelPage::ShowPreviewTexts(const TPreviewTexts& Texts)
{
    d_.lblVGname->setText(QString::fromStdString(Texts.Name));
    d_.lblVBGM->setText(QString::fromStdString(Texts.Music));
    d_.lblVDate->setText(QString::fromStdString(Texts.Date));
    d_.PreviewLabelFlags = Texts.Flags;
    ShowPreviewLabels();
    ArrangePreviewLabels();
}

void TLabelPage::ShowPreviewLabels()
{
    const auto labels = PreviewLabels(d_);
    for (int label = 0; label < kLabelCount; ++label) {
        QLabel* l = labels[label];
        if (d_.PreviewLabelFlags[label]) {
            const QFontMetrics metrics(l->font());
            l->resize(metrics.horizontalAdvance(l->text()) + 8, metrics.height() + 4);
            l->show();
        } else {
            l->resize(0, 0);
            l->hide();
        }
    }
}

void TLabelPage::ArrangePreviewLabels()
{
    const TLabelSubPage page = ShownSubPage();
    const int margin =
        d_.rbLabelStandMargin->isChecked() ? d_.udLabelStandMargin->value() : d_.udLabelMaxMargin->value();
    const TPreviewArea area = PreviewAreaOf(page, margin, kListLeft);
    const auto labels = PreviewLabels(d_);
    std::array<std::string, kLabelCount> texts;
    for (int label = 0; label < kLabelCount; ++label)
        texts[label] = labels[label]->text().toStdString();
    rects_ = ArrangePreview(texts, d_.PreviewLabelFlags, area, d_.cbLabelPos->currentIndex(), rects_,
                            TPreviewMeasurer(labels));
    for (int label = 0; label < kLabelCount; ++label) {
        const TLabelRect& r = rects_[label];
        labels[label]->setGeometry(r.Left, r.Top, r.Width, r.Height);
        labels[label]->setVisible(r.Visible);
    }
    d_.Panel8->raise();
}

void TLabelPage::ModePreview(int mode)
{
    d_.lblVGname->setText(NameCombo(mode)->currentText());
    std::array<bool, kLabelCount> checks {};
    const auto boxes = ModeChecks(mode);
    for (int label = 0; label < kLabelCount; ++label)
        checks[label] = boxes[label] && boxes[label]->isChecked();
    d_.PreviewLabelFlags = ModePreviewFlags(mode, checks);
}

void TLabelPage::ModeCheckClick(int mode)
{
    ModePreview(mode);
    ShowPreviewLabels();
    ArrangePreviewLabels();
}

void TLabelPage::NameComboChange(int mode)
{
    ModePreview(mode);
    if (ShownSubPage() == SubPageOfMode(mode)) {
        ShowPreviewLabels();
        ArrangePreviewLabels();
    }
}

void TLabelPage::ModeDefault(int mode)
{
    SetComboIndex(NameCombo(mode), kNameCombos[mode].Default);
    for (const TLabelCheck& check : kLabelChecks)
        if (check.Mode == mode)
            (d_.*check.Member)->setChecked(check.Default);
    d_.lblVGname->setText(NameCombo(mode)->currentText());
    if (ShownSubPage() == SubPageOfMode(mode)) {
        ShowPreviewLabels();
        ArrangePreviewLabels();
    }
}

void TLabelPage::LayoutDefault()
{
    SetComboIndex(d_.cbLabelPos, 1);
    d_.udLabelStandMargin->setValue(2);
    d_.udLabelMaxMargin->setValue(9);
    ArrangePreviewLabels();
}

void TLabelPage::ContentClick()
{
    const TPreviewTexts texts = ContentPreviewTexts(d_.chkMark->isChecked(), d_.chkIndex->isChecked(),
                                                    d_.chkTime->isChecked(), QDateTime::currentDateTime());
    ShowPreviewTexts(texts);
}

void TLabelPage::ContentDefault()
{
    for (QCheckBox* box : {d_.chkMark, d_.chkIndex, d_.chkTime})
        box->setChecked(true);
    ContentClick();
}

void TLabelPage::AllDefault()
{
    LayoutDefault();
    for (int mode = 0; mode < kLabelModeCount; ++mode)
        ModeDefault(mode);
    ContentDefault();
}

void TLabelPage::TakeLabelLook()
{
    TOptionHost* host = d_.Host();
    if (!host)
        return;
    const auto labels = PreviewLabels(d_);
    for (int label = 0; label < kLabelCount; ++label) {
        QFont font = labels[label]->font();
        QPalette pal = labels[label]->palette();
        QColor text = pal.color(QPalette::WindowText);
        QColor back = pal.color(QPalette::Window);
        host->LabelLook(label, font, text, back);
        labels[label]->setFont(font);
        pal.setColor(QPalette::WindowText, text);
        pal.setColor(QPalette::Window, back);
        labels[label]->setPalette(pal);
    }
}

} // namespace lumadesk
