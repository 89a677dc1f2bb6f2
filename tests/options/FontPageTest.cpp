// The font page: the description of a font, the samples of the previews, choosing a font with the
// dialog or the defaults, the mark of a changed item, and what OK, Cancel and the close do.
#include "options/UnitOption.h"

#include "FakeOptionHost.h"
#include "OptionsTestFiles.h"
#include "options/pages/FontPage.h"
#include "platform/Fonts.h"
#include "platform/IniFile.h"
#include "support/FakePlatform.h"
#include "support/ListClicks.h"

#include <QPushButton>
#include <QComboBox>
#include <QFontDialog>
#include <QIntValidator>
#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lumadesk;
using namespace optionstest;

TEST(FontRules, DescriptionNamesTheStyleWordsInOrder)
{
    const std::pair<int, const char*> styles[] = {
        {0, "標準"}, {1 | 2, "太字斜体"}, {4, "下線付き標準"}, {1 | 8, "太字打ち消し線付き"}, {2 | 4 | 8, "斜体下線付き打ち消し線付き"},
    };
    for (const auto& [style, words] : styles) {
        TFontSpec font;
        font.Name = "IPAPGothic";
        font.Size = 12;
        font.Style = style;
        EXPECT_EQ(FontDescription(font), std::string("フォント名：IPAPGothic / スタイル：") + words + " / サイズ：12");
    }
    EXPECT_EQ(FontDescription(DefaultFontSpec()), "フォント名：ＭＳ Ｐゴシック / スタイル：標準 / サイズ：10");
    EXPECT_EQ(FontDescription(DefaultFontSpec(), "IPAPGothic"), "フォント名：ＭＳ Ｐゴシック（表示：IPAPGothic） / スタイル：標準 / サイズ：10");
    EXPECT_EQ(FontDescription(DefaultFontSpec(), "ＭＳ Ｐゴシック"), "フォント名：ＭＳ Ｐゴシック / スタイル：標準 / サイズ：10");
}

TEST(FontRules, ListSamplesAndTheMark)
{
    EXPECT_EQ(FolderListSample(6, 100, "/p/旅行/1.jpg"), "★007. 旅行");
    EXPECT_EQ(FolderListSample(6, 99, "/p/旅行/1.jpg"), "★07. 旅行");
    const std::vector<std::string> names = {"♪01. a", "♪02. b"};
    EXPECT_EQ(MusicListSample(names, 1, 0), "♪02. b");
    EXPECT_EQ(MusicListSample(names, -1, 1), "Title - Artist") << "no track selected";
    EXPECT_EQ(MusicListSample({}, 0, 0), "Artist - Title");
    EXPECT_EQ(MarkedCaption("時刻"), "● 時刻");
    EXPECT_EQ(MarkedCaption(MarkedCaption("時刻")), "● 時刻");
}

namespace {

class FontPageTest : public testing::Test {
protected:
    FontPageTest()
    {
        InstallFontSubstitutes(); // as the program does at its start
        host.LabelTexts = {"01. 旅行", "1/3", "2024/01/02", "♪01. 曲", "再生中", "12:00"};
        TFontSpec big;
        big.Name = "DejaVu Serif";
        big.Size = 20;
        big.Style = 1;
        for (const TFontItem& item : FontItems())
            host.Controls.*item.Font = big;
        Open();
    }
    // A new dialog over the program folder's list files, shown.
    void Open()
    {
        TOptionSetup setup;
        setup.ProgramFolder = tmp.Path();
        setup.Host = &host;
        dlg = std::make_unique<TfrmPOption>(std::move(setup));
        page = dlg->FontPage;
        dlg->FormShow();
    }
    // The user chooses `item` in the combo with the arrow keys; every step is an item change.
    // Choosing the item already chosen goes away from it and back.
    void Select(int item)
    {
        QComboBox* combo = page->cbFont;
        if (combo->currentIndex() == item)
            QTest::keyClick(combo, item == 0 ? Qt::Key_Down : Qt::Key_Up);
        while (combo->currentIndex() < item)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > item)
            QTest::keyClick(combo, Qt::Key_Up);
    }
    // A click on the tree's node of group `group`, child `child`: the dialog shows its page.
    void ShowPage(int group, int child) { testsupport::ClickTreeItem(dlg->TreeView1, dlg->TreeView1->topLevelItem(group)->child(child)); }
    std::string Caption(int item) const { return page->cbFont->itemText(item).toStdString(); }
    // The font dialog is expected, starting at `startsAt`; the user takes `font` in it.
    void FontDialog(const QFont& font, const std::string& startsAt)
    {
        platform.Modal.Expect("FontDialog1", [font, startsAt](QDialog& d) {
            auto& dialog = static_cast<QFontDialog&>(d);
            EXPECT_EQ(dialog.currentFont().family().toStdString(), startsAt);
            dialog.setCurrentFont(font);
            dialog.accept();
        });
        QTest::mouseClick(dlg->FontPage->btnFontDlg, Qt::LeftButton);
        platform.Modal.Verify();
    }

