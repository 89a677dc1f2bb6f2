#include "settings/BGMNames.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace lumadesk;

TEST(BGMNames, NumberIsPaddedByTheListSize)
{
    struct Case {
        int n, count;
        const char* text;
    };
    const Case cases[] = {
        {1, 5, "01"},      {5, 5, "05"},       {7, 99, "07"},       {99, 99, "99"},     {1, 100, "001"},
        {7, 100, "007"},   {120, 120, "120"},  {99, 1000, "0099"},  {5, 99999, "00005"}, {5, 100000, "5"},
        {100000, 100000, "100000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZeroPaddedNumber(c.n, c.count), c.text) << c.n << " of " << c.count;
}

TEST(BGMNames, TrackNameUsesBothTagsOfAnMp3InTheChosenOrder)
{
    std::vector<std::string> asked;
    const std::map<std::string, TTrackTags> tags = {
        {"/m/song.mp3", {"A", "T"}},    {"/m/SONG.MP3", {"A", "T"}},   {"/m/song.wav", {"A", "T"}},
        {"/m/notitle.mp3", {"A", ""}},  {"/m/noartist.mp3", {"", "T"}}, {"/m/曲.Mp3", {"歌手", "題名"}},
    };
    const TTagLookup lookup = [&](const std::string& path) -> std::optional<TTrackTags> {
        asked.push_back(path);
        const auto it = tags.find(path);
        return it == tags.end() ? std::nullopt : std::optional<TTrackTags>(it->second);
    };
    struct Case {
        const char* path;
        int order;
        const char* name;
    };
    const Case cases[] = {
        {"/m/song.mp3", 0, "A/T"},          {"/m/song.mp3", 1, "T/A"},        {"/m/SONG.MP3", 0, "A/T"},
        {"/m/曲.Mp3", 1, "題名/歌手"},      {"/m/song.wav", 0, "song"},       {"/m/notitle.mp3", 0, "notitle"},
        {"/m/noartist.mp3", 1, "noartist"}, {"/m/untagged.mp3", 0, "untagged"}, {"/m/a.b.mid", 0, "a.b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrackName(c.path, c.order, lookup), c.name) << c.path << " order " << c.order;
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "/m/song.wav"), 0) << "only MP3 files are looked up";
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "/m/a.b.mid"), 0);

    EXPECT_EQ(TrackName("/m/song.mp3", 0, TTagLookup()), "song") << "no tag reader: file names";
}

TEST(BGMNames, DisplayNamesAreNumberedInListOrder)
{
    const std::vector<std::string> five = {"/m/a.mp3", "/m/b.wav", "/m/c.mid", "/m/d.mp3", "/m/e.wav"};
    EXPECT_EQ(MakeBGMNames(five, 5, 0, {}),
              (std::vector<std::string> {"♪01. a", "♪02. b", "♪03. c", "♪04. d", "♪05. e"}));

    const std::vector<std::string> many(120, "/m/x.wav");
    const std::vector<std::string> names = MakeBGMNames(many, 120, 0, {});
    EXPECT_EQ(names.front(), "♪001. x");
    EXPECT_EQ(names.back(), "♪120. x");
    EXPECT_EQ(MakeBGMNames({"/m/x.wav"}, 100, 0, {}).front(), "♪001. x") << "width from the given count";
}
