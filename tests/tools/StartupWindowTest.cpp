// The start-up item of the main window: the check at start, switching on and off with its
// questions, and a check that always says what is in force.
#include "photo/PictureWindow.h"

#include "tools/startup/Autostart.h"
#include "tools/startup/DesktopEntry.h"
#include "tools/startup/StartupCommand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace lumadesk;
using phototest::PictureWindow;
namespace fs = std::filesystem;

namespace {

// What the user is told when the entry is gone but another one starts the program at the next
// log-on.
const std::string kUserDeletedOtherStarts =
    "スタートアップのショートカットを削除しました。\r別のスタートアップのショートカットがあるため、次回も自動起動されます。";

class StartupWindow : public PictureWindow {
protected:
    const TAutostartPlace& Place() const { return platform.Desktop.Place; }
    std::string Put(const std::string& folder, const std::string& name, const std::string& text)
    {
        fs::create_directories(folder);
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
        return folder + "/" + name;
    }
    std::string Ours() const { return *MakeAutostartEntry(Place().Executable); }
};

TEST_F(StartupWindow, TheCheckAtStartFollowsTheEntries)
{
    Start("");
    EXPECT_FALSE(form->pmnStartUp->Checked());
    Put(Place().UserFolder, "mine.desktop", Ours());
    Start("");
    EXPECT_TRUE(form->pmnStartUp->Checked());
}

TEST_F(StartupWindow, SwitchingOnAsksAndCreatesAnEntryStartingThisProgram)
{
    Start("");
    platform.Messages.ExpectConfirmation(kStartupCreateQuestion, MsgResult::Yes);
    platform.Messages.ExpectInformation(kStartupCreated);
    form->pmnStartUp->Click();
    EXPECT_TRUE(form->pmnStartUp->Checked());
    const TAutostartScan scan = ScanAutostart(Place());
    EXPECT_EQ(scan.UserEntry, Place().UserFolder + "/lumadesk.desktop");

    // Once more: the entry is reported by its name and the item stays ticked.
    form->pmnStartUp->SetChecked(false);
    platform.Messages.ExpectInformation("スタートアップにはすでにショートカット 'lumadesk.desktop' があります。");
    form->pmnStartUp->Click();
    EXPECT_TRUE(form->pmnStartUp->Checked());
}

TEST_F(StartupWindow, DecliningCreatesNothing)
{
    Start("");
    platform.Messages.ExpectConfirmation(kStartupCreateQuestion, MsgResult::No);
    form->pmnStartUp->Click();
    EXPECT_FALSE(form->pmnStartUp->Checked());
    EXPECT_FALSE(fs::exists(Place().UserFolder));
}

TEST_F(StartupWindow, AnEntryThatCannotBeWrittenLeavesTheItemUnticked)
{
    Start("");
    fs::create_directories(fs::path(Place().UserFolder).parent_path());
    std::ofstream(Place().UserFolder) << "a file where the folder should be";
    platform.Messages.ExpectConfirmation(kStartupCreateQuestion, MsgResult::Yes);
    platform.Messages.ExpectWarning("スタートアップにショートカットを作成できません。\r" + Place().UserFolder +
                                    " を作成できません\r(Not a directory)");
    form->pmnStartUp->Click();
    EXPECT_FALSE(form->pmnStartUp->Checked());
}

TEST_F(StartupWindow, SwitchingOffAsksForEachEntryAndKeepsTheTickWhileOneIsInForce)
{
    const std::string user = Put(Place().UserFolder, "lumadesk.desktop", Ours());
    const std::string system = Put(Place().SystemFolders[0], "luma-system.desktop", Ours());
    Start("");
    ASSERT_TRUE(form->pmnStartUp->Checked());

    platform.Messages.ExpectConfirmationDefaultNo(kStartupDeleteUserQuestion, MsgResult::Yes);
    platform.Messages.ExpectInformation(kUserDeletedOtherStarts);
    platform.Messages.ExpectConfirmationDefaultNo(kStartupDeleteCommonQuestion, MsgResult::No);
    form->pmnStartUp->Click();
    EXPECT_FALSE(fs::exists(user));
    EXPECT_TRUE(fs::exists(platform.Files.HomeTrash() + "/files/lumadesk.desktop"));
    EXPECT_TRUE(form->pmnStartUp->Checked()); // the system entry still starts the program

    platform.Messages.ExpectConfirmationDefaultNo(kStartupDeleteCommonQuestion, MsgResult::Yes);
    platform.Messages.ExpectInformation(kStartupCommonDeleted);
    form->pmnStartUp->Click();
    EXPECT_FALSE(form->pmnStartUp->Checked());
    EXPECT_TRUE(fs::exists(system));
    EXPECT_FALSE(ScanAutostart(Place()).Found());

    platform.Messages.ExpectInformation(kStartupNotFound);
    form->pmnStartUp->SetChecked(true);
    form->pmnStartUp->Click();
    EXPECT_FALSE(form->pmnStartUp->Checked());
}

// A system entry of the same name as the user's is shadowed by it; once the user's entry is gone
// it starts the program. The same click asks about it, and the messages and the tick say what the
// next log-on does.
TEST_F(StartupWindow, ASystemEntryTheUsersEntryShadowedIsAskedAboutInTheSameClick)
{
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        SCOPED_TRACE(ToString(answer));
        fs::remove_all(Place().UserFolder);
        const std::string user = Put(Place().UserFolder, "lumadesk.desktop", Ours());
        const std::string system = Put(Place().SystemFolders[0], "lumadesk.desktop", Ours());
        Start("");
        ASSERT_TRUE(form->pmnStartUp->Checked());

        platform.Messages.ExpectConfirmationDefaultNo(kStartupDeleteUserQuestion, MsgResult::Yes);
        platform.Messages.ExpectInformation(kUserDeletedOtherStarts);
        platform.Messages.ExpectConfirmationDefaultNo(kStartupDeleteCommonQuestion, answer);
        if (answer == MsgResult::Yes)
            platform.Messages.ExpectInformation(kStartupCommonDeleted);
        form->pmnStartUp->Click();
        platform.Messages.Verify();

        EXPECT_TRUE(fs::exists(system)) << "the system's file stays";
        EXPECT_EQ(ScanAutostart(Place()).Found(), answer != MsgResult::Yes);
        EXPECT_EQ(form->pmnStartUp->Checked(), answer != MsgResult::Yes);
    }
}

