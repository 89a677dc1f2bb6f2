#include "options/UnitOption.h"

#include "options/DialogFit.h"

#include "options/ProcessList.h"
#include "settings/PictureNames.h"
#include "options/pages/ColorPage.h"
#include "options/pages/ColorPreview.h"
#include "options/pages/EffectPage.h"
#include "options/pages/FontPage.h"
#include "options/pages/LabelPage.h"
#include "options/pages/ListPages.h"
#include "options/pages/PageWidgets.h"
#include "options/pages/StylePage.h"
#include "options/pages/ViewPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <utility>
#include <unistd.h>

namespace lumadesk {

TfrmPOption* frmPOption = nullptr;

namespace {

// Tree nodes carry the index of their page in PageControl1.
constexpr int kPageRole = Qt::UserRole;

QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

QLabel* MakeLabel(QWidget* parent, const char* text)
{
    auto* label = new QLabel(Q(text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption, bool checked)
{
    auto* box = new QCheckBox(Q(caption), parent);
    box->setObjectName(Q(name));
    box->setChecked(checked);
    return box;
}

QRadioButton* MakeRadio(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QRadioButton(Q(caption), parent);
    button->setObjectName(Q(name));
    return button;
}

// One exclusive choice among radio buttons wherever they sit, with its design choice.
void MakeRadioGroup(QObject* owner, std::initializer_list<QRadioButton*> buttons, QRadioButton* checked)
{
    auto* group = new QButtonGroup(owner);
    for (QRadioButton* button : buttons)
        group->addButton(button);
    checked->setChecked(true);
}

QComboBox* MakeCombo(QWidget* parent, const char* name, std::initializer_list<const char*> items, int index)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(Q(name));
    for (const char* item : items)
        combo->addItem(Q(item));
    combo->setCurrentIndex(index);
    return combo;
}

QSpinBox* MakeUpDown(QWidget* parent, const char* name, int min, int max, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(Q(name));
    spin->setRange(min, max);
    spin->setValue(value);
    return spin;
}

QFrame* MakePanel(QWidget* parent, const char* name, TColorRef color)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(Q(name));
    panel->setFrameShape(QFrame::Box);
    panel->setFixedSize(64, 24);
    SetPanelColor(panel, color);
    return panel;
}

QListWidget* MakeList(QWidget* parent, const char* name)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(Q(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QGroupBox* MakeGroup(QWidget* parent, const char* caption, std::initializer_list<QWidget*> rows)
{
    auto* group = new QGroupBox(Q(caption), parent);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* row : rows)
        layout->addWidget(row);
    return group;
}

// A caption and controls on one line.
QWidget* MakeRow(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch(1);
    return row;
}

QVBoxLayout* PageLayout(QWidget* page)
{
    return static_cast<QVBoxLayout*>(page->layout());
}

TListSave NotOverwritten(const std::string& path)
{
    TListSave save;
    save.Path = path;
    save.Error = path + " は起動時に読み込めなかったため、上書きしません。";
    return save;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// List and combo helpers

void SetComboIndex(QComboBox* combo, int index)
{
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

bool CheckListChecked(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item && item->data(Qt::CheckStateRole).isValid() && item->checkState() == Qt::Checked;
}

void SetCheckListChecked(QListWidget* list, int row, bool checked)
{
    QListWidgetItem* item = list->item(row);
    if (!item || !item->data(Qt::CheckStateRole).isValid())
        return;
    const QSignalBlocker blocker(list);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

TColorRef PanelColor(const QWidget* panel)
{
    const QColor c = panel->palette().color(QPalette::Window);
    return static_cast<TColorRef>(c.red()) | (static_cast<TColorRef>(c.green()) << 8) |
           (static_cast<TColorRef>(c.blue()) << 16);
}

void SetPanelColor(QWidget* panel, TColorRef color)
{
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
}

// ---------------------------------------------------------------------------------------------
// Construction

TfrmPOption::TfrmPOption(TOptionSetup setup, QWidget* parent)
    : QDialog(parent)
    , setup_(std::move(setup))
{
    if (!setup_.ProcessNames)
        setup_.ProcessNames = [](std::vector<std::string>& names) { return ReadProcessNames("/proc", getuid(), names); };
    if (setup_.ExecutableName.empty())
        setup_.ExecutableName = RunningExecutableName();
    setObjectName(QStringLiteral("frmPOption"));
    setWindowTitle(Q("オプション"));
    BuildControls();
    FStylePage = new TStylePage(*this);
    FEffectPage = new TEffectPage(*this);
    FViewPage = new TViewPage(*this);
    FLabelPage = new TLabelPage(*this);
    FFit = new TDialogFit(this, QSize(880, 660));
    FormCreate();
}

TfrmPOption::~TfrmPOption() = default;

void TfrmPOption::PlaceOn(const QRect& workArea)
{
    FFit->Place(workArea);
}

QWidget* TfrmPOption::AddPage(QWidget*& page, const char* objectName, const char* title)
{
    page = new QWidget(PageControl1);
    page->setObjectName(Q(objectName));
    auto* layout = new QVBoxLayout(page);
    QLabel* caption = MakeLabel(page, title);
    caption->setObjectName(QStringLiteral("PageTitle"));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    layout->addWidget(caption);
    PageControl1->addWidget(page);
    return page;
}

void TfrmPOption::BuildControls()
{
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setFixedWidth(190);
    pages::HighlightFollowsCurrent(TreeView1);
    PageControl1 = new QStackedWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));

    namespace R = SettingRange;

    // Design.
    AddPage(TabStyle, "TabStyle", "デザイン > スタイル");
    TStylePage::Build(*this);

    AddPage(TabColor, "TabColor", "デザイン > 配色");
    pnlTBk = MakePanel(TabColor, "pnlTBk", 2368548); // (36, 36, 36)
    pnlTBk->hide(); // holds the thumbnail background; the mock-up shows it
    chkUseLabelBk = MakeCheck(TabColor, "chkUseLabelBk", "ラベルの背景色を使用する", true);
    BuildColorPage();
    AddPage(TabFont, "TabFont", "デザイン > フォント");
    BuildFontPage();
    AddPage(TabLabel, "TabLabel", "デザイン > ラベル");
    BuildLabelPage();

    // Pictures.
    AddPage(TabPicView, "TabPicView", "画像 > 画像の表示");
    cbResize = MakeCombo(TabPicView, "cbResize",
                         {"低画質（Nearest Neighbor法）", "高画質（縮小：積分法/拡大：Bilinear法）"}, 1);
    chkCanEnlarge = MakeCheck(TabPicView, "chkCanEnlarge", "表示領域より小さい画像を拡大する（全画面モード）", true);
    cbSharpen = MakeCombo(TabPicView, "cbSharpen", {"なし", "弱", "中", "強"}, 1);
    chkSharpStand = MakeCheck(TabPicView, "chkSharpStand", "フォトスタンドモードのみ補正", true);
    PageLayout(TabPicView)->addWidget(MakeGroup(
        TabPicView, " 画像の表示 ",
        {MakeRow(TabPicView, {MakeLabel(TabPicView, "画質 ："), cbResize}), chkCanEnlarge,
         MakeRow(TabPicView, {MakeLabel(TabPicView, "シャープ補正（高画質） ： "), cbSharpen}), chkSharpStand}));

    AddPage(TabEffect, "TabEffect", "画像 > エフェクト");
    TEffectPage::Build(*this);

    AddPage(TabSavePic, "TabSavePic", "画像 > 画像の保存");
    UpDown2 = MakeUpDown(TabSavePic, "UpDown2", 1, 100, 90);
    chkJPGProgressive = MakeCheck(TabSavePic, "chkJPGProgressive", "プログレッシブ", false);
    cbJPGColor = MakeCombo(TabSavePic, "cbJPGColor", {"フルカラー（24bit）", "グレースケール（8bit）"}, 0);
    cbGIFReduction = MakeCombo(TabSavePic, "cbGIFReduction",
                               {"8色（最適化）", "16色（最適化）", "32色（最適化）", "64色（最適化）",
                                "128色（最適化）", "256色（最適化）", "216色（Webカラー）",
                                "2階調（白黒モノクロ）", "256階調（グレースケール）"},
                               5);
    cbGIFDither = MakeCombo(TabSavePic, "cbGIFDither",
                            {"近似色", "Floyd Steinberg（誤差拡散法）", "Stucki（誤差拡散法）",
                             "Sierra（誤差拡散法）", "Jarvis, Judice & Ninke（誤差拡散法）",
                             "Stevenson & Arche（誤差拡散法）", "Burkes（誤差拡散法）"},
                            1);
    chkGIFInterLace = MakeCheck(TabSavePic, "chkGIFInterLace", "インターレース", false);
    chkGIFTrans = MakeCheck(TabSavePic, "chkGIFTrans", "透過", false);
    cbPNGCompress = MakeCombo(TabSavePic, "cbPNGCompress", {"無圧縮", "最低（速度優先）", "標準", "最高"}, 2);
    cbPNGColor = MakeCombo(TabSavePic, "cbPNGColor", {"フルカラー（24bit）", "グレースケール（8bit）"}, 0);
    chkPNGInterLace = MakeCheck(TabSavePic, "chkPNGInterLace", "インターレース", false);
    chkPNGTrans = MakeCheck(TabSavePic, "chkPNGTrans", "透過", false);
    PageLayout(TabSavePic)->addWidget(MakeGroup(
        TabSavePic, " JPEG保存 ",
        {MakeRow(TabSavePic, {MakeLabel(TabSavePic, "品質 ： "), UpDown2, MakeLabel(TabSavePic, "％")}),
         chkJPGProgressive, MakeRow(TabSavePic, {MakeLabel(TabSavePic, "カラーモード ： "), cbJPGColor})}));
    PageLayout(TabSavePic)->addWidget(MakeGroup(
        TabSavePic, " GIF保存 ",
        {MakeRow(TabSavePic, {MakeLabel(TabSavePic, "減色 ： "), cbGIFReduction}),
         MakeRow(TabSavePic, {MakeLabel(TabSavePic, "ディザ ： "), cbGIFDither}),
         MakeRow(TabSavePic, {chkGIFInterLace, chkGIFTrans})}));
    PageLayout(TabSavePic)->addWidget(MakeGroup(
        TabSavePic, " PNG保存 ",
        {MakeRow(TabSavePic, {MakeLabel(TabSavePic, "圧縮レベル ： "), cbPNGCompress}),
         MakeRow(TabSavePic, {MakeLabel(TabSavePic, "カラーモード ： "), cbPNGColor}),
         MakeRow(TabSavePic, {chkPNGInterLace, chkPNGTrans})}));

    // Lists.
    AddPage(TabDir, "TabDir", "リスト > フォルダリスト");
    ListBox2 = MakeList(TabDir, "ListBox2");
    CreatePopupMenuDir();
    AddPage(TabBGM, "TabBGM", "リスト > BGMリスト");
    ListBox1 = MakeList(TabBGM, "ListBox1");

    // Slideshow.
    AddPage(TabSlidePic, "TabSlidePic", "スライドショー > 画像");
    RadioButton10 = MakeRadio(TabSlidePic, "RadioButton10", "時間で切り替え ： ");
    UpDown1 = MakeUpDown(TabSlidePic, "UpDown1", 1, 60, 8);
    ComboBox2 = MakeCombo(TabSlidePic, "ComboBox2", {"秒", "分"}, 0);
    RadioButton11 = MakeRadio(TabSlidePic, "RadioButton11", "BGM１曲再生で切り替え");
    RadioButton12 = MakeRadio(TabSlidePic, "RadioButton12", "ファイル名順");
    RadioButton13 = MakeRadio(TabSlidePic, "RadioButton13", "ランダム");
    RadioButton3 = MakeRadio(TabSlidePic, "RadioButton3", "１つのフォルダを繰り返し");
    RadioButton4 = MakeRadio(TabSlidePic, "RadioButton4", "複数のフォルダをリスト順");
    CheckBox5 = MakeCheck(TabSlidePic, "CheckBox5",
                          "ランダムエフェクトを適用（詳細は[画像>エフェクト]ページで設定できます）", false);
    UpDown10 = MakeUpDown(TabSlidePic, "UpDown10", 0, R::SlideMarginMax, 0);
    cbChangeImage = MakeCombo(TabSlidePic, "cbChangeImage", {"なし", "フェードイン/アウト", "画像の非表示"}, 0);
    cbFadeStep = MakeCombo(TabSlidePic, "cbFadeStep", {"8", "16", "32", "64", "128"}, 2);
    PageLayout(TabSlidePic)->addWidget(MakeGroup(
        TabSlidePic, " 画像の切り替え ",
        {MakeRow(TabSlidePic, {RadioButton10, UpDown1, ComboBox2}), RadioButton11}));
    PageLayout(TabSlidePic)->addWidget(MakeGroup(TabSlidePic, " 画像の順番 ", {RadioButton12, RadioButton13}));
    PageLayout(TabSlidePic)->addWidget(
        MakeGroup(TabSlidePic, " フォルダの巡回方法（[次の画像へ]の動作にも有効） ", {RadioButton3, RadioButton4}));
    PageLayout(TabSlidePic)->addWidget(CheckBox5);
    PageLayout(TabSlidePic)->addWidget(MakeGroup(
        TabSlidePic, " 効果 ",
        {MakeRow(TabSlidePic, {MakeLabel(TabSlidePic, "切り替え効果 ： "), cbChangeImage,
                               MakeLabel(TabSlidePic, "（全画面モードのみ有効）")}),
         MakeRow(TabSlidePic, {MakeLabel(TabSlidePic, "フェードイン/アウトのステップ数 ："), cbFadeStep})}));
    PageLayout(TabSlidePic)->addWidget(
        MakeRow(TabSlidePic, {MakeLabel(TabSlidePic, "全画面スライドショーの余白 ： "), UpDown10,
                              MakeLabel(TabSlidePic, "px")}));

    AddPage(TabSlideBGM, "TabSlideBGM", "スライドショー > BGM/その他");
    CheckBox1 = MakeCheck(TabSlideBGM, "CheckBox1", "BGMを使用する(チェックがないとBGMリストの編集はできません)", false);
    RadioButton1 = MakeRadio(TabSlideBGM, "RadioButton1", "１曲繰り返し");
    RadioButton2 = MakeRadio(TabSlideBGM, "RadioButton2", "複数曲リスト順");
    RadioButton5 = MakeRadio(TabSlideBGM, "RadioButton5", "複数曲ランダム順");
    cbTag = MakeCombo(TabSlideBGM, "cbTag", {"アーティスト名/タイトル名", "タイトル名/アーティスト名"}, 0);
    CheckBox10 = MakeCheck(TabSlideBGM, "CheckBox10", "スライドショー実行中はデスクトップのスクリーンセーバーを無効にする", true);
    CheckBox2 = MakeCheck(TabSlideBGM, "CheckBox2", "スライドショーは常に全画面で実行する", false);
    CheckBox6 = MakeCheck(TabSlideBGM, "CheckBox6", "起動時にスライドショーを開始する", false);
    PageLayout(TabSlideBGM)->addWidget(CheckBox1);
    PageLayout(TabSlideBGM)->addWidget(MakeGroup(TabSlideBGM, " 再生方法 ", {RadioButton1, RadioButton2, RadioButton5}));
    PageLayout(TabSlideBGM)->addWidget(MakeRow(TabSlideBGM, {MakeLabel(TabSlideBGM, "曲名の表示 ： "), cbTag}));
    PageLayout(TabSlideBGM)->addWidget(CheckBox10);
    PageLayout(TabSlideBGM)->addWidget(CheckBox2);
    PageLayout(TabSlideBGM)->addWidget(CheckBox6);

    AddPage(TabSaverMode, "TabSaverMode", "スライドショー > セーバーモード");
    RadioButton8 = MakeRadio(TabSaverMode, "RadioButton8", "フォトスタンドモード");
    RadioButton9 = MakeRadio(TabSaverMode, "RadioButton9", "全画面モード");
    chkNonBGM = MakeCheck(TabSaverMode, "chkNonBGM", "セーバーモードではBGMを使用しない", false);
    cbSelectStop = MakeCombo(TabSaverMode, "cbSelectStop", {"マウス", "キーボード", "マウス or キーボード"}, 2);
    chkUsePWD = MakeCheck(TabSaverMode, "chkUsePWD", "パスワードを使用する", false);
    UpDown12 = MakeUpDown(TabSaverMode, "UpDown12", R::SaverIvalMin, R::SaverIvalMax, 10);
    PageLayout(TabSaverMode)->addWidget(
        MakeGroup(TabSaverMode, " スライドショー終了後のモード ", {RadioButton8, RadioButton9}));
    PageLayout(TabSaverMode)->addWidget(chkNonBGM);
    PageLayout(TabSaverMode)->addWidget(MakeRow(TabSaverMode, {MakeLabel(TabSaverMode, "停止方法 ： "), cbSelectStop}));
    Button17 = new QPushButton(Q("設定..."), TabSaverMode);
    Button17->setObjectName(QStringLiteral("Button17"));
    Button17->setToolTip(Q("パスワードの設定"));
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    PageLayout(TabSaverMode)->addWidget(MakeRow(TabSaverMode, {chkUsePWD, Button17}));
    PageLayout(TabSaverMode)->addWidget(
        MakeRow(TabSaverMode, {MakeLabel(TabSaverMode, "セーバーモードまでの待ち時間 ： "), UpDown12,
                               MakeLabel(TabSaverMode, "分")}));

    // Others.
    AddPage(TabOthers, "TabOthers", "その他 > 起動/キー、マウス関連");
    cbEscape = MakeCombo(TabOthers, "cbEscape", {"左右", "対角線"}, 0);
    chkLimitMove = MakeCheck(TabOthers, "chkLimitMove", "フォトスタンドを画面の外に出さない", true);
    chkMultiBoot = MakeCheck(TabOthers, "chkMultiBoot", "二重起動を許可する", false);
    PageLayout(TabOthers)->addWidget(MakeRow(TabOthers, {MakeLabel(TabOthers, "逃げる方向 ： "), cbEscape}));
    PageLayout(TabOthers)->addWidget(chkLimitMove);
    PageLayout(TabOthers)->addWidget(chkMultiBoot);
    udClickStand = MakeUpDown(TabOthers, "udClickStand", 0, R::ClickStandMax, 20);
    udClickMax = MakeUpDown(TabOthers, "udClickMax", 0, R::ClickMaxMax, 40);
    PageLayout(TabOthers)->addWidget(MakeGroup(
        TabOthers, " クリック感知範囲 （前の画像/次の画像/前のフォルダ/次のフォルダ） ",
        {MakeRow(TabOthers, {MakeLabel(TabOthers, "フォトスタンド ： "), udClickStand, MakeLabel(TabOthers, "px")}),
         MakeRow(TabOthers, {MakeLabel(TabOthers, "全画面 ： "), udClickMax, MakeLabel(TabOthers, "px")})}));
    cbShiftKey = MakeCombo(TabOthers, "cbShiftKey",
                           {"Shift", "Ctrl", "Alt", "Shift+Ctrl", "Shift+Alt", "Ctrl+Alt", "Shift+Ctrl+Alt"}, 2);
    cbKey = MakeCombo(TabOthers, "cbKey", {}, -1);
    for (int f = 1; f <= 12; ++f)
        cbKey->addItem(QStringLiteral("F%1").arg(f));
    for (char key = 'A'; key <= 'Z'; ++key)
        cbKey->addItem(QString(QChar(key)));
    SetComboIndex(cbKey, 0);
    PageLayout(TabOthers)->addWidget(
        MakeGroup(TabOthers, " ホットキー（最小化/元に戻す） ", {MakeRow(TabOthers, {cbShiftKey, cbKey})}));

    BuildListPages();
    TViewPage::Build(*this);

    MakeRadioGroup(this, {RadioButton10, RadioButton11}, RadioButton10);
    MakeRadioGroup(this, {RadioButton12, RadioButton13}, RadioButton12);
    MakeRadioGroup(this, {RadioButton3, RadioButton4}, RadioButton3);
    MakeRadioGroup(this, {RadioButton1, RadioButton2, RadioButton5}, RadioButton1);
    MakeRadioGroup(this, {RadioButton8, RadioButton9}, RadioButton8);

    for (int i = 0; i < PageControl1->count(); ++i)
        PageLayout(static_cast<QWidget*>(PageControl1->widget(i)))->addStretch(1);

    btnOKP = new QPushButton(Q("OK"), this);
    btnOKP->setObjectName(QStringLiteral("btnOKP"));
    btnOKP->setToolTip(Q("設定を保存して閉じる"));
    btnOKP->setDefault(true);
    btnCancelP = new QPushButton(Q("キャンセル"), this);
    btnCancelP->setObjectName(QStringLiteral("btnCancelP"));
    btnCancelP->setToolTip(Q("設定の変更を破棄して閉じる"));
    connect(btnOKP, &QPushButton::clicked, this, [this] { btnOKPClick(); });
    connect(btnCancelP, &QPushButton::clicked, this, [this] { btnCancelPClick(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOKP);
    buttons->addWidget(btnCancelP);
    PageScroll = new QScrollArea(this);
    PageScroll->setObjectName(QStringLiteral("PageScroll"));
    PageScroll->setFrameShape(QFrame::NoFrame);
    PageScroll->setWidgetResizable(true);
    PageScroll->setWidget(PageControl1);
    // Only the page shown asks for room, so a short page never scrolls for a tall one.
    const auto onlyShownPageSizes = [this] {
        for (int i = 0; i < PageControl1->count(); ++i) {
            const auto policy = i == PageControl1->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
            PageControl1->widget(i)->setSizePolicy(policy, policy);
        }
        PageControl1->updateGeometry();
    };
    connect(PageControl1, &QStackedWidget::currentChanged, this, onlyShownPageSizes);
    onlyShownPageSizes();
    auto* right = new QVBoxLayout;
    right->addWidget(PageScroll, 1);
    right->addLayout(buttons);
    auto* main = new QHBoxLayout(this);
    main->addWidget(TreeView1);
    main->addLayout(right, 1);

    BuildTree();
}

void TfrmPOption::BuildLabelPage()
{
    TLabelPage::Build(*this);
}

void TfrmPOption::BuildTree()
{
    struct TNode {
        const char* Text;
        QWidget* Page; // null for a group node
    };
    const TNode nodes[] = {
        {"デザイン", nullptr},   {"スタイル", TabStyle},      {"配色", TabColor},
        {"フォント", TabFont},   {"ラベル", TabLabel},        {"画像", nullptr},
        {"画像の表示", TabPicView}, {"エフェクト", TabEffect}, {"画像の保存", TabSavePic},
        {"リスト", nullptr},     {"フォルダリスト", TabDir},  {"BGMリスト", TabBGM},
        {"スライドショー", nullptr}, {"画像", TabSlidePic},   {"BGM/その他", TabSlideBGM},
        {"セーバーモード", TabSaverMode}, {"その他", nullptr}, {"起動/キー、マウス関連", TabOthers},
    };
    QTreeWidgetItem* group = nullptr;
    for (const TNode& node : nodes) {
        QTreeWidgetItem* item = nullptr;
        if (!node.Page) {
            item = group = new QTreeWidgetItem(TreeView1);
            item->setData(0, kPageRole, -1);
        } else {
            item = new QTreeWidgetItem(group);
            item->setData(0, kPageRole, PageControl1->indexOf(node.Page));
        }
        item->setText(0, Q(node.Text));
    }
    TreeView1->expandAll();
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { TreeView1Change(); });
}

// ---------------------------------------------------------------------------------------------
// Lists

std::vector<std::string> TfrmPOption::MusicList() const
{
    return ListBoxItems(ListBox1);
}

std::vector<std::string> TfrmPOption::FolderList() const
{
    return ListBoxItems(ListBox2);
}

void TfrmPOption::MakeBGMNameList()
{
    const std::vector<std::string> paths = MusicList();
    FBGMNameList = MakeBGMNames(paths, static_cast<int>(paths.size()), cbTag->currentIndex(), setup_.TagLookup);
}

TListSave TfrmPOption::SaveMusicListFile() const
{
    const std::string path = ListFilePath(setup_.ProgramFolder, kMusicListFile);
    if (musicFileUnreadable_)
        return NotOverwritten(path);
    return SaveListFile(path, MusicList());
}

TListSave TfrmPOption::SaveFolderListFile() const
{
    const std::string path = ListFilePath(setup_.ProgramFolder, kFolderListFile);
    if (folderFileUnreadable_)
        return NotOverwritten(path);
    return SaveListFile(path, FolderList());
}

void TfrmPOption::LoadMusicList()
{
    const TListLoad load = LoadListFile(ListFilePath(setup_.ProgramFolder, kMusicListFile), TListKind::MusicFiles);
    if (!load.Error.empty()) {
        FListLoadErrors.push_back(load.Error);
        musicFileUnreadable_ = true;
    }
    FMissingBGMCount = load.Missing;
    SetListBoxItems(ListBox1, load.Entries);
    // Numbered by their place among the kept entries, padded by the number of lines read: the
    // names keep the width they had before the missing files were dropped.
    FBGMNameList = MakeBGMNames(load.Entries, load.LinesRead, cbTag->currentIndex(), setup_.TagLookup);
}

void TfrmPOption::LoadFolderList()
{
    const TListLoad load = LoadListFile(ListFilePath(setup_.ProgramFolder, kFolderListFile), TListKind::Folders);
    if (!load.Error.empty()) {
        FListLoadErrors.push_back(load.Error);
        folderFileUnreadable_ = true;
    }
    FMissingDirCount = load.Missing;
    SetListBoxItems(ListBox2, load.Entries);
}

void TfrmPOption::SelectStartMusic()
{
    if (ListBox1->count() == 0)
        return;
    int index = 0;
    if (!StartMFile.empty() && ListEntryExists(StartMFile, TListKind::MusicFiles)) {
        const int found = FindListEntry(MusicList(), StartMFile);
        if (found >= 0)
            index = found;
    }
    SetListBoxItemIndex(ListBox1, index);
}

void TfrmPOption::SelectStartFolder()
{
    if (StartGFile.empty() || !ListEntryExists(StartGFile, TListKind::MusicFiles))
        return;
    const std::string folder = FolderOfFile(StartGFile);
    if (folder.empty())
        return;
    if (ListBox2->count() == 0) {
        AddListBoxItem(ListBox2, folder);
        SetListBoxItemIndex(ListBox2, 0);
    }
    const int found = FindFolderEntry(FolderList(), folder);
    if (found >= 0)
        SetListBoxItemIndex(ListBox2, found);
}

// ---------------------------------------------------------------------------------------------
// Creation, pages, closing

void TfrmPOption::FormCreate()
{
    // The settings file's values into the controls (reading the settings keys).
    if (setup_.LoadSettings)
        setup_.LoadSettings(*this);
    FBGMNameList.clear();
    LoadMusicList();
    LoadFolderList();
    SelectStartMusic();
    SelectStartFolder();
    // Music cannot be in use without a music list. The switch's handler runs whether or not this
    // changes it, since the settings were loaded without it: without music the pictures change
    // by time.
    if (ListBox1->count() == 0)
        CheckBox1->setChecked(false);
    CheckBox1Click();
    FViewPage->ApplyEnablingRules();
    // Each track bar starts where its up-down is.
    const std::pair<QSlider*, QSpinBox*> pairs[] = {
        {TrackBar1, UpDown3}, {TrackBar2, UpDown4}, {TrackBar3, UpDown5}, {TrackBar7, UpDown9},
        {tbrFrame, udFrame},  {tbrStandMargin, udStandMargin}, {tbrLongSize, udLongSize}};
    for (const auto& [bar, upDown] : pairs)
        bar->setValue(upDown->value());
    OKPressed = false;
    CancelPressed = false;
    // The tree is the only navigation; the style page comes first.
    TreeView1->setCurrentItem(TreeView1->topLevelItem(0)->child(0));
    PageControl1->setCurrentWidget(TabStyle);
    // Until the first show, Cancel puts back what the creation loaded.
    TakeEffectSnapshot();
    TakeControlSnapshot();
    MultiBootAtShow = chkMultiBoot->isChecked();
}

void TfrmPOption::TreeView1Change()
{
    QTreeWidgetItem* node = TreeView1->currentItem();
    if (!node)
        return;
    // A group node stands for its first page; selecting that child runs this handler again.
    if (node->childCount() > 0) {
        TreeView1->setCurrentItem(node->child(0));
        return;
    }
    PageControl1->setCurrentIndex(node->data(0, kPageRole).toInt());
    ShowListSelection();
    SetListScrollWidth();
    // A sub-page of the effect page shows again with its page.
    if (PageControl1->currentWidget() == TabEffect)
        EffectSheetShow(PageControl2->currentWidget());
    if (PageControl1->currentWidget() == TabLabel)
        SetPreviewLabelTexts();
}

void TfrmPOption::ShowListSelection()
{
    QListWidget* list = nullptr;
    if (PageControl1->currentWidget() == TabDir)
        list = ListBox2;
    else if (PageControl1->currentWidget() == TabBGM && CheckBox1->isChecked())
        list = ListBox1;
    if (list && list->count() > 0) {
        // The list sizes its horizontal scroll range to its widest entry itself.
        if (ListBoxItemIndex(list) < 0)
            SetListBoxItemIndex(list, 0);
        list->scrollToItem(list->item(ListBoxItemIndex(list)), QAbstractItemView::PositionAtTop);
    }
    // The selection is set without the list's click: the buttons follow it here.
    FolderPage->UpdateButtons();
    MusicPage->UpdateButtons();
}

void TfrmPOption::done(int result)
{
    // The close step itself runs Cancel when the dialog is closed in another way, and Cancel asks
    // to close again: that request is the one already running. Only OK is ever refused, and it
    // checks before it asks to close.
    if (closing_)
        return;
    closing_ = true;
    FormClose();
    closing_ = false;
    QDialog::done(result);
}

void TfrmPOption::StoreLists()
{
    TOptionHost* host = setup_.Host;
    std::string report;
    auto note = [&report](const TListSave& save) { NoteListSave(report, save); };

    if (ListBox1->count() > 0 && ListBoxItemIndex(ListBox1) < 0)
        SetListBoxItemIndex(ListBox1, 0);
    note(SaveMusicListFile());

    const std::string current = host ? host->CurrentFolder() : std::string();
    // A folder chosen in the list that the main window does not show yet is shown now.
    const int selected = ListBoxItemIndex(ListBox2);
    if (host && selected >= 0 && ListBoxItem(ListBox2, selected) != current) {
        host->pmnNextPClick(this);
        if (host->ThumbStripOn()) {
            host->SetDirNavigatorHeight(226);
            host->pmnThumbClick();
        }
    }
    if (ListBox2->count() > 0 && ListBoxItemIndex(ListBox2) < 0 && !current.empty()) {
        const int found = FindFolderEntry(FolderList(), current);
        if (found >= 0)
            SetListBoxItemIndex(ListBox2, found);
    }
    // The folder list is never stored empty; an empty or vanished folder is no entry, though.
    if (ListBox2->count() == 0 && ListEntryExists(current, TListKind::Folders)) {
        AddListBoxItem(ListBox2, current);
        SetListBoxItemIndex(ListBox2, 0);
    }
    if (host && host->DirNavigatorVisible()) {
        // Off and on again rebuilds the navigator from the folder list.
        host->pmnDirListClick();
        host->pmnDirListClick();
        if (host->ThumbStripOn())
            host->SetDirNavigatorHeight(226);
        host->ScrollDirNavigatorToSelection();
    }
    note(SaveFolderListFile());

    if (!report.empty() && host)
        host->ShowInformation(report);
}

void TfrmPOption::FormClose()
{
    // Closing the dialog in any other way than OK is a Cancel.
    if (!OKPressed && !CancelPressed)
        btnCancelPClick();
    // List edits are not undone by Cancel, so they are stored after Cancel too.
    if (!CancelPressed || ListsEdited)
        StoreLists();
    // The pointer is never left grabbed by the colour picker; the font items are plain again.
    ColorPage->StopPicker();
    ColorPage->Preview->SetPicture({});
    FontPage->Close();
    // With OK or Cancel pressed, unticking the preview leaves the effect to the steps below.
    CheckBox8->setChecked(false);
    if (!OKPressed && !CancelPressed)
        return;

    TOptionHost* host = setup_.Host;
    if (host) {
        host->RestoreTopMost();
        host->SetTrayAutoPopup(true);
        if (OKPressed) {
            // Clicking the ticked effect applies it again with the new effect values; when it is the
            // effect ticked at show it is unticked first, so that the click ticks it anew.
            if (const std::optional<int> checked = host->CheckedEffectItem()) {
                if (OptionsSnapshot.EffectMenuIndex == checked)
                    host->SetEffectItemChecked(*checked, false);
                host->ClickEffectItem(*checked);
            }
        }
        if (CancelPressed && OptionsSnapshot.EffectMenuIndex &&
            host->CheckedEffectItem() != OptionsSnapshot.EffectMenuIndex)
            host->ClickEffectItem(*OptionsSnapshot.EffectMenuIndex);
    }
    OKPressed = false;
    CancelPressed = false;
    ListsEdited = false;
}

} // namespace lumadesk
