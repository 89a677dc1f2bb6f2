// The single-instance rule at program start.
#include "photo/ProgramBody.h"
#include "platform/IniFile.h"
#include "support/FakePlatform.h"
#include "support/TestProgramFolder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

const char kRefusal[] = "Lumadesk はすでに起動しています。\r二重起動することはできません。\r\r"
                        "※ 二重起動の許可は[オプション]で設定できます。";

struct Position { int left; int top; };

Position Stored(const TestProgramFolder& folder)
{
    IniFile ini;
    ini.Load(folder.Path("lumadesk.ini"));
    return {ini.ReadInteger("Photo", "Left", -999), ini.ReadInteger("Photo", "Top", -999)};
}

} // namespace

TEST(ProgramBody, FirstInstanceProceedsAndLeavesTheSettingsAlone)
{
    FakePlatform platform;
    TestProgramFolder folder;
    QTemporaryDir locks;
    folder.Write("lumadesk.ini", "[Photo]\r\nLeft=100\r\nTop=200\r\n");
    const TProgramEntry first = EnterProgram(folder.Paths, locks.path().toStdString());
    EXPECT_TRUE(first.Proceed);
    ASSERT_TRUE(first.Instance);
    EXPECT_FALSE(first.Instance->OtherWasRunning());
    EXPECT_EQ(folder.Read("lumadesk.ini"), "[Photo]\r\nLeft=100\r\nTop=200\r\n");
}

TEST(ProgramBody, SecondStartIsRefusedUnlessSeveralAreAllowed)
{
    FakePlatform platform;
    TestProgramFolder folder;
    QTemporaryDir locks;
    const std::string settings = "[Photo]\r\nMultiBoot=0\r\nLeft=100\r\nTop=200\r\n";
    folder.Write("lumadesk.ini", settings);
    const TProgramEntry first = EnterProgram(folder.Paths, locks.path().toStdString());
    ASSERT_TRUE(first.Proceed);

    platform.Messages.Expect(MsgKind::Plain, "情報", kRefusal, MsgResult::OK);
    const TProgramEntry second = EnterProgram(folder.Paths, locks.path().toStdString());
    EXPECT_FALSE(second.Proceed);
    EXPECT_FALSE(second.Instance);
    EXPECT_EQ(folder.Read("lumadesk.ini"), settings);

    // Once the first instance has ended, a new start is the first again.
    const_cast<TProgramEntry&>(first).Instance.reset();
    EXPECT_TRUE(EnterProgram(folder.Paths, locks.path().toStdString()).Proceed);
}

TEST(ProgramBody, EachFurtherAllowedInstanceStartsTwentyPixelsRightAndUp)
{
    FakePlatform platform;
    TestProgramFolder folder;
    QTemporaryDir locks;
    folder.Write("lumadesk.ini", "[Photo]\r\nMultiBoot=1\r\nLeft=100\r\nTop=200\r\n");
    const std::string lockFolder = locks.path().toStdString();

    const TProgramEntry first = EnterProgram(folder.Paths, lockFolder);
    EXPECT_EQ(Stored(folder).left, 100);
    const TProgramEntry second = EnterProgram(folder.Paths, lockFolder);
    EXPECT_TRUE(second.Proceed);
    EXPECT_EQ(Stored(folder).left, 120);
    EXPECT_EQ(Stored(folder).top, 180);
    const TProgramEntry third = EnterProgram(folder.Paths, lockFolder);
    EXPECT_EQ(Stored(folder).left, 140);
    EXPECT_EQ(Stored(folder).top, 160);
}

TEST(ProgramBody, MissingPositionCountsAsZero)
{
    FakePlatform platform;
    TestProgramFolder folder;
    QTemporaryDir locks;
    folder.Write("lumadesk.ini", "[Photo]\r\nMultiBoot=1\r\n");
    const TProgramEntry first = EnterProgram(folder.Paths, locks.path().toStdString());
    const TProgramEntry second = EnterProgram(folder.Paths, locks.path().toStdString());
    EXPECT_EQ(Stored(folder).left, 20);
    EXPECT_EQ(Stored(folder).top, -20);
}

TEST(ProgramBody, ExtremeStoredPositionsMoveWithoutOverflow)
{
    FakePlatform platform;
    TestProgramFolder folder;
    QTemporaryDir locks;
    folder.Write("lumadesk.ini", "[Photo]\r\nMultiBoot=1\r\nLeft=2147483647\r\nTop=-2147483648\r\n");
    const TProgramEntry first = EnterProgram(folder.Paths, locks.path().toStdString());
    const TProgramEntry second = EnterProgram(folder.Paths, locks.path().toStdString());
    // Read as the window reads it (clamped to what a window can have), then moved.
    EXPECT_EQ(Stored(folder).left, 32767 + 20);
    EXPECT_EQ(Stored(folder).top, -32768 - 20);
}
