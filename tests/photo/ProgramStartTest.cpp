// Rules of the program's start that need no window.
#include "photo/ProgramStart.h"
#include "support/Mp3Fixtures.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

using namespace lumadesk;

TEST(ProgramStart, StoredPositionOffItsMonitorGoesToTheMonitorsEdge)
{
    const QRect monitor(-1280, 100, 1280, 1024);
    struct Case {
        QPoint stored;
        QPoint kept;
    };
    const Case cases[] = {
        {{-1000, 300}, {-1000, 300}},  // inside
        {{-1280, 100}, {-1280, 100}},  // the top-left corner itself
        {{0, 1124}, {0, 1124}},        // exactly one monitor size away stays
        {{1, 1125}, {-1280, 100}},     // beyond the width and the height
        {{-1281, 99}, {-1280, 100}},   // left of and above the monitor
        {{-500, 50}, {-500, 100}},     // only the top moves
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepOnMonitor(c.stored, monitor), c.kept) << c.stored.x() << "," << c.stored.y();
    EXPECT_EQ(KeepOnMonitor({-5000, -5000}, QRect()), QPoint(-5000, -5000)) << "no monitor known";
}

TEST(ProgramStart, QuestionNamesEachListThatLostEntries)
{
    const std::string tail = "登録を削除してリストの保存データを更新してもよろしいですか？\r\r"
                             "※ 外付ハードディスク等の接続を忘れた場合は、「いいえ」を押してください。";
    EXPECT_EQ(CheckListsQuestion(3, 0), "BGMリストの 3 個のファイルは存在しません。\r" + tail);
    EXPECT_EQ(CheckListsQuestion(0, 12), "フォルダリストの 12 個のフォルダは存在しません。\r" + tail);
    EXPECT_EQ(CheckListsQuestion(1, 2),
              "BGMリストの 1 個のファイルは存在しません。\rフォルダリストの 2 個のフォルダは存在しません。\r" + tail);
}

TEST(ProgramStart, TrackTagsNeedBothArtistAndTitle)
{
    QTemporaryDir dir;
    const std::string both = dir.filePath("both.mp3").toStdString();
    const std::string titleOnly = dir.filePath("title.mp3").toStdString();
    const std::string noMusic = dir.filePath("text.mp3").toStdString();
    fixtures::Mp3Tags tags;
    tags.Id3v2 = true;
    tags.V2Artist = "歌手";
    tags.V2Title = "題名";
    fixtures::WriteMp3(both, tags);
    tags.V2Artist.clear();
    fixtures::WriteMp3(titleOnly, tags);
    std::ofstream(noMusic) << "no music here";

    // One lookup for a whole list, as the options dialog uses it.
    const TTagLookup lookup = MediaTagLookup();
    const std::optional<TTrackTags> found = lookup(both);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Artist, "歌手");
    EXPECT_EQ(found->Title, "題名");
    EXPECT_FALSE(lookup(titleOnly));
    EXPECT_FALSE(lookup(noMusic));
    EXPECT_FALSE(lookup(dir.filePath("missing.mp3").toStdString()));
    EXPECT_TRUE(lookup(both)) << "the reader is reused after a failure";
}
