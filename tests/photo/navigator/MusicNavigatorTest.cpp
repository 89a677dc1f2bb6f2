// The music navigator of a full-screen slideshow with music, on the fake player and virtual
// time: the switch from the folder list and back, the buttons through play, pause, stop and next,
// the selection following the track, the title scroll and blink, clicks on tracks, and the list
// menu on the music list.
#include "NavigatorWindow.h"

#include "platform/TTimer.h"
#include "support/MenuClicks.h"

#include <QLabel>
#include <QToolButton>
#include <QWindow>

using namespace lumadesk;
using phototest::NavigatorWindow;
using testsupport::ClickListEntry;

namespace {

class MusicNavigator : public NavigatorWindow {
protected:
    // Music on in the given order over these tracks (a name starting with "-" stays missing), the
    // window in full screen with the folder navigator, the slideshow started.
    void StartSlideshow(QRadioButton* TfrmPOption::*order, std::vector<std::string> tracks, int selected)
    {
        StartWithFolders();
        MusicList(tracks, selected);
        (options.get()->*order)->setChecked(true);
        Interval(60);
        form->pmnNaviP->Click();
        ASSERT_TRUE(nav().DirShown());
        form->pmnSlideP->Click();
    }
    FakeMediaPlayer& player() { return platform.Player; }
    std::string Playing() const
    {
        const std::string& p = platform.Player.Path();
        return p.substr(p.rfind('/') + 1);
    }
    void EndTrack()
    {
        player().Finish();
        platform.Advance(200);
    }
    // Down and enabled of play, pause and stop.
    std::string Buttons() const
    {
        std::string s;
        for (QToolButton* b : {nav().sbtnBGMPlay, nav().sbtnBGMPause, nav().sbtnBGMStop})
            s += std::string(b->isChecked() ? "D" : "u") + (b->isEnabled() ? "e " : "- ");
        return s;
    }
    std::string Label9() const { return nav().Label9->text().toStdString(); }
};

TEST_F(MusicNavigator, SlideshowSwitchesToTheMusicListAndBack)
{
    StartSlideshow(&TfrmPOption::RadioButton2, {"a.mp3", "b.mp3", "c.mp3"}, 1);
    EXPECT_FALSE(nav().DirShown());
    EXPECT_TRUE(nav().MusicShown());
    EXPECT_TRUE(nav().pnlBGMBtn->isVisible());
    EXPECT_EQ(nav().pnlListBoxSlide->geometry(), QRect(965, 9, 306, 1024 - 18 - 61));
    EXPECT_EQ(nav().pnlBGMBtn->geometry(), QRect(965, 1024 - 70, 306, 61));
    EXPECT_EQ(Entries(nav().ListBoxSlide), (std::vector<std::string>{"♪01. a", "♪02. b", "♪03. c"}));
    EXPECT_EQ(Row(nav().ListBoxSlide), 1);
    EXPECT_EQ(Shown().width(), 961 - 2 * form->FSlideMargin) << "the picture stays beside the list";
    EXPECT_EQ(nav().Label8->text(), "BGM Control Button");

    form->pmnSlideP->Click();
    EXPECT_TRUE(nav().DirShown());
    EXPECT_FALSE(nav().MusicShown());
    EXPECT_FALSE(nav().pnlBGMBtn->isVisible());
    EXPECT_FALSE(nav().TimerName->Enabled());
    EXPECT_EQ(Row(nav().ListBoxDir), FolderIndex());
}

TEST_F(MusicNavigator, ButtonsFollowPlayPauseStopAndNext)
{
    StartSlideshow(&TfrmPOption::RadioButton2, {"a.mp3", "b.mp3", "c.mp3"}, 0);
    platform.Advance(100);
    EXPECT_EQ(Buttons(), "D- ue ue ");
    EXPECT_EQ(Label9(), "00:00/00:10 Playing");

    nav().sbtnBGMPause->click();
    EXPECT_EQ(player().Mode(), TPlayerMode::Paused);
    EXPECT_EQ(Buttons(), "ue D- ue ");
    EXPECT_EQ(Label9(), "00:00/00:10 Paused");
    EXPECT_EQ(form->pmnBGMPause->Caption(), "再生(&P)");
    // The pause button of a paused track does nothing, even when run from code.
    form->pmnBGMPauseClick(nav().sbtnBGMPause);
    EXPECT_EQ(player().Mode(), TPlayerMode::Paused);

    nav().sbtnBGMPlay->click();
    EXPECT_EQ(player().Mode(), TPlayerMode::Playing);
    EXPECT_EQ(Buttons(), "D- ue ue ");
    form->pmnBGMPauseClick(nav().sbtnBGMPlay);
    EXPECT_EQ(player().Mode(), TPlayerMode::Playing) << "the play button of a playing track does nothing";

    nav().sbtnBGMStop->click();
    EXPECT_EQ(player().Mode(), TPlayerMode::Stopped);
    EXPECT_EQ(Buttons(), "ue u- D- ");
    EXPECT_EQ(Label9(), "00:00/00:10 Stopped");
    EXPECT_FALSE(nav().TimerName->Enabled());

    nav().sbtnBGMNext->click();
    EXPECT_EQ(Playing(), "b.mp3");
    EXPECT_EQ(Buttons(), "D- ue ue ");
    EXPECT_EQ(Row(nav().ListBoxSlide), 1) << "the selection follows the track";
    EXPECT_TRUE(nav().TimerName->Enabled());

    EndTrack();
    EXPECT_EQ(Playing(), "c.mp3");
    EXPECT_EQ(Row(nav().ListBoxSlide), 2);
}

TEST_F(MusicNavigator, TitleScrollsAndBlinksOnTheTimer)
{
    StartSlideshow(&TfrmPOption::RadioButton2, {"a title long enough to scroll a while.mp3", "b.mp3"}, 0);
    ASSERT_TRUE(nav().TimerName->Enabled());
    const int width = nav().CurrentTitleWidth();
    ASSERT_GT(width, 60);
    platform.Advance(600);
    EXPECT_EQ(nav().FTitle.TitleScrollOffset, -30);
    // Until the title has left the list, then it comes in at the right edge.
    platform.Advance(200 * ((width + 9) / 10 - 3));
    EXPECT_EQ(nav().FTitle.TitleScrollOffset, nav().ListBoxSlide->viewport()->width());

    form->pmnBGMPause->Click();
    EXPECT_EQ(nav().FTitle.TitleScrollOffset, 0);
    EXPECT_TRUE(nav().FTitle.PauseBlinkOn);
    platform.Advance(800);
    EXPECT_TRUE(nav().FTitle.PauseBlinkOn);
    platform.Advance(200);
    EXPECT_FALSE(nav().FTitle.PauseBlinkOn) << "one change a second";
    platform.Advance(1000);
    EXPECT_TRUE(nav().FTitle.PauseBlinkOn);
    EXPECT_EQ(nav().FTitle.TitleScrollOffset, 0) << "a paused title stands";

    // Scrolling switched off: the title goes back to its place.
    form->pmnBGMPause->Click();
    form->pmnScroll->Click();
    EXPECT_EQ(nav().FTitle.TitleScrollOffset, 0);
    platform.Advance(1000);
    EXPECT_EQ(nav().FTitle.TitleScrollOffset, 0);
}

TEST_F(MusicNavigator, ClickPlaysTheTrackAndAMissingOneIsIgnored)
{
    StartSlideshow(&TfrmPOption::RadioButton2, {"a.mp3", "-gone.mp3", "c.mp3"}, 0);
    ClickListEntry(nav().ListBoxSlide, 2);
    EXPECT_EQ(Playing(), "c.mp3");
    EXPECT_EQ(ListBoxItemIndex(options->ListBox1), 2);
    EXPECT_EQ(form->BGMIndex, 0) << "list order goes on after the clicked track";

    ClickListEntry(nav().ListBoxSlide, 1);
    EXPECT_EQ(Playing(), "c.mp3");
    EXPECT_EQ(ListBoxItemIndex(options->ListBox1), 2);
    EXPECT_EQ(Row(nav().ListBoxSlide), 2) << "the selection returns to the playing track";
    EXPECT_EQ(form->FMFile, folder.Path("m") + "/c.mp3");
}

TEST_F(MusicNavigator, FocusedListFramesThePlayingEntry)
{
    StartWithFolders();
    Activate();
    MusicList({"a.mp3", "b.mp3", "c.mp3"}, 0);
    options->RadioButton2->setChecked(true);
    Interval(60);
    // Full screen with the navigator, then the slideshow: the window is hidden and shown again.
    Key(Qt::Key_L, Qt::ControlModifier);
    Key(Qt::Key_Tab);
    ASSERT_TRUE(nav().MusicShown());
    ClickListEntry(nav().ListBoxSlide, 1);
    ASSERT_EQ(Playing(), "b.mp3");
    ASSERT_TRUE(nav().ListBoxSlide->hasFocus());
    const QColor selText(143, 255, 32), selBack(36, 36, 36);
    Outline o = EntryOutline(nav().ListBoxSlide, 1, selText, selBack);
    EXPECT_EQ(o.other, 0);
    EXPECT_GE(o.line, o.back / 2) << "a dotted line around the entry";
    EXPECT_GT(o.back, o.line / 2) << "dotted, not solid";

    nav().ListBoxSlide->clearFocus();
    o = EntryOutline(nav().ListBoxSlide, 1, selText, selBack);
    EXPECT_EQ(o.line, 0) << "no frame without the focus";
    EXPECT_EQ(o.other, 0);
}

TEST_F(MusicNavigator, OnlyALeftClickPlaysATrack)
{
    StartSlideshow(&TfrmPOption::RadioButton2, {"a.mp3", "b.mp3", "c.mp3"}, 0);
    ASSERT_EQ(Playing(), "a.mp3");
    QListView* list = nav().ListBoxSlide;
    QWindow* window = form->windowHandle();
    const QPoint onC = window->mapFromGlobal(list->viewport()->mapToGlobal(testsupport::ListEntryPoint(list, 2)));
    QTest::mouseClick(window, Qt::MiddleButton, Qt::NoModifier, onC);
    EXPECT_FALSE(testsupport::MenuOfClick(window, onC).empty()) << "the right click opens the list menu";
    EXPECT_EQ(Playing(), "a.mp3");
    EXPECT_EQ(ListBoxItemIndex(options->ListBox1), 0);
    EXPECT_EQ(Row(list), 0);

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, onC);
    EXPECT_EQ(Playing(), "c.mp3");
}

