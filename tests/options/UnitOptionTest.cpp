#include "options/UnitOption.h"

#include "FakeOptionHost.h"
#include "OptionsTestFiles.h"
#include "support/ListClicks.h"

#include <QPushButton>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace lumadesk;
using namespace optionstest;

using Lines = std::vector<std::string>;

namespace {


class OptionDialog : public testing::Test {
protected:
    std::unique_ptr<TfrmPOption> Create(std::function<void(TfrmPOption&)> settings = {}, TTagLookup tags = {})
    {
        TOptionSetup setup;
        setup.ProgramFolder = tmp.Path();
        setup.Host = &host;
        setup.TagLookup = std::move(tags);
        setup.LoadSettings = std::move(settings);
        return std::make_unique<TfrmPOption>(std::move(setup));
    }
    std::string DirDat() const { return tmp.At("Dir.dat"); }
    std::string BGMDat() const { return tmp.At("BGM.dat"); }

    TempFolder tmp;
    FakeHost host;
};

} // namespace

TEST_F(OptionDialog, HundredMusicLinesWithTwoMissingKeepNinetyEightNumberedWithThreeDigits)
{
    std::string bytes;
    Lines kept;
    for (int i = 0; i < 100; ++i) {
        const std::string name = "music/" + std::string(i < 10 ? "0" : "") + std::to_string(i) + (i == 20 ? ".mp3" : ".wav");
        const bool missing = i == 10 || i == 50;
        const std::string path = missing ? tmp.At(name) : tmp.File(name);
        if (!missing)
            kept.push_back(path);
        bytes += path + "\r\n";
    }
    WriteRaw(BGMDat(), bytes);
    const std::string tagged = tmp.At("music/20.mp3");
    auto tags = [&](const std::string& path) -> std::optional<TTrackTags> {
        if (path == tagged)
            return TTrackTags {"歌手", "題名"};
        return std::nullopt;
    };

    const auto dlg = Create({}, tags);

    EXPECT_EQ(dlg->MusicList(), kept);
    EXPECT_EQ(dlg->FMissingBGMCount, 2);
    ASSERT_EQ(dlg->FBGMNameList.size(), 98u);
    EXPECT_EQ(dlg->FBGMNameList.front(), "♪001. 00");
    EXPECT_EQ(dlg->FBGMNameList[19], "♪020. 歌手/題名");
    EXPECT_EQ(dlg->FBGMNameList.back(), "♪098. 99");
    EXPECT_EQ(ListBoxItemIndex(dlg->ListBox1), 0);
    EXPECT_EQ(ReadAll(BGMDat()), bytes) << "the file keeps the dropped lines until the user agrees";

    // A later rebuild numbers by the list's own size.
    dlg->MakeBGMNameList();
    EXPECT_EQ(dlg->FBGMNameList.front(), "♪01. 00");
}

TEST_F(OptionDialog, BlankAndVanishedFolderLinesAreDroppedAndCounted)
{
    const std::string d1 = tmp.Dir("pictures/一");
    const std::string d2 = tmp.Dir("pictures/二");
    WriteRaw(DirDat(), d1 + "\r\n\r\n" + tmp.At("pictures/gone") + "\r\n" + d2);

    const auto dlg = Create();

    EXPECT_EQ(dlg->FolderList(), (Lines {d1, d2}));
    EXPECT_EQ(dlg->FMissingDirCount, 2);
    EXPECT_EQ(dlg->FMissingBGMCount, 0);
    EXPECT_EQ(ListBoxItemIndex(dlg->ListBox2), -1);
}

