// The main window's slideshow on virtual time: the timer and its interval from the options, what
// a start switches and a stop gives back, the hide-picture change, the start-up slideshow, the
// keys and the close, and the stop of a slideshow whose folder lost its pictures.
#include "PictureWindow.h"

#include "photo/PictureSurface.h"
#include "photo/SkippedPictures.h"
#include "platform/MenuQt.h"

#include <QCursor>
#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <filesystem>

using namespace lumadesk;
using phototest::PictureWindow;

namespace {

class Slideshow : public PictureWindow {
protected:
    // A folder of six pictures, the window showing the first.
    void StartWithPictures(const std::string& settings = "")
    {
        pictures = Pictures("f", {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"});
        Start(pictures + "/1.bmp", settings);
    }
    bool Running() const { return form->TimerP->Enabled(); }
    std::string pictures;
};

// ---- Timing --------------------------------------------------------------------------------------

struct TimingCase {
    const char* name;
    int value;
    int unit;    // ComboBox2: 0 seconds, 1 minutes
    bool byTime; // RadioButton10; otherwise RadioButton11 (per music track)
    int interval;
    std::int64_t span; // virtual ms
    int steps;         // pictures stepped to within the span
};

void PrintTo(const TimingCase& c, std::ostream* os)
{
    *os << c.name;
}

class SlideTiming : public Slideshow, public testing::WithParamInterface<TimingCase> {};

TEST_P(SlideTiming, StepsAtTheIntervalOfTheOptions)
{
    const TimingCase& c = GetParam();
    StartWithPictures();
    options->UpDown1->setValue(c.value);
    SetComboIndex(options->ComboBox2, c.unit);
    (c.byTime ? options->RadioButton10 : options->RadioButton11)->setChecked(true);

    form->pmnSlideP->Click();
    ASSERT_TRUE(Running());
    EXPECT_EQ(form->TimerP->Interval(), c.interval);
    const int decodes = form->FDecodeCount;
    if (c.interval > 0) {
        platform.Advance(c.interval - 1);
        EXPECT_EQ(form->FDecodeCount, decodes) << "stepped early";
        platform.Advance(1);
        EXPECT_EQ(Shown(), "f/2.bmp");
        platform.Advance(c.span - c.interval);
    } else {
        platform.Advance(c.span);
    }
    EXPECT_EQ(form->FDecodeCount, decodes + c.steps);
    EXPECT_EQ(form->FTimerStep, false);
}

INSTANTIATE_TEST_SUITE_P(Window, SlideTiming,
                         testing::Values(TimingCase {"ThreeStepsInNineSecondsAtThreeSeconds", 3, 0, true, 3000, 9000, 3},
                                         TimingCase {"TwoStepsInTwoMinutesAtOneMinute", 1, 1, true, 60000, 120000, 2},
                                         TimingCase {"PerTrackNeverFires", 3, 0, false, 0, 3600 * 1000, 0}),
                         [](const testing::TestParamInfo<TimingCase>& info) { return info.param.name; });

// ---- What a start switches and a stop gives back ----------------------------------------------------

struct Switched {
    bool music, byTime, byTrack;
    bool randomEnabled, randomVisible, randomChecked;
    TShortCut musicListKey, dirListKey;
    std::string caption;
    bool operator==(const Switched&) const = default;
};

void PrintTo(const Switched& s, std::ostream* os)
{
    *os << "music " << s.music << " byTime " << s.byTime << " byTrack " << s.byTrack << " random item "
        << s.randomEnabled << s.randomVisible << s.randomChecked << " keys " << s.musicListKey.Text() << "/"
        << s.dirListKey.Text() << " caption " << s.caption;
}

struct SwitchCase {
    const char* name;
    bool saverMode;
    bool nonBGM;
    bool music;
    bool byTrack;
    bool randomEffect;
};

void PrintTo(const SwitchCase& c, std::ostream* os)
{
    *os << c.name;
}

class SlideSwitches : public Slideshow, public testing::WithParamInterface<SwitchCase> {
protected:
    Switched Now() const
    {
        return {options->CheckBox1->isChecked(),
                options->RadioButton10->isChecked(),
                options->RadioButton11->isChecked(),
                form->pmnRandomEfect->Enabled(),
                form->pmnRandomEfect->Visible(),
                form->pmnRandomEfect->Checked(),
                form->pmnMusicList->ShortCut(),
                form->pmnDirList->ShortCut(),
                form->pmnSlideP->Caption()};
    }
};

TEST_P(SlideSwitches, StopGivesBackEverythingTheStartChanged)
{
    const SwitchCase& c = GetParam();
    StartWithPictures();
    form->pmnLSaverMode->SetChecked(c.saverMode);
    options->chkNonBGM->setChecked(c.nonBGM);
    options->CheckBox1->setChecked(c.music);
    Interval(4, !c.byTrack);
    options->CheckBox5->setChecked(c.randomEffect);
    const Switched before = Now();
    ASSERT_EQ(before.caption, "スライドショー開始(&S)");

    form->pmnSlideP->Click();
    ASSERT_TRUE(Running());
    Switched started = before;
    if (c.saverMode && c.nonBGM) {
        started.music = false;
        started.byTime = true;
        started.byTrack = false;
    }
    started.randomEnabled = true;
    started.randomVisible = true;
    started.randomChecked = c.randomEffect;
    started.musicListKey = TShortCut(Qt::Key_B, Qt::ControlModifier);
    started.dirListKey = TShortCut(Qt::Key_D, Qt::ControlModifier);
    started.caption = "スライドショー停止(&S)";
    EXPECT_EQ(Now(), started);
    EXPECT_EQ(form->TimerP->Interval(), started.byTime ? 4000 : 0);

    form->pmnSlideP->Click();
    EXPECT_FALSE(Running());
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(form->TimerP->Interval(), c.byTrack ? 0 : 4000);
}

INSTANTIATE_TEST_SUITE_P(Window, SlideSwitches,
                         testing::Values(SwitchCase {"Plain", false, false, false, false, false},
                                         SwitchCase {"RandomEffect", false, false, false, false, true},
                                         SwitchCase {"MusicPerTrack", false, false, true, true, false},
                                         SwitchCase {"SaverWithoutMusicOverridesMusicAndTiming", true, true, true, true, false},
                                         SwitchCase {"SaverWithMusicKeepsTheOptions", true, false, true, true, true}),
                         [](const testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

TEST_F(Slideshow, StopAfterRandomEffectsShowsThePictureWithoutEffectAndEveryEffectItem)
{
    StartWithPictures();
    Interval(3);
    options->CheckBox5->setChecked(true);
    form->pmnSlideP->Click();
    platform.Advance(3000);
    ASSERT_FALSE(form->pmnNonEffect->Checked());
    ASSERT_FALSE(*form->FDisplayBitmap == *form->FFittedBitmap);
    // The menu shows only the random-effect item of the group while the slideshow runs.
    for (int i = 0; i < form->pmnFilterEffect->Count(); ++i)
        form->pmnFilterEffect->Items(i)->SetVisible(form->pmnFilterEffect->Items(i) == form->pmnRandomEfect);

    form->pmnSlideP->Click();
    EXPECT_TRUE(form->pmnNonEffect->Checked());
    EXPECT_TRUE(*form->FDisplayBitmap == *form->FFittedBitmap);
    EXPECT_TRUE(form->FRandomEffects.empty());
    for (TMenuItem* item : {form->pmnNonEffect, form->pmnGrayScale, form->pmnSepia, form->pmnRedFilter,
                            form->pmnYellowFilter, form->pmnGreenFilter, form->pmnCyanFilter, form->pmnBlueFilter,
                            form->pmnMagentaFilter, form->pmnQuarter1, form->pmnQuarter2, form->pmnNegaPosi,
                            form->pmnSol, form->pmnWhiteBlack, form->pmnWhiteBlack4, form->pmnPost, form->pmnRGChange,
                            form->pmnGBChange, form->pmnBRChange})
        EXPECT_TRUE(item->Visible()) << item->Name();
    EXPECT_FALSE(form->pmnRandomEfect->Visible());
}

TEST_F(Slideshow, StartTakesTheTickedEffectsOfTheOptions)
{
    StartWithPictures();
    for (int row = 0; row < kEffectRowCount; ++row)
        SetCheckListChecked(options->CheckListBox1, row, row == 3 || row == 16 || row == 25);
    form->pmnSlideP->Click();
    EXPECT_EQ(form->FRandomEffects, (std::vector<int> {3, 16, 25}));
}

// ---- Start refused, stop always possible ------------------------------------------------------------

TEST_F(Slideshow, NoPicturesRefusesAStartButARunningSlideshowAlwaysStops)
{
    Start("");
    form->pmnSlideP->Click();
    EXPECT_FALSE(Running());
    EXPECT_EQ(form->pmnSlideP->Caption(), "スライドショー開始(&S)");

    StartWithPictures();
    form->pmnSlideP->Click();
    ASSERT_TRUE(Running());
    // The folder has lost its pictures since.
    form->FileListBox1.SetDirectory(Pictures("empty", {"notes.txt"}));
    ASSERT_EQ(form->FileListBox1.Count(), 0);
    form->pmnSlideP->Click();
    EXPECT_FALSE(Running());
    EXPECT_EQ(form->pmnSlideP->Caption(), "スライドショー開始(&S)");
}

// ---- The hide-picture change -----------------------------------------------------------------------

TEST_F(Slideshow, HideStyleShowsThePictureAgainAfterHalfASecondInFullScreen)
{
    StartWithPictures();
    Interval(3);
    form->FChangeImageStyle = 2;
    form->pmnMaxMode->Click();
    form->pmnSlideP->Click();
    // Full screen hides the cursor over the program's windows for the slideshow.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);

    platform.Advance(3000);
    EXPECT_EQ(Shown(), "f/2.bmp");
    EXPECT_TRUE(form->PaintBox1->isHidden());
    platform.Advance(499);
    EXPECT_TRUE(form->PaintBox1->isHidden());
    platform.Advance(1);
    EXPECT_FALSE(form->PaintBox1->isHidden());

    // A stop while hidden shows the picture at once, and gives the cursor back.
    platform.Advance(2600);
    ASSERT_TRUE(form->PaintBox1->isHidden());
    form->pmnSlideP->Click();
    EXPECT_FALSE(form->PaintBox1->isHidden());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    platform.Advance(1000);
    EXPECT_FALSE(form->PaintBox1->isHidden());
}

// ---- The fade -------------------------------------------------------------------------------------

// The labels describe the picture on screen: through the fade-out and the fade-in they keep the
// old picture's texts over the picture, and take the new one's when the transition is over.
TEST_F(Slideshow, LabelsKeepTheOldPicturesTextsUntilTheFadeHasEnded)
{
    StartWithPictures("Full=1\r\nChangeImageStyle=1\r\nFadeStep=0\r\n[Label]\r\nMaxFNFlagSl=1\r\n");
    Interval(3);
    form->pmnSlideP->Click();
    ASSERT_TRUE(form->IsMaximised());
    ASSERT_EQ(form->FFadeStep, 8);
    const std::string oldName = form->pnlGName->text().toStdString();
    const std::string oldCount = form->pnlNum->text().toStdString();
    ASSERT_NE(oldName.find("1.bmp"), std::string::npos) << oldName;
    auto expectOldTexts = [&](const char* when) {
        EXPECT_EQ(form->pnlGName->text().toStdString(), oldName) << when;
        EXPECT_EQ(form->pnlNum->text().toStdString(), oldCount) << when;
        EXPECT_FALSE(form->pnlGName->isHidden()) << when;
        EXPECT_FALSE(form->pnlNum->isHidden()) << when;
    };

    platform.Advance(3000); // the step: 9 frames out (8/8 .. 0/8), then 9 in, one a millisecond
    ASSERT_EQ(Shown(), "f/2.bmp");
    ASSERT_TRUE(form->Fade()->Running());
    expectOldTexts("as the fade-out starts");
    platform.Advance(4);
    expectOldTexts("mid fade-out");
    platform.Advance(8);
    ASSERT_TRUE(form->Fade()->Running());
    expectOldTexts("mid fade-in");
    platform.Advance(6);
    EXPECT_FALSE(form->Fade()->Running());
    EXPECT_TRUE(form->pnlGName->text().contains(QStringLiteral("2.bmp"))) << form->pnlGName->text().toStdString();
    EXPECT_NE(form->pnlNum->text().toStdString(), oldCount);
    EXPECT_FALSE(form->pnlGName->isHidden());
}

TEST_F(Slideshow, HideStyleInThePhotoStandWindowJustSteps)
{
    StartWithPictures();
    Interval(3);
    form->FChangeImageStyle = 2;
    form->pmnSlideP->Click();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    platform.Advance(3000);
    EXPECT_EQ(Shown(), "f/2.bmp");
    EXPECT_FALSE(form->PaintBox1->isHidden());
}

// ---- Start-up, keys and closing ---------------------------------------------------------------------

TEST_F(Slideshow, StartUpSlideshowStartsAfterTheListCheckAndClosingStopsIt)
{
    StartWithPictures("SlideAuto=1\r\n");
    EXPECT_FALSE(Running());
    form->show();
    platform.Poster.RunAll();
    EXPECT_TRUE(Running());
    EXPECT_EQ(form->pmnSlideP->Caption(), "スライドショー停止(&S)");

    EXPECT_TRUE(form->close());
    EXPECT_FALSE(Running());
    EXPECT_EQ(form->pmnSlideP->Caption(), "スライドショー開始(&S)");
}

TEST_F(Slideshow, TheSlideshowItemsTipSaysWhatItDoesNow)
{
    StartWithPictures();
    auto tip = [this] {
        const std::unique_ptr<QMenu> menu = PreparePopupMenu(*form->PopupMenuPhoto);
        for (QAction* action : menu->actions())
            if (MenuItemOf(action) == form->pmnSlideP)
                return action->toolTip().toStdString();
        return std::string("(not offered)");
    };
    EXPECT_EQ(tip(), "スライドショーを開始");
    form->pmnSlideP->Click();
    EXPECT_EQ(tip(), "スライドショーを停止");
    form->pmnSlideP->Click();
    EXPECT_EQ(tip(), "スライドショーを開始");
}

TEST_F(Slideshow, TabStartsAndStops)
{
    StartWithPictures();
    QTest::keyClick(form.get(), Qt::Key_Tab);
    EXPECT_TRUE(Running());
    QTest::keyClick(form.get(), Qt::Key_Tab);
    EXPECT_FALSE(Running());
}

// ---- Pictures that cannot be shown ----------------------------------------------------------------

// An unattended show must not stand still: a broken picture is passed over at once, told about
// once per file in one notice that does not wait and lists the files met so far, and the show
// keeps its interval.
TEST_F(Slideshow, BrokenPicturesAreSkippedAndToldOnceWithoutHoldingTheShow)
{
    pictures = Pictures("f", {"1.bmp", "3.bmp", "5.jpg"});
    std::vector<std::uint8_t> png = EncodePng(fixtures::PatternBitmap(40, 30));
    png.resize(png.size() / 2);
    const std::string empty = fixtures::WriteFile(pictures, "2.jpg", {});
    const std::string cut = fixtures::WriteFile(pictures, "4.png", png);
    const std::string wrong = fixtures::WriteFile(pictures, "6.gif", EncodeBmp(fixtures::PatternBitmap(8, 8)));
    Start(pictures + "/1.bmp");
    Interval(3);
    auto reason = [](const std::string& file) {
        try {
            TPicture::fromFile(file);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("decoded");
    };
    for (const std::string& bad : {empty, cut, wrong})
        ASSERT_NE(reason(bad), "decoded") << bad;
    platform.Messages.ExpectInformation("次の画像は壊れているか形式が違うため表示できません。"
                                        "スライドショーはこの画像を飛ばして続けます。\r"
                                        + empty + "\r(" + reason(empty) + ")");
    platform.Messages.ExpectInformation("次の 2 個の画像は壊れているか形式が違うため表示できません。"
                                        "スライドショーはこれらの画像を飛ばして続けます。\r"
                                        + empty + " (" + reason(empty) + ")\r" + cut + " (" + reason(cut) + ")");
    platform.Messages.ExpectInformation("次の 3 個の画像は壊れているか形式が違うため表示できません。"
                                        "スライドショーはこれらの画像を飛ばして続けます。\r"
                                        + empty + " (" + reason(empty) + ")\r" + cut + " (" + reason(cut) + ")\r"
                                        + wrong + " (" + reason(wrong) + ")");

    form->pmnSlideP->Click();
    const char* expected[] = {"f/3.bmp", "f/5.jpg", "f/1.bmp", "f/3.bmp", "f/5.jpg"};
    for (const char* want : expected) {
        platform.Advance(2999);
        platform.Advance(1);
        EXPECT_EQ(Shown(), want);
        EXPECT_TRUE(Running());
    }
    // Three notices, one per broken file, in the one notice window; none of them a box that
    // waited for an answer.
    EXPECT_EQ(platform.Messages.Notices().size(), 3u);
    EXPECT_EQ(platform.Messages.Shown().size(), 3u);
    EXPECT_TRUE(platform.Messages.NoticeShowing());
}

// The notice does not cover a long show: it closes a while after the last new file, and at once
// when the show ends; the next show lists its own files.
TEST_F(Slideshow, TheNoticeOfBrokenPicturesClosesAfterAWhileAndWhenTheShowEnds)
{
    pictures = Pictures("f", {"1.bmp", "3.bmp"});
    const std::string bad = fixtures::WriteFile(pictures, "2.jpg", {});
    std::string reason;
    try {
        TPicture::fromFile(bad);
    } catch (const std::exception& e) {
        reason = e.what();
    }
    const std::string notice = "次の画像は壊れているか形式が違うため表示できません。"
                               "スライドショーはこの画像を飛ばして続けます。\r" + bad + "\r(" + reason + ")";
    platform.Messages.ExpectInformation(notice);
    Start(pictures + "/1.bmp");
    Interval(3);
    form->pmnSlideP->Click();
    platform.Advance(3000);
    ASSERT_EQ(Shown(), "f/3.bmp");
    ASSERT_TRUE(platform.Messages.NoticeShowing());
    // Met again every other tick, told no more, and gone 30 s after it was told.
    platform.Advance(TSkippedPicturesNotice::kShowMs - 1);
    EXPECT_TRUE(platform.Messages.NoticeShowing());
    platform.Advance(1);
    EXPECT_FALSE(platform.Messages.NoticeShowing());
    EXPECT_EQ(platform.Messages.Notices().size(), 1u);
    EXPECT_TRUE(Running());

    form->pmnSlideP->Click();
    platform.Messages.ExpectInformation(notice);
    form->pmnSlideP->Click();
    platform.Advance(6000);
    ASSERT_TRUE(platform.Messages.NoticeShowing());
    form->pmnSlideP->Click();
    EXPECT_FALSE(platform.Messages.NoticeShowing());
    EXPECT_EQ(platform.Messages.Notices().size(), 2u);
}

// A folder whose other pictures are all broken: every tick comes back to the one that shows, and
// when that one goes too, the show says so once and each tick gives up after one round instead
// of looping.
TEST_F(Slideshow, AFolderOfBrokenPicturesLeavesTheShownPictureAndTheShowRunning)
{
    pictures = Pictures("f", {"1.bmp"});
    std::vector<TSkippedPicture> met;
    for (const char* name : {"2.bmp", "3.bmp"}) {
        const std::string bad = fixtures::WriteFile(pictures, name, {'B', 'M'});
        std::string reason;
        try {
            TPicture::fromFile(bad);
        } catch (const std::exception& e) {
            reason = e.what();
        }
        met.push_back({bad, reason});
        platform.Messages.ExpectInformation(SkippedPicturesText(met));
    }
    Start(pictures + "/1.bmp");
    Interval(3);
    form->pmnSlideP->Click();
    platform.Advance(6000);
    EXPECT_EQ(Shown(), "f/1.bmp");
    std::filesystem::remove(pictures + "/1.bmp");
    // Told below the list of skipped pictures, which is still up.
    platform.Messages.ExpectInformation(SkippedPicturesText(met) + "\r\r" + VanishedPictureText(pictures + "/1.bmp"));
    platform.Advance(6000);
    EXPECT_EQ(Shown(), "f/1.bmp") << "the picture on screen stays";
    EXPECT_TRUE(Running());
    EXPECT_EQ(platform.Messages.Notices().size(), 3u);
}

} // namespace