TEST_F(MusicNavigator, RandomClickNeverPlaysTheClickedTrackTwice)
{
    StartSlideshow(&TfrmPOption::RadioButton5, {"a.mp3", "b.mp3", "c.mp3"}, 0);
    const int drawn = form->BGMIndex;
    ASSERT_GE(drawn, 1);
    ClickListEntry(nav().ListBoxSlide, drawn);
    EXPECT_NE(form->BGMIndex, drawn);
    EXPECT_GE(form->BGMIndex, 0);
}

TEST_F(MusicNavigator, MoveKeepsTheNextTrack)
{
    for (QRadioButton* TfrmPOption::*order : {&TfrmPOption::RadioButton2, &TfrmPOption::RadioButton5}) {
        StartSlideshow(order, {"a.mp3", "b.mp3", "c.mp3", "d.mp3"}, 1);
        const std::string next = ListBoxItem(options->ListBox1, form->BGMIndex);
        form->pmnListMoveUp->Click();
        EXPECT_EQ(ListBoxItem(options->ListBox1, 0), folder.Path("m") + "/b.mp3");
        EXPECT_EQ(ListBoxItemIndex(options->ListBox1), 0);
        EXPECT_EQ(Entries(nav().ListBoxSlide)[0], "♪01. b");
        EXPECT_EQ(Row(nav().ListBoxSlide), 0);
        EXPECT_EQ(folder.Read("BGM.dat").substr(0, folder.Path("m/b.mp3").size()), folder.Path("m/b.mp3"));
        EndTrack();
        EXPECT_EQ(platform.Player.Path(), next) << "the track that was to come next still comes next";
    }
}

