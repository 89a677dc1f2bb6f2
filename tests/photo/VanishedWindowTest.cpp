// A picture or folder that goes away under the window: the window says once what happened and
// goes on with what is still there, the folder's remaining pictures or the next folder of the
// list, in the photo stand as in a slideshow.
#include "PictureWindow.h"

#include "photo/PictureSurface.h"
#include "photo/SkippedPictures.h"

#include <QLabel>
#include <QTest>

#include <filesystem>
#include <functional>

namespace phototest {
namespace {

namespace fs = std::filesystem;

std::string PictureGone(const std::string& file)
{
    return "画像ファイル、 \" " + file + " \" が見つかりません。移動されたか削除されたようです。\r"
           "フォルダの残りの画像を表示します。";
}
std::string FolderGone(const std::string& folder, const std::string& then)
{
    return "フォルダ、 \" " + folder + " \" が見つかりません。移動されたか削除されたようです。\r" + then;
}
std::string FolderEmptied(const std::string& folder, const std::string& then)
{
    return "フォルダ、 \" " + folder + " \" には対応形式の画像ファイル（JPEG、BMP、GIF、PNG）がなくなりました。\r" + then;
}
const std::string kNextFolder = "フォルダリストの次のフォルダを表示します。";

class VanishedWindow : public PictureWindow {
public:
    // Folders f (three pictures) and g (one), registered in that order.
    void StartIn(const std::string& shown, bool withG = true)
    {
        f = Pictures("f", {"1.bmp", "2.bmp", "3.bmp"});
        g = Pictures("g", {"x.bmp"});
        Start(f + "/" + shown);
        FolderList(withG ? std::vector<std::string> {f, g} : std::vector<std::string> {f}, 0);
    }
    std::string f, g;
};

struct StandCase {
    const char* name;
    const char* shown;
    std::function<void(const std::string& f)> remove;
    std::function<std::string(const std::string& f)> message;
    const char* then; // what shows afterwards
};

void PrintTo(const StandCase& c, std::ostream* os)
{
    *os << c.name;
}

class VanishedInTheStand : public VanishedWindow, public testing::WithParamInterface<StandCase> {};

// The stand notices when the menu opens (or a key asks the menu): the picture on screen no
// longer exists.
TEST_P(VanishedInTheStand, TheMenuSaysSoOnceAndTheRestShows)
{
    const StandCase& c = GetParam();
    StartIn(c.shown);
    c.remove(f);
    platform.Messages.ExpectInformation(c.message(f));
    form->PopupMenuPhoto->DoPopup();
    EXPECT_EQ(platform.Messages.PendingCount(), 0u);
    EXPECT_EQ(Shown(), c.then);
    EXPECT_EQ(form->FLoadedFile, form->FGFile);
    // The whole menu again, and the keys step.
    EXPECT_TRUE(form->pmnSave->Visible());
    EXPECT_TRUE(form->pmnNextP->Enabled());
    form->PopupMenuPhoto->DoPopup();
    EXPECT_EQ(platform.Messages.Shown().size(), 1u) << "said once";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VanishedInTheStand,
    testing::Values(
        StandCase {"ThePicture", "2.bmp", [](const std::string& f) { fs::remove(f + "/2.bmp"); },
                   [](const std::string& f) { return PictureGone(f + "/2.bmp"); }, "f/3.bmp"},
        StandCase {"TheFoldersLastPicture", "3.bmp", [](const std::string& f) { fs::remove(f + "/3.bmp"); },
                   [](const std::string& f) { return PictureGone(f + "/3.bmp"); }, "f/1.bmp"},
        StandCase {"TheFolder", "2.bmp", [](const std::string& f) { fs::remove_all(f); },
                   [](const std::string& f) { return FolderGone(f, kNextFolder); }, "g/x.bmp"},
        StandCase {"EveryPictureOfTheFolder", "2.bmp",
                   [](const std::string& f) {
                       for (const char* name : {"1.bmp", "2.bmp", "3.bmp"})
                           fs::remove(f + "/" + name);
                   },
                   [](const std::string& f) { return FolderEmptied(f, kNextFolder); }, "g/x.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool wholeFolder; // the folder goes, else only the shown picture
    const char* then;  // what the check shows
    const char* after; // where the next press steps to from there
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.name;
}

class VanishedUnderAKey : public VanishedWindow, public testing::WithParamInterface<KeyCase> {};

// A key that finds the shown picture gone is spent on showing what replaces it: the user pressed
// it while looking at the old picture, so it must not step on from the new one as well.
TEST_P(VanishedUnderAKey, TheReplacementShowsAndTheKeyDoesNothingMore)
{
    const KeyCase& c = GetParam();
    StartIn("2.bmp");
    const std::string h = Pictures("h", {"y.bmp"});
    FolderList({f, g, h}, 0);
    form->show();
    if (c.wholeFolder) {
        fs::remove_all(f);
        platform.Messages.ExpectInformation(FolderGone(f, kNextFolder));
    } else {
        fs::remove(f + "/2.bmp");
        platform.Messages.ExpectInformation(PictureGone(f + "/2.bmp"));
    }
    QTest::keyClick(form.get(), c.key, c.modifiers);
    EXPECT_EQ(Shown(), c.then);
    EXPECT_EQ(platform.Messages.Shown().size(), 1u);
    QTest::keyClick(form.get(), c.key, c.modifiers);
    EXPECT_EQ(Shown(), c.after) << "the next press steps as usual";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, VanishedUnderAKey,
    testing::Values(KeyCase {"Right", Qt::Key_Right, Qt::NoModifier, false, "f/3.bmp", "f/1.bmp"},
                    KeyCase {"Left", Qt::Key_Left, Qt::NoModifier, false, "f/3.bmp", "f/1.bmp"},
                    KeyCase {"NextFolder", Qt::Key_Right, Qt::ControlModifier, true, "g/x.bmp", "h/y.bmp"},
                    KeyCase {"PreviousFolder", Qt::Key_Left, Qt::ControlModifier, true, "g/x.bmp", "h/y.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a step key is spent on the replacement; any other key still does its own work, so Tab
// stops a slideshow whose picture went.
TEST_F(VanishedWindow, AKeyThatIsNoStepStillWorksAfterTheReplacement)
{
    StartIn("2.bmp");
    Interval(60);
    form->show();
    form->pmnSlideP->Click();
    ASSERT_TRUE(form->TimerP->Enabled());
    ASSERT_EQ(Shown(), "f/2.bmp");
    fs::remove(f + "/2.bmp");
    platform.Messages.ExpectInformation(PictureGone(f + "/2.bmp"));
    QTest::keyClick(form.get(), Qt::Key_Tab);
    EXPECT_EQ(Shown(), "f/3.bmp");
    EXPECT_FALSE(form->TimerP->Enabled());
}

// A slideshow over one folder whose folder is deleted goes on in the next folder of the list,
// after one notice that does not wait.
TEST_F(VanishedWindow, ASlideshowWhoseFolderGoesOnInTheNextFolder)
{
    StartIn("1.bmp");
    options->RadioButton3->setChecked(true); // one folder, repeated
    Interval(1);
    form->pmnSlideP->Click();
    platform.Advance(1000);
    ASSERT_EQ(Shown(), "f/2.bmp");
    fs::remove_all(f);
    platform.Messages.ExpectInformation(FolderGone(f, kNextFolder));
    platform.Advance(1000);
    EXPECT_EQ(Shown(), "g/x.bmp");
    EXPECT_EQ(platform.Messages.Notices().size(), 1u);
    platform.Advance(3000);
    EXPECT_TRUE(form->TimerP->Enabled());
    EXPECT_EQ(platform.Messages.Shown().size(), 1u) << "said once";
    form->pmnSlideP->Click();
}

// With nothing left to show, the slideshow stops, and the picture that went goes from the screen.
TEST_F(VanishedWindow, ASlideshowWithNothingLeftStops)
{
    StartIn("1.bmp", false);
    options->RadioButton3->setChecked(true);
    Interval(1);
    form->pmnSlideP->Click();
    platform.Advance(1000);
    ASSERT_EQ(Shown(), "f/2.bmp");
    fs::remove_all(f);
    platform.Messages.ExpectInformation(FolderGone(f, "ほかに表示できる画像がないので、スライドショーを停止しました。"));
    platform.Advance(1000);
    EXPECT_FALSE(form->TimerP->Enabled());
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(form->FLoadedFile, "");
    // The show is over: the notice that says why stays until it is read.
    platform.Advance(TSkippedPicturesNotice::kShowMs + 3000);
    EXPECT_TRUE(platform.Messages.NoticeShowing());
    EXPECT_EQ(platform.Messages.Shown().size(), 1u);
}


// A full-screen show whose only folder loses every picture: the show stops, and what the window
// shows and offers is the empty folder's — no picture, no label about one, and no show to start.
TEST_F(VanishedWindow, AFullScreenShowWhoseOnlyFolderIsEmptiedLeavesNothingShown)
{
    StartIn("1.bmp", false);
    options->RadioButton3->setChecked(true);
    Interval(1);
    form->show();
    form->pmnMaxMode->Click();
    ASSERT_TRUE(form->IsMaximised());
    form->pmnSlideP->Click();
    platform.Advance(1000);
    platform.Advance(100); // the fade
    ASSERT_EQ(Shown(), "f/2.bmp");
    for (const char* name : {"1.bmp", "2.bmp", "3.bmp"})
        fs::remove(f + "/" + name);
    platform.Messages.ExpectInformation(
        FolderEmptied(f, "ほかに表示できる画像がないので、スライドショーを停止しました。"));
    platform.Advance(1000);
    platform.Advance(100);
    ASSERT_FALSE(form->TimerP->Enabled());

    // Nothing of the vanished picture is painted.
    const QImage painted = form->ScrollBox1->grab().toImage();
    const QRgb back = painted.pixel(0, 0);
    int pictureDots = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            pictureDots += painted.pixel(x, y) != back;
    EXPECT_EQ(pictureDots, 0);
    // No label tells of a picture: neither the labels nor the panels standing in for them.
    for (QLabel* label : {form->lblGName, form->lblNum, form->lblDate, form->pnlGName, form->pnlNum, form->pnlDate})
        EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString() << " \""
                                       << label->text().toStdString() << "\"";

    // The menu offers no show, and Tab starts none: nothing of a show appears.
    form->PopupMenuPhoto->DoPopup();
    EXPECT_FALSE(form->pmnSlideP->Visible() && form->pmnSlideP->Enabled());
    QTest::keyClick(form.get(), Qt::Key_Tab);
    EXPECT_FALSE(form->TimerP->Enabled());
    for (QLabel* label : {form->lblClock, form->pnlClock, form->lblGName, form->lblNum, form->pnlNum})
        EXPECT_TRUE(label->isHidden()) << label->objectName().toStdString() << " \""
                                       << label->text().toStdString() << "\"";
    EXPECT_EQ(form->pmnSlideP->Caption(), "スライドショー開始(&S)");
}

} // namespace
} // namespace phototest