    FakePlatform platform;
    TempFolder tmp;
    FakeHost host;
    std::unique_ptr<TfrmPOption> dlg;
    TFontPage* page = nullptr;
};

} // namespace

TEST_F(FontPageTest, ChoosingAFontMarksTheItemOnceAndOKGivesItToTheWindow)
{
    Select(2);
    EXPECT_EQ(page->lblBefFont->text().toStdString(), "2024/01/02");
    EXPECT_EQ(page->edtBefore->text().toStdString(), "フォント名：DejaVu Serif / スタイル：太字 / サイズ：20");
    EXPECT_TRUE(page->edtAfter->text().isEmpty());

    QFont first("DejaVu Sans Mono", 14);
    first.setItalic(true);
    FontDialog(first, "DejaVu Serif");
    EXPECT_EQ(Caption(2), "● 撮影日付の文字（ラベル）");
    EXPECT_EQ(page->edtAfter->text().toStdString(), "フォント名：DejaVu Sans Mono / スタイル：斜体 / サイズ：14");
    EXPECT_EQ(page->lblAftFont->text().toStdString(), "2024/01/02");
    Select(5);
    FontDialog(QFont("DejaVu Sans", 9), "DejaVu Sans Mono"); // the dialog starts where it was left
    EXPECT_EQ(Caption(5), "● 時刻の文字（ラベル）");
    FontDialog(QFont("DejaVu Serif", 11), "DejaVu Sans");
    EXPECT_EQ(Caption(5), "● 時刻の文字（ラベル）") << "the mark is never doubled";
    EXPECT_EQ(page->cbFont->currentIndex(), 5);

    const TPhotoControlValues before = host.Controls;
    QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);
    EXPECT_EQ(host.Controls.DateFont.Name, "DejaVu Sans Mono");
    EXPECT_EQ(host.Controls.DateFont.Size, 14);
    EXPECT_EQ(host.Controls.DateFont.Style, 2);
    EXPECT_EQ(host.Controls.DateFont.Charset, before.DateFont.Charset);
    EXPECT_EQ(host.Controls.ClockFont.Name, "DejaVu Serif");
    EXPECT_EQ(host.Controls.ClockFont.Size, 11);
    EXPECT_EQ(host.Controls.GNameFont, before.GNameFont) << "an item not chosen stays";
    EXPECT_EQ(Caption(2), "撮影日付の文字（ラベル）") << "the close makes the captions plain";
    EXPECT_EQ(Caption(5), "時刻の文字（ラベル）");
    EXPECT_EQ(page->cbFont->currentIndex(), 5) << "the close keeps the item";
    EXPECT_TRUE(page->edtBefore->text().isEmpty());
    EXPECT_TRUE(page->lblAftFont->text().isEmpty());
}

