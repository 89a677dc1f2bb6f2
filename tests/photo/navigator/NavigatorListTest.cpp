// The list menu on the folder navigator: moving, deleting and de-duplicating entries in the
// folder list and its list file, and the keys a focused list takes.
#include "NavigatorWindow.h"

#include "settings/ListFiles.h"
#include "support/MenuClicks.h"

#include <QWindow>

#include <filesystem>

using namespace lumadesk;
using phototest::NavigatorWindow;

namespace {

class NavigatorList : public NavigatorWindow {
protected:
    void StartWithNavigator()
    {
        StartWithFolders();
        form->pmnNaviP->Click();
        ASSERT_TRUE(nav().DirShown());
    }
    std::string ListFile(const std::vector<std::string>& entries) const
    {
        std::string bytes;
        for (const std::string& e : entries)
            bytes += e + "\r\n";
        return bytes;
    }
};

TEST_F(NavigatorList, MoveUpAndDownMoveTheCurrentFolder)
{
    StartWithNavigator();
    form->pmnListMoveUp->Click();
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{b, a, c}));
    EXPECT_EQ(FolderIndex(), 0);
    EXPECT_EQ(Entries(nav().ListBoxDir), (std::vector<std::string>{"★01. b", "★02. a", "★03. c"}));
    EXPECT_EQ(Row(nav().ListBoxDir), 0);
    EXPECT_EQ(folder.Read("Dir.dat"), ListFile({b, a, c}));
    // The first entry cannot go up; nothing changes, not even the file.
    folder.Write("Dir.dat", "untouched");
    form->pmnListMoveUp->Click();
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{b, a, c}));
    EXPECT_EQ(folder.Read("Dir.dat"), "untouched");

    form->pmnListMoveDown->Click();
    form->pmnListMoveDown->Click();
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{a, c, b}));
    EXPECT_EQ(FolderIndex(), 2);
    EXPECT_EQ(Row(nav().ListBoxDir), 2);
    form->pmnListMoveDown->Click();
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{a, c, b})) << "the last entry cannot go down";
    EXPECT_EQ(form->FGFile, b + "/1.bmp") << "moving shows no other picture";
}

TEST_F(NavigatorList, KeysOfTheFocusedListGoToTheListMenu)
{
    StartWithNavigator();
    QListView* list = nav().ListBoxDir;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{b, a, c}));
    const int row = Row(list);
    // Ctrl+Up and Shift+Left are taken and do nothing: neither the list nor the main menu acts.
    for (const auto& [key, modifiers] : {std::pair {Qt::Key_Up, Qt::ControlModifier}, std::pair {Qt::Key_Left, Qt::ShiftModifier},
                                         std::pair {Qt::Key_Down, Qt::ControlModifier}}) {
        QTest::keyClick(list, key, modifiers);
        EXPECT_EQ(options->FolderList(), (std::vector<std::string>{b, a, c}));
        EXPECT_EQ(Row(list), row) << "the list moved its choice";
        EXPECT_EQ(form->FGFile, b + "/1.bmp");
    }
}

TEST_F(NavigatorList, DeleteGoesToTheNextFolderAndKeepsTheLastOne)
{
    StartWithNavigator();
    form->pmnListDelete->Click();
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{a, c}));
    EXPECT_EQ(form->FGFile, c + "/1.bmp");
    EXPECT_EQ(FolderIndex(), 1);
    EXPECT_EQ(Entries(nav().ListBoxDir), (std::vector<std::string>{"★01. a", "★02. c"}));
    EXPECT_EQ(Row(nav().ListBoxDir), 1);
    EXPECT_EQ(folder.Read("Dir.dat"), ListFile({a, c}));

    // Deleting the last entry of the list: the selection wraps to the first.
    form->pmnListDelete->Click();
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{a}));
    EXPECT_EQ(FolderIndex(), 0);
    EXPECT_EQ(form->FGFile, a + "/1.bmp");

    platform.Messages.ExpectInformation(
        "このフォルダの登録は削除できません。\r画像を表示するためフォルダが最低1つは必要です。");
    form->pmnListDelete->Click();
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{a}));
    EXPECT_EQ(folder.Read("Dir.dat"), ListFile({a}));
}

TEST_F(NavigatorList, DeleteRepeatsKeepsFoldersThatDifferInCase)
{
    StartWithFolders();
    const std::string lower = Pictures("x", {"1.bmp"});
    const std::string upper = Pictures("X", {"1.bmp"});
    FolderList({lower, upper, lower, b, upper, b}, 3);
    form->pmnNaviP->Click();
    form->pmnListDeleteRepeat->Click();
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{lower, upper, b}));
    EXPECT_EQ(FolderIndex(), 2) << "the current folder stays selected";
    EXPECT_EQ(Entries(nav().ListBoxDir), (std::vector<std::string>{"★01. x", "★02. X", "★03. b"}));
    EXPECT_EQ(Row(nav().ListBoxDir), 2);
    EXPECT_EQ(folder.Read("Dir.dat"), ListFile({lower, upper, b}));
}

TEST_F(NavigatorList, AFailedListWriteIsReportedAndTheListStillChanges)
{
    StartWithNavigator();
    // A folder in the way of the list file: the atomic write cannot replace it.
    std::filesystem::create_directory(folder.Path("Dir.dat"));
    const std::string report = ListSaveMessage(SaveListFile(folder.Path("Dir.dat"), {a, c, b}));
    ASSERT_NE(report.find("Dir.dat"), std::string::npos);
    platform.Messages.ExpectInformation(report);
    form->pmnListMoveDown->Click();
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{a, c, b}));
}

// Only a left click chooses a folder: a middle click changes nothing, and a right click opens the
// list menu on the folder chosen before, whichever entry it lands on.
TEST_F(NavigatorList, OnlyALeftClickChoosesAFolderAndTheMenuActsOnTheChosenOne)
{
    StartWithNavigator();
    QListView* list = nav().ListBoxDir;
    QWindow* window = form->windowHandle();
    const QPoint onC = window->mapFromGlobal(list->viewport()->mapToGlobal(testsupport::ListEntryPoint(list, 2)));

    QTest::mouseClick(window, Qt::MiddleButton, Qt::NoModifier, onC);
    EXPECT_EQ(form->FGFile, b + "/1.bmp");
    EXPECT_EQ(FolderIndex(), 1);
    EXPECT_EQ(Row(list), 1);

    const std::vector<std::string> menu = testsupport::MenuOfClick(window, onC, Qt::RightButton, "上に移動(U)");
    ASSERT_FALSE(menu.empty()) << "the right click opens the list menu";
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{b, a, c})) << "the chosen folder moved up";
    EXPECT_EQ(form->FGFile, b + "/1.bmp");
    EXPECT_EQ(Row(list), 0);

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, onC);
    EXPECT_EQ(form->FGFile, c + "/1.bmp");
    EXPECT_EQ(FolderIndex(), 2);
}

} // namespace
