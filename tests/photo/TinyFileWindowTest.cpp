// A JPEG of a few hundred bytes that claims a huge picture and ends before its first row is
// refused by the main window without reserving the picture's memory: when a step shows it at
// once, and when it is decoded ahead while the picture before it is on screen.
#include "PictureWindow.h"

#include "support/PeakMemory.h"
#include "support/TinyPictures.h"

using namespace lumadesk;
using phototest::PictureWindow;
namespace tiny = lumadesk::tinypictures;

namespace {

constexpr std::int64_t kMiB = 1024 * 1024;

struct TinyCase {
    const char* name;
    bool progressive;
    bool decodedAhead; // by the worker while a.bmp shows; otherwise by the step itself
};

void PrintTo(const TinyCase& c, std::ostream* os)
{
    *os << c.name;
}

class TinyFileWindow : public PictureWindow, public testing::WithParamInterface<TinyCase> {};

TEST_P(TinyFileWindow, RefusedWithoutThePicturesMemory)
{
    const TinyCase& c = GetParam();
    const std::string f = Pictures("f", {"a.bmp"});
    const std::string file = fixtures::WriteFile(f, "b.jpg", tiny::Jpeg(c.progressive));
    std::string reason;
    try {
        TPicture::fromFile(file);
    } catch (const std::exception& e) {
        reason = e.what();
    }
    ASSERT_FALSE(reason.empty()) << "the whole-picture decoder refuses the file";
    Start(f + "/a.bmp");
    platform.Poster.RunAll();
    ASSERT_EQ(Relative(form->FPictureLoader->AheadPath()), "f/b.jpg");

    // The window keeps a.bmp and says why b.jpg cannot be shown, once.
    const TPeakResult r = PeakResidentGrowth([&] {
        platform.Messages.ExpectError(UndecodablePictureText(file, reason));
        if (c.decodedAhead) {
            platform.Workers.RunAll();
            if (!form->FPictureLoader->AheadFinished() || !platform.Messages.Shown().empty())
                return 0;
        }
        form->pmnNextP->Click();
        const bool refused = Shown() == "f/a.bmp" && platform.Messages.Shown().size() == 1
                             && platform.Messages.PendingCount() == 0;
        return refused && form->FPictureLoader->Hits() == (c.decodedAhead ? 1 : 0) ? 1 : 0;
    });
    ASSERT_TRUE(r.Ran);
    EXPECT_EQ(r.Outcome, 1);
    // The picture would need about 700 MB.
    EXPECT_LT(r.GrowthBytes, 32 * kMiB);
}

INSTANTIATE_TEST_SUITE_P(Cases, TinyFileWindow,
                         testing::Values(TinyCase{"baseline, decoded by the step", false, false},
                                         TinyCase{"progressive, decoded by the step", true, false},
                                         TinyCase{"baseline, decoded ahead", false, true},
                                         TinyCase{"progressive, decoded ahead", true, true}));

} // namespace
