#include "components/FnMatch.h"

#include <gtest/gtest.h>

using lumadesk::FnMatch;
using lumadesk::FnMatchList;

TEST(FnMatch, Table)
{
    struct Case { const char* text; const char* mask; bool match; };
    const Case cases[] = {
        // The run after a star is looked for at its last place only, with no second try.
        {"a.mp3.wav", "*.mp?", false},
        {"a.mp3.wav", "*.wav", true},
        {"x.mp3.mp3", "*.mp?", true},
        {"aaa", "*a?", false},
        {"/music/Song.MP3", "*.mp?", true},
        {"/music/Song.MP3", "*.mp?;*.rmp", false}, // one mask, not a list
        {"ABC", "a*", true},
        {"abc", "*b", false},
        {"abc", "*c", true},
        {"abc", "a?c", true},
        {"abc", "abcd", false},
        {"abcd", "abc", false},
        {"", "*", true},
        {"", "", true},
        {"", "*.aac", false},
        {"", "?", false},
        {"a", "", false},
        // A multi-byte character is one character for "?" and for letter case.
        {"写真.jpg", "??.jpg", true},
        {"写真.jpg", "?.jpg", false},
        {"写真.jpg", "???.jpg", false},
        {"ＡＢＣ.JPG", "ａｂｃ.jpg", true},
        {"Été.flac", "éTÉ.*", true},
        {"\xff.mp3", "?.mp3", true},
        {"\xff.mp3", "\xfe.mp3", false},
        // A star followed by "?" or another star.
        {"abc", "*?", true},
        {"", "*?", false},
        {"abc", "a**c", true},
        {"abc.mp3", "*?.mp3", true},
        {"", "**", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FnMatch(c.text, c.mask), c.match) << '"' << c.text << "\" vs \"" << c.mask << '"';
}

TEST(FnMatch, ListTable)
{
    struct Case { const char* text; const char* masks; bool match; };
    const Case cases[] = {
        {"x.fla", "*.flac;*.fla", true},
        {"x.FLAC", "*.flac;*.fla", true},
        {"x.fl", "*.flac;*.fla", false},
        {"Song.wma", "*.asf;*.wma", true},
        {"/m/Song.MP3", "*.mp?;*.rmp", true},
        {"/m/Song.rmp", "*.mp?;*.rmp", true},
        {"", "a;;b", true}, // an empty mask matches only the empty text
        {"x", "a;;b", false},
        {"", "a;", true},
        {"", "*.aac", false},
        {"tune.xyz", "*.aac", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FnMatchList(c.text, c.masks, ";"), c.match) << '"' << c.text << "\" vs \"" << c.masks << '"';
    EXPECT_FALSE(FnMatchList("a|b", "x;y|b", "|"));
    EXPECT_TRUE(FnMatchList("b", "x;y|b", "|"));
    EXPECT_TRUE(FnMatchList("x;y", "x;y", ""));
}
