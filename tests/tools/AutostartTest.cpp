// Autostart entries on disk: create, find, remove, another program's entry of our name, system
// entries switched off by a user entry, unreadable entries skipped.
#include "tools/startup/Autostart.h"

#include "support/FakeDesktopShell.h"
#include "support/FakeFileOperations.h"
#include "tools/startup/DesktopEntry.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace lumadesk;
namespace fs = std::filesystem;

namespace {

class AutostartFolders : public testing::Test {
protected:
    AutostartFolders()
    {
        place.UserFolder = root.path().toStdString() + "/home/.config/autostart";
        place.SystemFolders = {root.path().toStdString() + "/etc/xdg/autostart",
                               root.path().toStdString() + "/usr/etc/xdg/autostart"};
        place.Executable = "/opt/Luma Desk/bin/lumadesk";
    }

    std::string Put(const std::string& folder, const std::string& name, const std::string& text)
    {
        fs::create_directories(folder);
        std::ofstream(folder + "/" + name, std::ios::binary) << text;
        return folder + "/" + name;
    }
    static std::string Read(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string Ours() const { return *MakeAutostartEntry(place.Executable); }

    QTemporaryDir root;
    TAutostartPlace place;
    FakeDesktopShell desktop;
    FakeFileOperations files;
};

TEST_F(AutostartFolders, CreateFindAndRemoveTheUsersEntry)
{
    EXPECT_FALSE(ScanAutostart(place).Found()); // no folder at all yet
    const TAutostartWrite w = CreateAutostartEntry(place);
    ASSERT_TRUE(w.Ok) << w.Reason;
    EXPECT_EQ(w.File, place.UserFolder + "/lumadesk.desktop");
    const TDesktopEntry e = ParseDesktopEntry(Read(w.File));
    EXPECT_EQ(ProgramOfEntry(e), place.Executable);

    EXPECT_EQ(ScanAutostart(place).UserEntry, w.File);
    std::string reason;
    ASSERT_TRUE(RemoveUserEntry(w.File, files, &reason)) << reason;
    EXPECT_FALSE(fs::exists(w.File));
    EXPECT_TRUE(fs::exists(files.HomeTrash() + "/files/lumadesk.desktop"));
    EXPECT_FALSE(ScanAutostart(place).Found());

    // Where the trash refuses, the program's own entry is removed for good.
    const TAutostartWrite again = CreateAutostartEntry(place);
    files.FailNext("Trash", again.File, TFileOpKind::TrashUnavailable);
    ASSERT_TRUE(RemoveUserEntry(again.File, files, &reason)) << reason;
    EXPECT_FALSE(ScanAutostart(place).Found());
    EXPECT_EQ(files.Calls().back(), (FakeFileOperations::Call {"DeletePermanently", again.File, {}}));
}

TEST_F(AutostartFolders, AnEntryOfAnyNameStartingTheProgramIsFound)
{
    Put(place.UserFolder, "a-other.desktop", "[Desktop Entry]\nType=Application\nExec=/usr/bin/other\n");
    const std::string mine = Put(place.UserFolder, "my own.desktop", Ours());
    EXPECT_EQ(ScanAutostart(place).UserEntry, mine);
}

TEST_F(AutostartFolders, AnotherProgramsEntryNamedLikeOursIsLeftAlone)
{
    const std::string foreign = "[Desktop Entry]\nType=Application\nExec=/usr/local/bin/lumadesk-old\n";
    Put(place.UserFolder, "lumadesk.desktop", foreign);
    EXPECT_FALSE(ScanAutostart(place).Found());
    const TAutostartWrite w = CreateAutostartEntry(place);
    ASSERT_TRUE(w.Ok) << w.Reason;
    EXPECT_EQ(w.File, place.UserFolder + "/lumadesk-2.desktop");
    EXPECT_EQ(Read(place.UserFolder + "/lumadesk.desktop"), foreign);
    EXPECT_EQ(ScanAutostart(place).UserEntry, w.File);
}

TEST_F(AutostartFolders, UnreadableEntriesAreSkipped)
{
    fs::create_directories(place.UserFolder);
    fs::create_symlink(place.UserFolder + "/missing-target", place.UserFolder + "/broken.desktop");
    fs::create_directories(place.UserFolder + "/folder.desktop");
    const std::string mine = Put(place.UserFolder, "z.desktop", Ours());
    const TAutostartScan scan = ScanAutostart(place);
    EXPECT_EQ(scan.UserEntry, mine);
    EXPECT_EQ(scan.Skipped, (std::vector<std::string> {place.UserFolder + "/broken.desktop",
                                                        place.UserFolder + "/folder.desktop"}));
}

TEST_F(AutostartFolders, ASystemEntryIsSwitchedOffByAHiddenUserEntry)
{
    const std::string system = Put(place.SystemFolders[1], "luma.desktop", Ours());
    const TAutostartScan before = ScanAutostart(place);
    EXPECT_EQ(before.SystemEntry, system);
    EXPECT_TRUE(before.UserEntry.empty());

    std::string reason;
    ASSERT_TRUE(HideSystemEntry(place, system, &reason)) << reason;
    EXPECT_EQ(Read(system), Ours()); // the system's file is not touched
    EXPECT_TRUE(ParseDesktopEntry(Read(place.UserFolder + "/luma.desktop")).Hidden);
    EXPECT_FALSE(ScanAutostart(place).Found());
}

// Only a hidden user file that switches off an entry starting this program is taken for its
// switch: switching on writes there, and never over a file that hides another program.
TEST_F(AutostartFolders, TheFileThatSwitchesASystemEntryOffIsKnownAsTheMask)
{
    const std::string other = "[Desktop Entry]\nType=Application\nExec=/usr/bin/other\n";
    const struct {
        const char* Case;
        std::string UserText, MoreImportant, LessImportant;
        bool Mask;
    } cases[] = {
        {"hides ours", MakeHiddenEntry("Lumadesk"), "", Ours(), true},
        {"hides another program's", MakeHiddenEntry("Lumadesk"), "", other, false},
        {"hides the one in force, another program's", MakeHiddenEntry("Lumadesk"), other, Ours(), false},
        {"not hidden", other, "", Ours(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        for (const std::string& folder : {place.UserFolder, place.SystemFolders[0], place.SystemFolders[1]})
            fs::remove_all(folder);
        const std::string user = Put(place.UserFolder, "luma.desktop", c.UserText);
        if (!c.MoreImportant.empty())
            Put(place.SystemFolders[0], "luma.desktop", c.MoreImportant);
        Put(place.SystemFolders[1], "luma.desktop", c.LessImportant);
        const TAutostartScan scan = ScanAutostart(place);
        EXPECT_EQ(scan.Mask, c.Mask ? user : "");

        const TAutostartWrite w = CreateAutostartEntry(place, scan.Mask);
        ASSERT_TRUE(w.Ok) << w.Reason;
        EXPECT_EQ(w.File, c.Mask ? user : place.UserFolder + "/lumadesk.desktop");
        EXPECT_EQ(Read(user), c.Mask ? Ours() : c.UserText);
        EXPECT_EQ(ScanAutostart(place).UserEntry, w.File);
    }
}

TEST_F(AutostartFolders, AMoreImportantFolderOverridesAnEntryOfTheSameName)
{
    Put(place.SystemFolders[0], "luma.desktop", "[Desktop Entry]\nType=Application\nExec=/usr/bin/other\n");
    Put(place.SystemFolders[1], "luma.desktop", Ours());
    EXPECT_FALSE(ScanAutostart(place).Found());
}

} // namespace

namespace {

// The entries the program writes pass the desktop's own validator, for awkward paths too.
TEST(AutostartEntryFile, PassesTheDesktopEntryValidator)
{
    if (QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/setup installs it)";
    QTemporaryDir dir;
    const char* paths[] = {"/usr/bin/lumadesk", "/opt/Luma Desk/bin/lumadesk", "/opt/100% x/lumadesk",
                           "/home/u/$x \"q\" `b` \\s/lumadesk"};
    int n = 0;
    for (const char* path : paths) {
        const std::string file = dir.path().toStdString() + "/entry" + std::to_string(n++) + ".desktop";
        std::ofstream(file, std::ios::binary) << *MakeAutostartEntry(path);
        QProcess validate;
        validate.start(QStringLiteral("desktop-file-validate"), {QString::fromStdString(file)});
        ASSERT_TRUE(validate.waitForFinished(10000));
        const QString output = QString::fromUtf8(validate.readAll());
        EXPECT_EQ(validate.exitCode(), 0) << path;
        EXPECT_FALSE(output.contains(QStringLiteral("error"))) << path << "\n" << output.toStdString();
    }
}

} // namespace