TEST_F(OptionDialog, MusicStartSelection)
{
    const Lines list = {tmp.File("m/a.mp3"), tmp.File("m/b.mp3"), tmp.File("m/c.mp3")};
    const std::string outside = tmp.File("m/other.mp3");
    const std::string caseTwin = tmp.File("m/B.mp3");
    WriteRaw(BGMDat(), list[0] + "\r\n" + list[1] + "\r\n" + list[2] + "\r\n");

    struct Case {
        std::string mfile;
        int index;
        const char* what;
    };
    const Case cases[] = {
        {list[2], 2, "in the list"},
        {outside, 0, "exists, not in the list"},
        {tmp.At("m/gone.mp3"), 0, "missing"},
        {"", 0, "empty"},
        {caseTwin, 0, "another file that differs only in case"},
    };
    for (const Case& c : cases) {
        const auto dlg = Create([&](TfrmPOption& d) { d.StartMFile = c.mfile; });
        EXPECT_EQ(ListBoxItemIndex(dlg->ListBox1), c.index) << c.what;
    }

    std::filesystem::remove(BGMDat());
    const auto empty = Create([&](TfrmPOption& d) { d.StartMFile = list[0]; });
    EXPECT_EQ(ListBoxItemIndex(empty->ListBox1), -1) << "empty list";
}

TEST_F(OptionDialog, FolderStartSelection)
{
    const std::string shown = tmp.Dir("p/shown");
    const std::string other = tmp.Dir("p/other");
    const std::string picture = tmp.File("p/shown/写真.jpg");

    struct Case {
        Lines dirDat;
        std::string gfile;
        Lines list;
        int index;
        const char* what;
    };
    const Case cases[] = {
        {{}, picture, {shown}, 0, "empty list: the folder is added and selected"},
        {{other, shown}, picture, {other, shown}, 1, "in the list"},
        {{other, shown + "/"}, picture, {other, shown + "/"}, 1, "in the list with a trailing separator"},
        {{other}, picture, {other}, -1, "not in the list"},
        {{other}, tmp.At("p/shown/gone.jpg"), {other}, -1, "picture missing"},
        {{}, "", {}, -1, "no picture"},
        {{}, shown, {}, -1, "a folder is no picture"},
    };
    for (const Case& c : cases) {
        std::string bytes;
        for (const std::string& d : c.dirDat)
            bytes += d + "\r\n";
        WriteRaw(DirDat(), bytes);
        const auto dlg = Create([&](TfrmPOption& d) { d.StartGFile = c.gfile; });
        EXPECT_EQ(dlg->FolderList(), c.list) << c.what;
        EXPECT_EQ(ListBoxItemIndex(dlg->ListBox2), c.index) << c.what;
    }
}

TEST_F(OptionDialog, MusicCannotBeInUseWithoutAMusicList)
{
    const auto tick = [](TfrmPOption& d) { d.CheckBox1->setChecked(true); };
    EXPECT_FALSE(Create(tick)->CheckBox1->isChecked()) << "empty list";

    WriteRaw(BGMDat(), tmp.File("song.wav") + "\r\n");
    EXPECT_TRUE(Create(tick)->CheckBox1->isChecked()) << "a list with one track";
}

