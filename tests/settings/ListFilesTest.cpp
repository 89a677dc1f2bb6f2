#include "settings/ListFiles.h"

#include "options/OptionsTestFiles.h"

#include <gtest/gtest.h>

using namespace lumadesk;
using namespace optionstest;

using Lines = std::vector<std::string>;

TEST(ListFiles, ReaderAcceptsEveryLineEndAndKeepsEmptyLines)
{
    struct Case {
        std::string bytes;
        Lines entries;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\nb", {"a", "b"}}, // last line without a line end
        {"a\nb", {"a", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}}, // a lone CR, then CR LF
        {"a\n\rb", {"a", "", "b"}},   // LF then CR are two line ends
        {"\xEF\xBB\xBF/a\r\n", {"/a"}},  // byte-order marks an editor put first are no part of a path
        {"\xEF\xBB\xBF\xEF\xBB\xBF/a\r\n/b\xEF\xBB\xBF\r\n", {"/a", "/b\xEF\xBB\xBF"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseListFile(c.bytes), c.entries) << testing::PrintToString(c.bytes);
}

TEST(ListFiles, WriterEndsEveryEntryWithCrLf)
{
    EXPECT_EQ(SerialiseListFile({"a", "b"}, nullptr), "a\r\nb\r\n");
    EXPECT_EQ(SerialiseListFile({}, nullptr), "");
    EXPECT_EQ(SerialiseListFile({"", "x"}, nullptr), "\r\nx\r\n");
}

TEST(ListFiles, JapaneseAndNonUtf8PathsRoundTripByteForByte)
{
    TempFolder tmp;
    const Lines folders = {tmp.Dir("写真/夏休み 2023"), tmp.Dir("画像（家族）"), tmp.Dir("raw\xff\xfe")};
    const std::string file = ListFilePath(tmp.Path(), kFolderListFile);

    const TListSave save = SaveListFile(file, folders);
    ASSERT_TRUE(save.Written) << save.Error;
    EXPECT_TRUE(save.Refused.empty());
    EXPECT_EQ(ReadAll(file), folders[0] + "\r\n" + folders[1] + "\r\n" + folders[2] + "\r\n");

    const TListLoad load = LoadListFile(file, TListKind::Folders);
    EXPECT_EQ(load.Entries, folders);
    EXPECT_EQ(load.LinesRead, 3);
    EXPECT_EQ(load.Missing, 0);
    EXPECT_TRUE(load.Error.empty());
}

TEST(ListFiles, LoadDropsAndCountsEntriesThatNameNothingOfTheirKind)
{
    TempFolder tmp;
    const std::string d1 = tmp.Dir("d1");
    const std::string d2 = tmp.Dir("d2");
    const std::string song = tmp.File("曲.mp3");
    const std::string file = tmp.At("list.dat");
    // A blank line, a vanished folder and a file in the folder list; the last line has no line end.
    WriteRaw(file, d1 + "\r\n\r\n" + tmp.At("gone") + "\n" + song + "\r" + d2);

    const TListLoad folders = LoadListFile(file, TListKind::Folders);
    EXPECT_EQ(folders.Entries, (Lines {d1, d2}));
    EXPECT_EQ(folders.LinesRead, 5);
    EXPECT_EQ(folders.Missing, 3);

    const TListLoad music = LoadListFile(file, TListKind::MusicFiles);
    EXPECT_EQ(music.Entries, (Lines {song}));
    EXPECT_EQ(music.Missing, 4);
}

TEST(ListFiles, MissingFileIsAnEmptyListAndAnUnreadableOneIsReported)
{
    TempFolder tmp;
    const TListLoad none = LoadListFile(tmp.At("Dir.dat"), TListKind::Folders);
    EXPECT_TRUE(none.Entries.empty());
    EXPECT_EQ(none.LinesRead, 0);
    EXPECT_TRUE(none.Error.empty());

    tmp.Dir("BGM.dat"); // a folder where the file should be
    const TListLoad unreadable = LoadListFile(tmp.At("BGM.dat"), TListKind::MusicFiles);
    EXPECT_TRUE(unreadable.Entries.empty());
    EXPECT_NE(unreadable.Error.find(tmp.At("BGM.dat")), std::string::npos) << unreadable.Error;
}

TEST(ListFiles, PathWithALineBreakIsRefusedAndReported)
{
    TempFolder tmp;
    const std::string file = tmp.At("Dir.dat");
    const TListSave save = SaveListFile(file, {"/p/a", "/p/b\nc", "/p/d\r", "/p/e"});

    EXPECT_TRUE(save.Written) << save.Error;
    EXPECT_EQ(save.Refused, (Lines {"/p/b\nc", "/p/d\r"}));
    EXPECT_EQ(ReadAll(file), "/p/a\r\n/p/e\r\n");
    const std::string message = ListSaveMessage(save);
    EXPECT_NE(message.find("改行を含むパスは " + file + " に保存できません。"), std::string::npos) << message;
    EXPECT_NE(message.find("\r/p/b\\nc"), std::string::npos) << message;
    EXPECT_NE(message.find("\r/p/d\\r"), std::string::npos) << message;
}

TEST(ListFiles, FailedWriteKeepsTheOldFileAndIsReported)
{
    TempFolder tmp;
    const std::string file = tmp.At("BGM.dat");
    WriteRaw(file, "/old/song.mp3\r\n");

    TListSave save;
    {
        FileSizeLimit limit(16);
        save = SaveListFile(file, {std::string(100, 'x'), std::string(100, 'y')});
    }
    EXPECT_FALSE(save.Written);
    EXPECT_EQ(ReadAll(file), "/old/song.mp3\r\n");
    EXPECT_EQ(ListSaveMessage(save).rfind(file + " に書き込めません\r", 0), 0u) << ListSaveMessage(save);
    EXPECT_EQ(ListSaveMessage(SaveListFile(file, {"/a"})), "") << "a good save has nothing to report";
}

TEST(ListFiles, FolderOfFileHasNoTrailingSlashExceptTheRoot)
{
    EXPECT_EQ(FolderOfFile("/a/b/c.jpg"), "/a/b");
    EXPECT_EQ(FolderOfFile("/a//c.jpg"), "/a");
    EXPECT_EQ(FolderOfFile("/c.jpg"), "/");
    EXPECT_EQ(FolderOfFile("c.jpg"), "");
}

TEST(ListFiles, LookupComparesExactly)
{
    const Lines list = {"/p/Photos", "/p/photos"};
    EXPECT_EQ(FindListEntry(list, "/p/photos"), 1);
    EXPECT_EQ(FindListEntry(list, "/P/photos"), -1);
    EXPECT_EQ(ListFilePath("/", "Dir.dat"), "/Dir.dat");
    EXPECT_EQ(ListFilePath("/opt/lumadesk", "Dir.dat"), "/opt/lumadesk/Dir.dat");
}

TEST(ListFiles, EntryHoldingANulByteNamesNothing)
{
    // The file system sees a path only up to its first NUL: "/\0" would pass for "/".
    TempFolder tmp;
    const std::string d1 = tmp.Dir("d1");
    const std::string song = tmp.File("a.mp3");
    const std::string file = tmp.At("Dir.dat");
    using namespace std::string_literals;
    WriteRaw(file, "/\0\r\n"s + d1 + "\0junk\r\n"s + d1 + "\r\n"s + song + "\0\r\n"s);

    const TListLoad folders = LoadListFile(file, TListKind::Folders);
    EXPECT_EQ(folders.Entries, (Lines {d1}));
    EXPECT_EQ(folders.Missing, 3);
    const TListLoad music = LoadListFile(file, TListKind::MusicFiles);
    EXPECT_TRUE(music.Entries.empty());
    EXPECT_FALSE(ListEntryExists(d1 + "\0"s, TListKind::Folders));
}
