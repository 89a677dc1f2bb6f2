// The colour page: the 27 items and where they live in the main window, the mock-up and its
// label corners, apply and undo, the defaults, the colour dialog and the screen picker, and
// what OK and Cancel do with the colours.
#include "options/UnitOption.h"

#include "FakeOptionHost.h"
#include "OptionsTestFiles.h"
#include "options/pages/ColorPage.h"
#include "options/pages/ColorPreview.h"
#include "support/FakePlatform.h"
#include "support/ListClicks.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <set>

using namespace lumadesk;
using namespace optionstest;

// ---- Rules ---------------------------------------------------------------------------------------

TEST(ColorRules, EveryItemHasItsCaptionDefaultAndTarget)
{
    using F = TPhotoFields;
    using C = TPhotoControlValues;
    // Each item's caption, default (red, green, blue) and the value of the window it sets.
    struct Row {
        const char* caption;
        int r, g, b;
        TColorRef F::*field;
        TColorRef C::*control;
    };
    const Row rows[kColorItemCount] = {
        {"画像ファイル/フォルダ名の文字（ラベル）", 255, 104, 32, nullptr, &C::GnameColor},
        {"画像ファイル/フォルダ名の背景（ラベル）", 36, 36, 36, nullptr, &C::GnameBkColor},
        {"画像枚数の文字（ラベル）", 32, 143, 255, nullptr, &C::NumColor},
        {"画像枚数の背景（ラベル）", 36, 36, 36, nullptr, &C::NumBkColor},
        {"撮影日付の文字（ラベル）", 192, 192, 192, nullptr, &C::DateColor},
        {"撮影日付の背景（ラベル）", 36, 36, 36, nullptr, &C::DateBkColor},
        {"BGM曲名の文字（ラベル）", 143, 255, 32, nullptr, &C::MnamePColor},
        {"BGM曲名の背景（ラベル）", 36, 36, 36, nullptr, &C::MnamePBkColor},
        {"再生状態の文字（ラベル）", 192, 192, 192, nullptr, &C::MstateColor},
        {"再生状態の背景（ラベル）", 36, 36, 36, nullptr, &C::MstateBkColor},
        {"時刻の文字（ラベル）", 255, 32, 143, nullptr, &C::ClockColor},
        {"時刻の背景（ラベル）", 36, 36, 36, nullptr, &C::ClockBkColor},
        {"フォトスタンドモードの背景（マット）", 220, 215, 197, &F::FBkColor, nullptr},
        {"フォルダリストの画像フォルダ名", 128, 128, 128, nullptr, &C::DnameColor},
        {"フォルダリストの選択フォルダ名の文字", 255, 104, 32, &F::FSelDnameColor, nullptr},
        {"フォルダリストの選択フォルダ名の背景", 36, 36, 36, &F::FSelDnameBkColor, nullptr},
        {"フォルダリストの背景", 36, 36, 36, nullptr, &C::LBDirColor},
        {"BGMリストのBGM曲名", 128, 128, 128, nullptr, &C::MnameLColor},
        {"BGMリストの選択曲名の文字", 143, 255, 32, &F::FSelMnameColor, nullptr},
        {"BGMリストの選択曲名の背景", 36, 36, 36, &F::FSelMnameBkColor, nullptr},
        {"BGMリストの背景", 36, 36, 36, nullptr, &C::LBSlideColor},
        {"サムネイルの背景", 36, 36, 36, nullptr, &C::TBkColor},
        {"サムネイルの画像ファイル名", 192, 192, 192, nullptr, &C::TGnameColor},
        {"サムネイルの選択枠", 255, 32, 143, nullptr, &C::TSelColor},
        {"BGMコントロールの文字", 143, 255, 32, nullptr, &C::BGMCtrlFntColor},
        {"BGMコントロールの背景", 36, 36, 36, nullptr, &C::BGMCtrlBkColor},
        {"全画面・実寸モードの背景", 0, 0, 0, &F::FBkMaxColor, nullptr},
    };
    // A colour of its own for every item, to see each one land on its own target.
    TColorSet distinct {};
    for (int i = 0; i < kColorItemCount; ++i)
        distinct[i] = 0x00010203u * static_cast<TColorRef>(i + 1);
    TPhotoFields put;
    TPhotoControlValues putControls;
    PutColors(distinct, put, putControls);
    const TPhotoFields firstStart;
    const TPhotoControlValues firstStartControls;
    for (int i = 0; i < kColorItemCount; ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(std::to_string(i) + " " + row.caption);
        const TColorRef literal = TColorRef(row.r) | TColorRef(row.g) << 8 | TColorRef(row.b) << 16;
        EXPECT_STREQ(ColorItems()[i].Caption, row.caption);
        EXPECT_EQ(DefaultColors()[i], literal);
        // What a first start has before any settings file is read.
        EXPECT_EQ(row.field ? firstStart.*row.field : firstStartControls.*row.control, literal);
        EXPECT_EQ(row.field ? put.*row.field : putControls.*row.control, distinct[i]);
    }
}

