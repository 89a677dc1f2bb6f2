// The thumbnail panel as a widget: thumbnails made for the shown page first on the workers,
// results of an older list dropped, the mouse and the frame colours.
#include "components/picture/BmpCodec.h"
#include "components/thumbs/ImgPanel.h"
#include "platform/BackgroundWork.h"
#include "support/FakeBackgroundWork.h"
#include "support/PictureFixtures.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace lumadesk;

// Flat pictures, one colour per folder, so a thumbnail tells which folder it came from.
std::vector<std::string> Folder(const QTemporaryDir& dir, const std::string& name, int count, std::uint8_t blue)
{
    std::vector<std::string> files;
    const std::string folder = dir.filePath(QString::fromStdString(name)).toStdString();
    QDir().mkpath(QString::fromStdString(folder));
    Bitmap24 pixels(40, 30);
    pixels.fill(blue, 50, 50);
    const fixtures::Bytes bytes = EncodeBmp(pixels);
    for (int i = 0; i < count; ++i)
        files.push_back(fixtures::WriteFile(folder, "p" + std::to_string(100 + i) + ".bmp", bytes));
    return files;
}

int BlueOf(const std::shared_ptr<const Bitmap24>& thumb)
{
    return thumb ? thumb->pixel(thumb->width() / 2, thumb->height() / 2)[0] : -1;
}

class ImgPanelTest : public testing::Test {
protected:
    ImgPanelTest()
    {
        panel.SetWorkers(&workers);
        panel.SetCaptionHeight(12);
        panel.SetImageSize(90, 90);
        panel.resize(300, 200); // 3 columns, 1 row
    }
    FakeBackgroundWork workers;
    QTemporaryDir dir;
    TImgPanel panel;
};

TEST_F(ImgPanelTest, ThumbnailsAreMadeForTheShownPageAndTheNextOnly)
{
    const auto files = Folder(dir, "a", 10, 200);
    panel.AddFiles(files);
    EXPECT_EQ(workers.PendingCount(), 6u); // this page and the next
    workers.RunAll();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(BlueOf(panel.Thumbnail(i)), i < 6 ? 200 : -1) << i;
    panel.NextPage();
    workers.RunAll();
    EXPECT_EQ(BlueOf(panel.Thumbnail(8)), 200);
    panel.PrevPage(); // made before: nothing to do
    EXPECT_EQ(workers.PendingCount(), 0u);
}

TEST_F(ImgPanelTest, PagingBackAndForthStartsNoThumbnailTwice)
{
    panel.AddFiles(Folder(dir, "a", 12, 200));
    panel.NextPage();
    panel.PrevPage();
    panel.NextPage();
    // Entries 0 to 8, each once: eight at a time on the workers, the ninth waits its turn.
    EXPECT_EQ(workers.PendingCount(), 8u);
    EXPECT_EQ(panel.PendingLoads(), 9);
    workers.RunAll();
    EXPECT_EQ(panel.PendingLoads(), 0);
    EXPECT_NE(panel.Thumbnail(8), nullptr);
}

// Paging through a large folder keeps the thumbnails of the page before, the shown page and the
// next one; the others go, and come again when their page is shown again.
TEST_F(ImgPanelTest, PagesOutOfViewGiveTheirThumbnailsBack)
{
    panel.AddFiles(Folder(dir, "a", 30, 200)); // ten pages of three
    workers.RunAll();
    for (int page = 1; page <= 5; ++page) {
        panel.NextPage();
        workers.RunAll();
    }
    ASSERT_EQ(panel.TopIndex(), 15);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(panel.Thumbnail(i) != nullptr, i >= 12 && i < 21) << i;
    panel.FirstPage();
    workers.RunAll();
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(panel.Thumbnail(i) != nullptr, i < 6) << i;
}

