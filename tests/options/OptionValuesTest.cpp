// The dialog's conversions for the slideshow timer, the fade steps and the hot key, and the
// process names behind the count of running instances.
#include "settings/OptionValues.h"
#include "options/ProcessList.h"

#include "OptionsTestFiles.h"

#include <algorithm>
#include <unistd.h>
#include <filesystem>
#include <gtest/gtest.h>

using namespace lumadesk;
using namespace optionstest;

TEST(OptionValues, SlideInterval)
{
    struct Case {
        int value, unit;
        bool byTime;
        int ms;
    };
    const Case cases[] = {{8, 0, true, 8000}, {8, 1, true, 480000}, {60, 1, true, 3600000},
                          {1, 5, true, 60000}, {8, 0, false, 0}, {8, 1, false, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SlideIntervalMs(c.value, c.unit, c.byTime), c.ms) << c.value << " " << c.unit << " " << c.byTime;
}

TEST(OptionValues, FadeSteps)
{
    const std::pair<int, std::optional<int>> cases[] = {{-1, std::nullopt}, {0, 8},   {1, 16},
                                                        {2, 32},            {3, 64},  {4, 128},
                                                        {5, std::nullopt}};
    for (const auto& [index, steps] : cases)
        EXPECT_EQ(FadeStepOfIndex(index), steps) << index;
}

TEST(OptionValues, HotKeyTablesBothWays)
{
    const int bits[] = {4, 2, 1, 6, 5, 3, 7};
    for (int i = 0; i < kHotKeyShiftCount; ++i) {
        EXPECT_EQ(HotKeyShiftOfIndex(i), bits[i]) << i;
        EXPECT_EQ(IndexOfHotKeyShift(bits[i]), i) << bits[i];
    }
    for (const int outside : {-1, 7})
        EXPECT_EQ(HotKeyShiftOfIndex(outside), std::nullopt) << outside;
    for (const int none : {0, 8})
        EXPECT_EQ(IndexOfHotKeyShift(none), std::nullopt) << none;

    const std::pair<int, int> keys[] = {{0, 112}, {11, 123}, {12, 65}, {37, 90}}; // F1, F12, A, Z
    for (const auto& [index, code] : keys) {
        EXPECT_EQ(HotKeyCodeOfIndex(index), code) << index;
        EXPECT_EQ(IndexOfHotKeyCode(code), index) << code;
    }
    for (const int outside : {-1, 38})
        EXPECT_EQ(HotKeyCodeOfIndex(outside), std::nullopt) << outside;
    for (const int none : {64, 91, 111, 124, 5})
        EXPECT_EQ(IndexOfHotKeyCode(none), std::nullopt) << none;
}

namespace {
// A process of the fake /proc owned by `uid`, as its status file tells.
std::string FakeProcess(TempFolder& proc, const std::string& id, unsigned uid)
{
    const std::string dir = proc.Dir(id);
    const std::string u = std::to_string(uid);
    WriteRaw(dir + "/status", "Name:\tx\nUmask:\t0022\nState:\tS (sleeping)\nUid:\t" + u + "\t" + u + "\t" + u +
                                   "\t" + u + "\nGid:\t100\t100\t100\t100\n");
    return dir;
}
} // namespace

TEST(ProcessList, NamesComeFromTheExecutableLinkOrElseTheCommandName)
{
    TempFolder proc;
    std::filesystem::create_directory_symlink("/usr/bin", FakeProcess(proc, "1", 1000) + "/cwd");
    std::filesystem::create_symlink("/usr/local/bin/lumadesk", FakeProcess(proc, "10", 1000) + "/exe");
    std::filesystem::create_symlink("/opt/x/lumadesk (deleted)", FakeProcess(proc, "11", 1000) + "/exe");
    WriteRaw(FakeProcess(proc, "12", 1000) + "/comm", "lumadesk\n"); // a link that cannot be read
    std::filesystem::create_symlink("/bin/bash", FakeProcess(proc, "13", 1000) + "/exe");
    FakeProcess(proc, "14", 1000); // ended while the folder was read
    proc.Dir("15"); // ended before its status was read
    WriteRaw(proc.Dir("self") + "/comm", "lumadesk\n");
    proc.Dir("sys");

    std::vector<std::string> names;
    ASSERT_TRUE(ReadProcessNames(proc.Path(), 1000, names));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> {"bash", "lumadesk", "lumadesk", "lumadesk"}));

    std::vector<std::string> none;
    EXPECT_FALSE(ReadProcessNames(proc.At("missing"), 1000, none));
    EXPECT_TRUE(none.empty());
}

// The instances of the program that count are the user's own: another user's copy on the same
// machine neither blocks nor counts.
TEST(ProcessList, OnlyTheUsersOwnProcessesAreListed)
{
    TempFolder proc;
    std::filesystem::create_symlink("/usr/bin/lumadesk", FakeProcess(proc, "100", 1000) + "/exe");
    std::filesystem::create_symlink("/usr/bin/lumadesk", FakeProcess(proc, "200", 1001) + "/exe");
    WriteRaw(FakeProcess(proc, "201", 1001) + "/comm", "lumadesk\n"); // its link cannot be read
    std::filesystem::create_symlink("/usr/bin/lumadesk", FakeProcess(proc, "300", 10000) + "/exe");

    for (const auto& [uid, count] : {std::pair {1000u, 1}, {1001u, 2}, {100u, 0}, {10000u, 1}}) {
        std::vector<std::string> names;
        ASSERT_TRUE(ReadProcessNames(proc.Path(), uid, names));
        EXPECT_EQ(std::count(names.begin(), names.end(), "lumadesk"), count) << uid;
    }
}

TEST(ProcessList, TheRunningProgramCountsItself)
{
    const std::string self = RunningExecutableName();
    ASSERT_FALSE(self.empty());
    EXPECT_EQ(self.find('/'), std::string::npos);
    std::vector<std::string> names;
    ASSERT_TRUE(ReadProcessNames("/proc", getuid(), names));
    EXPECT_GE(std::count(names.begin(), names.end(), self), 1);
}
