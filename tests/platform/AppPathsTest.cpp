#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using lumadesk::AppPaths;
namespace fs = std::filesystem;

namespace {

std::string Touch(const std::string& path)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "x";
    return path;
}

} // namespace

TEST(AppPaths, WritableExecutableFolderHoldsEveryFile)
{
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString() + "/bin";
    fs::create_directories(dir);
    const AppPaths p = AppPaths::ForExecutable(dir + "/lumadesk", "/unused", "/unused");
    EXPECT_EQ(p.ProgramFolder, dir);
    EXPECT_EQ(p.ExecutableName, "lumadesk");
    EXPECT_EQ(p.SettingsFile(), dir + "/lumadesk.ini");
    EXPECT_EQ(p.DirListFile(), dir + "/Dir.dat");
    EXPECT_EQ(p.BgmListFile(), dir + "/BGM.dat");
    EXPECT_EQ(p.FrameFolder(), dir + "/frame");
    EXPECT_EQ(p.WallpaperFile(), dir + "/Lumadesk壁紙.bmp");
}

TEST(AppPaths, SettingsFileAddsIniToTheWholeExecutableName)
{
    AppPaths p;
    p.ProgramFolder = "/opt/x";
    p.ExecutableName = "lumadesk.bin";
    EXPECT_EQ(p.SettingsFile(), "/opt/x/lumadesk.bin.ini");
}

// Folders that cannot take the files fall back to the user's configuration folder, which is
// created on the way.
TEST(AppPaths, UnwritableExecutableFolderFallsBackToConfigFolder)
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    const std::string home = root + "/home";
    struct Case {
        const char* name;
        std::string xdgConfigHome;
        std::string expected;
    };
    const Case cases[] = {
        {"XDG_CONFIG_HOME set", root + "/xdg", root + "/xdg/lumadesk"},
        {"XDG_CONFIG_HOME empty", "", home + "/.config/lumadesk"},
        {"XDG_CONFIG_HOME relative", "rel/cfg", home + "/.config/lumadesk"},
    };
    for (const Case& c : cases) {
        const AppPaths p =
            AppPaths::ForExecutable(root + "/missing/bin/lumadesk", c.xdgConfigHome, home);
        EXPECT_EQ(p.ProgramFolder, c.expected) << c.name;
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.name;
        EXPECT_EQ(p.SettingsFile(), c.expected + "/lumadesk.ini") << c.name;
    }
}

// /proc/self exists and nobody, not even the superuser, may create files in it.
TEST(AppPaths, ReadOnlyExecutableFolderFallsBack)
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    const AppPaths p = AppPaths::ForExecutable("/proc/self/lumadesk", root + "/cfg", root);
    EXPECT_EQ(p.ProgramFolder, root + "/cfg/lumadesk");
    EXPECT_TRUE(fs::is_directory(root + "/cfg/lumadesk"));
}

TEST(AppPaths, ShippedFilesComeFromProgramFolderFirstThenDataFolder)
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    const std::string bin = root + "/bin";
    const std::string data = root + "/share/lumadesk";
    fs::create_directories(bin);
    const std::string shipped = Touch(data + "/frame/wood2.jpg");
    Touch(data + "/frame/stone.jpg");
    const std::string own = Touch(bin + "/frame/stone.jpg");

    const AppPaths p = AppPaths::ForExecutable(bin + "/lumadesk", "", root);
    ASSERT_EQ(p.DataFolder, data);
    EXPECT_EQ(p.FindShippedFile("frame/wood2.jpg"), shipped);
    EXPECT_EQ(p.FindShippedFile("frame/stone.jpg"), own);
    EXPECT_EQ(p.FindShippedFile("frame/none.jpg"), "");
}

TEST(AppPaths, BuildFolderFindsSourceResources)
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    fs::create_directories(root + "/build");
    fs::create_directories(root + "/resources/frame");
    const AppPaths p = AppPaths::ForExecutable(root + "/build/lumadesk", "", root);
    EXPECT_EQ(p.DataFolder, root + "/resources");
}

TEST(AppPaths, DetectUsesTheRunningExecutable)
{
    const AppPaths p = AppPaths::Detect();
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(p.ExecutableName, exe.filename().string());
    EXPECT_EQ(p.SettingsFile(), p.ProgramFolder + "/" + exe.filename().string() + ".ini");
}