// A closed strip holds no thumbnails; shown again, it makes its page again.
TEST_F(ImgPanelTest, HiddenPanelGivesItsThumbnailsBackAndMakesThemAgainWhenShown)
{
    panel.AddFiles(Folder(dir, "a", 9, 200));
    panel.show();
    workers.RunAll();
    ASSERT_NE(panel.Thumbnail(0), nullptr);
    panel.hide();
    EXPECT_EQ(workers.RunAll(), 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(panel.Thumbnail(i), nullptr) << i;
    EXPECT_EQ(panel.Count(), 9); // the files stay listed
    panel.show();
    workers.RunAll();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(BlueOf(panel.Thumbnail(i)), 200) << i;
}

TEST_F(ImgPanelTest, FilesThatDoNotExistAreNotAdded)
{
    auto files = Folder(dir, "a", 2, 200);
    files.insert(files.begin() + 1, files[0] + ".gone");
    panel.AddFiles(files);
    EXPECT_EQ(panel.Count(), 2);
    EXPECT_EQ(panel.IndexOf(files[2]), 1);
}

TEST_F(ImgPanelTest, AnotherFolderWhileAFillRunsNeverShowsTheOldFolder)
{
    panel.AddFiles(Folder(dir, "old", 9, 200));
    ASSERT_TRUE(workers.RunOne()); // one thumbnail of the old folder arrived
    EXPECT_EQ(BlueOf(panel.Thumbnail(0)), 200);
    panel.Clear();
    panel.AddFiles(Folder(dir, "new", 9, 20));
    workers.RunAll(); // the old folder's jobs finish now and are dropped
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(BlueOf(panel.Thumbnail(i)), 20) << i;
}

TEST_F(ImgPanelTest, RemovedAndRenamedEntriesGetNoStaleThumbnail)
{
    const auto files = Folder(dir, "a", 6, 200);
    const auto other = Folder(dir, "b", 1, 20);
    panel.AddFiles(files);
    panel.RemoveItem(0);              // its thumbnail is being made
    panel.RenameItem(0, other[0]);    // was files[1], now another picture
    workers.RunAll();
    EXPECT_EQ(panel.Count(), 5);
    EXPECT_EQ(BlueOf(panel.Thumbnail(0)), 20);
    EXPECT_EQ(BlueOf(panel.Thumbnail(1)), 200);
    EXPECT_EQ(panel.FileName(1), files[2]);
}

TEST_F(ImgPanelTest, DestroyedOrClearedWhileJobsWaitIsSafe)
{
    auto other = std::make_unique<TImgPanel>();
    other->SetWorkers(&workers);
    other->AddFiles(Folder(dir, "a", 4, 200));
    panel.AddFiles(Folder(dir, "b", 4, 20));
    other.reset();
    panel.Clear();
    EXPECT_GT(workers.RunAll(), 0);
    EXPECT_EQ(panel.Count(), 0);
}

TEST_F(ImgPanelTest, RealWorkersChangingFolderMidFill)
{
    ThreadPoolWork pool;
    TImgPanel real;
    real.SetWorkers(&pool);
    real.SetCaptionHeight(12);
    real.SetImageSize(90, 90);
    real.resize(1000, 700);
    const auto a = Folder(dir, "a", 40, 200);
    const auto b = Folder(dir, "b", 40, 20);
    for (int round = 0; round < 5; ++round) {
        real.Clear();
        real.AddFiles(round % 2 ? a : b);
    }
    real.Clear();
    real.AddFiles(a);
    for (int spins = 0; real.PendingLoads() > 0 && spins < 1000; ++spins) {
        pool.WaitAll();
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(real.PendingLoads(), 0);
    for (int i = 0; i < real.PageItemCount() && i < real.Count(); ++i)
        EXPECT_EQ(BlueOf(real.Thumbnail(i)), 200) << i;
}

TEST_F(ImgPanelTest, MouseSelectsAndClicks)
{
    panel.AddFiles(Folder(dir, "a", 3, 200));
    panel.SetMultiSelect(true);
    int clicks = 0;
    panel.OnClick = [&] { ++clicks; };
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));     // entry 0
    QTest::mouseClick(&panel, Qt::LeftButton, Qt::ShiftModifier, QPoint(200, 10)); // entry 2
    EXPECT_EQ(panel.Selection(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(clicks, 2);
    QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(110, 10));   // keeps the selection
    EXPECT_EQ(panel.SelCount(), 3);
    EXPECT_EQ(clicks, 2);
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(150, 150));   // the background
    EXPECT_EQ(panel.SelCount(), 0);
    EXPECT_EQ(clicks, 3) << "a click of the panel itself";
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(150, 150));  // empties, but is no click
    EXPECT_EQ(panel.SelCount(), 0);
    EXPECT_EQ(clicks, 4);
}

TEST_F(ImgPanelTest, KeysPageThroughTheEntries)
{
    panel.AddFiles(Folder(dir, "a", 7, 200));
    panel.Select(2, true);
    QTest::keyClick(&panel, Qt::Key_Right); // the last column: nothing
    EXPECT_EQ(panel.TopIndex(), 0);
    QTest::keyClick(&panel, Qt::Key_Down);
    EXPECT_EQ(panel.Selection(), std::vector<int>{5});
    EXPECT_EQ(panel.TopIndex(), 3);
    QTest::keyClick(&panel, Qt::Key_End);
    EXPECT_EQ(panel.TopIndex(), 6);
}