// The list samples name the entries the user chose on the list pages since the dialog showed.
TEST_F(FontPageTest, TheListSamplesNameTheEntriesChosenNow)
{
    const std::string a = tmp.Dir("p/a"), b = tmp.Dir("p/b"), c = tmp.Dir("p/c");
    const std::string s1 = tmp.File("m/one.wav"), s2 = tmp.File("m/two.wav");
    WriteRaw(tmp.At("Dir.dat"), a + "\r\n" + b + "\r\n" + c + "\r\n");
    WriteRaw(tmp.At("BGM.dat"), s1 + "\r\n" + s2 + "\r\n");
    host.Fields.FGFile = tmp.At("p/shown/1.jpg");
    Open();
    dlg->CheckBox1->setChecked(true);
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));

    struct Step {
        int child;  // the list page: 0 folders, 1 music
        int entry;  // the entry clicked there
        int item;   // the font item chosen afterwards
        const char* sample;
    };
    const Step steps[] = {
        {0, 2, 6, "★03. shown"},
        {1, 1, 7, "♪02. two"},
        {0, 0, 6, "★01. shown"},
        {1, 0, 7, "♪01. one"},
    };
    for (const Step& s : steps) {
        ShowPage(2, s.child);
        testsupport::ClickListEntry(s.child == 0 ? dlg->ListBox2 : dlg->ListBox1, s.entry);
        ShowPage(0, 2); // フォント
        Select(s.item);
        EXPECT_EQ(page->lblBefFont->text().toStdString(), s.sample);
    }
}

// The "before" sample is drawn in its panel whatever its length: a name wider than the panel
// shows the part the panel holds, read from the painted panel.
TEST_F(FontPageTest, ASampleWiderThanThePreviewStillShowsInIt)
{
    for (const std::string& name : {std::string("01. 旅行.jpg"), "01. " + std::string(175, 'W') + ".jpg"}) {
        host.LabelTexts[0] = name;
        Open();
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        ShowPage(0, 2); // フォント
        Select(0);
        ASSERT_EQ(page->lblBefFont->text().toStdString(), name);
        const QImage shown = page->pnlBefore->grab().toImage();
        int dark = 0;
        // Inside the panel's border.
        for (int y = 4; y < shown.height() - 4; ++y)
            for (int x = 4; x < shown.width() - 4; ++x)
                dark += qGray(shown.pixel(x, y)) < 100 ? 1 : 0;
        EXPECT_GT(dark, 20) << name.size() << " characters: the sample is painted";
        EXPECT_TRUE(page->pnlBefore->rect().intersects(page->lblBefFont->geometry()));
    }
}

TEST_F(FontPageTest, AllDefaultsMarkEveryItemAndOKAppliesAllEight)
{
    Select(3);
    QTest::mouseClick(dlg->FontPage->Button25, Qt::LeftButton);
    for (int i = 0; i < kFontItemCount; ++i)
        EXPECT_EQ(Caption(i), MarkedCaption(FontItems()[i].Caption)) << i;
    EXPECT_EQ(page->cbFont->currentIndex(), 3);
    EXPECT_EQ(page->edtAfter->text().toStdString(), "フォント名：ＭＳ Ｐゴシック（表示：IPAPGothic） / スタイル：標準 / サイズ：10");

    QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);
    EXPECT_EQ(FontsOf(host.Controls), [] {
        TFontSet all;
        all.fill(DefaultFontSpec());
        return all;
    }());
}

