// A process killed at any moment while it saves the settings file leaves the file whole: the old
// content or the new one, never a mix and never an empty file.
#include "platform/IniFile.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using lumadesk::IniFile;
namespace fs = std::filesystem;
using lumadesk::testfiles::ReadAll;

namespace {

// A settings document of some size, all of whose values name `round`.
std::string Settings(int round)
{
    IniFile ini;
    for (int section = 0; section < 20; ++section)
        for (int key = 0; key < 25; ++key)
            ini.WriteInteger("Section" + std::to_string(section), "Key" + std::to_string(key), round);
    return ini.Text();
}

} // namespace

TEST(SettingsKill, KilledWriterLeavesTheOldOrTheNewFileWhole)
{
    QTemporaryDir dir;
    const std::string path = (fs::path(dir.path().toStdString()) / "lumadesk.ini").string();
    const std::string contents[2] = {Settings(1), Settings(2)};
    {
        IniFile ini;
        ASSERT_TRUE(ini.Load(path));
        ini.Parse(contents[0]);
        ASSERT_TRUE(ini.Save());
    }

    std::mt19937 random(20);
    std::uniform_int_distribution<int> delayUs(0, 1500);
    constexpr int kKills = 1000;
    int killedWhileRunning = 0;
    int seen[2] = {0, 0};
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Loads the file and saves the other version, as the window saves at every close, until
            // killed.
            for (;;) {
                IniFile ini;
                if (!ini.Load(path))
                    ::_exit(2);
                ini.Parse(ini.Text() == contents[0] ? contents[1] : contents[0]);
                if (!ini.Save())
                    ::_exit(3);
            }
        }
        ::usleep(static_cast<useconds_t>(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, status " << status;
        ++killedWhileRunning;

        const std::string now = ReadAll(path);
        ASSERT_TRUE(now == contents[0] || now == contents[1])
            << "after kill " << kill << " the file holds " << now.size() << " bytes that are neither version";
        ++seen[now == contents[0] ? 0 : 1];
    }
    EXPECT_EQ(killedWhileRunning, kKills);
    // The kills fell at many moments of the saves: both versions were left behind many times.
    EXPECT_GT(seen[0], kKills / 10);
    EXPECT_GT(seen[1], kKills / 10);

    // The next save that runs to its end leaves nothing of the killed ones in the folder.
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));
    ASSERT_TRUE(ini.Save());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path().toStdString()))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string> {"lumadesk.ini"});
}
