// The folder and music list pages driven through the dialog's handlers: the edits, the buttons
// they leave usable, the lists-edited flag, the file dialogs, and what OK stores.
#include "options/UnitOption.h"

#include "FakeOptionHost.h"
#include "OptionsTestFiles.h"
#include "options/pages/ListPages.h"
#include "platform/MessageDialog.h"
#include "support/FakePlatform.h"
#include "support/ListClicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace lumadesk;
using namespace optionstest;
using testsupport::ClickListEntry;
using testsupport::DoubleClickListEntry;

using Lines = std::vector<std::string>;

namespace {

class ListPages : public testing::Test {
protected:
    std::unique_ptr<TfrmPOption> Create()
    {
        TOptionSetup setup;
        setup.ProgramFolder = tmp.Path();
        setup.Host = &host;
        auto dlg = std::make_unique<TfrmPOption>(std::move(setup));
        dlg->FormShow();
        return dlg;
    }
    // The page's buttons as "udxar": up, down, delete, delete all, delete repeats; "-" disabled.
    static std::string Buttons(const TListPage& page)
    {
        std::string s;
        for (auto [button, c] : {std::pair {page.btnUp, 'u'}, std::pair {page.btnDown, 'd'}, std::pair {page.btnDel, 'x'},
                                 std::pair {page.btnDelAll, 'a'}, std::pair {page.btnDelRepeat, 'r'}})
            s += button->isEnabled() ? c : '-';
        return s;
    }
    // The file dialog `name` is expected; the user chooses `files` in it (none: cancels).
    void Choose(const char* name, const Lines& files)
    {
        platform.Modal.Expect(name, [files](QDialog& d) {
            auto& dialog = static_cast<QFileDialog&>(d);
            if (files.empty()) {
                dialog.reject();
                return;
            }
            QString text;
            for (const std::string& f : files)
                text += "\"" + QString::fromStdString(f) + "\" ";
            dialog.selectFile(text.trimmed());
            QMetaObject::invokeMethod(&dialog, "accept");
        });
    }

    FakePlatform platform;
    TempFolder tmp;
    FakeHost host;
};

} // namespace

TEST_F(ListPages, FolderPageEditsKeepTheButtonsTrueAndOKStoresTheList)
{
    const std::string a = tmp.Dir("p/a"), b = tmp.Dir("p/b"), c = tmp.Dir("p/c");
    const std::string picture = tmp.File("p/c/1.jpg");
    WriteRaw(tmp.At("Dir.dat"), a + "\r\n" + b + "\r\n" + c + "\r\n");
    host.Folder = b;
    host.Fields.FGFile = tmp.At("p/a/x.jpg");
    const auto dlg = Create();
    dlg->show();
    const TListPage& page = *dlg->FolderPage;
    testsupport::ClickTreeItem(dlg->TreeView1, dlg->TreeView1->topLevelItem(2)->child(0));

    struct Step {
        const char* what;
        std::function<void()> act;
        Lines list;
        int index;
        const char* buttons;
        bool edited;
    };
    const Step steps[] = {
        {"the page selects its first entry", [] {}, {a, b, c}, 0, "udxar", false},
        {"double click deselects", [&] { DoubleClickListEntry(dlg->ListBox2, 0); }, {a, b, c}, -1, "---ar", false},
        {"click selects", [&] { ClickListEntry(dlg->ListBox2, 1); }, {a, b, c}, 1, "udxar", false},
        {"up", [&] { QTest::mouseClick(dlg->FolderPage->btnUp, Qt::LeftButton); }, {b, a, c}, 0, "udxar", true},
        {"deleting the folder on display selects the one that took its place", [&] { QTest::mouseClick(dlg->FolderPage->btnDel, Qt::LeftButton); }, {a, c}, 0,
         "udxar", true},
        {"deleting another leaves no selection", [&] { QTest::mouseClick(dlg->FolderPage->btnDel, Qt::LeftButton); }, {c}, -1, "---a-", true},
        {"add takes the picture's folder and selects it",
         [&] {
             Choose("OpenPictureDialog1", {picture});
             QTest::mouseClick(dlg->FolderPage->btnAdd, Qt::LeftButton);
         },
         {c, c}, 1, "udxar", true},
        {"a cancelled dialog adds nothing",
         [&] {
             Choose("OpenPictureDialog1", {});
             QTest::mouseClick(dlg->FolderPage->btnAdd, Qt::LeftButton);
         },
         {c, c}, 1, "udxar", true},
        {"down at the bottom", [&] { QTest::mouseClick(dlg->FolderPage->btnDown, Qt::LeftButton); }, {c, c}, 1, "udxar", true},
        {"delete repeats", [&] { QTest::mouseClick(dlg->FolderPage->btnDelRepeat, Qt::LeftButton); }, {c}, 0, "udxa-", true},
    };
    for (const Step& s : steps) {
        s.act();
        platform.Modal.Verify();
        EXPECT_EQ(dlg->FolderList(), s.list) << s.what;
        EXPECT_EQ(ListBoxItemIndex(dlg->ListBox2), s.index) << s.what;
        EXPECT_EQ(Buttons(page), s.buttons) << s.what;
        EXPECT_EQ(dlg->ListsEdited, s.edited) << s.what;
    }

    QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);
    EXPECT_EQ(ReadAll(tmp.At("Dir.dat")), c + "\r\n");
}

