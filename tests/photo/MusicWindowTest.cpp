// The slideshow's background music with the fake player on virtual time: the three orders, the
// per-track picture change, pause and stop, missing and unplayable tracks, and the stop of the
// slideshow.
#include "PictureWindow.h"

#include "photo/PictureSurface.h"

#include <QApplication>
#include <QLabel>

#include <filesystem>
#include <map>
#include <optional>

using namespace lumadesk;
using phototest::PictureWindow;

namespace {

class Music : public PictureWindow {
protected:
    // A folder of six pictures and a music list of these tracks (written as files unless their
    // name starts with "-", which stays missing), the selection at `selected`, music on.
    void StartWithMusic(QRadioButton* (Music::*order)() const, std::initializer_list<const char*> tracks,
                        int selected, const std::string& moreSettings = "")
    {
        pictures = Pictures("f", {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"});
        Start(pictures + "/1.bmp", moreSettings);
        MusicList({tracks.begin(), tracks.end()}, selected);
        (this->*order)()->setChecked(true);
        Interval(5);
    }
public:
    QRadioButton* RepeatOne() const { return options->RadioButton1; }
    QRadioButton* ListOrder() const { return options->RadioButton2; }
    QRadioButton* RandomOrder() const { return options->RadioButton5; }

protected:

    std::string Track(const std::string& name) const { return folder.Path("m") + "/" + name; }
    // The tracks started from their beginning, by file name.
    std::vector<std::string> Played() const
    {
        std::vector<std::string> names;
        for (const std::string& path : player().Played)
            names.push_back(path.substr(path.rfind('/') + 1));
        return names;
    }
    FakeMediaPlayer& player() const { return const_cast<FakePlatform&>(platform).Player; }
    // The playing track ends and the track-end watcher sees it.
    void EndTrack()
    {
        player().Finish();
        platform.Advance(200);
    }
    std::string State() const { return form->lblState->text().toStdString(); }

    std::string pictures;
};

TEST_F(Music, ListOrderPlaysFromTheSelectionAndWraps)
{
    StartWithMusic(&Music::ListOrder, {"a.mp3", "b.mp3", "c.mp3"}, 1);
    form->pmnSlideP->Click();
    EXPECT_EQ(Played(), (std::vector<std::string> {"b.mp3"}));
    EXPECT_EQ(form->BGMIndex, 2);
    platform.Advance(5000);
    EXPECT_EQ(Played().size(), 1u) << "nothing new while the track plays";
    for (int i = 0; i < 3; ++i)
        EndTrack();
    EXPECT_EQ(Played(), (std::vector<std::string> {"b.mp3", "c.mp3", "a.mp3", "b.mp3"}));
    EXPECT_EQ(ListBoxItemIndex(options->ListBox1), 1);
    EXPECT_EQ(form->FMFile, Track("b.mp3"));
    EXPECT_EQ(player().CloseCount, 3) << "each new track closes the one before";
}

TEST_F(Music, RepeatOnePlaysTheSelectedTrackAgain)
{
    StartWithMusic(&Music::RepeatOne, {"a.mp3", "b.mp3"}, 1);
    form->pmnSlideP->Click();
    EndTrack();
    EndTrack();
    EXPECT_EQ(Played(), (std::vector<std::string> {"b.mp3", "b.mp3", "b.mp3"}));
}

TEST_F(Music, RandomOrderDrawsTheNextTrackAtEachStart)
{
    StartWithMusic(&Music::RandomOrder, {"a.mp3", "b.mp3", "c.mp3"}, 1);
    // b starts: the bag is a, c and place 1 (c) comes next; then the bag holds a alone; after a
    // the refill leaves out a (b, c) and place 0 (b) follows.
    platform.Random.SetStrict(true);
    platform.Random.Push({1, 0, 0});
    form->pmnSlideP->Click();
    EXPECT_EQ(form->BGMIndex, 2);
    EndTrack();
    EndTrack();
    EXPECT_EQ(Played(), (std::vector<std::string> {"b.mp3", "c.mp3", "a.mp3"}));
    EXPECT_EQ(form->BGMIndex, 1);
}

TEST_F(Music, NextTrackCommandSkipsMissingFilesAndStopsAfterOnePass)
{
    StartWithMusic(&Music::ListOrder, {"a.mp3", "-gone.mp3", "c.mp3"}, 0);
    form->pmnSlideP->Click();
    form->pmnNextMusicP->Click();
    EXPECT_EQ(Played(), (std::vector<std::string> {"a.mp3", "c.mp3"}));
    EXPECT_EQ(ListBoxItemIndex(options->ListBox1), 2);

    std::filesystem::remove(Track("a.mp3"));
    std::filesystem::remove(Track("c.mp3"));
    const std::size_t opened = player().Opened.size();
    form->pmnNextMusicP->Click();
    EndTrack();
    EXPECT_EQ(player().Opened.size(), opened) << "nothing to play, and no endless search";
}

TEST_F(Music, MissingFirstTrackIsSkippedByTheWatcher)
{
    StartWithMusic(&Music::ListOrder, {"-gone.mp3", "b.mp3"}, 0);
    form->pmnSlideP->Click();
    EXPECT_TRUE(Played().empty());
    platform.Advance(200);
    EXPECT_EQ(Played(), (std::vector<std::string> {"b.mp3"}));
}

TEST_F(Music, PicturesChangeOncePerTrack)
{
    StartWithMusic(&Music::ListOrder, {"a.mp3", "b.mp3"}, 0);
    Interval(5, false);
    form->pmnSlideP->Click();
    EXPECT_EQ(form->TimerP->Interval(), 0);
    platform.Advance(60000);
    EXPECT_EQ(Shown(), "f/1.bmp") << "no change while the track plays";
    EndTrack();
    EXPECT_EQ(Shown(), "f/2.bmp");
    EndTrack();
    EXPECT_EQ(Shown(), "f/3.bmp");
}

// The change per track shows the next picture only: the fade and the saver's raise belong to
// the slideshow's timed step.
TEST_F(Music, TrackEndInAFullScreenSaverShowShowsTheNextPictureWithoutFadeOrRaise)
{
    StartWithMusic(&Music::ListOrder, {"a.mp3", "b.mp3"}, 0, "Full=1\r\nChangeImageStyle=1\r\nFadeStep=0\r\n");
    Interval(5, false);
    form->pmnSlideP->Click();
    ASSERT_TRUE(form->IsMaximised());
    form->pmnLSaverMode->SetChecked(true);
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &other);

    EndTrack();
    QApplication::processEvents();
    EXPECT_EQ(Shown(), "f/2.bmp");
    EXPECT_FALSE(form->Fade()->Running()) << "no fade on a track's end";
    EXPECT_EQ(QApplication::activeWindow(), &other) << "the window is not raised";
}

TEST_F(Music, TrackEndInTheHidePictureStyleHidesThePictureForHalfASecond)
{
    StartWithMusic(&Music::ListOrder, {"a.mp3", "b.mp3"}, 0, "Full=1\r\nChangeImageStyle=2\r\n");
    Interval(5, false);
    form->pmnSlideP->Click();
    ASSERT_TRUE(form->IsMaximised());
    EndTrack();
    EXPECT_EQ(Shown(), "f/2.bmp");
    EXPECT_TRUE(form->PaintBox1->isHidden());
    platform.Advance(500);
    EXPECT_FALSE(form->PaintBox1->isHidden());
}

TEST_F(Music, PauseAndStop)
{
    StartWithMusic(&Music::ListOrder, {"a.mp3", "b.mp3"}, 0);
    form->pmnSlideP->Click();
    player().Advance(3000);

    form->pmnBGMPause->Click();
    EXPECT_EQ(player().Mode(), TPlayerMode::Paused);
    EXPECT_EQ(form->pmnBGMPause->Caption(), "再生(&P)");
    EXPECT_EQ(form->pmnBGMPause->ImageIndex(), 15);
    EXPECT_FALSE(form->TimerBGM->Enabled());
    platform.Advance(1000);
    EXPECT_EQ(State(), "00:03/00:10 Paused");

    form->pmnBGMPause->Click();
    EXPECT_EQ(player().Mode(), TPlayerMode::Playing);
    EXPECT_EQ(form->pmnBGMPause->Caption(), "一時停止(&P)");
    EXPECT_EQ(form->pmnBGMPause->ImageIndex(), 16);
    EXPECT_EQ(player().Position(), 3000) << "resumes where it paused";

    form->pmnBGMStop->Click();
    EXPECT_EQ(player().Mode(), TPlayerMode::Stopped);
    EXPECT_EQ(player().Position(), 0);
    platform.Advance(1000);
    EXPECT_EQ(Played(), (std::vector<std::string> {"a.mp3"})) << "a stop is not a track end";
    EXPECT_TRUE(form->TimerBGMPlayTime->Enabled());
    EXPECT_EQ(State(), "00:00/00:10 Stopped");

    form->pmnBGMPause->Click();
    EXPECT_EQ(Played(), (std::vector<std::string> {"a.mp3", "a.mp3"})) << "play after stop starts over";
}

TEST_F(Music, StateLabelShowsPlayTimeAndOrder)
{
    StartWithMusic(&Music::RandomOrder, {"a.mp3", "b.mp3"}, 0);
    player().Lengths[Track("a.mp3")] = 75000;
    form->pmnSlideP->Click();
    platform.Advance(100);
    EXPECT_EQ(State(), "00:00/01:15 Playing Random");
    player().Advance(12000);
    platform.Advance(100);
    EXPECT_EQ(State(), "00:12/01:15 Playing Random");
}

TEST_F(Music, UnplayableTrackIsReportedOnceAndSkipped)
{
    StartWithMusic(&Music::ListOrder, {"a.mp3", "bad.mp3", "c.mp3"}, 0);
    player().Broken.insert(Track("bad.mp3"));
    form->pmnSlideP->Click();
    platform.Messages.ExpectInformation("BGMを再生できません。\r" + Track("bad.mp3") + "\r(unrecognized file format)");
    EndTrack();             // a ends, bad is opened and fails
    platform.Advance(200);  // reported, c starts
    EXPECT_EQ(form->FMFile, Track("c.mp3"));
    EndTrack();             // c ends, a
    EndTrack();             // a ends: bad is skipped without a second message
    EXPECT_EQ(Played(), (std::vector<std::string> {"a.mp3", "c.mp3", "a.mp3", "c.mp3"}));
    EXPECT_EQ(platform.Messages.Shown().size(), 1u);
}

TEST_F(Music, UnplayableRepeatedTrackLetsPicturesChangeByTime)
{
    StartWithMusic(&Music::RepeatOne, {"bad.mp3"}, 0);
    player().Broken.insert(Track("bad.mp3"));
    Interval(5, false);
    form->pmnSlideP->Click();
    platform.Messages.ExpectInformation("BGMを再生できません。\r" + Track("bad.mp3") + "\r(unrecognized file format)");
    platform.Advance(200);
    const std::size_t opened = player().Opened.size();
    platform.Advance(5000);
    EXPECT_EQ(player().Opened.size(), opened) << "not retried every tick";
    EXPECT_EQ(platform.Messages.Shown().size(), 1u);
    EXPECT_EQ(form->TimerP->Interval(), 5000);
    EXPECT_EQ(Shown(), "f/2.bmp") << "the slideshow goes on by time";
}

TEST_F(Music, PlayerThatCannotStartIsReportedOnceAndPicturesGoOnByTime)
{
    StartWithMusic(&Music::ListOrder, {"a.mp3", "b.mp3", "c.mp3"}, 1);
    player().Unusable = true;
    Interval(5, false);
    platform.Messages.ExpectInformation("BGMを再生できません。\r" + Track("b.mp3") + "\r(player unavailable)");
    form->pmnSlideP->Click();
    platform.Advance(5000);
    // No track can play without the player: trying each in turn would move the user's choice.
    EXPECT_EQ(player().Opened.size(), 1u);
    EXPECT_EQ(platform.Messages.Shown().size(), 1u);
    EXPECT_EQ(Shown(), "f/2.bmp");
    EXPECT_EQ(ListBoxItemIndex(options->ListBox1), 1);
    EXPECT_EQ(form->FMFile, Track("b.mp3"));
    form->pmnSlideP->Click();
    EXPECT_EQ(ListBoxItemIndex(options->ListBox1), 1);
    EXPECT_EQ(form->FMFile, Track("b.mp3"));
}

// No track can play when the sound output cannot start, so none is tried after the first: the
// selection and the start track stay as the user chose them, for this show and the next start.
TEST_F(Music, SoundOutputThatCannotStartIsToldOncePerSlideshowAndKeepsTheStartTrack)
{
    StartWithMusic(&Music::ListOrder, {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}, 1);
    player().NoSoundOutput = true;
    Interval(5, false);
    const std::string notice =
        "音声出力を開始できないため、このスライドショーではBGMを再生できません。\r(audio output initialization failed)";
    for (int show = 0; show < 2; ++show) {
        platform.Messages.ExpectInformation(notice);
        form->pmnSlideP->Click();
        platform.Advance(5000);
        EXPECT_EQ(platform.Messages.Notices().size(), show + 1u) << "one notice per slideshow, not per track";
        EXPECT_EQ(form->TimerP->Interval(), 5000) << "the pictures go on by time";
        EXPECT_EQ(player().Opened.size(), show + 1u) << "the start track alone is tried";
        EXPECT_EQ(ListBoxItemIndex(options->ListBox1), 1) << "the selection stays";
        EXPECT_EQ(form->FMFile, Track("b.mp3")) << "the start track stays";
        form->pmnSlideP->Click();
        EXPECT_EQ(ListBoxItemIndex(options->ListBox1), 1);
        EXPECT_EQ(form->FMFile, Track("b.mp3"));
    }
    EXPECT_EQ(platform.Messages.Shown().size(), 2u);
}

TEST_F(Music, MidiTracksWithoutASoundFontAreToldOnceAndSkipped)
{
    StartWithMusic(&Music::ListOrder, {"a.mid", "b.mid", "c.mp3"}, 0);
    player().FailWith[Track("a.mid")] = kNoSoundFontError;
    player().FailWith[Track("b.mid")] = kNoSoundFontError;
    platform.Messages.ExpectInformation(
        "MIDIの音色ファイル（サウンドフォント）が見つからないため、MIDIファイルのBGMは再生できません。\r("
        + std::string(kNoSoundFontError) + ")");
    form->pmnSlideP->Click();
    platform.Advance(400); // a fails and is told; b fails without a second notice
    EXPECT_EQ(Played(), (std::vector<std::string> {"c.mp3"}));
    EndTrack();            // c ends: both MIDI tracks are skipped without being opened again
    EXPECT_EQ(Played(), (std::vector<std::string> {"c.mp3", "c.mp3"}));
    EXPECT_EQ(platform.Messages.Shown().size(), 1u);
    EXPECT_EQ(platform.Messages.Notices().size(), 1u);
}

// The labels are laid out again at every track change and music-state change; the date of the
// picture on screen is read from its file once, not at each of them.
TEST_F(Music, TheDateLabelReadsThePicturesDateOncePerPictureShown)
{
    StartWithMusic(&Music::ListOrder, {"a.mp3", "b.mp3", "c.mp3"}, 0);
    std::map<std::string, int> taken, written;
    form->FLabelDateTaken = [&](const std::string& path) -> std::optional<TExifDateTime> {
        ++taken[path];
        return std::nullopt;
    };
    form->FLabelFileDate = [&](const std::string& path) -> std::optional<TExifDateTime> {
        ++written[path];
        return TExifDateTime {2024, 5, 6, 7, 8, 10};
    };
    form->pmnSlideP->Click();
    ASSERT_EQ(Shown(), "f/1.bmp");
    for (int i = 0; i < 4; ++i) {
        EndTrack();
        form->pmnBGMPause->Click();
        form->pmnBGMPause->Click();
    }
    EXPECT_NE(form->lblDate->text().toStdString().find("File 2024/05/06"), std::string::npos);
    EXPECT_EQ(taken[pictures + "/1.bmp"], 1);
    EXPECT_EQ(written[pictures + "/1.bmp"], 1);

    platform.Advance(5000);
    ASSERT_EQ(Shown(), "f/2.bmp");
    EndTrack();
    EndTrack();
    EXPECT_EQ(taken[pictures + "/2.bmp"], 1);
    EXPECT_EQ(written[pictures + "/2.bmp"], 1);
    EXPECT_EQ(taken[pictures + "/1.bmp"], 1);
    form->pmnSlideP->Click();
}

TEST_F(Music, SlideshowStopEndsTheMusic)
{
    StartWithMusic(&Music::RandomOrder, {"a.mp3", "b.mp3", "c.mp3"}, 0);
    form->pmnSlideP->Click();
    ASSERT_EQ(player().Mode(), TPlayerMode::Playing);
    form->pmnSlideP->Click();
    EXPECT_EQ(player().Mode(), TPlayerMode::Closed);
    EXPECT_EQ(form->BGMIndex, -1);
    EXPECT_TRUE(form->ListBoxBGMTmp.Empty());
    EXPECT_FALSE(form->TimerBGM->Enabled());
    EXPECT_FALSE(form->TimerBGMPlayTime->Enabled());
    form->pmnBGMStop->Click(); // nothing open: nothing happens
    form->pmnNextMusicP->Click();
    EXPECT_EQ(player().Mode(), TPlayerMode::Closed);
}

TEST_F(Music, NoMusicWithoutTheOption)
{
    StartWithMusic(&Music::ListOrder, {"a.mp3"}, 0);
    options->CheckBox1->setChecked(false);
    form->pmnSlideP->Click();
    platform.Advance(1000);
    EXPECT_TRUE(player().Opened.empty());
}

} // namespace
