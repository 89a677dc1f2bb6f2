// Exec= quoting and reading, and the keys that decide whether an entry starts a program.
#include "tools/startup/DesktopEntry.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

TEST(ExecQuoting, AnyPathRoundTripsThroughTheExecLine)
{
    const char* paths[] = {
        "/usr/bin/lumadesk",
        "/opt/Luma Desk/bin/lumadesk",
        "/opt/100% sure/lumadesk",
        "/home/u/a\"quote/lumadesk",
        "/home/u/$HOME/lumadesk",
        "/home/u/back`tick`/lumadesk",
        "/home/u/back\\slash/lumadesk",
        "/home/u/semi;colon & pipe|/lumadesk",
        "/home/u/写真 立て/lumadesk",
        "/home/u/%f/lumadesk",
    };
    for (const char* path : paths) {
        const std::optional<std::string> quoted = QuoteExecArgument(path);
        ASSERT_TRUE(quoted) << path;
        const std::optional<std::vector<std::string>> args = SplitExec(*quoted + " %U");
        ASSERT_TRUE(args) << *quoted;
        EXPECT_EQ(*args, std::vector<std::string> {path}) << *quoted;
    }
}

TEST(ExecQuoting, FollowsTheDesktopEntryRules)
{
    EXPECT_EQ(QuoteExecArgument("/usr/bin/lumadesk"), "/usr/bin/lumadesk");
    EXPECT_EQ(QuoteExecArgument("/opt/Luma Desk/lumadesk"), "\"/opt/Luma Desk/lumadesk\"");
    EXPECT_EQ(QuoteExecArgument("/opt/100%/lumadesk"), "/opt/100%%/lumadesk");
    // Inside quotes `$` is escaped, and the file's own escaping doubles that backslash.
    EXPECT_EQ(QuoteExecArgument("/a b/$x"), "\"/a b/\\\\$x\"");
    EXPECT_FALSE(QuoteExecArgument("/a\nb/lumadesk"));
}

TEST(ExecSplitting, ReadsWhatOtherProgramsWrite)
{
    using Args = std::vector<std::string>;
    EXPECT_EQ(SplitExec("foo --bar  baz"), (Args {"foo", "--bar", "baz"}));
    EXPECT_EQ(SplitExec("\"/opt/a b/prog\" %F"), (Args {"/opt/a b/prog"}));
    EXPECT_EQ(SplitExec("prog --title \"100%% sure\""), (Args {"prog", "--title", "100% sure"}));
    // The file's escapes come first: \s is a space between arguments, \\\\ one quoted backslash.
    EXPECT_EQ(SplitExec("prog\\sx"), (Args {"prog", "x"}));
    EXPECT_EQ(SplitExec("\"/a\\\\\\\\b/p\""), (Args {"/a\\b/p"}));
    EXPECT_FALSE(SplitExec("\"/opt/open quote"));
    EXPECT_FALSE(SplitExec("prog 50%"));
}

TEST(DesktopEntryFile, OnlyAnApplicationInForceStartingThatPathCounts)
{
    const std::string exe = "/opt/Luma Desk/bin/lumadesk";
    const std::optional<std::string> own = MakeAutostartEntry(exe);
    ASSERT_TRUE(own);
    EXPECT_TRUE(EntryStarts(ParseDesktopEntry(*own), exe));
    EXPECT_EQ(ParseDesktopEntry(*own).Exec, "\"/opt/Luma Desk/bin/lumadesk\"");

    struct Case {
        const char* text;
        bool starts;
    };
    const Case cases[] = {
        {"[Desktop Entry]\r\nType=Application\r\nExec=\"/opt/Luma Desk/bin/lumadesk\"\r\n", true},
        {"[Desktop Entry]\nType=Application\nExec=env LANG=C \"/opt/Luma Desk/bin/lumadesk\" %U\n", true},
        {"[Desktop Entry]\nType=Application\nExec=\"/opt/Luma Desk/bin/lumadesk\"\nHidden=true\n", false},
        {"[Desktop Entry]\nType=Application\nExec=\"/opt/luma desk/bin/lumadesk\"\n", false}, // case differs
        {"[Desktop Entry]\nType=Link\nExec=\"/opt/Luma Desk/bin/lumadesk\"\n", false},
        {"[Other]\nType=Application\nExec=\"/opt/Luma Desk/bin/lumadesk\"\n", false},
        {"[Desktop Entry]\nType=Application\nExec=/usr/bin/other\nExec=\"/opt/Luma Desk/bin/lumadesk\"\n", false},
        {"\x01\x02 not an entry \xff", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryStarts(ParseDesktopEntry(c.text), exe), c.starts) << c.text;
}

TEST(DesktopEntryFile, APathWithPercentStartsThroughEnv)
{
    const std::string exe = "/opt/100% x/lumadesk";
    const std::optional<std::string> own = MakeAutostartEntry(exe);
    ASSERT_TRUE(own);
    EXPECT_NE(own->find("Exec=env \"/opt/100%% x/lumadesk\"\n"), std::string::npos) << *own;
    EXPECT_TRUE(EntryStarts(ParseDesktopEntry(*own), exe));
}

} // namespace