TEST_F(ListPages, DeleteAllAsksFirstOnBothPages)
{
    const std::string a = tmp.Dir("a");
    const std::string song = tmp.File("song.wav");
    WriteRaw(tmp.At("Dir.dat"), a + "\r\n");
    WriteRaw(tmp.At("BGM.dat"), song + "\r\n");
    const auto dlg = Create();
    dlg->CheckBox1->setChecked(true);

    platform.Messages.ExpectConfirmationDefaultNo("リストの「画像フォルダ名」を全て削除します。\rよろしいですか？", MsgResult::No);
    QTest::mouseClick(dlg->FolderPage->btnDelAll, Qt::LeftButton);
    EXPECT_EQ(dlg->FolderList(), Lines {a});
    EXPECT_FALSE(dlg->ListsEdited);
    platform.Messages.ExpectConfirmationDefaultNo("リストの「BGMファイル名」を全て削除します。\rよろしいですか？", MsgResult::Yes);
    QTest::mouseClick(dlg->MusicPage->btnDelAll, Qt::LeftButton);
    EXPECT_TRUE(dlg->MusicList().empty());
    EXPECT_TRUE(dlg->FBGMNameList.empty());
    EXPECT_EQ(Buttons(*dlg->MusicPage), "-----");
    EXPECT_TRUE(dlg->ListsEdited);
    platform.Messages.Verify();
}

// The real box over the folder page: Enter on the question leaves the list as it was; the user
// has to move to はい (Tab) to empty it.
TEST_F(ListPages, EnterOnTheDeleteAllQuestionKeepsTheFolders)
{
    const std::string a = tmp.Dir("a"), b = tmp.Dir("b");
    WriteRaw(tmp.At("Dir.dat"), a + "\r\n" + b + "\r\n");
    const auto dlg = Create();
    dlg->show();
    QtMessageService boxes;
    Services real = Svc();
    real.Messages = &boxes;
    ServicesScope scope(real);

    struct Case {
        std::vector<QKeyCombination> keys;
        Lines after;
    };
    // The box opens on いいえ; Tab goes round its two buttons. The case that empties the list
    // comes last.
    const Case cases[] = {
        {{QKeyCombination(Qt::Key_Return)}, {a, b}},
        {{QKeyCombination(Qt::Key_Tab), QKeyCombination(Qt::Key_Tab), QKeyCombination(Qt::Key_Return)}, {a, b}},
        {{QKeyCombination(Qt::Key_Tab), QKeyCombination(Qt::Key_Return)}, {}},
    };
    for (const Case& c : cases) {
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<MessageDialog*>(QApplication::activeModalWidget());
            if (!box)
                return; // "asked" fails the test
            asked = QTest::qWaitForWindowActive(box) && QApplication::focusWidget() &&
                QApplication::focusWidget()->window() == box;
            // The keys go where the keyboard's would: to the widget with the focus.
            for (const QKeyCombination k : c.keys)
                if (QApplication::focusWidget())
                    QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
            if (box->isVisible())
                box->reject();
        });
        QTest::mouseClick(dlg->FolderPage->btnDelAll, Qt::LeftButton);
        EXPECT_TRUE(asked) << "no box had the focus";
        EXPECT_EQ(dlg->FolderList(), c.after) << c.keys.size() << " keys";
    }
}