TEST_F(OptionDialog, ControlsStartWithTheirDesignValues)
{
    const auto dlg = Create();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("オプション"));
    EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize()) << "fixed size";

    ASSERT_EQ(dlg->CheckListBox1->count(), kEffectRowCount);
    std::vector<int> ticked;
    for (int row = 0; row < kEffectRowCount; ++row) {
        const bool header = row == 1 || row == 4 || row == 15 || row == 18 || row == 22;
        EXPECT_EQ(IsEffectHeaderRow(row), header) << row;
        EXPECT_EQ(dlg->CheckListBox1->item(row)->data(Qt::CheckStateRole).isValid(), !header) << "box on row " << row;
        SetCheckListChecked(dlg->CheckListBox1, row, CheckListChecked(dlg->CheckListBox1, row) || header);
        if (CheckListChecked(dlg->CheckListBox1, row))
            ticked.push_back(row);
    }
    EXPECT_EQ(ticked, (std::vector<int> {0, 2, 3, 5, 6, 7, 8, 9, 10, 14, 20, 21, 23, 24, 25}))
        << "header rows cannot be ticked";
    EXPECT_EQ(dlg->CheckListBox1->item(17)->text(), QStringLiteral("ソラリゼーション"));

    struct Spin {
        QSpinBox* box;
        int value, min, max;
    };
    for (const Spin& s : {Spin {dlg->UpDown1, 8, 1, 60}, Spin {dlg->UpDown2, 90, 1, 100}}) {
        EXPECT_EQ(s.box->value(), s.value) << s.box->objectName().toStdString();
        EXPECT_EQ(s.box->minimum(), s.min);
        EXPECT_EQ(s.box->maximum(), s.max);
    }
    struct Combo {
        QComboBox* box;
        int index, count;
    };
    for (const Combo& c : {Combo {dlg->ComboBox2, 0, 2}, Combo {dlg->cbJPGColor, 0, 2}, Combo {dlg->cbGIFReduction, 5, 9},
                           Combo {dlg->cbGIFDither, 1, 7}, Combo {dlg->cbPNGCompress, 2, 4}, Combo {dlg->cbPNGColor, 0, 2},
                           Combo {dlg->cbSelectStop, 2, 3}, Combo {dlg->cbEscape, 0, 2}, Combo {dlg->cbTag, 0, 2}}) {
        EXPECT_EQ(c.box->currentIndex(), c.index) << c.box->objectName().toStdString();
        EXPECT_EQ(c.box->count(), c.count) << c.box->objectName().toStdString();
    }
    const std::pair<QAbstractButton*, bool> checks[] = {
        {dlg->RadioButton10, true}, {dlg->RadioButton11, false}, {dlg->RadioButton12, true},
        {dlg->RadioButton13, false}, {dlg->RadioButton3, true}, {dlg->RadioButton4, false},
        {dlg->CheckBox5, false}, {dlg->CheckBox1, false}, {dlg->RadioButton1, true},
        {dlg->RadioButton2, false}, {dlg->RadioButton5, false}, {dlg->CheckBox10, true},
        {dlg->RadioButton8, true}, {dlg->RadioButton9, false}, {dlg->chkNonBGM, false},
        {dlg->chkUsePWD, false}, {dlg->chkJPGProgressive, false}, {dlg->chkGIFInterLace, false},
        {dlg->chkGIFTrans, false}, {dlg->chkPNGInterLace, false}, {dlg->chkPNGTrans, false},
        {dlg->chkLimitMove, true}, {dlg->chkMultiBoot, false},
        {dlg->chkGName, false}, {dlg->chkMaxGName, true}, {dlg->chkMaxClock, false},
        {dlg->chkMaxDClock, false}, {dlg->chkClockSl, true}, {dlg->chkMaxBBNameSl, false},
        {dlg->chkMaxBStateSl, false}, {dlg->chkMaxBClockSl, true},
    };
    for (const auto& [box, checked] : checks)
        EXPECT_EQ(box->isChecked(), checked) << box->objectName().toStdString();
    // Each radio group is one choice, wherever its buttons sit on the page.
    const std::pair<QRadioButton*, QRadioButton*> partners[] = {
        {dlg->RadioButton10, dlg->RadioButton11}, {dlg->RadioButton12, dlg->RadioButton13},
        {dlg->RadioButton3, dlg->RadioButton4},   {dlg->RadioButton1, dlg->RadioButton5},
        {dlg->RadioButton8, dlg->RadioButton9}};
    for (const auto& [first, other] : partners) {
        other->setChecked(true);
        EXPECT_FALSE(first->isChecked()) << first->objectName().toStdString();
    }
    EXPECT_FALSE(dlg->RadioButton2->isChecked());
    EXPECT_EQ(dlg->findChildren<QCheckBox*>(QRegularExpression("^chk.*(GName|Num|Date|BName|State|Clock)(Sl)?$")).size(), 36);
    EXPECT_EQ(PanelColor(dlg->pnlTBk), 2368548u);
    EXPECT_EQ(dlg->PageControl1->currentWidget(), dlg->TabStyle);
}

