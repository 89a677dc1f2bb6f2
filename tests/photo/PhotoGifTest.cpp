// Animated and transparent GIF pictures on the main window's picture surface: the frames follow
// one another on the virtual clock over the window colour, a new picture or a colour effect stops
// the animation, and a single transparent frame is drawn once.
#include "photo/UnitPhoto.h"

#include "components/GifPainter.h"
#include "components/picture/BmpCodec.h"
#include "photo/PictureSurface.h"
#include "platform/TTimer.h"
#include "support/FakePlatform.h"
#include "support/PictureFixtures.h"
#include "support/TestProgramFolder.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

const QColor kWindow(220, 215, 197); // the default window colour
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

// 40 × 30. Frame 0: the left half red, the right half transparent, shown 10 units (no delay).
// Frame 1: the right half green, 5 units. The loop count says for ever.
fixtures::GifFixture TwoFrames()
{
    fixtures::GifFixture g;
    g.screenWidth = 40;
    g.screenHeight = 30;
    g.globalMap = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    g.loopCount = 0;
    fixtures::GifFrameFixture first;
    first.width = 40;
    first.height = 30;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            first.indexes.push_back(x < 20 ? 0 : 3);
    first.control = fixtures::GifControlFixture{1, 0, 3};
    g.frames.push_back(first);
    fixtures::GifFrameFixture second;
    second.left = 20;
    second.width = 20;
    second.height = 30;
    second.indexes.assign(20 * 30, 1);
    second.control = fixtures::GifControlFixture{1, 5, -1};
    g.frames.push_back(second);
    return g;
}

// A program folder whose last picture is the GIF, in a 400 × 300 window without frame.
struct GifWindow : testing::Test {
    FakePlatform platform;
    TestProgramFolder folder;
    std::unique_ptr<TfrmPhoto> form;
    std::string other;

    void Start(const fixtures::GifFixture& gif)
    {
        const std::string path = fixtures::WriteFile(folder.Paths.ProgramFolder, "anim.gif", fixtures::MakeGif(gif));
        other = fixtures::WriteFile(folder.Paths.ProgramFolder, "still.bmp",
                                    EncodeBmp(fixtures::PatternBitmap(40, 30)));
        folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\n"
                                     "GFile=" + path + "\r\n[Style]\r\nFit=0\r\nNonFrame=1\r\n");
        form = std::make_unique<TfrmPhoto>(folder.Paths);
        form->FormCreate(form.get());
    }

    // The left and right halves of the picture as the surface shows them now.
    std::pair<QColor, QColor> Halves() const
    {
        const QImage surface = form->ScrollBox1->grab().toImage();
        const QRect r(form->PaintBox1->mapTo(form->ScrollBox1, QPoint(0, 0)), form->PaintBox1->size());
        const int w = form->FDisplayBitmap->width(), h = form->FDisplayBitmap->height();
        const QPoint at = r.topLeft() + QPoint((r.width() - w) / 2, (r.height() - h) / 2);
        return {surface.pixelColor(at + QPoint(w / 4, h / 2)), surface.pixelColor(at + QPoint(w * 3 / 4, h / 2))};
    }
    using Colors = std::pair<QColor, QColor>;
};

TEST_F(GifWindow, AnimatedGifPlaysAndStopsOnANewPicture)
{
    Start(TwoFrames());
    // Set at creation, before the first paint.
    EXPECT_TRUE(form->FGifAnimating);
    EXPECT_EQ(form->FGIFImage, form->FPicture.sharedGif());
    ASSERT_EQ(form->FDisplayBitmap->width(), 398);

    // The first paint starts the painter: frame 0 over the window colour.
    EXPECT_EQ(Halves(), Colors(kRed, kWindow));
    ASSERT_NE(form->FGifPainter, nullptr);
    EXPECT_TRUE(form->FGifPainter->Animating());
    platform.Advance(119);
    EXPECT_EQ(Halves(), Colors(kRed, kWindow));
    platform.Advance(1);
    EXPECT_EQ(form->FGifPainter->ActiveImage(), 1);
    EXPECT_EQ(Halves(), Colors(kRed, kGreen));
    // Frame 1 leaves its pixels, so frame 0 comes back over green after 5 units.
    platform.Advance(60);
    EXPECT_EQ(form->FGifPainter->ActiveImage(), 0);
    EXPECT_EQ(Halves(), Colors(kRed, kGreen));

    // Another picture stops the animation before it is drawn.
    form->FGFile = other;
    ASSERT_TRUE(form->DisplayPicture());
    EXPECT_FALSE(form->FGifAnimating);
    EXPECT_FALSE(form->FGifPainter->Animating());
    EXPECT_EQ(form->FGifPainter->Canvas(), nullptr);
    EXPECT_EQ(form->FGIFImage, nullptr);
    Halves();
    platform.Advance(1000);
    EXPECT_EQ(form->FGifPainter->ActiveImage(), -1);
    EXPECT_FALSE(form->FGifAnimating);
}

TEST_F(GifWindow, ColourEffectShowsTheStillFirstFrame)
{
    Start(TwoFrames());
    Halves();
    form->pmnGrayScale->Click();
    EXPECT_FALSE(form->FGifAnimating);
    EXPECT_FALSE(form->FGifPainter->Animating());
    // The displayed bitmap: the first frame over white, in grey.
    const auto [left, right] = Halves();
    EXPECT_EQ(left.red(), left.green());
    EXPECT_EQ(right, QColor(255, 255, 255));
    platform.Advance(500);
    EXPECT_EQ(form->FGifPainter->ActiveImage(), -1);

    // OFF plays it again from the first frame.
    form->pmnNonEffect->Click();
    EXPECT_TRUE(form->FGifAnimating);
    EXPECT_EQ(Halves(), Colors(kRed, kWindow));
    EXPECT_TRUE(form->FGifPainter->Animating());
}

TEST_F(GifWindow, SlideshowShowsTheStillFirstFrame)
{
    Start(TwoFrames());
    Halves();
    form->TimerP->SetEnabled(true);
    ASSERT_TRUE(form->DisplayPicture());
    EXPECT_FALSE(form->FGifAnimating);
    EXPECT_EQ(Halves(), Colors(kRed, QColor(255, 255, 255)));
    EXPECT_FALSE(form->FGifPainter->Animating());
}

TEST_F(GifWindow, SingleTransparentFrameIsDrawnOnceOverTheWindowColour)
{
    fixtures::GifFixture one = TwoFrames();
    one.frames.pop_back();
    Start(one);
    EXPECT_TRUE(form->FGifAnimating);
    // The rendered bitmap has white under the transparent half; the surface has the window colour.
    EXPECT_EQ(fixtures::PixelOf(*form->FDisplayBitmap, 300, 150), (fixtures::Rgb{255, 255, 255}));
    EXPECT_EQ(Halves(), Colors(kRed, kWindow));
    EXPECT_FALSE(form->FGifPainter->Animating());
    EXPECT_EQ(form->FGifPainter->ActiveImage(), 0);
}

TEST_F(GifWindow, HidingTheWindowStopsTheAnimation)
{
    Start(TwoFrames());
    form->show();
    Halves();
    ASSERT_TRUE(form->FGifPainter->Animating());
    form->hide();
    EXPECT_FALSE(form->FGifPainter->Animating());
    // Shown again, the next paint starts from the first frame.
    form->show();
    EXPECT_EQ(Halves(), Colors(kRed, kWindow));
    EXPECT_TRUE(form->FGifPainter->Animating());
    form->hide();
}

} // namespace