TEST_F(FontPageTest, ItemCancelDropsTheChoiceAndDialogCancelAppliesNothing)
{
    Select(6);
    QTest::mouseClick(dlg->FontPage->Button24, Qt::LeftButton);
    EXPECT_EQ(Caption(6), "● フォルダ名の文字（フォルダリスト）");
    QTest::mouseClick(dlg->FontPage->Button23, Qt::LeftButton);
    EXPECT_EQ(Caption(6), "フォルダ名の文字（フォルダリスト）");
    EXPECT_FALSE(page->FontChanged[6]);
    EXPECT_TRUE(page->lblAftFont->isHidden());

    // With no sample text (no picture shown) the item's choice can still be dropped.
    host.LabelTexts = {};
    dlg->FormShow();
    Select(0);
    QTest::mouseClick(dlg->FontPage->Button24, Qt::LeftButton);
    QTest::mouseClick(dlg->FontPage->Button23, Qt::LeftButton);
    EXPECT_FALSE(page->FontChanged[0]);
    EXPECT_EQ(Caption(0), "画像ファイル/フォルダ名の文字（ラベル）");

    QTest::mouseClick(dlg->FontPage->Button25, Qt::LeftButton);
    const TPhotoControlValues before = host.Controls;
    QTest::mouseClick(dlg->btnCancelP, Qt::LeftButton);
    EXPECT_EQ(FontsOf(host.Controls), FontsOf(before));
    for (int i = 0; i < kFontItemCount; ++i)
        EXPECT_EQ(Caption(i), FontItems()[i].Caption) << i;
}

// Whatever size the user types into the font dialog, from its smallest to its largest, is what the
// main window keeps after the settings file was written and read at the next start.
TEST_F(FontPageTest, EverySizeTheFontDialogTakesSurvivesARestart)
{
    Select(2);
    int bottom = 0, top = 0;
    platform.Modal.Expect("FontDialog1", [&](QDialog& d) {
        for (QLineEdit* edit : d.findChildren<QLineEdit*>())
            if (const auto* sizes = qobject_cast<const QIntValidator*>(edit->validator())) {
                bottom = sizes->bottom();
                top = sizes->top();
            }
        d.reject();
    });
    QTest::mouseClick(page->btnFontDlg, Qt::LeftButton);
    platform.Modal.Verify();
    ASSERT_GT(top, bottom) << "the dialog's size field takes a range of sizes";

    for (const int size : {bottom, 10, top}) {
        SCOPED_TRACE(size);
        dlg->FormShow();
        Select(2);
        platform.Modal.Expect("FontDialog1", [size](QDialog& d) {
            for (QLineEdit* edit : d.findChildren<QLineEdit*>())
                if (qobject_cast<const QIntValidator*>(edit->validator())) {
                    edit->setFocus();
                    edit->selectAll();
                    QTest::keyClicks(edit, QString::number(size));
                }
            d.accept();
        });
        QTest::mouseClick(page->btnFontDlg, Qt::LeftButton);
        platform.Modal.Verify();
        QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);
        ASSERT_EQ(host.Controls.DateFont.Size, size);

        IniFile ini;
        ASSERT_TRUE(SaveSettings(ini, host.Fields, host.Controls, nullptr));
        TPhotoFields fields;
        TPhotoControlValues controls;
        LoadSettings(ini, fields, controls);
        EXPECT_EQ(controls.DateFont.Size, size);
    }
}

// A face this machine does not have is drawn in another: the page names both, and the settings
// keep the face asked for.
TEST_F(FontPageTest, TheDescriptionNamesTheFaceThatIsDrawn)
{
    Select(2);
    QTest::mouseClick(page->Button24, Qt::LeftButton);
    EXPECT_EQ(page->edtAfter->text().toStdString(), "フォント名：ＭＳ Ｐゴシック（表示：IPAPGothic） / スタイル：標準 / サイズ：10");
    EXPECT_EQ(page->edtAfter->toolTip(), page->edtAfter->text());
    EXPECT_EQ(page->edtBefore->text().toStdString(), "フォント名：DejaVu Serif / スタイル：太字 / サイズ：20")
        << "a face drawn as asked is named once";
    QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);
    EXPECT_EQ(host.Controls.DateFont.Name, "ＭＳ Ｐゴシック");
}

// The font dialog cannot show a face the machine lacks: it starts at the face the item is drawn
// in, not at some other face that OK alone would then give the item.
TEST_F(FontPageTest, TheFontDialogStartsAtTheFaceThatIsDrawn)
{
    host.Controls.GNameFont = DefaultFontSpec(); // the item selected when the dialog shows
    Open();
    FontDialog(QFont("DejaVu Sans", 9), "IPAPGothic");
}