TEST_F(OptionDialog, IndexesSetFromCodeRunNoHandler)
{
    const auto dlg = Create();
    SetListBoxItems(dlg->ListBox2, {"/a", "/b"});
    int listSignals = 0, comboSignals = 0, toggled = 0;
    QObject::connect(dlg->ListBox2, &QListWidget::currentRowChanged, [&] { ++listSignals; });
    QObject::connect(dlg->ListBox2, &QListWidget::itemSelectionChanged, [&] { ++listSignals; });
    QObject::connect(dlg->cbEscape, &QComboBox::currentIndexChanged, [&] { ++comboSignals; });
    QObject::connect(dlg->chkLimitMove, &QCheckBox::toggled, [&] { ++toggled; });

    SetListBoxItemIndex(dlg->ListBox2, 1);
    EXPECT_EQ(ListBoxItemIndex(dlg->ListBox2), 1);
    SetListBoxItemIndex(dlg->ListBox2, -1);
    EXPECT_EQ(ListBoxItemIndex(dlg->ListBox2), -1);
    SetComboIndex(dlg->cbEscape, 1);
    EXPECT_EQ(listSignals, 0);
    EXPECT_EQ(comboSignals, 0);

    dlg->chkLimitMove->setChecked(true); // no change
    dlg->chkLimitMove->setChecked(false);
    EXPECT_EQ(toggled, 1) << "a check box set from code reports a real change";
}

TEST_F(OptionDialog, TreeGroupNodeShowsItsFirstPage)
{
    const auto dlg = Create();
    testsupport::ClickTreeItem(dlg->TreeView1, dlg->TreeView1->topLevelItem(2)); // リスト
    EXPECT_EQ(dlg->PageControl1->currentWidget(), dlg->TabDir);
    testsupport::ClickTreeItem(dlg->TreeView1, dlg->TreeView1->topLevelItem(3)->child(2)); // セーバーモード
    EXPECT_EQ(dlg->PageControl1->currentWidget(), dlg->TabSaverMode);
    // Only the left button turns pages.
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
        testsupport::ClickTreeItem(dlg->TreeView1, dlg->TreeView1->topLevelItem(2)->child(1), button);
    EXPECT_EQ(dlg->PageControl1->currentWidget(), dlg->TabSaverMode);
}

TEST_F(OptionDialog, CancelWithoutListEditsWritesNeitherFile)
{
    const std::string d = tmp.Dir("d");
    const std::string dirBytes = d + "\r\n" + tmp.At("gone") + "\r\n"; // a rewrite would drop the second line
    const std::string bgmBytes = tmp.At("gone.mp3") + "\r\n";
    WriteRaw(DirDat(), dirBytes);
    WriteRaw(BGMDat(), bgmBytes);
    host.Folder = d;
    const auto dlg = Create();

    QTest::mouseClick(dlg->btnCancelP, Qt::LeftButton);

    EXPECT_EQ(ReadAll(DirDat()), dirBytes);
    EXPECT_EQ(ReadAll(BGMDat()), bgmBytes);
    EXPECT_EQ(host.Log, (Lines {"topmost", "tray on"}));
    EXPECT_FALSE(dlg->CancelPressed);
}

TEST_F(OptionDialog, TitleBarCloseIsACancel)
{
    const std::string dirBytes = tmp.Dir("d") + "\r\n" + tmp.At("gone") + "\r\n";
    WriteRaw(DirDat(), dirBytes);
    host.Folder = tmp.At("d");
    host.CheckedEffect = 5;
    const auto dlg = Create();
    dlg->OptionsSnapshot.EffectMenuIndex = 3;
    dlg->show();

    dlg->close();

    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(ReadAll(DirDat()), dirBytes) << "no list was edited";
    EXPECT_EQ(host.Log, (Lines {"topmost", "tray on", "click 3"})) << "the effect at show comes back";
    EXPECT_FALSE(dlg->OKPressed || dlg->CancelPressed || dlg->ListsEdited);
}

