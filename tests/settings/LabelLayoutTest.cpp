// Display modes, flags, room and places of the information labels, measured by a fake with a
// fixed advance so that every pixel can be checked.
#include "settings/LabelLayout.h"

#include <QString>
#include <gtest/gtest.h>

namespace lumadesk {
void PrintTo(const TLabelRect& r, std::ostream* os)
{
    *os << "(" << r.Left << ", " << r.Top << ", " << r.Width << " x " << r.Height << (r.Visible ? ")" : " hidden)");
}
void PrintTo(const TLabelArea& a, std::ostream* os)
{
    *os << "{m " << a.Margin << ", A " << a.Available << ", R " << a.Right << ", Bt " << a.Bottom << "}";
}
} // namespace lumadesk

using namespace lumadesk;

namespace {

using M = TLabelMode;

// 7 pixels a character, 12 high unless a label is given its own height.
class FakeMeasurer : public TTextMeasurer {
public:
    TTextSize Measure(int label, const std::string& text) const override
    {
        return {7 * static_cast<int>(QString::fromStdString(text).size()), heights[label]};
    }
    std::array<int, kLabelCount> heights {12, 12, 12, 12, 12, 12};
};

TLabelContext Context(bool slideshow, bool maximised, bool navigator = false, bool dirs = false, bool music = false)
{
    TLabelContext c;
    c.Slideshow = slideshow;
    c.Maximised = maximised;
    c.Navigator = navigator;
    c.DirListShown = dirs;
    c.MusicListShown = music;
    return c;
}

TEST(LabelLayout, DisplayModeFollowsSlideshowScreenAndNavigator)
{
    struct Case { TLabelContext context; M mode; };
    const Case cases[] = {
        {Context(false, false), M::Stand},
        {Context(false, false, true, true), M::Stand}, // the navigator only counts in full screen
        {Context(false, true), M::Max},
        {Context(false, true, true, false, false), M::MaxD},
        {Context(false, true, true, false, true), M::MaxD},
        {Context(true, false), M::Sl},
        {Context(true, true), M::MaxSl},
        {Context(true, true, true, false, true), M::MaxBSl},
        {Context(true, true, true, true, false), M::MaxDSl},
        {Context(true, true, true, true, true), M::MaxDSl}, // both lists: the folder list wins
        {Context(true, true, true, false, false), M::MaxSl}, // no list: as without the navigator
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveLabelMode(c.context), c.mode) << static_cast<int>(c.mode);
}

TEST(LabelLayout, DefaultFlagsShowNothingInTheStandAndTheMusicLabelsOnlyInSlideshows)
{
    const TPhotoFields defaults;
    using Checks = std::array<bool, kLabelCount>;
    const Checks allOn {true, true, true, true, true, true};
    const Checks allOff {};
    struct Case { M mode; Checks previous; Checks expected; bool fileName; };
    const Case cases[] = {
        // The music item is unchecked outside slideshows, the state item keeps its mark.
        {M::Stand, allOn, {false, false, false, false, true, false}, false},
        {M::Stand, allOff, allOff, false},
        {M::Max, allOff, {true, true, true, false, false, false}, false},
        {M::MaxD, allOn, {true, true, true, false, true, false}, true},
        {M::Sl, allOff, allOn, false},
        {M::MaxSl, allOff, allOn, false},
        {M::MaxDSl, allOff, allOn, true},
        {M::MaxBSl, allOn, {true, true, true, false, false, true}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelChecksFor(defaults, c.mode, c.previous), c.expected) << static_cast<int>(c.mode);
        EXPECT_EQ(defaults.*NameFileFlag(c.mode).Field, c.fileName) << static_cast<int>(c.mode);
    }
}

TEST(LabelLayout, EachModeHasItsOwnFlags)
{
    // Switching one label in one mode leaves every other mode and label alone.
    for (int mode = 0; mode < kLabelModeCount; ++mode)
        for (int label = 0; label < kLabelCount; ++label) {
            const TLabelFlag* flag = FindLabelFlag(static_cast<M>(mode), label);
            const bool exists = IsSlideshowMode(static_cast<M>(mode)) || (label != lkMusic && label != lkState);
            ASSERT_EQ(flag != nullptr, exists) << mode << "/" << label;
            if (!flag)
                continue;
            TPhotoFields fields;
            fields.*(flag->Field) = !(fields.*(flag->Field));
            const std::array<bool, kLabelCount> none {};
            for (int other = 0; other < kLabelModeCount; ++other) {
                const auto before = LabelChecksFor(TPhotoFields {}, static_cast<M>(other), none);
                auto after = LabelChecksFor(fields, static_cast<M>(other), none);
                if (other == mode)
                    after[label] = !after[label];
                EXPECT_EQ(after, before) << flag->Key << " in mode " << other;
            }
        }
}

TEST(LabelLayout, MarginRoomAndEdgesPerState)
{
    auto full = [](bool navigator, bool strip, int layout, bool dirs, bool music) {
        TLabelContext c = Context(true, true, navigator, dirs, music);
        c.ThumbStrip = strip;
        c.ThumbLayout = layout;
        c.ClientWidth = 1024;
        c.ClientHeight = 768;
        c.DirListWidth = 200;
        c.MusicListWidth = 150;
        return c;
    };
    TLabelContext stand = Context(false, false);
    stand.ClientWidth = 400;
    stand.ClientHeight = 300;
    TLabelContext tiny = stand;
    tiny.ClientWidth = 10;
    struct Case { const char* name; TLabelContext context; TLabelArea expected; };
    const Case cases[] = {
        {"window", stand, {2, 396, 400, 300}},
        {"tiny window", tiny, {2, 6, 10, 300}},
        {"full screen", full(false, false, 1, false, false), {9, 1006, 1024, 768}},
        {"strip layout 1", full(true, true, 1, true, false), {9, 200, 1024, 768}},
        {"strip layout 0", full(true, true, 0, false, true), {9, 793, 811, 768}},
        {"folder list", full(true, false, 1, true, false), {9, 793, 811, 768}},
        {"both lists", full(true, false, 1, true, true), {9, 793, 811, 768}},
        {"music list", full(true, false, 1, false, true), {9, 843, 861, 768}},
        {"navigator without a list", full(true, false, 1, false, false), {9, 1006, 1024, 768}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelArea(c.context, 2, 9), c.expected) << c.name;
    // A margin larger than half the window leaves no room, never a negative one.
    EXPECT_EQ(LabelArea(tiny, 200, 9).Available, 0);
}

// Full screen 1024 x 768 with a 9-pixel margin and all six labels.
class LabelPlaces : public testing::Test {
protected:
    LabelPlaces()
    {
        input.Area = {9, 1006, 1024, 768};
        input.Texts = {"★Trip", "03/12", "2003/05/17 14:02:09", "♪01. A/T", "--:--/--:-- Playing", "09:05:03"};
    }
    TLabelRects Layout() const { return LayoutLabels(input, previous, measurer); }

    TLabelLayoutInput input;
    TLabelRects previous {{{1, 2, 3, 4, true}, {5, 6, 7, 8, true}, {9, 10, 11, 12, true}, {13, 14, 15, 16, true},
                           {17, 18, 19, 20, true}, {21, 22, 23, 24, true}}};
    FakeMeasurer measurer;
};

TEST_F(LabelPlaces, BottomLeftWithEqualHeights)
{
    input.Texts[lkMusic] = input.Texts[lkState] = input.Texts[lkClock] = std::nullopt;
    const TLabelRects r = Layout();
    EXPECT_EQ(r[lkName], (TLabelRect {9, 727, 43, 16, true}));
    EXPECT_EQ(r[lkCount], (TLabelRect {52, 727, 43, 16, true}));
    EXPECT_EQ(r[lkDate], (TLabelRect {9, 743, 141, 16, true}));
    for (const int hidden : {lkMusic, lkState, lkClock}) {
        EXPECT_FALSE(r[hidden].Visible);
        EXPECT_EQ(r[hidden].Width, 0);
        EXPECT_EQ(r[hidden].Height, 0);
    }
}

TEST_F(LabelPlaces, EachCornerWithATallerName)
{
    // The name is 20 high, the rest 16: the count moves down by 4 so both end on one line; the
    // state and clock start on one line.
    measurer.heights[lkName] = 16;
    struct Case { int corner; std::array<std::pair<int, int>, kLabelCount> places; };
    const Case cases[] = {
        {0, {{{9, 9}, {52, 13}, {9, 29}, {951, 727}, {810, 743}, {951, 743}}}},
        {1, {{{9, 723}, {52, 727}, {9, 743}, {951, 9}, {810, 25}, {951, 25}}}},
        {2, {{{929, 9}, {972, 13}, {874, 29}, {9, 727}, {9, 743}, {150, 743}}}},
        {3, {{{929, 723}, {972, 727}, {874, 743}, {9, 9}, {9, 25}, {150, 25}}}},
    };
    const std::array<std::pair<int, int>, kLabelCount> sizes {{{43, 20}, {43, 16}, {141, 16}, {64, 16}, {141, 16}, {64, 16}}};
    for (const Case& c : cases) {
        input.Corner = c.corner;
        const TLabelRects r = Layout();
        for (int label = 0; label < kLabelCount; ++label)
            EXPECT_EQ(r[label], (TLabelRect {c.places[label].first, c.places[label].second, sizes[label].first,
                                             sizes[label].second, true}))
                << "corner " << c.corner << " label " << label;
        EXPECT_EQ(r[lkName].Top + r[lkName].Height, r[lkCount].Top + r[lkCount].Height);
    }
}

TEST_F(LabelPlaces, ATallerCountMovesTheNameDown)
{
    measurer.heights[lkCount] = 16;
    input.Corner = 2;
    const TLabelRects r = Layout();
    EXPECT_EQ(r[lkName].Top, 13);
    EXPECT_EQ(r[lkCount].Top, 9);
    EXPECT_EQ(r[lkDate].Top, 29);
}

TEST_F(LabelPlaces, AHiddenDateLetsTheLineDownToTheMargin)
{
    input.Texts[lkDate] = std::nullopt;
    const TLabelRects r = Layout();
    EXPECT_EQ(r[lkName].Top, 768 - 9 - 16);
    EXPECT_EQ(r[lkCount].Left, 9 + 43);
}

TEST_F(LabelPlaces, AnotherCornerValuePlacesNothing)
{
    input.Corner = 4;
    const TLabelRects r = Layout();
    for (int label = 0; label < kLabelCount; ++label) {
        EXPECT_EQ(r[label].Left, previous[label].Left);
        EXPECT_EQ(r[label].Top, previous[label].Top);
        EXPECT_EQ(r[label].Width, measurer.Measure(label, *input.Texts[label]).Width + 8);
    }
}

TEST_F(LabelPlaces, WideLinesAreCutToTheRoomAndNeverBelowNothing)
{
    struct Case { int available; std::array<int, kLabelCount> widths; };
    const Case cases[] = {
        {1006, {57, 43, 141, 64, 141, 64}},
        {100, {57, 43, 100, 64, 36, 64}}, // name + count and state + clock give up the first width
        {50, {7, 43, 50, 50, 0, 50}},
        {0, {0, 0, 0, 0, 0, 0}},
    };
    input.Texts[lkName] = "★Trip!!";
    for (const Case& c : cases) {
        input.Area.Available = c.available;
        const TLabelRects r = Layout();
        for (int label = 0; label < kLabelCount; ++label)
            EXPECT_EQ(r[label].Width, c.widths[label]) << "room " << c.available << " label " << label;
    }
}

TEST_F(LabelPlaces, StripLayoutOneTakesThePictureLabelsToTheBottomRightAndTheClockBesideTheList)
{
    input.Corner = 0;
    input.StripLayout1 = true;
    input.DirListLeft = 811;
    const TLabelRects r = Layout();
    EXPECT_EQ(r[lkName], (TLabelRect {929, 727, 43, 16, true}));
    EXPECT_EQ(r[lkCount], (TLabelRect {972, 727, 43, 16, true}));
    EXPECT_EQ(r[lkDate], (TLabelRect {874, 743, 141, 16, true}));
    EXPECT_EQ(r[lkClock], (TLabelRect {811, 238, 64, 16, true}));
    EXPECT_EQ(r[lkMusic], (TLabelRect {13, 14, 64, 16, true}));
    EXPECT_EQ(r[lkState], (TLabelRect {17, 18, 141, 16, true}));
}

// Digits of unequal width, as in a proportional font: "8" 9 pixels, the other digits 6, "-" 3,
// anything else 7.
class ProportionalDigits : public TTextMeasurer {
public:
    TTextSize Measure(int, const std::string& text) const override
    {
        int width = 0;
        for (const QChar c : QString::fromStdString(text))
            width += c == u'8' ? 9 : c.isDigit() ? 6 : c == u'-' ? 3 : 7;
        return {width, 12};
    }
};

TEST(LabelSizing, TimeLabelsAreWideEnoughForTheWidestDigits)
{
    struct Case {
        int label;
        const char* text;
        const char* playTime;
        int width; // + 8 of the widest sizing text
    };
    const Case cases[] = {
        // 8 digits of 9, 3 separators and " Playing" of 7.
        {lkState, "--:--/--:-- Playing", "", 72 + 21 + 56 + 8},
        {lkState, "--:--/--:-- Playing", "00:12/03:20", 72 + 21 + 56 + 8},
        // An hour or more: 10 digits and 5 separators; a pause leaves room for " Playing Random".
        {lkState, "--:--/--:-- Paused Random", "1:02:03/1:30:00", 90 + 35 + 105 + 8},
        {lkState, "--:--/--:-- Paused", "00:00/00:00", 72 + 21 + 56 + 8},
        {lkClock, "11:11:11", "", 54 + 14 + 8},
        // Other labels are measured as they are.
        {lkName, "★01. 18", "", 7 + 6 + 6 + 7 + 7 + 6 + 9 + 8},
        {lkCount, "08/10", "", 6 + 9 + 7 + 6 + 6 + 8},
    };
    for (const Case& c : cases) {
        TLabelLayoutInput input;
        input.Area = {2, 1000, 1004, 700};
        input.Texts[c.label] = c.text;
        input.PlayTime = c.playTime;
        EXPECT_EQ(LayoutLabels(input, {}, ProportionalDigits())[c.label].Width, c.width)
            << c.text << " showing " << c.playTime;
    }
}

} // namespace

namespace {

// A text longer than its label keeps the start that fits, cut between characters with no mark
// added; one that fits stays whole. 7 pixels a character, 8 of padding.
TEST(LabelLayout, ALongTextIsCutToTheLabelsWidth)
{
    const FakeMeasurer measurer;
    struct Row {
        const char* text;
        int width;
        const char* shown;
    };
    const Row rows[] = {
        {"★05. 旅行", 7 * 7 + 8, "★05. 旅行"},                        // exactly fits
        {"★05. 前のフォルダとても長い名前", 7 * 10 + 8, "★05. 前のフォル"}, // the first 10 characters
        {"★05. 前のフォルダとても長い名前", 7 * 10 + 8 + 6, "★05. 前のフォル"}, // not a whole 11th
        {"01/10", 7 * 5 + 8 + 20, "01/10"},                            // room to spare
        {"abc", 7 * 1 + 8, "a"},                                        // one character
        {"abc", 3, ""},                                                  // not even that
        {"", 8, ""},
        {"", 3, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(FitLabelText(lkName, row.text, row.width, measurer), row.shown) << row.text << " in " << row.width;
}

} // namespace
