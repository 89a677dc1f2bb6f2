// The labels of a music slideshow in the photo stand, in the real Japanese font at the default
// sizes: every label shows its whole text and none covers another, while the play time and the
// clock run.
#include "PictureWindow.h"

#include "platform/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

#include <functional>

using namespace lumadesk;
using phototest::PictureWindow;

namespace {

class LabelPlacement : public PictureWindow {
protected:
    // A music slideshow in the stand with one track of `lengthMs`, in random order (the longest
    // state text), the labels in `corner`.
    void StartSlideshow(int corner, std::int64_t lengthMs)
    {
        InstallFontSubstitutes();
        const std::string pictures = Pictures("f", {"1.bmp", "2.bmp"});
        Start(pictures + "/1.bmp", "[Label]\r\nPos=" + std::to_string(corner) + "\r\n");
        fixtures::WriteFile(folder.Path(""), "曲.mp3", {'I', 'D', '3'});
        const std::string track = folder.Path("曲.mp3");
        platform.Player.Lengths[track] = lengthMs;
        SetListBoxItems(options->ListBox1, {track});
        SetListBoxItemIndex(options->ListBox1, 0);
        options->CheckBox1->setChecked(true);
        options->RadioButton5->setChecked(true);
        Interval(600);
        platform.Time.SetLocalNow(QDateTime(QDate(2026, 1, 1), QTime(11, 11, 11)));
        form->pmnSlideP->Click();
    }
    std::vector<QLabel*> Shown() const
    {
        std::vector<QLabel*> shown;
        for (QLabel* label : {form->lblGName, form->lblNum, form->lblDate, form->lblBGM, form->lblState, form->lblClock})
            if (!label->isHidden())
                shown.push_back(label);
        return shown;
    }
    // Each shown label holds its whole text with the 4-pixel edges on either side, inside the
    // area, and clear of every other label.
    void ExpectClear(const std::string& when) const
    {
        const std::vector<QLabel*> shown = Shown();
        ASSERT_EQ(shown.size(), 6u) << when;
        const QRect area = form->lblState->parentWidget()->rect();
        for (QLabel* label : shown) {
            const std::string name = label->objectName().toStdString();
            EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("IPAPGothic")) << name;
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()) + 8, label->width())
                << name << " \"" << label->text().toStdString() << "\" " << when;
            EXPECT_TRUE(area.contains(label->geometry())) << name << " " << when;
            for (QLabel* other : shown)
                if (other != label)
                    EXPECT_FALSE(label->geometry().intersects(other->geometry()))
                        << name << " and " << other->objectName().toStdString() << " " << when;
        }
    }
};

TEST_F(LabelPlacement, MusicSlideshowLabelsNeitherCutNorCovered)
{
    struct Case {
        std::int64_t length;   // of the track
        std::int64_t position; // reached before the last look
        QTime clock;           // the time shown at the last look
    };
    const Case cases[] = {
        {200'000, 188'000, QTime(23, 58, 58)},
        {2 * 3600'000, 3600'000 + 48'000, QTime(20, 0, 0)},
    };
    for (const Case& c : cases)
        for (int corner = 0; corner < 4; ++corner) {
            StartSlideshow(corner, c.length);
            const std::string when = "corner " + std::to_string(corner) + ", track " + std::to_string(c.length);
            ExpectClear(when + ", at the start");
            platform.Advance(100);
            ASSERT_EQ(form->lblState->text().left(5).toStdString(), c.length < 3600'000 ? "00:00" : "0:00:") << when;
            ExpectClear(when + ", the play time shown");

            // The play time and the clock move on without a new layout.
            platform.Player.Advance(c.position);
            platform.Time.SetLocalNow(QDateTime(QDate(2026, 1, 1), c.clock));
            platform.Advance(200);
            ASSERT_EQ(form->lblClock->text(), c.clock.toString(QStringLiteral("hh:mm:ss"))) << when;
            ExpectClear(when + ", playing");

            form->pmnBGMPause->Click();
            ASSERT_TRUE(form->lblState->text().contains(QStringLiteral("Paused"))) << when;
            ExpectClear(when + ", paused");
            form->pmnSlideP->Click();
        }
}

// The box of the pixels `inside` takes in a look at the window, as painted.
QRect PaintedBox(const QImage& look, const std::function<bool(const QColor&)>& inside)
{
    QRect box;
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x)
            if (inside(look.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// The label margin is the distance between the painted picture and the painted label, in the
// photo stand (whatever frame the stand has around its picture area) as in full screen.
TEST_F(LabelPlacement, TheMarginIsTheGapBetweenPictureAndLabelAsPainted)
{
    struct Case {
        bool fullScreen;
        const char* style; // of the stand
        int margin;
    };
    const Case cases[] = {
        {false, "Fit", 0},       {false, "Fit", 2},       {false, "Fit", 10},
        {false, "NonFrame", 2},  {false, "NonFrame", 10}, {true, "Fit", 0},
        {true, "Fit", 9},        {true, "Fit", 20},
    };
    // A green picture of the monitor's shape, so that full screen leaves no bar beside it.
    Bitmap24 green(192, 108);
    green.fill(0, 200, 0);
    Pictures("p", {});
    const std::string picture = fixtures::WriteFile(folder.Path("p"), "green.bmp", EncodeBmp(green));
    for (const Case& c : cases)
        for (int corner = 0; corner < 4; ++corner) {
            const std::string m = std::to_string(c.margin);
            // Only the count shows, on red, so that its painted box is the label's.
            Start(picture, std::string("SharpenType=0\r\n[Style]\r\n") + c.style + "=1\r\n[Label]\r\nPos=" +
                               std::to_string(corner) + "\r\nStandMargin=" + m + "\r\nMaxMargin=" + m +
                               "\r\nNum=1\r\nMaxNum=1\r\nMaxGName=0\r\nMaxDate=0\r\n"
                               "[ColorNew]\r\nUseLabelBk=1\r\nNumBkColor=255\r\nNumColor=16777215\r\n");
            if (c.fullScreen)
                form->pmnMaxMode->Click();
            const std::string when = std::string(c.fullScreen ? "full screen" : c.style) + ", margin " + m +
                                     ", corner " + std::to_string(corner);
            ASSERT_FALSE(form->lblNum->isHidden()) << when;
            const QImage look = form->grab().toImage();
            const QRect shown = PaintedBox(look, [](const QColor& p) {
                return p.green() > 150 && p.red() < 60 && p.blue() < 60;
            });
            const QRect label = PaintedBox(look, [](const QColor& p) {
                return p.red() > 200 && p.green() < 60 && p.blue() < 60;
            });
            ASSERT_FALSE(shown.isEmpty()) << when;
            ASSERT_FALSE(label.isEmpty()) << when;
            const bool left = corner == 0 || corner == 1;
            const bool top = corner == 0 || corner == 2;
            EXPECT_EQ(left ? label.left() - shown.left() : shown.right() - label.right(), c.margin) << when;
            EXPECT_EQ(top ? label.top() - shown.top() : shown.bottom() - label.bottom(), c.margin) << when;
        }
}

} // namespace