TEST_F(OptionDialog, CancelAfterAListEditWritesBothFilesByteForByte)
{
    const Lines folders = {tmp.Dir("写真/a"), tmp.Dir("raw\xff\xfe"), tmp.Dir("写真/c")};
    const std::string song = tmp.File("曲/歌.mp3");
    WriteRaw(DirDat(), folders[0] + "\r\n" + folders[1] + "\r\n" + folders[2] + "\r\n");
    WriteRaw(BGMDat(), song + "\n" + tmp.At("gone.mp3"));
    host.Folder = folders[1];
    const auto dlg = Create();

    delete dlg->ListBox2->takeItem(2); // the folder page's delete
    dlg->ListsEdited = true;
    QTest::mouseClick(dlg->btnCancelP, Qt::LeftButton);

    EXPECT_EQ(ReadAll(DirDat()), folders[0] + "\r\n" + folders[1] + "\r\n");
    EXPECT_EQ(ReadAll(BGMDat()), song + "\r\n");
    EXPECT_EQ(ListBoxItemIndex(dlg->ListBox1), 0);
    EXPECT_EQ(ListBoxItemIndex(dlg->ListBox2), 1) << "the shown folder becomes the selection";
    EXPECT_TRUE(host.Messages.empty());
    EXPECT_FALSE(dlg->ListsEdited);
}

TEST_F(OptionDialog, FolderListIsStoredWithTheShownFolderWhenEmpty)
{
    struct Case {
        std::string shown;
        std::string dirDat;
        const char* what;
    };
    const std::string d = tmp.Dir("shown");
    const Case cases[] = {
        {d, d + "\r\n", "the shown folder becomes the only entry"},
        {"", "", "no shown folder: no empty entry"},
        {tmp.At("vanished"), "", "a vanished folder is no entry"},
    };
    for (const Case& c : cases) {
        host.Folder = c.shown;
        const auto dlg = Create();
        QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);
        EXPECT_EQ(ReadAll(DirDat()), c.dirDat) << c.what;
        EXPECT_EQ(ReadAll(BGMDat()), "") << c.what;
        std::filesystem::remove(DirDat());
    }
}

TEST_F(OptionDialog, ClosingShowsTheFolderChosenInTheList)
{
    const std::string shown = tmp.Dir("shown");
    const std::string chosen = tmp.Dir("chosen");
    WriteRaw(DirDat(), shown + "\r\n" + chosen + "\r\n");
    host.Folder = shown;
    host.ThumbOn = true;
    host.NavigatorVisible = true;
    const auto dlg = Create();
    SetListBoxItemIndex(dlg->ListBox2, 1);

    QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);

    EXPECT_EQ(host.NextSender, dlg.get());
    EXPECT_EQ(host.Log, (Lines {"next", "height 226", "thumb", "dirlist", "dirlist", "height 226", "scroll",
                                "topmost", "tray on"}));

    host.Log.clear();
    SetListBoxItemIndex(dlg->ListBox2, 0);
    host.ThumbOn = false;
    host.NavigatorVisible = false;
    QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);
    EXPECT_EQ(host.Log, (Lines {"topmost", "tray on"})) << "the shown folder is selected: nothing to show";
}

