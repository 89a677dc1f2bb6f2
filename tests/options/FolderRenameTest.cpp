// Renaming a registered folder on disk from the folder list's pop-up menu.
#include "options/FolderRename.h"
#include "options/UnitOption.h"
#include "platform/Menu.h"
#include "support/FakePlatform.h"

#include "OptionsTestFiles.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace lumadesk;
using namespace optionstest;

namespace {

FakeModalService::Script Type(std::string text)
{
    return [text](QDialog& d) {
        auto& box = static_cast<QInputDialog&>(d);
        EXPECT_EQ(box.windowTitle().toStdString(), kDirRenameCaption);
        // Wide enough for the whole caption beside the title bar's buttons.
        EXPECT_GE(box.minimumSizeHint().width(), QFontMetrics(box.font()).horizontalAdvance(box.windowTitle()) + 100);
        box.setTextValue(QString::fromStdString(text));
    };
}

} // namespace

TEST(FolderRename, TheFolderOnDisplayAndTheFoldersHoldingItAreRefused)
{
    const struct {
        std::string Folder, Shown;
        bool Holds;
    } cases[] = {
        {"/p/a", "/p/a", true},   {"/p", "/p/a", true},  {"/", "/p/a", true},
        {"/p/a", "/p/ab", false}, {"/p/a", "/p", false}, {"/p/a", "", false},
        {"/p/A", "/p/a", false}, // two folders on Linux
    };
    for (const auto& c : cases)
        EXPECT_EQ(HoldsShownFolder(c.Folder, c.Shown), c.Holds) << c.Folder << " / " << c.Shown;
}

TEST(FolderRename, TheEntryAndTheEntriesInsideItFollowTheNewName)
{
    const std::vector<std::string> before {"/p/a", "/p/ab", "/p/a/sub", "/q", "/p/a"};
    EXPECT_EQ(RenamedEntries(before, "/p/a", "/p/z"),
        (std::vector<std::string> {"/p/z", "/p/ab", "/p/z/sub", "/q", "/p/z"}));
}

TEST(FolderRename, RenamesOnDiskWithoutReplacingAndReportsEachOutcome)
{
    FakePlatform platform;
    TempFolder tmp;
    const std::string a = tmp.Dir("a");
    tmp.Dir("taken");
    tmp.File("a/pic.jpg");

    platform.Messages.ExpectInformation(kDirRenameShown);
    EXPECT_EQ(RenameFolderOnDisk(a, a + "/", nullptr), "") << "a trailing slash names the same folder";

    platform.Modal.Expect("FolderRenameInputBox", Type("taken"), mrOk);
    platform.Messages.ExpectInformation(std::string(kDirRenameFailed) + "\r同じ名前のファイルがすでにあります");
    EXPECT_EQ(RenameFolderOnDisk(a, "", nullptr), "");

    platform.Modal.Expect("FolderRenameInputBox", Type("../up"), mrOk);
    platform.Messages.ExpectInformation(std::string(kDirRenameFailed) + "\r「/」を含む名前や「.」「..」は使えません");
    EXPECT_EQ(RenameFolderOnDisk(a, "", nullptr), "");

    platform.Modal.Expect("FolderRenameInputBox", Type("b"), mrCancel);
    EXPECT_EQ(RenameFolderOnDisk(a, "", nullptr), "");

    platform.Modal.Expect("FolderRenameInputBox", Type("写真"), mrOk);
    platform.Messages.ExpectInformation(kDirRenameDone);
    EXPECT_EQ(RenameFolderOnDisk(a, "", nullptr), tmp.At("写真"));
    EXPECT_TRUE(fs::exists(tmp.At("写真/pic.jpg")));
    EXPECT_TRUE(fs::is_directory(tmp.At("taken")));

    // A folder gone meanwhile: nothing is asked.
    EXPECT_EQ(RenameFolderOnDisk(a, "", nullptr), "");
}

TEST(FolderRename, TheListsPopUpMenuRenamesTheSelectedFolderAndMarksTheListsEdited)
{
    FakePlatform platform;
    TempFolder tmp;
    const std::string a = tmp.Dir("a");
    const std::string other = tmp.Dir("other");
    TOptionSetup setup;
    setup.ProgramFolder = tmp.Path();
    TfrmPOption dialog(std::move(setup));
    SetListBoxItems(dialog.ListBox2, {other, a});
    SetListBoxItemIndex(dialog.ListBox2, 1);
    ASSERT_EQ(FindItem(dialog.PopupMenuDir, "pmnDirRename"), dialog.pmnDirRename);
    EXPECT_EQ(dialog.pmnDirRename->Caption(), "フォルダの名前の変更(&R)");

    platform.Modal.Expect("FolderRenameInputBox", Type("b"), mrOk);
    platform.Messages.ExpectInformation(kDirRenameDone);
    dialog.pmnDirRename->Click();
    EXPECT_EQ(dialog.FolderList(), (std::vector<std::string> {other, tmp.At("b")}));
    EXPECT_EQ(ListBoxItemIndex(dialog.ListBox2), 1);
    EXPECT_TRUE(dialog.ListsEdited);
}
