// The picture the next step will show is decoded ahead while the current one is on screen: a step
// to it uses those pixels, anything else gives them up, a file changed since is decoded again,
// and a decode ahead that failed is reported only by the step that shows the file.
#include "PictureWindow.h"

#include "support/PictureFixtures.h"

#include <sys/stat.h>
#include <utime.h>

#include <filesystem>

using namespace lumadesk;
using phototest::PictureWindow;

namespace {

class PreloadWindow : public PictureWindow {
protected:
    // What happens while a picture is on screen: the look ahead after the command, then the
    // worker's decode.
    void WhileShown()
    {
        platform.Poster.RunAll();
        platform.Workers.RunAll();
    }
    std::string Ahead() const { return Relative(form->FPictureLoader->AheadPath()); }
    int Hits() const { return form->FPictureLoader->Hits(); }
};

TEST_F(PreloadWindow, StepShowsThePictureDecodedAheadAndLooksAheadAgain)
{
    const std::string f = Pictures("f", {"a.jpg", "b.png", "c.bmp"});
    Start(f + "/a.jpg");
    WhileShown();
    EXPECT_EQ(Ahead(), "f/b.png");
    EXPECT_TRUE(form->FPictureLoader->AheadFinished());

    const TPicture expected = TPicture::fromFile(f + "/b.png");
    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "f/b.png");
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(form->FDecodeCount, 2);
    EXPECT_EQ(Ahead(), "");
    ASSERT_TRUE(form->FDecodedBitmap);
    EXPECT_EQ(*form->FDecodedBitmap, *expected.bitmap());

    WhileShown();
    EXPECT_EQ(Ahead(), "f/c.bmp");
    // Stepping back is no step to the picture ahead: it is given up and the file decoded here.
    form->pmnLastP->Click();
    EXPECT_EQ(Shown(), "f/a.jpg");
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(form->FDecodeCount, 3);
}

TEST_F(PreloadWindow, StepBeforeTheWorkerStartedDecodesTheFileItself)
{
    const std::string f = Pictures("f", {"a.bmp", "b.bmp"});
    Start(f + "/a.bmp");
    platform.Poster.RunAll();
    ASSERT_EQ(Ahead(), "f/b.bmp");
    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "f/b.bmp");
    EXPECT_EQ(Hits(), 0);
    // The worker comes to the job afterwards and leaves it alone.
    platform.Workers.RunAll();
    EXPECT_EQ(Ahead(), "");
    EXPECT_EQ(form->FDecodeCount, 2);
}

TEST_F(PreloadWindow, FolderChangeGivesUpThePictureAhead)
{
    const std::string f = Pictures("f", {"a.bmp", "b.bmp"});
    const std::string g = Pictures("g", {"x.bmp", "y.bmp"});
    Start(f + "/a.bmp");
    FolderList({f, g}, 0);
    WhileShown();
    ASSERT_EQ(Ahead(), "f/b.bmp");

    form->pmnNextDir->Click();
    EXPECT_EQ(Shown(), "g/x.bmp");
    EXPECT_EQ(Ahead(), "");
    EXPECT_EQ(Hits(), 0);
    WhileShown();
    EXPECT_EQ(Ahead(), "g/y.bmp");
    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "g/y.bmp");
    EXPECT_EQ(Hits(), 1);
}

TEST_F(PreloadWindow, PictureChangedOnDiskAfterTheDecodeAheadIsDecodedAgain)
{
    const std::string f = Pictures("f", {"a.bmp", "b.bmp"});
    Start(f + "/a.bmp");
    WhileShown();
    ASSERT_TRUE(form->FPictureLoader->AheadFinished());
    const int widthBefore = TPicture::fromFile(f + "/b.bmp").width();

    // New pixels of another size, and a modification time a minute later.
    fixtures::WriteFile(f, "b.bmp", EncodeBmp(fixtures::PatternBitmap(widthBefore + 9, 21)));
    struct stat st {};
    ASSERT_EQ(::stat((f + "/b.bmp").c_str(), &st), 0);
    const utimbuf later {st.st_atime, st.st_mtime + 60};
    ASSERT_EQ(::utime((f + "/b.bmp").c_str(), &later), 0);

    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "f/b.bmp");
    EXPECT_EQ(Hits(), 0);
    EXPECT_EQ(form->FPictureWidth, widthBefore + 9);
    EXPECT_EQ(form->FPictureHeight, 21);
}

TEST_F(PreloadWindow, FailedDecodeAheadIsReportedOnlyByTheStepThatShowsIt)
{
    const std::string f = Pictures("f", {"a.bmp", "c.bmp"});
    const std::string bad = fixtures::WriteFile(f, "b.jpg", {0xFF, 0xD8, 0x00});
    std::string reason;
    try {
        TPicture::fromFile(bad);
    } catch (const std::exception& e) {
        reason = e.what();
    }
    Start(f + "/a.bmp");
    WhileShown();
    ASSERT_EQ(Ahead(), "f/b.jpg");
    ASSERT_TRUE(form->FPictureLoader->AheadFinished());
    EXPECT_TRUE(platform.Messages.Shown().empty());

    platform.Messages.ExpectError(UndecodablePictureText(bad, reason));
    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "f/a.bmp");
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(platform.Messages.Shown().size(), 1u);

    // The next step goes past it, with no second report.
    WhileShown();
    form->pmnNextP->Click();
    EXPECT_EQ(Shown(), "f/c.bmp");
    EXPECT_EQ(platform.Messages.Shown().size(), 1u);
}

TEST_F(PreloadWindow, RandomSlideshowDecodesEachDrawAheadWithoutDrawingEarly)
{
    const std::string f = Pictures("f", {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp"});
    Start(f + "/3.bmp");
    options->RadioButton13->setChecked(true);
    Interval(2);
    form->pmnSlideP->Click();
    WhileShown();

    for (int step = 1; step <= 8; ++step) {
        const std::string ahead = Ahead();
        const std::size_t draws = platform.PictureRandom.Draws().size();
        platform.Advance(2000);
        platform.Workers.RunAll();
        SCOPED_TRACE("step " + std::to_string(step));
        // The look ahead drew from a copy: the step is the one draw from the program's numbers,
        // and it lands on the picture decoded ahead.
        EXPECT_EQ(platform.PictureRandom.Draws().size(), draws + 1);
        EXPECT_EQ(Shown(), ahead);
        EXPECT_EQ(Hits(), step);
    }
}

// Music in random order draws its next track while a picture is on screen, between the look
// ahead and the step: the step still lands on the picture decoded ahead.
TEST_F(PreloadWindow, RandomMusicLeavesThePictureDecodedAheadTheOneShown)
{
    const std::string f = Pictures("f", {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"});
    Start(f + "/3.bmp");
    MusicList({"a.mp3", "b.mp3", "c.mp3", "d.mp3"}, 0);
    options->RadioButton5->setChecked(true);  // music in random order
    options->RadioButton13->setChecked(true); // pictures in random order
    Interval(2);
    form->pmnSlideP->Click();
    ASSERT_TRUE(form->TimerP->Enabled());
    WhileShown();

    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const std::string ahead = Ahead();
        ASSERT_FALSE(ahead.empty());
        // A track ends while the picture is on screen and the next one is drawn.
        platform.Player.Finish();
        platform.Advance(1000);
        platform.Advance(1000);
        platform.Workers.RunAll();
        EXPECT_EQ(Shown(), ahead);
        EXPECT_EQ(Hits(), step);
    }
    form->pmnSlideP->Click();
}

} // namespace
