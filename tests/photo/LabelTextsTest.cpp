// What the information labels say, composed from injected sources, and the two real date sources
// against files made here.
#include "settings/LabelTexts.h"
#include "photo/ProgramStart.h"
#include "support/ExifBuilder.h"
#include "support/Mp3Fixtures.h"

#include <QTemporaryDir>
#include <ctime>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

namespace lumadesk {
void PrintTo(const TLabelText& text, std::ostream* os)
{
    *os << "{\"" << text.Text << "\", \"" << text.Hint << "\"}";
}
} // namespace lumadesk

using namespace lumadesk;
using namespace lumadesk::fixtures;

namespace {

TEST(LabelTexts, ListNumbersArePaddedByTheListSize)
{
    struct Case { int index; int count; const char* expected; };
    const Case cases[] = {
        {0, 99, "01. "},        {98, 99, "99. "},         {0, 100, "001. "},     {99, 100, "100. "},
        {0, 1000, "0001. "},    {999, 1000, "1000. "},    {0, 99999, "00001. "}, {0, 100000, "1. "},
        {99999, 100000, "100000. "},
        {-1, 0, "0. "}, // an empty list
        {-1, 5, "0. "}, // nothing selected
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListNumber({c.index, c.count}), c.expected) << c.index << " of " << c.count;
}

TEST(LabelTexts, NameShowsTheFileOrTheNumberedFolder)
{
    struct Case {
        const char* picture;
        bool fileName, mark, index;
        TListPosition folders;
        TLabelText expected;
    };
    const Case cases[] = {
        {"/写真/旅行/a.jpg", true, true, true, {2, 12}, {"★a.jpg", "画像ファイル名：a.jpg"}}, // never numbered
        {"/写真/旅行/a.jpg", true, false, false, {2, 12}, {"a.jpg", "画像ファイル名：a.jpg"}},
        {"/写真/旅行/a.jpg", false, true, true, {2, 12}, {"★03. 旅行", "画像フォルダ名：旅行"}},
        {"/写真/旅行/a.jpg", false, false, true, {2, 12}, {"03. 旅行", "画像フォルダ名：旅行"}},
        {"/写真/旅行/a.jpg", false, true, false, {2, 12}, {"★旅行", "画像フォルダ名：旅行"}},
        {"/写真/旅行/a.jpg", false, true, true, {-1, 0}, {"★0. 旅行", "画像フォルダ名：旅行"}},
        {"/写真/旅行/a.jpg", false, true, true, {99, 100}, {"★100. 旅行", "画像フォルダ名：旅行"}},
        {"/a.jpg", false, true, true, {0, 1}, {"★01. /", "画像フォルダ名：/"}},
        {"/p/Tom & Jerry/<i>x.jpg", false, true, true, {0, 1}, {"★01. Tom & Jerry", "画像フォルダ名：Tom & Jerry"}},
        {"/p/Tom & Jerry/<i>x.jpg", true, false, true, {0, 1}, {"<i>x.jpg", "画像ファイル名：<i>x.jpg"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameLabelText(c.picture, c.fileName, c.mark, c.index, c.folders), c.expected)
            << c.picture << " file=" << c.fileName;
}

TEST(LabelTexts, CountGivesPositionTotalAndTheSlideshowSuffixes)
{
    struct Case { TCountInput input; const char* expected; };
    const Case cases[] = {
        {{{2, 12}}, "03/12"},
        {{{0, 1}}, "01/01"},
        {{{0, 1000}}, "0001/1000"},
        {{{999, 1000}}, "1000/1000"},
        {{{-1, 0}}, "00/00"},
        {{{40, 120}, true, false, 117}, "003/120 Random"},   // 3 drawn, whatever is selected
        {{{40, 120}, true, true, 117}, "001/120 Random"},    // right after a folder change
        {{{0, 12}, true, false, 15}, "00/12 Random"},        // a bag left from a bigger folder
        {{{2, 12}, false, false, 0, true}, "03/12 SaverMode"},
        {{{40, 120}, true, false, 117, true}, "003/120 Random SaverMode"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountLabelText(c.input), c.expected);
}

TEST(LabelTexts, DateIsTheDateTakenElseTheFileDate)
{
    const TExifDateTime taken {2003, 5, 17, 14, 2, 9};
    const TExifDateTime written {2004, 1, 2, 3, 4, 6};
    const TDateSource none = [](const std::string&) { return std::optional<TExifDateTime>(); };
    const TDateSource exif = [&](const std::string&) { return std::optional(taken); };
    const TDateSource file = [&](const std::string&) { return std::optional(written); };
    struct Case { TDateSource taken, file; bool time; TLabelText expected; };
    const Case cases[] = {
        {exif, file, true, {"2003/05/17 14:02:09", "撮影日付"}},
        {exif, file, false, {"2003/05/17", "撮影日付"}},
        {none, file, true, {"File 2004/01/02 03:04:06", "ファイル日付"}},
        {none, file, false, {"File 2004/01/02", "ファイル日付"}},
        {none, none, true, {"", ""}}, // the file has gone
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateLabelText("/p/a.jpg", c.time, c.taken, c.file), c.expected);
}

// The labels are laid out many times over one picture: its file is read once until Forget.
TEST(LabelTexts, PictureDateReadsEachPictureOnceUntilForgotten)
{
    std::vector<std::string> taken, written;
    const TDateSource exif = [&](const std::string& p) {
        taken.push_back(p);
        return p == "/p/a.jpg" ? std::optional(TExifDateTime {2003, 5, 17, 14, 2, 9}) : std::nullopt;
    };
    const TDateSource file = [&](const std::string& p) {
        written.push_back(p);
        return std::optional(TExifDateTime {2004, 1, 2, 3, 4, 6});
    };
    TPictureDate date;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(date.Text("/p/a.jpg", true, exif, file).Text, "2003/05/17 14:02:09");
        EXPECT_EQ(date.Text("/p/a.jpg", false, exif, file).Text, "2003/05/17");
    }
    EXPECT_EQ(taken, (std::vector<std::string> {"/p/a.jpg"}));
    EXPECT_TRUE(written.empty()) << "the file's date is not wanted with a date taken";
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(date.Text("/p/b.jpg", false, exif, file).Text, "File 2004/01/02");
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_EQ(written, (std::vector<std::string> {"/p/b.jpg"}));
    date.Forget();
    date.Text("/p/b.jpg", false, exif, file);
    EXPECT_EQ(written.size(), 2u) << "read again once forgotten";
}

struct TagCalls {
    std::vector<std::string> asked;
    std::optional<TTrackTags> tags;
    TTagLookup Lookup()
    {
        return [this](const std::string& path) {
            asked.push_back(path);
            return tags;
        };
    }
};

TEST(LabelTexts, MusicNamesTaggedMp3sByTheTagOrderAndOtherFilesByName)
{
    const std::optional<TTrackTags> both = TTrackTags {"Artist & Co", "Title"};
    const std::optional<TTrackTags> artistOnly = TTrackTags {"Artist", ""};
    struct Case {
        const char* music;
        std::optional<TTrackTags> tags;
        int order;
        bool mark, index;
        TLabelText expected;
        bool asked;
    };
    const Case cases[] = {
        {"/m/曲.mp3", both, 0, true, true, {"♪02. Artist & Co/Title", "BGM曲名（アーティスト / タイトル）：Artist & Co/Title"}, true},
        {"/m/曲.MP3", both, 1, true, true, {"♪02. Title/Artist & Co", "BGM曲名（タイトル / アーティスト）：Title/Artist & Co"}, true},
        {"/m/曲.Mp3", both, 0, false, false, {"Artist & Co/Title", "BGM曲名（アーティスト / タイトル）：Artist & Co/Title"}, true},
        {"/m/曲.mp3", both, 7, false, false, {"Artist & Co/Title", "BGM曲名（アーティスト / タイトル）：Artist & Co/Title"}, true},
        {"/m/曲.mp3", artistOnly, 0, true, true, {"♪02. 曲", "曲"}, true},
        {"/m/曲.mp3", std::nullopt, 0, true, false, {"♪曲", "曲"}, true},
        {"/m/曲.wav", both, 0, true, true, {"♪02. 曲", "曲"}, false}, // tags of other files are not read
        {"/m/a.b.mp4", both, 0, false, false, {"a.b", "a.b"}, false},
    };
    for (const Case& c : cases) {
        TagCalls calls {{}, c.tags};
        EXPECT_EQ(MusicLabelText(c.music, c.mark, c.index, {1, 12}, c.order, calls.Lookup()), c.expected) << c.music;
        EXPECT_EQ(calls.asked.size(), c.asked ? 1u : 0u) << c.music;
    }
}

TEST(LabelTexts, MusicReadsTheTagsOfARealMp3)
{
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/track.mp3";
    Mp3Tags tags;
    tags.Id3v2 = true;
    tags.V2Artist = "歌手";
    tags.V2Title = "歌";
    WriteMp3(path, tags);
    EXPECT_EQ(MusicLabelText(path, true, true, {0, 3}, 0, MediaTagLookup()).Text, "♪01. 歌手/歌");
}

TEST(LabelTexts, StateFollowsThePlayerAndTheMusicOrder)
{
    struct Case { TPlayState state; bool random; const char* expected; };
    const Case cases[] = {
        {TPlayState::Playing, false, "--:--/--:-- Playing"}, {TPlayState::Playing, true, "--:--/--:-- Playing Random"},
        {TPlayState::Paused, false, "--:--/--:-- Paused"},   {TPlayState::Paused, true, "--:--/--:-- Paused Random"},
        {TPlayState::Stopped, false, "--:--/--:-- Stopped"}, {TPlayState::Stopped, true, "--:--/--:-- Stopped Random"},
        {TPlayState::None, false, ""},                       {TPlayState::None, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StateLabelText(c.state, c.random), c.expected);
}

TEST(LabelTexts, ClockHasTwoDigitsForEachPart)
{
    EXPECT_EQ(ClockLabelText(QTime(9, 5, 3)), "09:05:03");
    EXPECT_EQ(ClockLabelText(QTime(0, 0, 0)), "00:00:00");
    EXPECT_EQ(ClockLabelText(QTime(23, 59, 59)), "23:59:59");
}

TEST(LabelTexts, SampleMusicTakesTheNameLabelsPrefix)
{
    EXPECT_EQ(SampleMusicText(true, true, false, {4, 12}), "★05. BGM曲名");
    EXPECT_EQ(SampleMusicText(true, true, true, {4, 12}), "★BGM曲名");
    EXPECT_EQ(SampleMusicText(false, false, false, {4, 12}), "BGM曲名");
}

// ---- Real sources --------------------------------------------------------------------------

class LabelDateFiles : public testing::Test {
protected:
    std::string Jpeg(const std::string& name, const Bytes& segments) const
    {
        const std::string path = Path(name);
        WriteJpegFixture(path, MinimalJpeg(segments));
        return path;
    }
    std::string Exif(const std::string& name, const std::string& dateTaken) const
    {
        return Jpeg(name, App1Segment(ExifBuilder(true).Ascii(ExifDir::Exif, 0x9003, dateTaken).Build().Tiff));
    }
    std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    // Sets the file's last-write time to a local date and time.
    static void Touch(const std::string& path, int year, int month, int day, int hour, int minute, int second)
    {
        std::tm local {};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = hour;
        local.tm_min = minute;
        local.tm_sec = second;
        local.tm_isdst = -1;
        const timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    }

    QTemporaryDir dir;
};

TEST_F(LabelDateFiles, DateTakenComesFromTheExifDirectoryOnly)
{
    EXPECT_EQ(ExifDateTaken(Exif("dated.jpg", "2003:05:17 14:02:09")), (TExifDateTime {2003, 5, 17, 14, 2, 9}));
    // A date in IFD0 is not the date taken.
    const std::string ifd0 =
        Jpeg("ifd0.jpg", App1Segment(ExifBuilder(false).Ascii(ExifDir::IFD0, 0x0132, "2003:05:17 14:02:09").Build().Tiff));
    for (const std::string& path : {ifd0, Exif("blank.jpg", "    :  :     :  :  "), Exif("month13.jpg", "2003:13:17 14:02:09"),
                                    Jpeg("plain.jpg", {}), Path("gone.jpg")})
        EXPECT_FALSE(ExifDateTaken(path).has_value()) << path;
}

TEST_F(LabelDateFiles, FileDateIsLocalWithEvenSeconds)
{
    const std::string odd = Jpeg("odd.jpg", {});
    Touch(odd, 2004, 1, 2, 13, 4, 7);
    EXPECT_EQ(FileDateOf(odd), (TExifDateTime {2004, 1, 2, 13, 4, 6}));
    const std::string even = Jpeg("even.jpg", {});
    Touch(even, 2010, 12, 31, 23, 59, 58);
    EXPECT_EQ(FileDateOf(even), (TExifDateTime {2010, 12, 31, 23, 59, 58}));
    EXPECT_FALSE(FileDateOf(Path("gone.jpg")).has_value());
    EXPECT_FALSE(FileDateOf("").has_value());
}

TEST_F(LabelDateFiles, PicturesWithoutADateTakenShowTheirFileDate)
{
    const std::string dated = Exif("dated.jpg", "2003:05:17 14:02:09");
    const std::string malformed = Exif("malformed.jpg", "2003:05:17 25:02:09");
    const std::string plain = Jpeg("plain.jpg", {});
    for (const std::string& path : {dated, malformed, plain})
        Touch(path, 2004, 1, 2, 13, 4, 7);
    EXPECT_EQ(DateLabelText(dated, true, ExifDateTaken, FileDateOf), (TLabelText {"2003/05/17 14:02:09", "撮影日付"}));
    EXPECT_EQ(DateLabelText(malformed, true, ExifDateTaken, FileDateOf),
              (TLabelText {"File 2004/01/02 13:04:06", "ファイル日付"}));
    EXPECT_EQ(DateLabelText(plain, false, ExifDateTaken, FileDateOf), (TLabelText {"File 2004/01/02", "ファイル日付"}));
    EXPECT_EQ(DateLabelText(Path("gone.jpg"), true, ExifDateTaken, FileDateOf), TLabelText {});
}

} // namespace
