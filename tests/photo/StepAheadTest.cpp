// Looking ahead at the next picture: it names what the next-picture command then shows, and it
// leaves the list, the bag and the random numbers as they were.
#include "photo/StepAhead.h"

#include "PictureTree.h"
#include "platform/RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

using namespace lumadesk;
using namespace phototest;

namespace {

struct AheadCase {
    const char* name;
    bool slideshow;
    bool random;
    bool oneFolder;
    bool fixed;
    const char* showing; // relative to the tree
    int steps;           // steps taken (each after a look ahead)
};

void PrintTo(const AheadCase& c, std::ostream* os)
{
    *os << c.name;
}

class LookAhead : public testing::TestWithParam<AheadCase> {
protected:
    void SetUp() override
    {
        tree.Folder("a", {"1.jpg", "2.jpg", "3.jpg"});
        tree.Folder("empty");
        tree.Folder("b", {"x.png", "y.png"});
    }

    // Takes `steps` steps from `showing`, looking ahead before each one when `peek` is set, and
    // returns the files shown (""  for a step that showed nothing).
    std::vector<std::string> Walk(const AheadCase& c, bool peek, std::uint64_t seed)
    {
        TPictureFolder files;
        TShuffleBag bag;
        bool done = false;
        TStepInput in;
        in.Options.SlideshowRunning = c.slideshow;
        in.Options.RandomOrder = c.random;
        in.Options.RepeatOneFolder = c.oneFolder;
        in.Options.Fixed = c.fixed;
        in.Folders.Items = {tree.At("a"), tree.At("empty"), tree.At("b")};
        in.Folders.ItemIndex = 0;
        const std::string showing = tree.At(c.showing);
        files.SetDirectory(showing.substr(0, showing.rfind('/')));
        files.SelectName(NameOfFile(showing));
        in.FGFile = showing;
        StdRandomSource random(seed);

        std::vector<std::string> shown;
        for (int i = 0; i < c.steps; ++i) {
            std::string ahead;
            if (peek) {
                const TPictureFolder filesBefore = files;
                const std::vector<int> bagBefore = bag.Positions();
                const bool doneBefore = done;
                ahead = PeekNextPicture(files, bag, done, in, random);
                EXPECT_EQ(files.Names(), filesBefore.Names());
                EXPECT_EQ(files.ItemIndex(), filesBefore.ItemIndex());
                EXPECT_EQ(bag.Positions(), bagBefore);
                EXPECT_EQ(done, doneBefore);
            }
            const TStepResult r = NextPicture({files, bag, done}, in, random);
            const std::string file = r.Action == TStepAction::Show ? r.File : std::string();
            if (peek)
                EXPECT_EQ(ahead, file) << "step " << i;
            if (!file.empty())
                in.FGFile = file;
            in.Folders.ItemIndex = r.FolderIndex;
            shown.push_back(file);
        }
        return shown;
    }

    PictureTree tree;
};

TEST_P(LookAhead, NamesTheNextStepAndTheSameSeedGivesTheSameSequence)
{
    const AheadCase& c = GetParam();
    for (std::uint64_t seed : {1u, 77u, 2024u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        EXPECT_EQ(Walk(c, true, seed), Walk(c, false, seed));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LookAhead,
    testing::Values(AheadCase {"NameOrderWrapsInOneFolder", false, false, true, false, "a/2.jpg", 4},
                    AheadCase {"ListOrderGoesOnPastAnEmptyFolder", false, false, false, false, "a/2.jpg", 5},
                    AheadCase {"RandomOrderInOneFolder", true, true, true, false, "a/1.jpg", 9},
                    AheadCase {"RandomOrderAcrossFolders", true, true, false, false, "a/3.jpg", 12},
                    AheadCase {"FixedWindowStepsNowhere", false, false, true, true, "a/1.jpg", 2}),
    [](const testing::TestParamInfo<AheadCase>& info) { return info.param.name; });

// A random source that cannot be copied gives no look ahead in random order, and is not drawn from.
class CountingRandom : public RandomSource {
public:
    int Random(int) override
    {
        ++draws;
        return 0;
    }
    int draws = 0;
};

TEST(LookAheadRandom, SourceThatCannotBeCopiedIsNeitherCopiedNorDrawnFrom)
{
    PictureTree tree;
    tree.Folder("a", {"1.jpg", "2.jpg"});
    TPictureFolder files;
    files.SetDirectory(tree.At("a"));
    files.SetItemIndex(0);
    TShuffleBag bag;
    TStepInput in;
    in.Options.SlideshowRunning = true;
    in.Options.RandomOrder = true;
    in.FGFile = tree.At("a/1.jpg");
    CountingRandom random;
    EXPECT_EQ(PeekNextPicture(files, bag, false, in, random), "");
    in.Options.RandomOrder = false;
    EXPECT_EQ(PeekNextPicture(files, bag, false, in, random), tree.At("a/2.jpg"));
    EXPECT_EQ(random.draws, 0);
}

} // namespace