TEST(ColorRules, ItemsChooseTheirPreviewSheet)
{
    const std::pair<int, int> cases[] = {{0, 0}, {12, 0}, {13, 1}, {24, 1}};
    for (const auto& [item, sheet] : cases)
        for (int current : {0, 1})
            EXPECT_EQ(SheetOfColorItem(item, current), sheet) << item;
    for (int current : {0, 1}) {
        EXPECT_EQ(SheetOfColorItem(25, current), current);
        EXPECT_EQ(SheetOfColorItem(26, current), current);
    }
}

TEST(ColorRules, LabelGroupsSitInOppositeCornersWithTheirBottomsLinedUp)
{
    // Name and count of unequal heights (20 and 16): the shorter sits 4 lower.
    const TPanelSizes sizes = {QSize(50, 20), QSize(30, 16), QSize(40, 18), QSize(60, 20), QSize(35, 14), QSize(25, 18)};
    using P = std::array<QPoint, kPreviewLabelCount>;
    const std::pair<int, P> cases[] = {
        {0, {QPoint(4, 4), QPoint(54, 8), QPoint(4, 24), QPoint(236, 158), QPoint(236, 178), QPoint(271, 178)}},
        {1, {QPoint(4, 158), QPoint(54, 162), QPoint(4, 178), QPoint(236, 4), QPoint(236, 24), QPoint(271, 24)}},
        {2, {QPoint(216, 4), QPoint(266, 8), QPoint(256, 24), QPoint(4, 158), QPoint(4, 178), QPoint(39, 178)}},
        {3, {QPoint(216, 158), QPoint(266, 162), QPoint(256, 178), QPoint(4, 4), QPoint(4, 24), QPoint(39, 24)}},
    };
    for (const auto& [pos, tops] : cases) {
        const TPanelRects r = ArrangeLabelPanels(pos, QSize(300, 200), sizes);
        for (int label = 0; label < kPreviewLabelCount; ++label) {
            EXPECT_EQ(r[label].topLeft(), tops[label]) << "position " << pos << ", label " << label;
            EXPECT_EQ(r[label].size(), sizes[label]);
        }
    }
}

TEST(ColorRules, PicturesKeepTheirProportionsOnTheStandAndInTheThumbnail)
{
    struct Case {
        QSize picture, stand, standSize, thumbSize;
    };
    const QSize box(48, 40);
    const Case cases[] = {
        {QSize(640, 480), QSize(360, 230), QSize(280, 210), QSize(48, 36)}, // too tall at full width
        {QSize(800, 200), QSize(360, 230), QSize(340, 85), QSize(48, 12)},
        {QSize(300, 600), QSize(360, 230), QSize(105, 210), QSize(20, 40)},
        {QSize(500, 510), QSize(100, 230), QSize(80, 81), QSize(39, 40)}, // portrait too wide
        {QSize(0, 0), QSize(360, 230), QSize(), QSize()},                  // nothing shown
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StandPictureSize(c.picture, c.stand), c.standSize) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(ThumbPictureSize(c.picture, box), c.thumbSize) << c.picture.width() << "x" << c.picture.height();
    }
}

// ---- The page in the dialog -----------------------------------------------------------------------

namespace {

class ColorPageTest : public testing::Test {
protected:
    ColorPageTest()
    {
        TOptionSetup setup;
        setup.ProgramFolder = tmp.Path();
        setup.Host = &host;
        dlg = std::make_unique<TfrmPOption>(std::move(setup));
        page = dlg->ColorPage;
    }
    // The user chooses `item` from the combo of colour items.
    void Select(int item) { testsupport::ChooseComboEntry(page->ComboBox1, item); }
    // The colour dialog is expected; the user confirms `colour` in it (invalid: cancels).
    void ColourDialog(QColor colour, TColorRef startsAt)
    {
        platform.Modal.Expect("ColorDialog1", [colour, startsAt](QDialog& d) {
            auto& dialog = static_cast<QColorDialog&>(d);
            const QColor start = dialog.currentColor();
            EXPECT_EQ(static_cast<TColorRef>(start.red() | start.green() << 8 | start.blue() << 16), startsAt);
            if (!colour.isValid()) {
                dialog.reject();
                return;
            }
            dialog.setCurrentColor(colour);
            dialog.accept();
        });
        QTest::mouseClick(dlg->ColorPage->sbColordlg, Qt::LeftButton);
        platform.Modal.Verify();
    }