TEST_F(ImgPanelTest, FrameColourReachesEveryBoxAndTheSelectionStays)
{
    panel.AddFiles(Folder(dir, "a", 3, 200));
    panel.SetSelectColor(Qt::yellow);
    panel.Select(1, true);
    panel.SetFrameColor(QColor(36, 36, 36));
    EXPECT_EQ(panel.BoxFrameColor(0), QColor(36, 36, 36));
    EXPECT_EQ(panel.BoxFrameColor(1), QColor(Qt::yellow));
    EXPECT_EQ(panel.SelCount(), 1);
}

TEST_F(ImgPanelTest, NewBackgroundOrSizeMakesTheThumbnailsAgain)
{
    panel.AddFiles(Folder(dir, "a", 3, 200));
    workers.RunAll();
    const auto before = panel.Generation();
    panel.SetBKColor(0x00000080);
    EXPECT_GT(panel.Generation(), before);
    EXPECT_EQ(panel.Thumbnail(0), nullptr);
    workers.RunAll();
    panel.SetImageSize(72, 72);
    workers.RunAll();
    EXPECT_EQ(panel.Thumbnail(0)->width(), 40); // 40 × 30 fits 72 × 72 as it is
    EXPECT_EQ(panel.ColCount(), 300 / 79);
}

// The rows of a caption strip that hold any pixel other than the background.
std::vector<int> InkRows(const QImage& image, const QRect& strip, QRgb back)
{
    std::vector<int> rows;
    for (int y = strip.top(); y <= strip.bottom(); ++y)
        for (int x = strip.left(); x <= strip.right(); ++x)
            if (image.pixel(x, y) != back) {
                rows.push_back(y - strip.top());
                break;
            }
    return rows;
}

struct CaptionCase {
    const char* Family;
    int Pixels;
    const char* Name;
};

// A file name under its thumbnail shows whole, the underscore and the tails of g, j, p, q and y
// included ("03_sea.tiff" has no ink below the line but its underscore), in the window's own caption font and in a small and a large one, also when the font
// is given after the panel was made (as the window and the font page do). The panel is painted
// and its pixels read; the reference is the same name drawn with no clip at all.
TEST(ImgPanelCaption, FileNamesShowWholeUnderTheirPicture)
{
    const CaptionCase cases[] = {
        {"ＭＳ Ｐゴシック", 12, "01_land.jpg"}, {"ＭＳ Ｐゴシック", 12, "02_jog_pq.jpg"},
        {"DejaVu Sans", 9, "03_sea.tiff"},      {"DejaVu Sans", 30, "gyp_q.png"},
        {"IPAPGothic", 12, "yy_jj.bmp"},
    };
    QTemporaryDir dir;
    const QRgb back = qRgb(0, 0, 0);
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(std::string(c.Family) + " " + std::to_string(c.Pixels) + " " + c.Name);
        const std::string file = fixtures::WriteFile(dir.path().toStdString(), c.Name, EncodeBmp(Bitmap24(8, 8)));
        TImgPanel panel;
        panel.SetImageSize(90, 90);
        panel.resize(300, 400);
        panel.SetColors(QColor(back), Qt::white);
        panel.SetFrameColor(QColor(back));
        panel.AddFiles({file});
        QFont font(QString::fromUtf8(c.Family));
        font.setPixelSize(c.Pixels);
        panel.setFont(font);

        QImage painted(panel.size(), QImage::Format_RGB32);
        panel.render(&painted);
        TGridRect box;
        ASSERT_TRUE(panel.Grid().BoxRect(0, box));
        const int inset = panel.Grid().FrameWidth;
        // Everything of the box below its picture area: the caption and the bottom frame.
        const QRect strip(box.Left + inset, box.Top + inset + 90, 90, box.Height - inset - 90);
        const std::vector<int> shown = InkRows(painted, strip, back);

        QImage free(90, 4 * c.Pixels, QImage::Format_RGB32);
        free.fill(back);
        {
            QPainter p(&free);
            p.setFont(panel.font());
            p.setPen(Qt::white);
            p.drawText(QRect(1, 1, 89, free.height() - 1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       QString::fromUtf8(c.Name));
        }
        const std::vector<int> whole = InkRows(free, free.rect(), back);
        ASSERT_FALSE(whole.empty());
        EXPECT_EQ(shown, whole) << "caption strip " << strip.height() << " rows high";
        // Below the text's last row the strip still has the background before the frame.
        EXPECT_LT(whole.back(), strip.height() - inset);
    }
}

} // namespace
