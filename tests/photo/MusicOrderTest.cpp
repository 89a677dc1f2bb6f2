// The music orders without a window: list order wraps, repeat one stays, the random bag never
// starts a refill with the track that has just started, and the play-time text.
#include "photo/MusicOrder.h"

#include "support/FakeRandom.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumadesk;

namespace {

// The tracks an order plays from `start`, n in all.
std::vector<int> Sequence(TMusicOrder order, int start, int count, int n, RandomSource& random)
{
    TShuffleBag bag;
    std::vector<int> played {start};
    int current = start;
    while (static_cast<int>(played.size()) < n) {
        current = FollowingTrack(order, current, count, bag, random);
        played.push_back(current);
    }
    return played;
}

TEST(MusicOrder, ListAndRepeatTable)
{
    struct Case {
        TMusicOrder order;
        int start, count;
        std::vector<int> expected;
    } cases[] = {
        {TMusicOrder::ListOrder, 1, 3, {1, 2, 0, 1, 2}}, // b, c, a, b, ...
        {TMusicOrder::ListOrder, 0, 1, {0, 0, 0}},
        {TMusicOrder::RepeatOne, 1, 3, {1, 1, 1}},
    };
    FakeRandom random;
    random.SetStrict(true);
    for (const Case& c : cases)
        EXPECT_EQ(Sequence(c.order, c.start, c.count, static_cast<int>(c.expected.size()), random), c.expected);
    EXPECT_EQ(NextInList(5, 3), 0) << "an index past a list that shrank wraps to the start";
    EXPECT_EQ(NextInList(0, 0), -1);
}

TEST(MusicOrder, RandomRefillLeavesOutTheTrackJustStarted)
{
    FakeRandom random;
    random.SetStrict(true);
    TShuffleBag bag;
    // Track 2 started: the refill holds 0, 1, 3; drawing place 2 gives 3.
    random.Push({2});
    EXPECT_EQ(DrawNextTrack(bag, 4, 2, random), 3);
    EXPECT_EQ(bag.Positions(), (std::vector<int> {0, 1}));
    random.Push({0, 0});
    EXPECT_EQ(DrawNextTrack(bag, 4, 3, random), 0);
    EXPECT_EQ(DrawNextTrack(bag, 4, 0, random), 1);
    // Empty again with track 1 playing: the new cycle cannot start with 1.
    random.Push({0});
    EXPECT_EQ(DrawNextTrack(bag, 4, 1, random), 0);
    EXPECT_EQ(bag.Positions(), (std::vector<int> {2, 3}));
}

TEST(MusicOrder, RandomNeverRepeatsATrackAtOnceOverManyCycles)
{
    FakeRandom random; // its fixed-seed sequence after the (empty) script
    const std::vector<int> played = Sequence(TMusicOrder::Random, 0, 3, 300, random);
    for (std::size_t i = 1; i < played.size(); ++i)
        ASSERT_NE(played[i], played[i - 1]) << "at " << i;
}

TEST(MusicOrder, RandomEdgeLists)
{
    FakeRandom random;
    random.SetStrict(true);
    TShuffleBag bag;
    EXPECT_EQ(DrawNextTrack(bag, 1, 0, random), 0) << "one track repeats";
    EXPECT_EQ(DrawNextTrack(bag, 0, -1, random), -1);
    // A bag filled from a longer list is refilled for the list as it is now.
    bag.Fill(5, 0);
    random.Push({0});
    EXPECT_EQ(DrawNextTrack(bag, 2, 0, random), 1);
    EXPECT_TRUE(bag.Empty());
}

TEST(MusicOrder, PlayTimeTexts)
{
    struct Case {
        std::int64_t position, length;
        const char* text;
    } cases[] = {
        {0, 75000, "00:00/01:15"},
        {12000, 75000, "00:12/01:15"},
        {59999, 60000, "00:59/01:00"},
        {0, 0, "00:00/00:00"},
        {3605000, 3725000, "1:00:05/1:02:05"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayTimeText(c.position, c.length), c.text) << c.position << "/" << c.length;
}

} // namespace