    FakePlatform platform;
    TempFolder tmp;
    FakeHost host;
    std::unique_ptr<TfrmPOption> dlg;
    TColorPage* page = nullptr;
};

} // namespace

TEST_F(ColorPageTest, ApplyNeedsAColourAndUndoTakesBackTheLastApplication)
{
    dlg->FormShow();
    const TColorSet atShow = page->Colors();
    Select(3);
    platform.Messages.ExpectInformation("[カラーダイアログ]又は[スポイト]で色を選択してから実行してください。");
    QTest::mouseClick(dlg->ColorPage->btnChangeColor, Qt::LeftButton);
    EXPECT_EQ(page->Colors(), atShow);
    EXPECT_FALSE(page->btnUndoColor->isEnabled());

    ColourDialog(QColor(1, 2, 3), atShow[3]);
    ASSERT_EQ(page->SelColor(), 0x030201u);
    QTest::mouseClick(dlg->ColorPage->btnChangeColor, Qt::LeftButton);
    EXPECT_EQ(page->Colors()[3], 0x030201u);
    EXPECT_TRUE(page->btnUndoColor->isEnabled());
    Select(5);
    QTest::mouseClick(dlg->ColorPage->btnChangeColor, Qt::LeftButton);
    Select(0);
    QTest::mouseClick(dlg->ColorPage->btnUndoColor, Qt::LeftButton);
    EXPECT_EQ(page->ComboBox1->currentIndex(), 5) << "undo selects the item it takes back";
    EXPECT_EQ(page->Colors()[5], atShow[5]);
    EXPECT_EQ(page->Colors()[3], 0x030201u) << "only one step is taken back";
    EXPECT_FALSE(page->btnUndoColor->isEnabled());

    ColourDialog(QColor(), atShow[5]);
    EXPECT_EQ(page->SelColor(), 0x030201u) << "a cancelled dialog changes nothing";
    QTest::mouseClick(dlg->ColorPage->btnChangeColor, Qt::LeftButton);
    dlg->FormShow();
    EXPECT_FALSE(page->btnUndoColor->isEnabled()) << "each showing starts without an undo";
}

TEST_F(ColorPageTest, DefaultsForOneItemOrAllAndAllTicksTheLabelBackgrounds)
{
    TColorSet changed {};
    changed.fill(0x00123456);
    page->SetColors(changed);
    dlg->chkUseLabelBk->setChecked(false);
    EXPECT_FALSE(page->Preview->UseLabelBk());

    Select(7);
    QTest::mouseClick(dlg->ColorPage->btnDefColor, Qt::LeftButton);
    EXPECT_EQ(page->Colors()[7], DefaultColors()[7]);
    EXPECT_EQ(page->Colors()[6], 0x00123456u);
    QTest::mouseClick(dlg->ColorPage->btnAllDef, Qt::LeftButton);
    EXPECT_EQ(page->Colors(), DefaultColors());
    EXPECT_TRUE(dlg->chkUseLabelBk->isChecked());
    EXPECT_TRUE(page->Preview->UseLabelBk());
}

TEST_F(ColorPageTest, ComboChoosesTheSheetAndAClickOnAnElementSelectsItsItem)
{
    const std::pair<int, int> combo[] = {{14, 1}, {25, 1}, {4, 0}, {26, 0}, {20, 1}};
    for (const auto& [item, sheet] : combo) {
        testsupport::ChooseComboEntry(page->ComboBox1, item);
        EXPECT_EQ(page->PageControl3->currentIndex(), sheet) << item;
    }

    page->Preview->resize(400, 260);
    std::set<int> reached;
    for (int sheet : {0, 1}) {
        page->PageControl3->setCurrentIndex(sheet);
        for (const auto& [item, rect] : page->Preview->Elements()) {
            // A point of the element that no element in front of it covers.
            for (int y = rect.top(); y <= rect.bottom() && !reached.count(item); y += 2)
                for (int x = rect.left(); x <= rect.right(); x += 2)
                    if (page->Preview->ItemAt(QPoint(x, y)) == item) {
                        // Another item beforehand, set from code so that the sheet stays.
                        SetComboIndex(page->ComboBox1, item == 0 ? 1 : 0);
                        QTest::mouseClick(page->Preview, Qt::LeftButton, {}, QPoint(x, y));
                        EXPECT_EQ(page->ComboBox1->currentIndex(), item);
                        EXPECT_EQ(page->PageControl3->currentIndex(), sheet) << "the sheet stays";
                        reached.insert(item);
                        break;
                    }
        }
    }
    EXPECT_EQ(reached.size(), static_cast<std::size_t>(kColorItemCount)) << "every item has an element to click";
    dlg->chkUseLabelBk->setChecked(false);
    page->PageControl3->setCurrentIndex(0);
    for (const auto& [item, rect] : page->Preview->Elements())
        EXPECT_TRUE(item % 2 == 0 || item > 11) << "no label background to click: item " << item;
}

