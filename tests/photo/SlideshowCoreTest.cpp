#include "photo/SlideshowCore.h"
#include "photo/SkippedPictures.h"

#include "PictureTree.h"
#include "photo/Stepping.h"
#include "platform/TTimer.h"
#include "support/FakeClock.h"
#include "support/FakeRandom.h"

#include <gtest/gtest.h>

using namespace lumadesk;
using namespace phototest;

TEST(SlideshowCore, IntervalFollowsTheUnitAndPerTrackNeverTicks)
{
    struct Case {
        bool byTime;
        int position;
        int unit;
        int ms;
    };
    const Case cases[] = {
        {true, 1, 0, 1000},      {true, 3, 0, 3000},         {true, 60, 0, 60000},
        {true, 1, 1, 60000},     {true, 60, 1, 3600000},
        {false, 3, 0, 0},        {false, 5, 1, 0}, // per music track
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlideInterval(c.byTime, c.position, c.unit), c.ms) << c.position << " " << c.unit;
}

TEST(SlideshowCore, TimerStepsExactlyOncePerIntervalOnVirtualTime)
{
    PictureTree tree;
    tree.Folder("F", {"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    TPictureFolder files;
    files.SetDirectory(tree.At("F"));
    TShuffleBag bag;
    bool done = false;
    FakeRandom random;
    TStepInput in;
    in.Folders = {{tree.At("F")}, 0};
    in.Options.SlideshowRunning = true;
    in.FGFile = tree.At("F/a.jpg");

    FakeClock clock;
    TTimer TimerP(clock);
    std::vector<std::string> shown;
    TSlideshowTicker ticker(clock, {nullptr, [&] {
                                        const TStepResult r = NextPicture({files, bag, done}, in, random);
                                        in.FGFile = r.File;
                                        shown.push_back(NameOfFile(r.File));
                                    }, nullptr, nullptr});
    TimerP.OnTimer = [&](QObject*) { ticker.Step({}); };
    TimerP.SetInterval(SlideInterval(true, 3, 0));
    TimerP.SetEnabled(true);
    clock.Advance(9000);
    EXPECT_EQ(shown, (std::vector<std::string>{"b.jpg", "c.jpg", "d.jpg"}));

    shown.clear();
    TimerP.SetInterval(SlideInterval(false, 3, 0)); // per track: the timer never fires
    clock.Advance(3600 * 1000);
    EXPECT_TRUE(shown.empty());
}

TEST(SlideshowCore, HidePictureStyleShowsThePictureAgainAfter500VirtualMs)
{
    FakeClock clock;
    std::vector<std::string> log;
    auto note = [&](const char* what) { return [&log, &clock, what] { log.push_back(what + std::to_string(clock.NowMs())); }; };
    TSlideshowTicker ticker(clock, {note("hide@"), note("next@"), note("show@"), note("front@")});

    ticker.Step({kHidePictureStyle, true, false, false});
    EXPECT_TRUE(ticker.PictureHidden());
    clock.Advance(499);
    EXPECT_TRUE(ticker.PictureHidden());
    clock.Advance(1);
    EXPECT_FALSE(ticker.PictureHidden());
    clock.Advance(5000);
    EXPECT_EQ(log, (std::vector<std::string>{"hide@0", "next@0", "show@500"}));

    // Other styles, or the photo-stand window: just the next picture.
    log.clear();
    ticker.Step({kHidePictureStyle, false, false, false});
    ticker.Step({1, true, false, false});
    clock.Advance(1000);
    EXPECT_EQ(log, (std::vector<std::string>{"next@5500", "next@5500"}));
}

TEST(SlideshowCore, StopDuringTheHiddenPauseShowsThePictureAtOnce)
{
    FakeClock clock;
    int shows = 0;
    TSlideshowTicker ticker(clock, {[] {}, [] {}, [&] { ++shows; }, nullptr});
    ticker.Step({kHidePictureStyle, true, false, false});
    clock.Advance(200);
    ticker.ShowNow();
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(ticker.PictureHidden());
    clock.Advance(1000);
    EXPECT_EQ(shows, 1);
}

TEST(SlideshowCore, SaverSlideshowComesToTheFrontUnlessThePasswordDialogShows)
{
    struct Case {
        bool maximised, saver, password, front;
    };
    const Case cases[] = {
        {true, true, false, true},
        {true, true, true, false},
        {false, true, false, false},
        {true, false, false, false},
    };
    FakeClock clock;
    for (const Case& c : cases) {
        int fronts = 0;
        TSlideshowTicker ticker(clock, {nullptr, [] {}, nullptr, [&] { ++fronts; }});
        ticker.Step({0, c.maximised, c.saver, c.password});
        EXPECT_EQ(fronts, c.front ? 1 : 0);
    }
}

TEST(SlideshowCore, TrackChangeStepsWithoutTheSaversRaise)
{
    FakeClock clock;
    std::vector<std::string> log;
    auto note = [&](const char* what) { return [&log, &clock, what] { log.push_back(what + std::to_string(clock.NowMs())); }; };
    TSlideshowTicker ticker(clock, {note("hide@"), note("next@"), note("show@"), note("front@")});
    ticker.TrackChange({0, true, true, false});
    ticker.TrackChange({kHidePictureStyle, true, true, false});
    clock.Advance(500);
    EXPECT_EQ(log, (std::vector<std::string>{"next@0", "hide@0", "next@0", "show@500"}));
}

TEST(SlideshowCore, RunningSlideshowCanAlwaysBeStopped)
{
    EXPECT_EQ(SlideToggle(false, 3), TSlideToggle::Start);
    EXPECT_EQ(SlideToggle(false, 0), TSlideToggle::Nothing);
    EXPECT_EQ(SlideToggle(true, 3), TSlideToggle::Stop);
    EXPECT_EQ(SlideToggle(true, 0), TSlideToggle::Stop); // the folder became empty meanwhile
}

TEST(SlideshowCore, StartSwitchesWhatTheConditionsAsk)
{
    const TSlideshowSwitches design;
    TSlideshowSwitches music = design;
    music.CheckBox1 = true;
    music.RadioButton10 = false;
    music.RadioButton11 = true;

    TSlideshowStart saver;
    saver.SaverMode = true;
    saver.NonBGM = true;
    saver.RandomEffect = true;
    saver.NoScreenSaver = true;
    const TSlideshowSwitches s = StartSwitches(music, saver);
    EXPECT_FALSE(s.CheckBox1);
    EXPECT_TRUE(s.RadioButton10);
    EXPECT_FALSE(s.RadioButton11);
    EXPECT_TRUE(s.RandomEfectEnabled && s.RandomEfectVisible && s.RandomEfectChecked);
    EXPECT_EQ(s.MusicListShortCut, TShortCut(Qt::Key_B, Qt::ControlModifier));
    EXPECT_EQ(s.DirListShortCut, TShortCut(Qt::Key_D, Qt::ControlModifier));
    EXPECT_EQ(s.SlidePCaption, "スライドショー停止(&S)");
    EXPECT_EQ(s.SlidePHint, "スライドショー停止(&S)|スライドショーを停止");
    EXPECT_TRUE(s.PopupMenuRemoved && s.InputFilterInstalled && s.CursorHidden && s.ScreenSaverInhibited);

    // A plain start in the photo-stand window keeps the options, the pop-up menu and the cursor.
    const TSlideshowSwitches plain = StartSwitches(music, {});
    EXPECT_TRUE(plain.CheckBox1 && plain.RadioButton11);
    EXPECT_FALSE(plain.RandomEfectChecked);
    EXPECT_FALSE(plain.PopupMenuRemoved || plain.InputFilterInstalled || plain.CursorHidden ||
                 plain.ScreenSaverInhibited);
    TSlideshowStart full;
    full.Full = true;
    EXPECT_TRUE(StartSwitches(music, full).CursorHidden); // [Photo] Full goes full screen first
}

TEST(SlideshowCore, StopGivesBackEveryStateTheStartChanged)
{
    // Every start condition over every setting of the three options the saver start overrides.
    for (int start = 0; start < 64; ++start) {
        for (int options = 0; options < 4; ++options) {
            TSlideshowStart c;
            c.SaverMode = start & 1;
            c.NonBGM = start & 2;
            c.RandomEffect = start & 4;
            c.Full = start & 8;
            c.Maximised = start & 16;
            c.NoScreenSaver = start & 32;
            TSlideshowSwitches before;
            before.CheckBox1 = options & 1;
            before.RadioButton10 = options & 2;
            before.RadioButton11 = !before.RadioButton10;
            const TSlideshowSwitches started = StartSwitches(before, c);
            EXPECT_EQ(StopSwitches(started, before, started), before) << start << " " << options;
        }
    }
}

TEST(SlideshowCore, StopKeepsWhatTheUserChangedThatTheStartLeftAlone)
{
    TSlideshowSwitches before;
    before.CheckBox1 = true;
    TSlideshowStart fullScreen;
    fullScreen.Maximised = true; // not in saver mode: the options are left alone
    const TSlideshowSwitches started = StartSwitches(before, fullScreen);
    TSlideshowSwitches current = started;
    current.CheckBox1 = false; // music switched off in the options while running
    const TSlideshowSwitches stopped = StopSwitches(current, before, started);
    EXPECT_FALSE(stopped.CheckBox1);
    EXPECT_FALSE(stopped.CursorHidden);
    EXPECT_FALSE(stopped.RandomEfectVisible);
    EXPECT_EQ(stopped.SlidePCaption, "スライドショー開始(&S)");
    EXPECT_TRUE(stopped.MusicListShortCut.IsNone());
}

namespace {

// One file is named with its reason below it; several are listed one a line, the last ones met
// when there are too many, with how many more came before.
TEST(SkippedPicturesText, NamesOneAndListsSeveralKeepingTheLastOnes)
{
    using lumadesk::SkippedPicturesText;
    using lumadesk::TSkippedPicture;
    const std::string many = "壊れているか形式が違うため表示できません。スライドショーはこれらの画像を飛ばして続けます。";
    EXPECT_EQ(SkippedPicturesText({}), "");
    EXPECT_EQ(SkippedPicturesText({{"/p/a.jpg", "bad"}}),
              "次の画像は壊れているか形式が違うため表示できません。スライドショーはこの画像を飛ばして続けます。\r/p/a.jpg\r(bad)");
    EXPECT_EQ(SkippedPicturesText({{"/p/a.jpg", "bad"}, {"/p/b.png", "cut"}}),
              "次の 2 個の画像は" + many + "\r/p/a.jpg (bad)\r/p/b.png (cut)");
    EXPECT_EQ(SkippedPicturesText({{"/a", "1"}, {"/b", "2"}, {"/c", "3"}, {"/d", "4"}}, 2),
              "次の 4 個の画像は" + many + "\r(ほか 2 個)\r/c (3)\r/d (4)");
}

} // namespace