TEST_F(OptionDialog, EffectIsAppliedAgainOrBroughtBack)
{
    struct Case {
        bool ok;
        std::optional<int> atShow, now;
        Lines log;
    };
    const Case cases[] = {
        {true, 3, 3, {"untick 3", "click 3"}}, // unchanged: applied again with the new values
        {true, 3, 5, {"click 5"}},             // changed on the effect page: stays
        {true, std::nullopt, std::nullopt, {}},
        {false, 3, 5, {"click 3"}},            // Cancel brings the effect at show back
        {false, 3, 3, {}},
    };
    for (const Case& c : cases) {
        host.CheckedEffect = c.now;
        const auto dlg = Create();
        dlg->OptionsSnapshot.EffectMenuIndex = c.atShow;
        host.Log.clear();
        c.ok ? QTest::mouseClick(dlg->btnOKP, Qt::LeftButton) : QTest::mouseClick(dlg->btnCancelP, Qt::LeftButton);
        Lines expected = {"topmost", "tray on"};
        expected.insert(expected.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(host.Log, expected) << (c.ok ? "OK" : "Cancel") << " " << c.atShow.value_or(-1) << " "
                                      << c.now.value_or(-1);
    }
}

TEST_F(OptionDialog, FailedListWritesKeepTheOldFilesAndAreReportedOnce)
{
    const std::string d = tmp.Dir("a-folder-with-a-long-enough-name");
    const std::string song = tmp.File("a-song-with-a-long-enough-name.wav");
    WriteRaw(DirDat(), "old\r\n");
    WriteRaw(BGMDat(), "old\r\n");
    host.Folder = d;
    const auto dlg = Create();
    SetListBoxItems(dlg->ListBox1, {song});
    SetListBoxItems(dlg->ListBox2, {d});
    dlg->ListsEdited = true;
    {
        FileSizeLimit limit(16);
        QTest::mouseClick(dlg->btnCancelP, Qt::LeftButton);
    }
    EXPECT_EQ(ReadAll(DirDat()), "old\r\n");
    EXPECT_EQ(ReadAll(BGMDat()), "old\r\n");
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_NE(host.Messages[0].find(BGMDat() + " に書き込めません"), std::string::npos) << host.Messages[0];
    EXPECT_NE(host.Messages[0].find(DirDat() + " に書き込めません"), std::string::npos) << host.Messages[0];
    EXPECT_EQ(host.Log, (Lines {"topmost", "tray on"})) << "the rest of the close step still runs";
}

TEST_F(OptionDialog, PathWithALineBreakIsNotWrittenAndIsReported)
{
    const std::string d = tmp.Dir("d");
    const std::string odd = tmp.Dir("two\nlines");
    host.Folder = d;
    const auto dlg = Create();
    SetListBoxItems(dlg->ListBox2, {d, odd});
    SetListBoxItemIndex(dlg->ListBox2, 0);

    QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);

    EXPECT_EQ(ReadAll(DirDat()), d + "\r\n");
    EXPECT_EQ(dlg->FolderList(), (Lines {d, odd})) << "the list itself is unchanged";
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_NE(host.Messages[0].find("改行を含むパスは " + DirDat()), std::string::npos) << host.Messages[0];
}

TEST_F(OptionDialog, ListFileThatCouldNotBeReadIsNotWrittenOver)
{
    tmp.Dir("Dir.dat/inside"); // not a readable file
    host.Folder = tmp.Dir("shown");
    const auto dlg = Create();
    ASSERT_EQ(dlg->FListLoadErrors.size(), 1u);

    QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);

    EXPECT_TRUE(std::filesystem::is_directory(tmp.At("Dir.dat/inside")));
    ASSERT_EQ(host.Messages.size(), 1u);
    EXPECT_NE(host.Messages[0].find(DirDat() + " は起動時に読み込めなかったため、上書きしません。"), std::string::npos)
        << host.Messages[0];
    EXPECT_EQ(ReadAll(BGMDat()), "") << "the other list is stored as usual";
}

TEST_F(OptionDialog, TreePositionsChooseThePagesWithTheirTitles)
{
    struct Case {
        const char* page;
        const char* title;
    };
    // In display order; a group node shows its first page.
    const Case cases[] = {
        {"TabStyle", "デザイン > スタイル"},   {"TabStyle", "デザイン > スタイル"},
        {"TabColor", "デザイン > 配色"},       {"TabFont", "デザイン > フォント"},
        {"TabLabel", nullptr},                 {"TabPicView", "画像 > 画像の表示"},
        {"TabPicView", "画像 > 画像の表示"},   {"TabEffect", "画像 > エフェクト"},
        {"TabSavePic", "画像 > 画像の保存"},   {"TabDir", "リスト > フォルダリスト"},
        {"TabDir", "リスト > フォルダリスト"}, {"TabBGM", "リスト > BGMリスト"},
        {"TabSlidePic", "スライドショー > 画像"}, {"TabSlidePic", "スライドショー > 画像"},
        {"TabSlideBGM", "スライドショー > BGM/その他"}, {"TabSaverMode", "スライドショー > セーバーモード"},
        {"TabOthers", "その他 > 起動/キー、マウス関連"}, {"TabOthers", "その他 > 起動/キー、マウス関連"},
    };
    const auto dlg = Create();
    std::vector<QTreeWidgetItem*> nodes;
    for (int top = 0; top < dlg->TreeView1->topLevelItemCount(); ++top) {
        QTreeWidgetItem* group = dlg->TreeView1->topLevelItem(top);
        nodes.push_back(group);
        for (int child = 0; child < group->childCount(); ++child)
            nodes.push_back(group->child(child));
    }
    ASSERT_EQ(nodes.size(), std::size(cases));
    for (std::size_t position = 0; position < nodes.size(); ++position) {
        testsupport::ClickTreeItem(dlg->TreeView1, nodes[(position + 1) % nodes.size()]);
        testsupport::ClickTreeItem(dlg->TreeView1, nodes[position]);
        const QWidget* page = dlg->PageControl1->currentWidget();
        EXPECT_EQ(page->objectName().toStdString(), cases[position].page) << position;
        if (cases[position].title)
            EXPECT_EQ(page->findChild<QLabel*>("PageTitle")->text().toStdString(), cases[position].title) << position;
        const bool group = nodes[position]->childCount() > 0;
        EXPECT_EQ(dlg->TreeView1->currentItem(), group ? nodes[position]->child(0) : nodes[position]) << position;
    }
}