// An installed program (its documents under the prefix's share/lumadesk) keeps its settings in
// the XDG config folder even when its bin folder is writable, as with an install into ~/.local;
// a copy without installed documents beside it keeps them in its own folder.
TEST(AppPaths, InstalledProgramKeepsSettingsInTheConfigFolderEvenWithAWritableBinFolder)
{
    struct Case {
        const char* name;
        const char* document; // installed beside the prefix's bin folder; "" none
        bool installed;
    };
    const Case cases[] = {
        {"read-me installed", "share/lumadesk/ReadMe.txt", true},
        {"help installed", "share/lumadesk/Lumadeskヘルプ.html", true},
        {"portable folder", "", false},
        {"only textures shipped", "share/lumadesk/frame/wood2.jpg", false},
    };
    for (const Case& c : cases) {
        QTemporaryDir tmp;
        const std::string root = tmp.path().toStdString();
        fs::create_directories(root + "/prefix/bin");
        if (*c.document)
            Touch(root + "/prefix/" + c.document);
        const AppPaths p = AppPaths::ForExecutable(root + "/prefix/bin/lumadesk", root + "/xdg", root);
        EXPECT_EQ(p.ProgramFolder, c.installed ? root + "/xdg/lumadesk" : root + "/prefix/bin") << c.name;
        EXPECT_TRUE(fs::is_directory(p.ProgramFolder)) << c.name;
    }
}

// Settings and lists left beside an installed program by an earlier version move to the config
// folder once; a file the config folder already holds is newer and is kept, and the old one is
// left where it was rather than lost.
TEST(AppPaths, InstalledProgramBringsItsOldFilesOverOnceAndLosesNone)
{
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    const std::string bin = root + "/prefix/bin";
    const std::string config = root + "/xdg/lumadesk";
    Touch(root + "/prefix/share/lumadesk/ReadMe.txt");
    fs::create_directories(bin);
    std::ofstream(bin + "/lumadesk.ini") << "[Photo]\nInterval=17\n";
    std::ofstream(bin + "/Dir.dat") << "/home/u/photos\n";
    std::ofstream(bin + "/BGM.dat") << "old music\n";
    fs::create_directories(config);
    std::ofstream(config + "/BGM.dat") << "new music\n";

    const auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    for (int run = 0; run < 2; ++run) {
        const AppPaths p = AppPaths::ForExecutable(bin + "/lumadesk", root + "/xdg", root);
        ASSERT_EQ(p.ProgramFolder, config);
        EXPECT_EQ(read(p.SettingsFile()), "[Photo]\nInterval=17\n") << run;
        EXPECT_EQ(read(p.DirListFile()), "/home/u/photos\n") << run;
        EXPECT_EQ(read(p.BgmListFile()), "new music\n") << run;
        EXPECT_FALSE(fs::exists(bin + "/lumadesk.ini")) << run;
        EXPECT_FALSE(fs::exists(bin + "/Dir.dat")) << run;
        EXPECT_EQ(read(bin + "/BGM.dat"), "old music\n") << run;
    }
    for (const auto& entry : fs::directory_iterator(config))
        EXPECT_TRUE(entry.path().filename() == "lumadesk.ini" || entry.path().filename() == "Dir.dat" ||
                    entry.path().filename() == "BGM.dat")
            << "left behind: " << entry.path();
}

// A config folder that cannot be made (here in /sys, where nobody may make one) is missing at
// every later write; the writes say why it could not be made, in the system's words.
TEST(AppPaths, AConfigFolderThatCannotBeMadeIsTheCauseTheWritesReport)
{
    const std::string unmakable = "/sys/lumadesk";
    std::error_code ec;
    if (fs::create_directory(unmakable, ec)) {
        fs::remove(unmakable, ec);
        GTEST_SKIP() << "a folder could be made in /sys here";
    }
    ASSERT_TRUE(ec);
    ASSERT_NE(ec, std::errc::no_such_file_or_directory);
    QTemporaryDir tmp;
    const std::string root = tmp.path().toStdString();
    Touch(root + "/prefix/share/lumadesk/ReadMe.txt");
    fs::create_directories(root + "/prefix/bin");
    const AppPaths p = AppPaths::ForExecutable(root + "/prefix/bin/lumadesk", "/sys", root);
    ASSERT_EQ(p.ProgramFolder, unmakable);

    for (const std::string& file : {p.SettingsFile(), p.DirListFile(), p.WallpaperFile()}) {
        std::string error;
        EXPECT_FALSE(lumadesk::WriteFileAtomically(file, "x", &error));
        EXPECT_EQ(error, file + " に書き込めません\r(mkdir /sys/lumadesk: " + ec.message() + ")");
    }
}
