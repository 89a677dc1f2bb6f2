#include "photo/ShuffleBag.h"

#include "support/FakeRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace lumadesk;

using Positions = std::vector<int>;

TEST(ShuffleBag, DrawsTakeTheScriptedPlaceAndKeepTheRestInOrder)
{
    FakeRandom random;
    random.SetStrict(true);
    TShuffleBag bag;
    bag.Fill(5, 2);
    EXPECT_EQ(bag.Positions(), (Positions{0, 1, 3, 4}));

    random.Push({1, 2});
    EXPECT_EQ(bag.Draw(random), 1);
    EXPECT_EQ(bag.Positions(), (Positions{0, 3, 4}));
    EXPECT_EQ(bag.Draw(random), 4);
    EXPECT_EQ(random.Draws()[0].Range, 4);
    EXPECT_EQ(random.Draws()[1].Range, 3);
}

TEST(ShuffleBag, AnEmptyBagIsNeverDrawnFrom)
{
    FakeRandom random;
    random.SetStrict(true); // a draw would fail the test
    TShuffleBag bag;
    EXPECT_EQ(bag.Draw(random), -1);
    bag.Fill(1, 0); // a one-entry list without its only entry
    EXPECT_TRUE(bag.Empty());
    EXPECT_EQ(bag.Draw(random), -1);
    EXPECT_TRUE(random.Draws().empty());
    EXPECT_THROW(bag.TakeAt(0), std::out_of_range);
}

// A reading of folder `folder` holding these names.
TListReading Reading(std::uint64_t generation, std::vector<std::string> names, const std::string& folder = "/f")
{
    return {generation, folder, std::make_shared<const std::vector<std::string>>(std::move(names))};
}

TEST(ShuffleBag, RefillFollowsTheCycleAndTheListReading)
{
    enum Bag { Empty, InProgress, InProgressOfAnotherFolder };
    struct Case {
        const char* what;
        Bag bag;
        bool folderDone;
        int current;
        Positions after;
    };
    const Case cases[] = {
        {"first cycle leaves out the shown picture", Empty, false, 2, {0, 1, 3}},
        {"later cycles take every picture", Empty, true, 2, {0, 1, 2, 3}},
        {"shown picture not listed", Empty, false, -1, {0, 1, 2, 3}},
        {"a bag in progress is kept", InProgress, true, 2, {1, 3}},
        {"a bag of another folder starts over", InProgressOfAnotherFolder, true, 2, {0, 1, 3}},
    };
    const TListReading reading = Reading(7, {"a", "b", "c", "d"});
    for (const Case& c : cases) {
        TShuffleBag bag;
        if (c.bag != Empty) {
            bag.Fill(c.bag == InProgress ? reading : Reading(6, {"a", "b", "c", "d"}, "/g"));
            bag.TakeAt(0);
            bag.TakeAt(1); // left: 1 and 3
        }
        EXPECT_TRUE(RefillPictureBag(bag, reading, c.current, c.folderDone)) << c.what;
        EXPECT_EQ(bag.Positions(), c.after) << c.what;
        EXPECT_EQ(bag.Source(), reading.Generation) << c.what;
    }

    TShuffleBag bag;
    EXPECT_FALSE(RefillPictureBag(bag, Reading(8, {"a"}), 0, false)); // only the shown picture
    EXPECT_FALSE(RefillPictureBag(bag, Reading(9, {}), -1, true));    // nothing at all
}

