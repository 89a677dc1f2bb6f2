// The wallpaper commands of the main window: at the picture's own size, through the screen-size
// dialog, the two alternating files, failures, show desktop, display settings and properties.
#include "photo/PictureWindow.h"

#include "tools/wallpaper/WallDialog.h"
#include "tools/wallpaper/Wallpaper.h"
#include "tools/wallpaper/WallpaperFile.h"
#include "support/ObeyFilePermissions.h"
#include "support/PictureFixtures.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstring>
#include <filesystem>
#include <set>

using namespace lumadesk;
using phototest::PictureWindow;
namespace fs = std::filesystem;

namespace {

Bitmap24 Decoded(const std::string& bytes)
{
    return DecodeBmp({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

class WallpaperWindow : public PictureWindow {
protected:
    void StartWithPicture()
    {
        pictures = Pictures("f", {"a.png", "b.png"});
        Start(pictures + "/a.png");
    }
    Bitmap24 Loaded() const { return *form->FPicture.bitmap(); }
    std::string First() const { return folder.Paths.WallpaperFile(); }
    std::string Second() const { return SecondWallpaperFile(First()); }
    bool Minimised() const { return platform.Windows.Of(*form).Minimised; }
    std::string pictures;
};

// A 40 x 30 picture, orange on the left half and blue on the right; negative, they become
// (55, 155, 255) and (255, 205, 5).
TEST_F(WallpaperWindow, OwnSizeSetsThePictureWithItsEffectThenShowsTheDesktop)
{
    const std::string dir = Pictures("h", {});
    Bitmap24 halves(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            std::memcpy(halves.pixel(x, y), x < 20 ? "\x00\x64\xc8" : "\xfa\x32\x00", 3); // BGR
    fixtures::WriteFile(dir, "a.png", EncodePng(halves));
    Start(dir + "/a.png");
    const std::string sourceBytes = folder.Read("h/a.png");
    form->pmnNegaPosi->Click();
    form->pmnWallOP->Click();
    ASSERT_EQ(platform.Desktop.Log, (std::vector<std::string> {"wallpaper " + First(), "show desktop"}));
    // The file was complete when the desktop got it, and holds the effect at the picture's size.
    const Bitmap24 wall = Decoded(platform.Desktop.WallpaperBytes[0]);
    ASSERT_EQ(wall.width(), 40);
    ASSERT_EQ(wall.height(), 30);
    for (const QPoint at : {QPoint(0, 0), QPoint(19, 29), QPoint(10, 15)})
        EXPECT_EQ(fixtures::PixelOf(wall, at.x(), at.y()), (fixtures::Rgb {55, 155, 255})) << at.x() << "," << at.y();
    for (const QPoint at : {QPoint(20, 0), QPoint(39, 29), QPoint(30, 15)})
        EXPECT_EQ(fixtures::PixelOf(wall, at.x(), at.y()), (fixtures::Rgb {255, 205, 5})) << at.x() << "," << at.y();
    EXPECT_TRUE(Minimised());
    EXPECT_EQ(folder.Read("h/a.png"), sourceBytes); // the picture file itself is never changed
}

TEST_F(WallpaperWindow, TheFileAlternatesBetweenTwoNamesAndTheOldOneGoes)
{
    StartWithPicture();
    form->pmnWallOP->Click();
    EXPECT_TRUE(fs::exists(First()));
    form->pmnWallOP->Click();
    EXPECT_EQ(platform.Desktop.Log[2], "wallpaper " + Second());
    EXPECT_TRUE(fs::exists(Second()));
    EXPECT_FALSE(fs::exists(First()));
    form->pmnWallOP->Click();
    EXPECT_EQ(platform.Desktop.Log[4], "wallpaper " + First());
    EXPECT_FALSE(fs::exists(Second()));
}

TEST_F(WallpaperWindow, AFailingDesktopIsReportedAndKeepsTheWallpaperInUse)
{
    StartWithPicture();
    form->pmnWallOP->Click();
    const std::string inUse = folder.Read(fs::path(First()).filename().string());
    platform.Desktop.WallpaperResult = TDesktopResult::Failed("gsettings を実行できません。");
    platform.Messages.ExpectWarning("壁紙を設定できません。\rgsettings を実行できません。");
    form->pmnNegaPosi->Click();
    form->pmnWallOP->Click();
    EXPECT_FALSE(fs::exists(Second()));
    EXPECT_EQ(folder.Read(fs::path(First()).filename().string()), inUse);
    EXPECT_EQ(platform.Desktop.Log.back(), "wallpaper " + Second()); // no show desktop after a failure
}

TEST_F(WallpaperWindow, NoPictureNoWallpaper)
{
    Start("");
    platform.Messages.ExpectInformation("壁紙にする画像が表示されていません。");
    form->pmnWallOP->Click();
    EXPECT_TRUE(platform.Desktop.Log.empty());
}

// The picture is dark grey but for its bottom right part (from column 20 and row 18), which is
// orange; the crop takes just that part, so the negative wallpaper is (55, 155, 255) all over:
// one pixel from outside the crop, or a missing effect, shows.
TEST_F(WallpaperWindow, TheDialogCropsStretchesToTheScreenAndSets)
{
    const std::string dir = Pictures("c", {});
    Bitmap24 corner(40, 30); // 40 x 30: the screen's 16:9 frame spans the width
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            std::memcpy(corner.pixel(x, y), x >= 20 && y >= 18 ? "\x00\x64\xc8" : "\x28\x28\x28", 3); // BGR
    fixtures::WriteFile(dir, "a.png", EncodePng(corner));
    Start(dir + "/a.png");
    form->pmnNegaPosi->Click();
    form->pmnWallDispP->Click();
    TfrmWall* dialog = form->FWallpaper->Dialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_EQ(dialog->Label8->text(), QStringLiteral("40 × 30"));
    EXPECT_EQ(dialog->Label9->text(), QStringLiteral("1920 × 1080"));
    EXPECT_EQ(dialog->Crop()->FrameMode(), 1);

    // Set before a crop: asked to crop first, nothing set.
    platform.Messages.ExpectInformation("「切り取り」ボタンを押してから実行してください。");
    dialog->btnWall->click();
    EXPECT_TRUE(platform.Desktop.Log.empty());

    dialog->ScrollBar3->setValue(120); // half the width
    dialog->ScrollBar1->setValue(dialog->ScrollBar1->maximum());
    dialog->ScrollBar2->setValue(dialog->ScrollBar2->maximum());
    const TWallCropArea a = dialog->Crop()->Crop();
    EXPECT_EQ(a, (TWallCropArea {20, 18, 40, 29}));
    dialog->btnTrim->click();
    ASSERT_TRUE(dialog->Trimmed());

    dialog->btnWall->click();
    ASSERT_EQ(platform.Desktop.Log, (std::vector<std::string> {"wallpaper " + First(), "show desktop"}));
    const Bitmap24 wall = Decoded(platform.Desktop.WallpaperBytes[0]);
    ASSERT_EQ(wall.width(), 1920);
    ASSERT_EQ(wall.height(), 1080);
    int others = 0;
    for (int y = 0; y < wall.height(); ++y)
        for (int x = 0; x < wall.width(); ++x)
            others += fixtures::PixelOf(wall, x, y) != fixtures::Rgb {55, 155, 255};
    EXPECT_EQ(others, 0) << "pixels that are not the negative of the cropped part";
    EXPECT_FALSE(dialog->isVisible()); // show desktop closed it
    EXPECT_TRUE(Minimised());

    // Shown again, it starts fresh: a second set asks for a crop again.
    form->pmnWallDispP->Click();
    EXPECT_FALSE(dialog->Trimmed());
    EXPECT_FALSE(dialog->Crop()->Changed());
    platform.Messages.ExpectInformation("「切り取り」ボタンを押してから実行してください。");
    dialog->btnWall->click();
}

// How many colours the cropped-picture box shows on the screen: one while it is empty.
std::size_t PaintedColours(QWidget* box)
{
    const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            colours.insert(shot.pixel(x, y));
    return colours.size();
}

// A set that fails (the program folder cannot be written) keeps the dialog open. What it shows
// and what its button does then agree: the crop is used up, its picture goes from the screen,
// and the next set asks for a crop again.
TEST_F(WallpaperWindow, AFailedSetTakesTheCroppedPictureOffTheScreen)
{
    StartWithPicture();
    form->pmnWallDispP->Click();
    TfrmWall* dialog = form->FWallpaper->Dialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    ASSERT_EQ(PaintedColours(dialog->Image2), 1u) << "fixture: the box is empty before the crop";
    QTest::mouseClick(dialog->btnTrim, Qt::LeftButton);
    ASSERT_GT(PaintedColours(dialog->Image2), 1u) << "fixture: the crop is shown";

    const fs::path programFolder = folder.Paths.ProgramFolder;
    const fs::perms was = fs::status(programFolder).permissions();
    {
        ObeyFilePermissions obey;
        fs::permissions(programFolder, fs::perms::owner_read | fs::perms::owner_exec);
        platform.Messages.ExpectWarning("壁紙を設定できません。\r" + First() + " に書き込めません\r(create: Permission denied)");
        QTest::mouseClick(dialog->btnWall, Qt::LeftButton);
        fs::permissions(programFolder, was);
    }
    platform.Messages.Verify();
    EXPECT_TRUE(platform.Desktop.Log.empty());
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(PaintedColours(dialog->Image2), 1u) << "the used-up crop is still on the screen";

    platform.Messages.ExpectInformation("「切り取り」ボタンを押してから実行してください。");
    QTest::mouseClick(dialog->btnWall, Qt::LeftButton);
}

TEST_F(WallpaperWindow, TheCropTakesThePictureShownWhenCuttingAndStaysInsideIt)
{
    // The dialog opens over a large picture; a step then shows a much smaller one of a single
    // colour. Cutting at rest takes that small picture whole, so the wallpaper is its colour
    // everywhere and nothing outside its pixels is read.
    const std::string dir = Pictures("g", {});
    fixtures::WriteFile(dir, "a.png", EncodePng(fixtures::PatternBitmap(320, 180)));
    Bitmap24 small(32, 18);
    small.fill(30, 200, 10);
    fixtures::WriteFile(dir, "b.png", EncodePng(small));
    Start(dir + "/a.png");
    form->pmnWallDispP->Click();
    TfrmWall* dialog = form->FWallpaper->Dialog();
    ASSERT_TRUE(dialog && dialog->isVisible());
    form->pmnNextP->Click();
    ASSERT_EQ(Loaded().width(), 32);

    dialog->btnTrim->click();
    ASSERT_TRUE(dialog->Trimmed());
    const Bitmap24& wall = dialog->imgWall();
    ASSERT_EQ(wall.width(), 1920);
    ASSERT_EQ(wall.height(), 1080);
    int others = 0;
    for (int y = 0; y < wall.height(); ++y) {
        for (int x = 0; x < wall.width(); ++x)
            others += fixtures::PixelOf(wall, x, y) != fixtures::Rgb {10, 200, 30};
    }
    EXPECT_EQ(others, 0) << "pixels that are not the small picture's colour";
}

TEST_F(WallpaperWindow, ClosingTheDialogPutsTheWindowBackOnTop)
{
    StartWithPicture();
    form->pmnZenmemP->SetChecked(true); // always on top
    form->pmnZenmemPClick(form.get());
    ASSERT_TRUE(platform.Windows.Of(*form).Topmost);
    form->pmnWallDispP->Click();
    EXPECT_FALSE(platform.Windows.Of(*form).Topmost);
    form->FWallpaper->Dialog()->btnCansel->click();
    EXPECT_FALSE(form->FWallpaper->Dialog()->isVisible());
    EXPECT_TRUE(platform.Windows.Of(*form).Topmost);
}

TEST_F(WallpaperWindow, ShowDesktopMinimisesThisWindowEvenWithoutAWindowManager)
{
    StartWithPicture();
    platform.Desktop.WindowManagerShowsDesktop = false;
    form->pmnDeskP->Click();
    EXPECT_EQ(platform.Desktop.Log, std::vector<std::string> {"show desktop"});
    EXPECT_TRUE(Minimised());
}

TEST_F(WallpaperWindow, DisplaySettingsAndPropertiesSayWhenNothingAnswers)
{
    StartWithPicture();
    form->pmnDisplayP->Click();
    form->pmnGFileProperty->Click();
    EXPECT_EQ(platform.Desktop.Log,
              (std::vector<std::string> {"display settings", "properties " + pictures + "/a.png"}));

    platform.Desktop.DisplaySettingsResult = TDesktopResult::Failed("画面の設定を開くプログラムが見つかりません。");
    platform.Desktop.PropertiesResult = TDesktopResult::Failed("no file manager");
    platform.Messages.ExpectInformation("画面の設定を開くプログラムが見つかりません。");
    platform.Messages.ExpectInformation("ファイルのプロパティを表示できるファイルマネージャーが見つかりません。\r" +
                                       pictures + "/a.png");
    form->pmnDisplayP->Click();
    form->pmnGFileProperty->Click();
}

} // namespace

namespace {

TEST_F(WallpaperWindow, TheWindowCanGoWhileTheDialogShows)
{
    StartWithPicture();
    form->pmnWallDispP->Click();
    ASSERT_TRUE(form->FWallpaper->DialogShowing());
    const std::size_t calls = platform.Windows.Log.size();
    form.reset();
    // The dialog went without its close step: nothing reached the window any more.
    EXPECT_EQ(platform.Windows.Log.size(), calls);
}

} // namespace
