// Every notice that comes over a running slideshow leaves by itself: after the time the list of
// skipped pictures stays, or at once when the show ends, so that an unattended show is never
// covered for long.
#include "PictureWindow.h"

#include "photo/SkippedPictures.h"
#include "photo/Vanished.h"
#include "platform/MessageDialog.h"
#include "platform/MediaPlayer.h"
#include "support/ObeyFilePermissions.h"

#include <filesystem>
#include <functional>

#include <QAbstractTextDocumentLayout>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace phototest {
namespace {

namespace fs = std::filesystem;

class ShowNotice;

struct NoticeCase {
    const char* name;
    // Sets up and starts a slideshow; returns after the notice was told.
    void (ShowNotice::*tell)();
};

void PrintTo(const NoticeCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShowNotice : public PictureWindow, public testing::WithParamInterface<NoticeCase> {
public:
    // Folder f (three pictures) registered before g (one); a slideshow over one folder each second.
    void StartShow(const std::string& expected, const std::function<void()>& before = {})
    {
        f = Pictures("f", {"1.bmp", "2.bmp", "3.bmp"});
        g = Pictures("g", {"x.bmp"});
        Start(f + "/1.bmp");
        FolderList({f, g}, 0);
        options->RadioButton3->setChecked(true);
        Interval(1);
        if (before)
            before();
        platform.Messages.ExpectInformation(expected);
        form->pmnSlideP->Click();
        ASSERT_TRUE(form->TimerP->Enabled());
    }
    void FolderVanishes()
    {
        StartShow("フォルダ、 \" " + folder.Path("f") + " \" が見つかりません。移動されたか削除されたようです。\r"
                  "フォルダリストの次のフォルダを表示します。");
        platform.Advance(1000);
        fs::remove_all(f);
        platform.Advance(1000);
    }
    void NoSoundOutput()
    {
        StartShow("音声出力を開始できないため、このスライドショーではBGMを再生できません。\r"
                  "(audio output initialization failed)",
                  [this] {
                      MusicList({"a.mp3", "b.mp3"}, 0);
                      platform.Player.NoSoundOutput = true;
                  });
        // The output's failure comes back from the player a moment after the start.
        for (int ms = 0; ms < 5000 && !platform.Messages.NoticeShowing(); ++ms)
            platform.Advance(1);
    }
    void NoSoundFont()
    {
        StartShow("MIDIの音色ファイル（サウンドフォント）が見つからないため、MIDIファイルのBGMは再生できません。\r("
                  + std::string(lumadesk::kNoSoundFontError) + ")",
                  [this] {
                      MusicList({"a.mid", "b.mp3"}, 0);
                      platform.Player.FailWith[folder.Path("m") + "/a.mid"] = lumadesk::kNoSoundFontError;
                  });
        for (int ms = 0; ms < 5000 && !platform.Messages.NoticeShowing(); ++ms)
            platform.Advance(1);
    }
    // A track that cannot be played is told over the show without a box that waits for a click.
    void TrackCannotPlay()
    {
        StartShow("BGMを再生できません。\r" + folder.Path("m") + "/a.mp3\r(broken file)",
                  [this] {
                      MusicList({"a.mp3", "b.mp3"}, 0);
                      platform.Player.FailWith[folder.Path("m") + "/a.mp3"] = "broken file";
                  });
        for (int ms = 0; ms < 5000 && !platform.Messages.NoticeShowing(); ++ms)
            platform.Advance(1);
    }
    // Folders f (shown), h (cannot be read) and g; the show goes from f over h to g.
    void FolderUnreadable()
    {
        const std::string h = Pictures("h", {"y.bmp"});
        fs::permissions(h, fs::perms::none);
        StartShow("フォルダ、 \" " + h + " \" を読み取れないので表示できません。\r"
                  "フォルダリストの登録はそのままにしました。",
                  [this, h] {
                      options->RadioButton4->setChecked(true); // folders in list order
                      FolderList({f, h, g}, 0);
                  });
        platform.Advance(3000);
        ASSERT_EQ(Shown(), "g/x.bmp");
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(folder.Path("h"), fs::perms::owner_all, ec);
    }
    std::string f, g;
    ObeyFilePermissions permissions;
};

TEST_P(ShowNotice, ClosesItselfAfterTheTimeOfTheSkippedPicturesList)
{
    (this->*GetParam().tell)();
    ASSERT_TRUE(platform.Messages.NoticeShowing());
    platform.Advance(TSkippedPicturesNotice::kShowMs - 1);
    EXPECT_TRUE(platform.Messages.NoticeShowing());
    platform.Advance(1);
    EXPECT_FALSE(platform.Messages.NoticeShowing());
    EXPECT_TRUE(form->TimerP->Enabled());
    EXPECT_EQ(platform.Messages.Notices().size(), 1u);
    form->pmnSlideP->Click();
}

TEST_P(ShowNotice, ClosesWhenTheShowEnds)
{
    (this->*GetParam().tell)();
    platform.Advance(5000);
    ASSERT_TRUE(platform.Messages.NoticeShowing());
    form->pmnSlideP->Click();
    EXPECT_FALSE(platform.Messages.NoticeShowing());
}

INSTANTIATE_TEST_SUITE_P(
    Notices, ShowNotice,
    testing::Values(NoticeCase {"FolderVanished", &ShowNotice::FolderVanishes},
                    NoticeCase {"NoSoundOutput", &ShowNotice::NoSoundOutput},
                    NoticeCase {"FolderUnreadable", &ShowNotice::FolderUnreadable},
                    NoticeCase {"NoSoundFont", &ShowNotice::NoSoundFont},
                    NoticeCase {"TrackCannotPlay", &ShowNotice::TrackCannotPlay}),
    [](const auto& info) { return std::string(info.param.name); });

// A notice that comes while another is still up joins it in the one notice window, newest last,
// so that neither is gone before it could be read, and the window stays its full time from the
// newest; a list that grows takes the place of its own earlier version.
using NoticesTogether = PictureWindow;

TEST_F(NoticesTogether, ALaterNoticeJoinsTheOneShowingAndTheTimeStartsAgain)
{
    const std::string f = Pictures("f", {"1.bmp", "3.bmp", "5.bmp"});
    const std::string bad = fixtures::WriteFile(f, "2.jpg", {});
    const std::string worse = fixtures::WriteFile(f, "4.jpg", {});
    Start(f + "/1.bmp");
    Interval(3);
    MusicList({"a.mp3", "b.mp3"}, 0);
    platform.Player.NoSoundOutput = true;
    const std::string sound =
        "音声出力を開始できないため、このスライドショーではBGMを再生できません。\r(audio output initialization failed)";
    auto reason = [](const std::string& file) {
        try {
            lumadesk::TPicture::fromFile(file);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("decoded");
    };
    const std::string one = lumadesk::SkippedPicturesText({{bad, reason(bad)}});
    const std::string two = lumadesk::SkippedPicturesText({{bad, reason(bad)}, {worse, reason(worse)}});
    platform.Messages.ExpectInformation(sound);
    platform.Messages.ExpectInformation(sound + "\r\r" + one);
    platform.Messages.ExpectInformation(sound + "\r\r" + two);
    form->pmnSlideP->Click();
    for (int ms = 0; ms < 2000 && platform.Messages.Notices().empty(); ++ms)
        platform.Advance(1);
    ASSERT_EQ(platform.Messages.Notices().size(), 1u);
    for (int ms = 0; ms < 10000 && platform.Messages.Notices().size() < 3; ++ms)
        platform.Advance(1);
    ASSERT_EQ(platform.Messages.Notices().size(), 3u);
    EXPECT_TRUE(platform.Messages.NoticeShowing());
    platform.Advance(lumadesk::TShowNotice::kShowMs - 1);
    EXPECT_TRUE(platform.Messages.NoticeShowing());
    platform.Advance(1);
    EXPECT_FALSE(platform.Messages.NoticeShowing());
    form->pmnSlideP->Click();
}

// The lines of a notice's text as laid out in the box.
int LaidOutLines(const lumadesk::MessageDialog& d)
{
    int lines = 0;
    for (QTextBlock b = d.TextView()->document()->begin(); b.isValid(); b = b.next())
        lines += b.layout()->lineCount();
    return lines;
}

// A notice is as wide as its longest line, up to the work area, so that no line of what it tells
// breaks in the middle of a word, and as tall as all of its lines.
TEST(NoticeBox, HoldsEachLineOfEveryNoticeTextWhole)
{
    using namespace lumadesk;
    const std::string folder = "/home/u/写真/旅行";
    const std::vector<std::string> texts = {
        SkippedPicturesText({{folder + "/壊れた.jpg", "Not a JPEG file: starts with 0x00 0x00"}}),
        SkippedPicturesText({{folder + "/a.jpg", "bad"}, {folder + "/b.png", "truncated"}}),
        VanishedPictureText(folder + "/a.jpg"),
        VanishedFolderText(folder, true, TAfterVanished::NextFolder),
        VanishedFolderText(folder, true, TAfterVanished::NothingLeft),
        VanishedFolderText(folder, true, TAfterVanished::SlideshowStopped),
        VanishedFolderText(folder, false, TAfterVanished::NextFolder),
        VanishedFolderText(folder, false, TAfterVanished::SlideshowStopped),
        UnreadableFolderText(folder),
        WithSystemText("音声出力を開始できないため、このスライドショーではBGMを再生できません。", "audio output failed"),
        WithSystemText("MIDIの音色ファイル（サウンドフォント）が見つからないため、MIDIファイルのBGMは再生できません。",
                       kNoSoundFontError),
        WithSystemText("BGMを再生できません。\r" + folder + "/曲.mp3", "broken file"),
    };
    for (const std::string& text : texts) {
        MessageDialog d({MsgKind::Information, "情報", text, MsgButtons::OK});
        d.show();
        QApplication::processEvents();
        const QString shown = QString::fromStdString(DisplayText(text));
        EXPECT_EQ(LaidOutLines(d), shown.count(QLatin1Char('\n')) + 1) << text;
        const QSizeF laid = d.TextView()->document()->size();
        const QSize view = d.TextView()->viewport()->size();
        EXPECT_LE(laid.width(), view.width()) << text;
        EXPECT_LE(laid.height(), view.height()) << text;
        EXPECT_TRUE(d.screen()->availableGeometry().contains(d.frameGeometry())) << text;
    }
}

} // namespace
} // namespace phototest