// The files of a folder, by name.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A system-wide entry switched off and on again: the user's file that hid it becomes the entry
// that starts the program, and no second file appears beside it.
TEST_F(StartupWindow, SwitchingBackOnReplacesTheFileThatSwitchedTheSystemEntryOff)
{
    for (const char* name : {"lumadesk.desktop", "luma-system.desktop"}) {
        SCOPED_TRACE(name);
        fs::remove_all(Place().UserFolder);
        fs::remove_all(Place().SystemFolders[0]);
        const std::string system = Put(Place().SystemFolders[0], name, Ours());
        Start("");
        ASSERT_TRUE(form->pmnStartUp->Checked());

        platform.Messages.ExpectConfirmationDefaultNo(kStartupDeleteCommonQuestion, MsgResult::Yes);
        platform.Messages.ExpectInformation(kStartupCommonDeleted);
        form->pmnStartUp->Click();
        ASSERT_FALSE(form->pmnStartUp->Checked());

        platform.Messages.ExpectConfirmation(kStartupCreateQuestion, MsgResult::Yes);
        platform.Messages.ExpectInformation(kStartupCreated);
        form->pmnStartUp->Click();
        platform.Messages.Verify();
        EXPECT_TRUE(form->pmnStartUp->Checked());
        EXPECT_EQ(FilesIn(Place().UserFolder), std::vector<std::string> {name});
        EXPECT_EQ(ScanAutostart(Place()).UserEntry, Place().UserFolder + "/" + name);
        EXPECT_TRUE(fs::exists(system)) << "the system's file stays";

        // Off once more: the one user entry is asked about and goes; the system entry is in
        // force again and asked about in the same click.
        platform.Messages.ExpectConfirmationDefaultNo(kStartupDeleteUserQuestion, MsgResult::Yes);
        platform.Messages.ExpectInformation(kUserDeletedOtherStarts);
        platform.Messages.ExpectConfirmationDefaultNo(kStartupDeleteCommonQuestion, MsgResult::Yes);
        platform.Messages.ExpectInformation(kStartupCommonDeleted);
        form->pmnStartUp->Click();
        platform.Messages.Verify();
        EXPECT_FALSE(form->pmnStartUp->Checked());
        EXPECT_EQ(FilesIn(Place().UserFolder), std::vector<std::string> {name});
    }
}

} // namespace
