// The saver password in the settings file: hashed, verified exactly, an older plain value still
// accepted, and writes that leave the rest of the file alone or fail without harm.
#include "tools/password/PasswordStore.h"

#include "support/FileSizeLimit.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

TEST(PasswordHash, IsSaltedAndVerifiesOnlyTheSamePasswordInTheSameCase)
{
    const std::string hash = HashPassword("Abc123xyZ9"); // ten characters
    ASSERT_TRUE(IsPasswordHash(hash)) << hash;
    EXPECT_EQ(hash.find("Abc123xyZ9"), std::string::npos);
    EXPECT_NE(HashPassword("Abc123xyZ9"), hash); // a new salt each time

    EXPECT_TRUE(PasswordMatches("Abc123xyZ9", hash));
    EXPECT_FALSE(PasswordMatches("abc123xyz9", hash));
    EXPECT_FALSE(PasswordMatches("Abc123xyZ", hash));
    EXPECT_FALSE(PasswordMatches("", hash));
}

TEST(PasswordHash, APlainValueOfAnOlderVersionMatchesExactly)
{
    EXPECT_FALSE(IsPasswordHash("secret"));
    EXPECT_TRUE(PasswordMatches("secret", "secret"));
    EXPECT_FALSE(PasswordMatches("Secret", "secret"));
    // Nothing stored never matches, not even nothing typed.
    EXPECT_FALSE(PasswordMatches("", ""));
    EXPECT_FALSE(PasswordMatches("x", ""));
}

TEST(PasswordFile, WritesTheKeyAndKeepsTheRestOfTheFile)
{
    TestProgramFolder folder;
    folder.Write("lumadesk.ini", "[Photo]\r\nGFile=/p/a.jpg\r\n[Saver]\r\nSaverIval=3\r\nPWD=old\r\n");
    const std::string file = folder.Paths.SettingsFile();
    ASSERT_EQ(ReadStoredPassword(file), std::optional<std::string>("old"));

    std::string error;
    ASSERT_TRUE(WriteStoredPassword(file, "$argon2id$new", &error)) << error;
    EXPECT_EQ(folder.Read("lumadesk.ini"),
              "[Photo]\r\nGFile=/p/a.jpg\r\n[Saver]\r\nSaverIval=3\r\nPWD=$argon2id$new\r\n");
    EXPECT_EQ(ReadStoredPassword(file), std::optional<std::string>("$argon2id$new"));
}

TEST(PasswordFile, AMissingFileHoldsNoPasswordAndGetsOneWritten)
{
    TestProgramFolder folder;
    const std::string file = folder.Paths.SettingsFile();
    EXPECT_EQ(ReadStoredPassword(file), std::optional<std::string>(""));
    ASSERT_TRUE(WriteStoredPassword(file, "$argon2id$h", nullptr));
    EXPECT_EQ(folder.Read("lumadesk.ini"), "[Saver]\r\nPWD=$argon2id$h\r\n");
}

TEST(PasswordFile, AFailedWriteLeavesTheOldPasswordAndSaysWhy)
{
    TestProgramFolder folder;
    const std::string before = "[Saver]\r\nPWD=" + std::string(200, 'x') + "\r\n";
    folder.Write("lumadesk.ini", before);
    std::string error;
    {
        // The new file cannot be written whole.
        FileSizeLimit limit(before.size() / 2);
        EXPECT_FALSE(WriteStoredPassword(folder.Paths.SettingsFile(), HashPassword("new"), &error));
    }
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(folder.Read("lumadesk.ini"), before);
}

} // namespace