// The folder is read again in the middle of a cycle: the cycle goes on over the new names.
TEST(ShuffleBag, ANewReadingOfTheFolderKeepsWhatWasDrawn)
{
    using Names = std::vector<std::string>;
    struct Case {
        const char* what;
        Names after;
        Positions left; // positions of `after` still to draw
    };
    // Before: a b c d e; a and c drawn (b, d, e wait).
    const Case cases[] = {
        {"same names", {"a", "b", "c", "d", "e"}, {1, 3, 4}},
        {"a waiting name deleted", {"a", "b", "c", "e"}, {1, 3}},
        {"a drawn name deleted", {"b", "c", "d", "e"}, {0, 2, 3}},
        {"names added", {"0", "a", "b", "bb", "c", "d", "e", "f"}, {0, 2, 3, 5, 6, 7}},
        {"deleted and added", {"a", "c", "x"}, {2}},
        {"letter case makes another picture", {"A", "a", "b", "c", "d", "e"}, {0, 2, 4, 5}},
        {"everything waiting went", {"a", "c"}, {}},
    };
    const Names before = {"a", "b", "c", "d", "e"};
    for (const Case& c : cases) {
        EXPECT_EQ(CarriedPositions(before, {1, 3, 4}, c.after), c.left) << c.what;

        TShuffleBag bag;
        bag.Fill(Reading(1, before));
        bag.TakeAt(2);
        bag.TakeAt(0); // a and c drawn
        const bool left = RefillPictureBag(bag, Reading(2, c.after), -1, false);
        EXPECT_EQ(left, !c.left.empty()) << c.what;
        EXPECT_EQ(bag.Positions(), c.left) << c.what;
        EXPECT_EQ(bag.Source(), 2u) << c.what;
    }
}

// The picture the first cycle left out (the one shown at the start) counts as drawn.
TEST(ShuffleBag, TheShownPictureLeftOutOfTheFirstCycleStaysOutOverANewReading)
{
    TShuffleBag bag;
    ASSERT_TRUE(RefillPictureBag(bag, Reading(1, {"a", "b", "c"}), 1, false));
    ASSERT_EQ(bag.Positions(), (Positions{0, 2}));
    ASSERT_TRUE(RefillPictureBag(bag, Reading(2, {"a", "b", "c", "d"}), 1, false));
    EXPECT_EQ(bag.Positions(), (Positions{0, 2, 3}));
}

TEST(ShuffleBag, FirstDrawOfAFullBagSwapsTheShownPictureAway)
{
    struct Case {
        int current;
        int drawn; // place drawn in the full bag 0..3
        int taken;
        Positions left;
    };
    const Case cases[] = {
        {1, 1, 3, {0, 2, 1}},    // hit: swapped with the last entry, which is taken
        {1, 2, 2, {0, 1, 3}},    // no hit
        {3, 3, 3, {0, 1, 2}},    // hit on the last place: the shown picture comes again
        {-1, 0, 0, {1, 2, 3}},   // nothing shown
    };
    for (const Case& c : cases) {
        FakeRandom random;
        random.SetStrict(true);
        random.Push({c.drawn});
        TShuffleBag bag;
        bag.Fill(4);
        bool done = false;
        EXPECT_EQ(TakePicture(bag, 4, c.current, true, done, random), c.taken);
        EXPECT_EQ(bag.Positions(), c.left);
        EXPECT_FALSE(done);
    }
}

TEST(ShuffleBag, FolderListRuleAndSmallerBagsDrawPlainly)
{
    FakeRandom random;
    random.SetStrict(true);
    TShuffleBag bag;
    bag.Fill(4);
    bool done = false;
    random.Push({1});
    EXPECT_EQ(TakePicture(bag, 4, 1, false, done, random), 1); // folder-list rule: no swap

    bag.Fill(4, 0);
    random.Push({0});
    EXPECT_EQ(TakePicture(bag, 4, 1, true, done, random), 1); // bag smaller than the folder
}

TEST(ShuffleBag, OneCycleShowsEveryOtherPictureOnceThenAllComeBack)
{
    FakeRandom random; // unscripted: any sequence must keep the cycle
    TShuffleBag bag;
    bool done = false;
    int current = 2;
    std::multiset<int> firstCycle;
    const TListReading reading = Reading(1, {"a", "b", "c", "d"});
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(RefillPictureBag(bag, reading, current, done));
        current = TakePicture(bag, 4, current, true, done, random);
        firstCycle.insert(current);
    }
    EXPECT_EQ(firstCycle, (std::multiset<int>{0, 1, 3}));
    EXPECT_TRUE(done);
    ASSERT_TRUE(RefillPictureBag(bag, reading, current, done));
    EXPECT_EQ(bag.Count(), 4);
}