TEST_F(OptionDialog, AClickOnAGroupHighlightsTheChildWhosePageShows)
{
    const auto dlg = Create();
    dlg->FormShow();
    dlg->show();
    // The page tree's list group and the label tree's group of the normal display, each with the
    // page stack it turns and a node elsewhere.
    struct Case {
        QTreeWidget* tree;
        QTreeWidgetItem* group;
        QStackedWidget* pages;
        QTreeWidgetItem* elsewhere;
    };
    QTreeWidgetItem* labels = dlg->TreeView2->topLevelItem(0);
    for (const Case& c : {Case {dlg->TreeView1, dlg->TreeView1->topLevelItem(2), dlg->PageControl1, dlg->TreeView1->topLevelItem(1)},
                          Case {dlg->TreeView2, labels->child(1), dlg->PageControl5, labels->child(3)}}) {
        SCOPED_TRACE(c.tree->objectName().toStdString());
        ASSERT_GT(c.group->childCount(), 0);
        if (c.tree == dlg->TreeView2)
            dlg->PageControl1->setCurrentWidget(dlg->TabLabel);
        testsupport::ClickTreeItem(c.tree, c.group->child(0));
        const int firstPage = c.pages->currentIndex();
        testsupport::ClickTreeItem(c.tree, c.elsewhere);
        ASSERT_NE(c.pages->currentIndex(), firstPage);

        QTest::mouseClick(c.tree->viewport(), Qt::LeftButton, {}, c.tree->visualItemRect(c.group).center());
        QCoreApplication::processEvents();
        EXPECT_EQ(c.pages->currentIndex(), firstPage);
        EXPECT_EQ(c.tree->currentItem(), c.group->child(0));
        EXPECT_EQ(c.tree->selectedItems(), QList<QTreeWidgetItem*> {c.group->child(0)});
    }
}

TEST_F(OptionDialog, ListPagesSelectTheirFirstEntryWhenNoneIs)
{
    const std::string a = tmp.Dir("a"), b = tmp.Dir("b");
    const std::string song = tmp.File("song.wav");
    WriteRaw(DirDat(), a + "\r\n" + b + "\r\n");
    WriteRaw(BGMDat(), song + "\r\n");
    const auto dlg = Create();
    ASSERT_EQ(ListBoxItemIndex(dlg->ListBox2), -1);
    SetListBoxItemIndex(dlg->ListBox1, -1);
    QTreeWidgetItem* lists = dlg->TreeView1->topLevelItem(2);

    testsupport::ClickTreeItem(dlg->TreeView1, lists->child(0));
    EXPECT_EQ(ListBoxItemIndex(dlg->ListBox2), 0);

    dlg->CheckBox1->setChecked(false);
    testsupport::ClickTreeItem(dlg->TreeView1, lists->child(1));
    EXPECT_EQ(ListBoxItemIndex(dlg->ListBox1), -1) << "the music list is not in use";
    dlg->CheckBox1->setChecked(true);
    testsupport::ClickTreeItem(dlg->TreeView1, lists->child(0));
    testsupport::ClickTreeItem(dlg->TreeView1, lists->child(1));
    EXPECT_EQ(ListBoxItemIndex(dlg->ListBox1), 0);
}

