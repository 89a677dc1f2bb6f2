// The fade frame the picture surface paints is the fade's own pixels, in the screen's 32-bit
// format: every step of a fade, odd widths (row padding) included.
#include "photo/DisplayRules.h"
#include "photo/PictureSurface.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

using namespace lumadesk;

namespace {

TEST(FadeFrameImage, HoldsTheFadesPixelsAtEveryStep)
{
    for (const QSize size : {QSize(7, 5), QSize(64, 3), QSize(1, 1), QSize(255, 9)}) {
        const Bitmap24 source = fixtures::PatternBitmap(size.width(), size.height());
        const QImage source32 = ImageOf(source).convertToFormat(QImage::Format_RGB32);
        QImage image;
        for (int shift : {3, 7}) {
            for (int step = 0; step <= 1 << shift; ++step) {
                Bitmap24 frame;
                FadeFrame(source, step, shift, frame);
                FadeFrameImage(source32, step, shift, image);
                SCOPED_TRACE(std::to_string(size.width()) + " wide, step " + std::to_string(step) + " of "
                             + std::to_string(1 << shift));
                ASSERT_EQ(image.format(), QImage::Format_RGB32);
                EXPECT_EQ(image, ImageOf(frame).convertToFormat(QImage::Format_RGB32));
            }
        }
    }
}

} // namespace
