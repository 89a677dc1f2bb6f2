// The real program on an X server: started with a picture of the last run, it shows that picture
// in its frame, in each of the four styles, pixel for pixel where the geometry puts it.
// Runs only under the virtual X server of scripts/test (LUMADESK_TEST_X11=1).
#include "components/BitmapUtils.h"
#include "components/Sharpen.h"
#include "components/picture/BmpCodec.h"
#include "support/PictureFixtures.h"
#include "x11/X11Harness.h"

#include <QDeadlineTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

using namespace lumadesk;
using namespace lumadesk::x11test;

namespace {

// A photo-like picture: smooth gradients with a disc, so that the stretch and the sharpen both
// have something to do.
Bitmap24 GradientPicture(int width, int height)
{
    Bitmap24 b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = b.pixel(x, y);
            const double dx = x - width * 0.6, dy = y - height * 0.4;
            const bool disc = dx * dx + dy * dy < 90.0 * 90.0;
            p[0] = std::uint8_t(disc ? 40 : 255 * y / height);
            p[1] = std::uint8_t(disc ? 220 : 128 + 100 * std::sin(x / 40.0));
            p[2] = std::uint8_t(disc ? 250 : 255 * x / width);
        }
    return b;
}

struct StyleCase {
    const char* key;       // [Style] key
    QSize picture;         // the picture as fitted into the 400-pixel window
    int inset;             // frame, bevel and mat between the window's edge and the picture
    QColor left;           // the pixels left and right of the picture's middle row
    QColor right;
};

// Window 400 x 300 at (100, 100); the picture 640 x 480.
const StyleCase kCases[] = {
    // Frame 12 and its 2-pixel bevel: 400 - 28 = 372 wide. Left of the picture: the bevel.
    {"Fit", {372, 279}, 14, QColor(64, 64, 64), QColor(212, 208, 200)},
    // Mat 24 more on each side: 324 wide; the mat's outline lies against the picture.
    {"MarginFit", {324, 243}, 38, QColor(128, 128, 128), QColor(255, 255, 255)},
    // 1-pixel edge and a white mat of 12: 374 wide.
    {"WhiteFrame", {374, 280}, 13, QColor(255, 255, 255), QColor(255, 255, 255)},
    // The 1-pixel grey edge only: 398 wide.
    {"NonFrame", {398, 298}, 1, QColor(128, 128, 128), QColor(128, 128, 128)},
};

class ProgramRun : public ProgramFolder {
public:
    ProgramRun(const StyleCase& style, const Bitmap24& picture)
    {
        if (!Ready())
            throw std::runtime_error("cannot copy the program");
        const std::string path = fixtures::WriteFile(Dir(), "last picture.bmp", EncodeBmp(picture));
        Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\nGFile=" + path +
                                  "\r\n[Style]\r\n" + (std::string(style.key) == "Fit" ? "" : "Fit=0\r\n") + style.key +
                                  "=1\r\n");
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(Dir()));
        process_ = &Launch(env);
    }

    bool Running() const { return process_->state() == QProcess::Running; }

private:
    QProcess* process_ = nullptr;
};

// Pixels of the screen at `at` that differ from the expected picture.
int Mismatches(const QImage& screen, QPoint at, const Bitmap24& expected)
{
    int wrong = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const std::uint8_t* p = expected.pixel(x, y);
            const QRgb s = screen.pixel(at.x() + x, at.y() + y);
            if (qRed(s) != p[2] || qGreen(s) != p[1] || qBlue(s) != p[0])
                ++wrong;
        }
    return wrong;
}

} // namespace

TEST(DisplayScreenshot, LastPictureIsShownFramedInEachStyle)
{
    if (!X11Run() || qEnvironmentVariableIsEmpty("LUMADESK_BUILD_DIR"))
        GTEST_SKIP() << "needs the virtual X server of scripts/test";
    const Bitmap24 picture = GradientPicture(640, 480);

    for (const StyleCase& style : kCases) {
        SCOPED_TRACE(style.key);
        // The default view: area average, then the weak sharpen.
        const Bitmap24 expected = SharpenBitmap(
            StretchBitmapAreaAverage(picture, style.picture.width(), style.picture.height()), 1);
        const QPoint at(100 + style.inset, 100 + style.inset);

        ProgramRun run(style, picture);
        int wrong = -1;
        QImage screen;
        QDeadlineTimer deadline(15000);
        while (!deadline.hasExpired() && run.Running()) {
            screen = Screenshot();
            wrong = Mismatches(screen, at, expected);
            if (wrong == 0)
                break;
            QTest::qWait(50);
        }
        ASSERT_TRUE(run.Running());
        EXPECT_EQ(wrong, 0) << "of " << expected.width() * expected.height() << " pixels";
        // Where the picture ends, the frame begins.
        const int middle = at.y() + style.picture.height() / 2;
        EXPECT_EQ(screen.pixelColor(at.x() - 1, middle), style.left);
        EXPECT_EQ(screen.pixelColor(at.x() + style.picture.width(), middle), style.right);
    }
}