TEST_F(MusicNavigator, DeleteRepeatsKeepsTheTrackIndexesValid)
{
    struct Case {
        QRadioButton* TfrmPOption::*order;
        const char* name;
    };
    for (const Case& c : {Case{&TfrmPOption::RadioButton2, "list order"}, Case{&TfrmPOption::RadioButton5, "random"}}) {
        SCOPED_TRACE(c.name);
        StartSlideshow(c.order, {"a.mp3", "A.mp3", "a.mp3", "b.mp3", "A.mp3", "c.mp3"}, 5);
        form->pmnListDeleteRepeat->Click();
        const std::string m = folder.Path("m") + "/";
        EXPECT_EQ(ListBoxItems(options->ListBox1),
                  (std::vector<std::string>{m + "a.mp3", m + "A.mp3", m + "b.mp3", m + "c.mp3"}));
        EXPECT_EQ(ListBoxItemIndex(options->ListBox1), 3) << "the playing track stays current";
        EXPECT_EQ(Entries(nav().ListBoxSlide).size(), 4u);
        EXPECT_EQ(Row(nav().ListBoxSlide), 3);
        ASSERT_GE(form->BGMIndex, 0);
        ASSERT_LT(form->BGMIndex, 4);
        EXPECT_NE(form->BGMIndex, 3);
        if (c.order == &TfrmPOption::RadioButton2)
            EXPECT_EQ(form->BGMIndex, 0);
        EndTrack();
        EXPECT_EQ(platform.Player.Path(), ListBoxItem(options->ListBox1, ListBoxItemIndex(options->ListBox1)));
        EXPECT_NE(Playing(), "c.mp3");
    }
}