TEST_F(ListPages, MusicEditsRenumberTheNamesAndOKStoresTheList)
{
    Lines songs;
    std::string bytes;
    for (int i = 0; i < 100; ++i) {
        songs.push_back(tmp.File("m/" + std::to_string(1000 + i) + ".wav"));
        bytes += songs.back() + "\r\n";
    }
    WriteRaw(tmp.At("BGM.dat"), bytes);
    const std::string x = tmp.File("new/x.mid"), y = tmp.File("new/y.mp3");
    host.Fields.FMFile = songs[5];
    const auto dlg = Create();
    dlg->CheckBox1->setChecked(true);
    EXPECT_EQ(dlg->FBGMNameList[0], "♪001. 1000");

    SetListBoxItemIndex(dlg->ListBox1, 0);
    QTest::mouseClick(dlg->MusicPage->btnDel, Qt::LeftButton);
    EXPECT_EQ(dlg->FBGMNameList[0], "♪01. 1001") << "99 entries number with two digits";
    EXPECT_EQ(ListBoxItemIndex(dlg->ListBox1), -1);
    EXPECT_EQ(Buttons(*dlg->MusicPage), "---ar");

    platform.Modal.Expect("OpenDialog1", [&](QDialog& d) {
        auto& dialog = static_cast<QFileDialog&>(d);
        EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
        EXPECT_EQ(dialog.directory().absolutePath().toStdString(), tmp.At("m"));
        dialog.setDirectory(QString::fromStdString(tmp.At("new")));
        dialog.selectFile("\"x.mid\" \"y.mp3\"");
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    QTest::mouseClick(dlg->MusicPage->btnAdd, Qt::LeftButton);
    platform.Modal.Verify();
    ASSERT_EQ(dlg->MusicList().size(), 101u);
    EXPECT_EQ(dlg->MusicList()[99], x);
    EXPECT_EQ(dlg->MusicList()[100], y);
    EXPECT_EQ(ListBoxItemIndex(dlg->ListBox1), 100);
    EXPECT_EQ(dlg->FBGMNameList[100], "♪101. y");
    QTest::mouseClick(dlg->MusicPage->btnUp, Qt::LeftButton);
    EXPECT_EQ(dlg->FBGMNameList[99], "♪100. y");

    QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);
    Lines expected(songs.begin() + 1, songs.end());
    expected.insert(expected.end(), {y, x});
    std::string stored;
    for (const std::string& s : expected)
        stored += s + "\r\n";
    EXPECT_EQ(ReadAll(tmp.At("BGM.dat")), stored);
}

// The mouse alone on both lists: a click on an entry chooses it for ↑上へ and 削除, a double click
// takes the choice away; the arrow keys choose as well.
TEST_F(ListPages, AMouseClickOnAnEntryChoosesItForTheButtons)
{
    const std::string a = tmp.Dir("a"), b = tmp.Dir("b"), c = tmp.Dir("c");
    const std::string s1 = tmp.File("1.wav"), s2 = tmp.File("2.wav"), s3 = tmp.File("3.wav");
    WriteRaw(tmp.At("Dir.dat"), a + "\r\n" + b + "\r\n" + c + "\r\n");
    WriteRaw(tmp.At("BGM.dat"), s1 + "\r\n" + s2 + "\r\n" + s3 + "\r\n");
    const auto dlg = Create();
    dlg->CheckBox1->setChecked(true);
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    struct Page {
        const char* name;
        int child;
        QListWidget* list;
        TListPage* page;
        std::function<Lines()> entries;
        Lines first; // the three entries in order
    };
    const Page pages[] = {
        {"folders", 0, dlg->ListBox2, dlg->FolderPage, [&] { return dlg->FolderList(); }, {a, b, c}},
        {"music", 1, dlg->ListBox1, dlg->MusicPage, [&] { return dlg->MusicList(); }, {s1, s2, s3}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(p.name);
        testsupport::ClickTreeItem(dlg->TreeView1, dlg->TreeView1->topLevelItem(2)->child(p.child));
        const Lines& e = p.first;
        struct Step {
            const char* what;
            std::function<void()> act;
            Lines list;
            int index;
            const char* buttons;
        };
        const Step steps[] = {
            {"a double click takes the choice away", [&] { DoubleClickListEntry(p.list, 0); }, e, -1, "---ar"},
            {"a click on the last entry", [&] { ClickListEntry(p.list, 2); }, e, 2, "udxar"},
            {"a click on another entry", [&] { ClickListEntry(p.list, 1); }, e, 1, "udxar"},
            {"only the left button chooses",
             [&] {
                 ClickListEntry(p.list, 2, Qt::RightButton);
                 ClickListEntry(p.list, 0, Qt::MiddleButton);
                 DoubleClickListEntry(p.list, 1, Qt::RightButton);
                 DoubleClickListEntry(p.list, 1, Qt::MiddleButton);
             },
             e, 1, "udxar"},
            {"a click below the entries keeps the choice",
             [&] { QTest::mouseClick(p.list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                     QPoint(10, p.list->viewport()->height() - 5)); },
             e, 1, "udxar"},
            {"↑上へ moves the clicked entry", [&] { QTest::mouseClick(p.page->btnUp, Qt::LeftButton); },
             {e[1], e[0], e[2]}, 0, "udxar"},
            {"a click after a double click", [&] {
                 DoubleClickListEntry(p.list, 0);
                 ClickListEntry(p.list, 2);
             },
             {e[1], e[0], e[2]}, 2, "udxar"},
            {"削除 deletes the clicked entry", [&] { QTest::mouseClick(p.page->btnDel, Qt::LeftButton); },
             {e[1], e[0]}, -1, "---ar"},
            {"the arrow key chooses too", [&] {
                 ClickListEntry(p.list, 0);
                 QTest::keyClick(p.list, Qt::Key_Down);
             },
             {e[1], e[0]}, 1, "udxar"},
        };
        for (const Step& s : steps) {
            s.act();
            EXPECT_EQ(p.entries(), s.list) << s.what;
            EXPECT_EQ(ListBoxItemIndex(p.list), s.index) << s.what;
            EXPECT_EQ(Buttons(*p.page), s.buttons) << s.what;
        }
    }
}

TEST_F(ListPages, ReopenedOnAListPageTheEntryItSelectsHasItsButtons)
{
    const std::string a = tmp.Dir("p/a"), b = tmp.Dir("p/b");
    const std::string s1 = tmp.File("1.wav"), s2 = tmp.File("2.wav");
    WriteRaw(tmp.At("Dir.dat"), a + "\r\n" + b + "\r\n");
    WriteRaw(tmp.At("BGM.dat"), s1 + "\r\n" + s2 + "\r\n");
    const auto dlg = Create();
    dlg->CheckBox1->setChecked(true); // music in use from here on
    QTest::mouseClick(dlg->btnOKP, Qt::LeftButton);
    dlg->FormShow();
    for (auto [child, list, page] :
         {std::tuple {0, dlg->ListBox2, dlg->FolderPage}, std::tuple {1, dlg->ListBox1, dlg->MusicPage}}) {
        SCOPED_TRACE(child == 0 ? "folders" : "music");
        dlg->show();
        testsupport::ClickTreeItem(dlg->TreeView1, dlg->TreeView1->topLevelItem(2)->child(child));
        DoubleClickListEntry(list, 0); // takes the choice away: nothing selected
        EXPECT_EQ(Buttons(*page), "---ar");
        QTest::mouseClick(dlg->btnCancelP, Qt::LeftButton);
        dlg->FormShow();
        ASSERT_EQ(ListBoxItemIndex(list), 0) << "the first entry is selected on showing";
        EXPECT_EQ(Buttons(*page), "udxar");
    }
}

TEST_F(ListPages, AMusicFileOfAnotherTypeCanBeTypedInByName)
{
    // The dialog lists MP3, WAV and MIDI; a file of another type the player plays is typed in.
    const std::string ogg = tmp.File("m/song.ogg");
    const auto dlg = Create();
    dlg->CheckBox1->setChecked(true);
    platform.Modal.Expect("OpenDialog1", [&](QDialog& d) {
        auto& dialog = static_cast<QFileDialog&>(d);
        EXPECT_EQ(dialog.nameFilters().size(), 4);
        dialog.setDirectory(QString::fromStdString(tmp.At("m")));
        dialog.selectFile("song.ogg");
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    QTest::mouseClick(dlg->MusicPage->btnAdd, Qt::LeftButton);
    EXPECT_EQ(dlg->MusicList(), Lines {ogg});
}

TEST_F(ListPages, MusicOffMakesTheMusicPageUnusable)
{
    const std::string s1 = tmp.File("1.wav"), s2 = tmp.File("2.wav");
    WriteRaw(tmp.At("BGM.dat"), s1 + "\r\n" + s2 + "\r\n");
    const auto dlg = Create();
    dlg->CheckBox1->setChecked(true);
    dlg->RadioButton11->setChecked(true);
    EXPECT_TRUE(dlg->MusicPage->btnAdd->isEnabled());
    EXPECT_EQ(Buttons(*dlg->MusicPage), "udxar");

    dlg->CheckBox1->setChecked(false);
    EXPECT_FALSE(dlg->MusicPage->btnAdd->isEnabled());
    EXPECT_EQ(Buttons(*dlg->MusicPage), "-----");
    EXPECT_FALSE(dlg->ListBox1->isEnabled());
    EXPECT_FALSE(dlg->RadioButton11->isEnabled());
    EXPECT_TRUE(dlg->RadioButton10->isChecked()) << "pictures change by time without music";
}

TEST_F(ListPages, ExplanationsShowAndHideAndEachShowingStartsWithoutThem)
{
    const auto dlg = Create();
    for (auto [page, toggle] : {std::pair {dlg->FolderPage, &TfrmPOption::Button6Click},
                                std::pair {dlg->MusicPage, &TfrmPOption::Button7Click}}) {
        EXPECT_TRUE(page->Explanations.front()->isHidden());
        EXPECT_EQ(page->btnExplain->text().toStdString(), "説明表示");
        ((*dlg).*toggle)();
        EXPECT_FALSE(page->Explanations.back()->isHidden());
        EXPECT_EQ(page->btnExplain->text().toStdString(), "説明非表示");
        dlg->FormShow();
        EXPECT_TRUE(page->Explanations.back()->isHidden());
        EXPECT_EQ(page->btnExplain->text().toStdString(), "説明表示");
    }
}