TEST_F(OptionDialog, ControlsOfTheAppliedSettingsStartWithTheirDesignValues)
{
    const auto dlg = Create();
    struct Spin {
        QSpinBox* box;
        int value, min, max;
    };
    const Spin spins[] = {
        {dlg->UpDown10, 0, 0, 500},         {dlg->UpDown12, 10, 1, 999},      {dlg->UpDown3, 128, 0, 255},
        {dlg->UpDown4, 4, 2, 32},           {dlg->UpDown5, 128, 0, 255},      {dlg->udFrame, 12, 0, 25},
        {dlg->udStandMargin, 24, 0, 60},    {dlg->udLongSize, 328, 62, 8192}, {dlg->UpDown9, 75, 5, 95},
        {dlg->udClickStand, 20, 0, 80},     {dlg->udClickMax, 40, 0, 160},    {dlg->udLabelStandMargin, 2, 0, 200},
        {dlg->udLabelMaxMargin, 9, 0, 200},
    };
    for (const Spin& s : spins) {
        EXPECT_EQ(s.box->value(), s.value) << s.box->objectName().toStdString();
        EXPECT_EQ(s.box->minimum(), s.min) << s.box->objectName().toStdString();
        EXPECT_EQ(s.box->maximum(), s.max) << s.box->objectName().toStdString();
    }
    struct Combo {
        QComboBox* box;
        int index, count;
    };
    const Combo combos[] = {
        {dlg->cbChangeImage, 0, 3}, {dlg->cbFadeStep, 2, 5},   {dlg->cbResize, 1, 2},      {dlg->cbSharpen, 1, 4},
        {dlg->cbShiftKey, 2, 7},    {dlg->cbKey, 0, 38},       {dlg->cbLabelPos, 1, 4},    {dlg->cbGName, 1, 2},
        {dlg->cbMaxGName, 1, 2},    {dlg->cbMaxDGName, 0, 2},  {dlg->cbGNameSl, 1, 2},     {dlg->cbMaxGNameSl, 1, 2},
        {dlg->cbMaxDGNameSl, 0, 2}, {dlg->cbMaxBGNameSl, 1, 2},
    };
    for (const Combo& c : combos) {
        EXPECT_EQ(c.box->currentIndex(), c.index) << c.box->objectName().toStdString();
        EXPECT_EQ(c.box->count(), c.count) << c.box->objectName().toStdString();
    }
    EXPECT_EQ(dlg->cbKey->itemText(11), QStringLiteral("F12"));
    EXPECT_EQ(dlg->cbKey->itemText(37), QStringLiteral("Z"));
    EXPECT_EQ(dlg->cbShiftKey->itemText(5), QStringLiteral("Ctrl+Alt"));
    const std::pair<QCheckBox*, bool> checks[] = {
        {dlg->CheckBox2, false},    {dlg->CheckBox6, false},    {dlg->CheckBox7, false}, {dlg->chkUseLabelBk, true},
        {dlg->chkCanEnlarge, true}, {dlg->chkSharpStand, true}, {dlg->chkMark, true},    {dlg->chkIndex, true},
        {dlg->chkTime, true},
    };
    for (const auto& [box, checked] : checks)
        EXPECT_EQ(box->isChecked(), checked) << box->objectName().toStdString();
    EXPECT_EQ(PanelColor(dlg->pnlCustom), 16777215u);
    // Each track bar starts at its up-down's value.
    const std::pair<QSlider*, QSpinBox*> bars[] = {
        {dlg->TrackBar1, dlg->UpDown3}, {dlg->TrackBar2, dlg->UpDown4},          {dlg->TrackBar3, dlg->UpDown5},
        {dlg->TrackBar7, dlg->UpDown9}, {dlg->tbrFrame, dlg->udFrame},           {dlg->tbrStandMargin, dlg->udStandMargin},
        {dlg->tbrLongSize, dlg->udLongSize}};
    for (const auto& [bar, upDown] : bars) {
        EXPECT_EQ(bar->value(), upDown->value()) << bar->objectName().toStdString();
        EXPECT_EQ(bar->maximum(), upDown->maximum()) << bar->objectName().toStdString();
    }
}