TEST_F(MusicNavigator, MenuKeysSwitchBetweenTheLists)
{
    StartSlideshow(&TfrmPOption::RadioButton2, {"a.mp3", "b.mp3"}, 0);
    auto offered = [this](TMenuItem* item) { return item->Visible() && item->Enabled(); };
    form->PopupMenuPhotoPopup(nullptr);
    EXPECT_TRUE(offered(form->pmnDirList));
    EXPECT_TRUE(offered(form->pmnScroll));
    EXPECT_TRUE(offered(form->pmnVolume));
    EXPECT_FALSE(offered(form->pmnMusicList));
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(nav().DirShown());
    EXPECT_FALSE(nav().MusicShown());
    platform.Advance(200);
    EXPECT_FALSE(nav().TimerName->Enabled()) << "the title timer stops with the music list hidden";

    form->PopupMenuPhotoPopup(nullptr);
    EXPECT_TRUE(offered(form->pmnMusicList));
    EXPECT_FALSE(offered(form->pmnDirList));
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(nav().MusicShown());
    EXPECT_EQ(Buttons(), "D- ue ue ");
}

TEST_F(MusicNavigator, VolumeOpensAnInstalledMixerOrSaysThereIsNone)
{
    StartWithFolders();
    std::vector<std::string> started;
    nav().StartProgram = [&](const std::string& p) {
        started.push_back(p);
        return true;
    };
    nav().ProgramInstalled = [](const std::string& p) { return p == "mate-volume-control" || p == "kmix"; };
    form->pmnVolume->Click();
    EXPECT_EQ(started, (std::vector<std::string>{"mate-volume-control"}));

    nav().ProgramInstalled = [](const std::string&) { return false; };
    platform.Messages.ExpectInformation("音量を調節するミキサーが見つかりません。\r"
                                        "pavucontrol などのミキサーをインストールすると、ここから開けます。");
    form->pmnVolume->Click();
    EXPECT_EQ(started.size(), 1u);
}

} // namespace
