// The dialog's conversions for the slideshow timer, the fade steps and the hot key, and the
// process names behind the count of running instances.
#include "settings/OptionValues.h"
#include "options/ProcessList.h"

#include "OptionsTestFiles.h"

#include <algorithm>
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

TEST(ProcessList, NamesComeFromTheExecutableLinkOrElseTheCommandName)
{
    TempFolder proc;
    std::filesystem::create_directory_symlink("/usr/bin", proc.Dir("1") + "/cwd");
    std::filesystem::create_symlink("/usr/local/bin/lumadesk", proc.Dir("10") + "/exe");
    std::filesystem::create_symlink("/opt/x/lumadesk (deleted)", proc.Dir("11") + "/exe");
    WriteRaw(proc.Dir("12") + "/comm", "lumadesk\n"); // another user's: no readable link
    std::filesystem::create_symlink("/bin/bash", proc.Dir("13") + "/exe");
    proc.Dir("14"); // ended while the folder was read
    WriteRaw(proc.Dir("self") + "/comm", "lumadesk\n");
    proc.Dir("sys");

    std::vector<std::string> names;
    ASSERT_TRUE(ReadProcessNames(proc.Path(), names));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string> {"bash", "lumadesk", "lumadesk", "lumadesk"}));

    std::vector<std::string> none;
    EXPECT_FALSE(ReadProcessNames(proc.At("missing"), none));
    EXPECT_TRUE(none.empty());
}

TEST(ProcessList, TheRunningProgramCountsItself)
{
    const std::string self = RunningExecutableName();
    ASSERT_FALSE(self.empty());
    EXPECT_EQ(self.find('/'), std::string::npos);
    std::vector<std::string> names;
    ASSERT_TRUE(ReadProcessNames("/proc", names));
    EXPECT_GE(std::count(names.begin(), names.end(), self), 1);
}