TEST_F(ColorPageTest, OKGivesEveryColourToTheWindowAndCancelRestoresThemAll)
{
    TColorSet start {};
    for (int i = 0; i < kColorItemCount; ++i)
        start[i] = 0x00000100u * static_cast<TColorRef>(i + 1);
    PutColors(start, host.Fields, host.Controls);
    TOptionSetup setup;
    setup.ProgramFolder = tmp.Path();
    setup.Host = &host;
    EXPECT_EQ(TfrmPOption(std::move(setup)).ColorPage->Colors(), start) << "the creation takes the window's colours";
    dlg->FormShow();
    EXPECT_EQ(page->Colors(), start) << "the show step takes the window's colours";

    TColorSet chosen {};
    for (int i = 0; i < kColorItemCount; ++i)
        chosen[i] = 0x00010000u * static_cast<TColorRef>(i + 1) + 7;
    page->SetColors(chosen);
    QTest::mouseClick(dlg->btnCancelP, Qt::LeftButton);
    EXPECT_EQ(page->Colors(), start);
    EXPECT_EQ(ColorsOf(host.Fields, host.Controls), start) << "Cancel changes nothing in the window";

    dlg->FormShow();
    page->SetColors(chosen);
    host.WindowLog.clear();
    QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);
    EXPECT_EQ(ColorsOf(host.Fields, host.Controls), chosen);
    EXPECT_EQ(PanelColor(dlg->pnlTBk), chosen[21]);
    EXPECT_EQ(host.WindowLog, (std::vector<std::string> {"interval 8000", "apply", "colours and fonts", "save"}));
}

TEST_F(ColorPageTest, PickerSamplesEveryQuarterSecondUntilShiftAndNeverKeepsThePointer)
{
    dlg->FormShow();
    platform.Picker.Pixel = 0x00112233;
    QTest::mouseClick(page->sbPicker, Qt::LeftButton);
    EXPECT_TRUE(page->ColorChosen());
    EXPECT_EQ(platform.Picker.GrabbedBy, page->sbPicker);
    platform.Advance(249);
    EXPECT_NE(page->SelColor(), 0x00112233u);
    platform.Advance(1);
    EXPECT_EQ(page->SelColor(), 0x00112233u);
    platform.Picker.Pixel = std::nullopt;
    platform.Advance(250);
    EXPECT_EQ(page->SelColor(), 0x00112233u) << "a point without a colour keeps the last one";
    platform.Picker.Pixel = 0x00445566;
    platform.Picker.Shift = true;
    platform.Advance(250);
    EXPECT_EQ(page->SelColor(), 0x00445566u) << "Shift takes the pixel of its tick";
    EXPECT_FALSE(page->sbPicker->isChecked());
    EXPECT_FALSE(page->PickerRunning());
    EXPECT_EQ(platform.Picker.GrabbedBy, nullptr);

    // Pressing the button again ends the picker; so does closing the dialog.
    platform.Picker.Shift = false;
    QTest::mouseClick(page->sbPicker, Qt::LeftButton);
    QTest::mouseClick(page->sbPicker, Qt::LeftButton);
    EXPECT_EQ(platform.Picker.GrabbedBy, nullptr);
    QTest::mouseClick(page->sbPicker, Qt::LeftButton);
    QTest::mouseClick(dlg->btnCancelP, Qt::LeftButton);
    EXPECT_FALSE(page->PickerRunning());
    EXPECT_FALSE(page->sbPicker->isChecked());
    EXPECT_EQ(platform.Picker.GrabbedBy, nullptr);
    EXPECT_EQ(platform.Picker.Grabs, 3);
}

TEST_F(ColorPageTest, WhereTheScreenCannotBeReadThePickerSaysSo)
{
    platform.Picker.CanRead = false;
    platform.Messages.ExpectInformation("この環境では画面の色を読み取れません。\r[カラーダイアログ]で色を選択してください。");
    QTest::mouseClick(page->sbPicker, Qt::LeftButton);
    EXPECT_FALSE(page->sbPicker->isChecked());
    EXPECT_FALSE(page->ColorChosen());
    EXPECT_EQ(platform.Picker.Grabs, 0);
}
