// The thumbnail strip in the main window: opening it from any mode, its placements, the click
// on a thumbnail, stepping with the strip open, an empty folder, the pop-up menus and the
// about box.
#include "PictureWindow.h"
#include "support/ThumbClicks.h"

#include "components/thumbs/ImgPanel.h"
#include "photo/PictureSurface.h"
#include "photo/navigator/Navigator.h"
#include "platform/TrayIcon.h"
#include "tools/UnitAbout.h"
#include "tools/thumbs/ThumbStrip.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTest>

#include <filesystem>

namespace phototest {
namespace {

class ThumbStripWindow : public PictureWindow {
protected:
    void StartIn(const std::string& shown)
    {
        folderPath = Pictures("pics", {"a.jpg", "b.jpg", "c.png", "d.bmp", "notes.txt"});
        Start(folderPath + "/" + shown);
    }
    void OpenStrip()
    {
        form->pmnThumb->Click();
        platform.Workers.RunAll();
    }
    std::string Path(const std::string& name) const { return folderPath + "/" + name; }
    std::string folderPath;
};

TEST_F(ThumbStripWindow, OpeningFromTheFramedWindowGoesFullScreenAndFillsTheStrip)
{
    StartIn("b.jpg");
    OpenStrip();
    EXPECT_TRUE(form->pmnThumb->Checked());
    EXPECT_EQ(form->FDisplayMode, TfrmPhoto::TDisplayMode::FullScreen);
    EXPECT_TRUE(form->pmnNaviP->Checked());
    EXPECT_TRUE(form->Panel2->isVisibleTo(form.get()));
    // Placement 1: the thumbnails left of the folder list, the picture small under it.
    EXPECT_EQ(form->Panel2->geometry(), QRect(9, 9, 1592, 1062));
    EXPECT_EQ(form->ImgPanel1->geometry(), QRect(8, 8, 1576, 998));
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(1605, 238, 306, 833));
    const std::vector<std::string> files = {Path("a.jpg"), Path("b.jpg"), Path("c.png"), Path("d.bmp")};
    EXPECT_EQ(form->FThumbFiles, files);
    EXPECT_EQ(form->ImgPanel1->Selection(), std::vector<int>{1});
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(form->ImgPanel1->Thumbnail(i), nullptr) << i;
        EXPECT_FALSE(form->ImgPanel1->Thumbnail(i)->empty());
    }
    // The strip's colour comes from the settings ([ColorNew] TBkColor, 36, 36, 36 by default).
    EXPECT_EQ(form->Panel2->palette().color(QPalette::Window), QColor(36, 36, 36));
}

TEST_F(ThumbStripWindow, CtrlMThenCtrlTOpensTheStripAndCtrlTClosesIt)
{
    StartIn("a.jpg");
    QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(form->FDisplayMode, TfrmPhoto::TDisplayMode::FullScreen);
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(form->pmnThumb->Checked());
    EXPECT_TRUE(form->Panel2->isVisibleTo(form.get()));
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(form->pmnThumb->Checked());
    EXPECT_FALSE(form->Panel2->isVisibleTo(form.get()));
}

TEST_F(ThumbStripWindow, SmallMonitorGivesSmallerThumbnails)
{
    platform.Screens.Set({QRect(0, 0, 800, 600)});
    StartIn("a.jpg");
    EXPECT_EQ(form->ImgPanel1->ViewImage().ImageWidth, 72);
    EXPECT_EQ(form->ImgPanel1->ViewImage().ImageHeight, 72);
}

TEST_F(ThumbStripWindow, TheFolderListShowsAboveThePictureAndTurningItOffClosesTheStrip)
{
    StartIn("a.jpg");
    OpenStrip();
    const QFrame* list = form->FNavigator->pnlListBoxDir;
    ASSERT_TRUE(list->isVisibleTo(form.get()));
    EXPECT_EQ(list->geometry(), QRect(1605, 9, 306, 225));
    form->pmnNaviP->Click(); // the navigator off
    EXPECT_FALSE(form->pmnThumb->Checked());
    EXPECT_FALSE(form->Panel2->isVisibleTo(form.get()));
    EXPECT_FALSE(list->isVisibleTo(form.get()));
}

TEST_F(ThumbStripWindow, OpeningInActualSizeGivesTheFittedFullScreen)
{
    StartIn("a.jpg");
    form->pmnOriginalMode->Click();
    ASSERT_TRUE(form->OriginalSizeMode);
    OpenStrip();
    EXPECT_FALSE(form->OriginalSizeMode);
    EXPECT_EQ(form->FDisplayMode, TfrmPhoto::TDisplayMode::FullScreen);
    EXPECT_TRUE(form->Panel2->isVisibleTo(form.get()));
}

TEST_F(ThumbStripWindow, PlacementsAndClosingInPlacementZeroComesBackInOne)
{
    StartIn("a.jpg");
    OpenStrip();
    form->pmnChange->Click();
    EXPECT_EQ(form->FThumbLayout, 0);
    EXPECT_EQ(form->Panel2->geometry(), QRect(1605, 238, 306, 829));
    EXPECT_EQ(form->ImgPanel1->geometry(), QRect(5, 5, 296, 765));
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, 0, 1601, 1080));
    QTest::mouseClick(form->Panel2->sbtnThumbClose, Qt::LeftButton);
    EXPECT_FALSE(form->pmnThumb->Checked());
    EXPECT_FALSE(form->Panel2->isVisibleTo(form.get()));
    EXPECT_EQ(form->FThumbLayout, 1);
    OpenStrip();
    EXPECT_EQ(form->Panel2->geometry(), QRect(9, 9, 1592, 1062));
    // Closed from placement 1: the thumbnails go, the picture takes the screen left of the list.
    form->pmnThumb->Click();
    EXPECT_EQ(form->ImgPanel1->Count(), 0);
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, 0, 1601, 1080));
    EXPECT_EQ(form->Panel2->geometry(), QRect(1605, 238, 306, 822));
}

// A closed strip holds no thumbnails, whichever placement it closes from (placement 0 keeps its
// list of files for the next opening); opened again, it makes its page again.
TEST_F(ThumbStripWindow, ClosingTheStripGivesItsThumbnailsBack)
{
    StartIn("a.jpg");
    form->show();
    OpenStrip();
    form->pmnChange->Click();
    platform.Workers.RunAll();
    ASSERT_NE(form->ImgPanel1->Thumbnail(0), nullptr);
    QTest::mouseClick(form->Panel2->sbtnThumbClose, Qt::LeftButton);
    ASSERT_EQ(form->ImgPanel1->Count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(form->ImgPanel1->Thumbnail(i), nullptr) << i;
    OpenStrip();
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(form->ImgPanel1->Thumbnail(i), nullptr) << i;
}

TEST_F(ThumbStripWindow, InPlacementOneTheClockSitsUnderTheFolderList)
{
    StartIn("a.jpg");
    OpenStrip();
    if (!form->lblClock->isVisibleTo(form.get()))
        form->pmnClockP->Click();
    ASSERT_TRUE(form->lblClock->isVisibleTo(form.get()));
    EXPECT_EQ(form->lblClock->geometry().topLeft(), QPoint(1605, 238));
}

TEST_F(ThumbStripWindow, ClickingAThumbnailShowsItsPictureOnce)
{
    StartIn("a.jpg");
    OpenStrip();
    const int decodes = form->FDecodeCount;
    testsupport::ClickThumbnail(form->ImgPanel1, 2);
    EXPECT_EQ(form->FGFile, Path("c.png"));
    EXPECT_EQ(form->FileListBox1.FileName(), Path("c.png"));
    EXPECT_EQ(form->FDecodeCount, decodes + 1);
    testsupport::ClickThumbnail(form->ImgPanel1, 2); // the picture already shown: nothing more
    EXPECT_EQ(form->FDecodeCount, decodes + 1);
}

// A click on the background empties the selection and takes the shown picture's thumbnail again,
// which shows nothing new; with the shown picture's entry gone, nothing is selected or shown.
TEST_F(ThumbStripWindow, AClickOnTheBackgroundSelectsTheShownPictureOrNothing)
{
    StartIn("b.jpg");
    OpenStrip();
    const int decodes = form->FDecodeCount;
    testsupport::ClickThumbnailBackground(form->ImgPanel1);
    EXPECT_EQ(form->ImgPanel1->Selection(), std::vector<int>{1});
    EXPECT_EQ(form->FGFile, Path("b.jpg"));
    EXPECT_EQ(form->FDecodeCount, decodes);

    form->ImgPanel1->RemoveItem(1);
    form->FileListBox1.SetItemIndex(-1);
    testsupport::ClickThumbnailBackground(form->ImgPanel1);
    EXPECT_TRUE(form->ImgPanel1->Selection().empty());
    EXPECT_EQ(form->FGFile, Path("b.jpg"));
    EXPECT_EQ(form->FDecodeCount, decodes);
}

TEST_F(ThumbStripWindow, SteppingSelectsTheShownPicturesThumbnail)
{
    StartIn("a.jpg");
    OpenStrip();
    form->pmnNextP->Click();
    EXPECT_EQ(form->FGFile, Path("b.jpg"));
    EXPECT_EQ(form->ImgPanel1->Selection(), std::vector<int>{1});
    form->pmnLastP->Click();
    form->pmnLastP->Click(); // wraps to the last picture
    EXPECT_EQ(form->ImgPanel1->Selection(), std::vector<int>{3});
}

TEST_F(ThumbStripWindow, AnEmptyFolderOpensAnEmptyStripAndClearsThePicture)
{
    StartIn("a.jpg");
    for (const char* name : {"a.jpg", "b.jpg", "c.png", "d.bmp"})
        std::filesystem::remove(Path(name));
    form->FileListBox1.SetDirectory(folderPath);
    OpenStrip();
    EXPECT_EQ(form->ImgPanel1->Count(), 0);
    EXPECT_TRUE(form->FGFile.empty());
    EXPECT_FALSE(form->lblGName->isVisibleTo(form.get()));
    EXPECT_TRUE(form->lblNum->text().isEmpty());
}

TEST_F(ThumbStripWindow, SelectionLabelInTheOrganisingMode)
{
    StartIn("a.jpg");
    OpenStrip();
    form->pmnFileEdit->SetChecked(true);
    form->ImgPanel1->SetMultiSelect(true);
    testsupport::ClickThumbnail(form->ImgPanel1, 0);
    testsupport::ClickThumbnail(form->ImgPanel1, 3, Qt::ShiftModifier);
    EXPECT_EQ(form->Panel2->Label15->text().toStdString(), "Selected : 4 All");
    testsupport::ClickThumbnail(form->ImgPanel1, 3, Qt::ControlModifier);
    EXPECT_EQ(form->Panel2->Label15->text().toStdString(), "Selected : 3");
}

TEST_F(ThumbStripWindow, ThumbnailMenuOutsideTheOrganisingModeOffersTheProperties)
{
    StartIn("a.jpg");
    OpenStrip();
    form->PopupMenuThumb->DoPopup();
    EXPECT_TRUE(form->pmnEditProperty->Visible());
    for (TMenuItem* item : {form->pmnEditCopy, form->pmnEditMove, form->pmnEditDelete, form->pmnEditRename})
        EXPECT_FALSE(item->Visible()) << item->Name();
}

TEST_F(ThumbStripWindow, LeavingFullScreenOrStartingASlideshowClosesTheStrip)
{
    StartIn("a.jpg");
    OpenStrip();
    form->pmnPhotoMode->Click();
    EXPECT_FALSE(form->pmnThumb->Checked());
    EXPECT_FALSE(form->pmnNaviP->Checked());
    EXPECT_FALSE(form->Panel2->isVisibleTo(form.get()));

    OpenStrip();
    form->pmnSlideP->Click();
    ASSERT_TRUE(form->TimerP->Enabled());
    EXPECT_FALSE(form->pmnThumb->Checked());
    EXPECT_FALSE(form->Panel2->isVisibleTo(form.get()));
    form->pmnSlideP->Click();
}

TEST_F(ThumbStripWindow, AboutBoxLinkShowsAndOpensTheShippedHelpsAddressAndGivesTheTrayMenuBack)
{
    StartIn("a.jpg");
    folder.Write("Lumadeskヘルプ.html", "<html></html>");
    std::vector<std::string> opened;
    bool opens = true;
    form->FOpenDocument = [&](const std::string& path) {
        opened.push_back(path);
        return opens;
    };
    bool trayMenuWhileShown = true;
    const auto clickLink = [&](QDialog& d) {
        auto& box = static_cast<TAboutBox&>(d);
        EXPECT_EQ(box.windowTitle(), QStringLiteral("バージョン情報"));
        EXPECT_EQ(box.Version->text(), QStringLiteral("Version 1.9"));
        // The link reads the address it opens, all of it.
        EXPECT_EQ(box.Label1->text().toStdString(), "file://" + folder.Path("Lumadeskヘルプ.html"));
        for (QLabel* label : {box.ProductName, box.Version, box.Comments, box.Label1}) {
            EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
            EXPECT_GE(label->height(), label->sizeHint().height()) << label->objectName().toStdString();
        }
        trayMenuWhileShown = form->TrayIcon1->AutoPopup();
        QTest::mouseClick(box.Label1, Qt::LeftButton);
    };
    platform.Modal.Expect("AboutBox", clickLink);
    form->pmnAboutP->Click();
    EXPECT_FALSE(trayMenuWhileShown);
    EXPECT_EQ(opened, std::vector<std::string> {folder.Path("Lumadeskヘルプ.html")});
    EXPECT_TRUE(form->TrayIcon1->AutoPopup());

    // Nothing to open it with: told, as the help command tells it.
    opens = false;
    platform.Modal.Expect("AboutBox", clickLink);
    platform.Messages.ExpectInformation("「Lumadeskヘルプ.html」を開くプログラムが見つかりません。\r\rファイルの場所：\r" +
                                        folder.Path("Lumadeskヘルプ.html"));
    form->pmnAboutP->Click();
    EXPECT_EQ(opened.size(), 2u);

    platform.Modal.Expect("AboutBox", [](QDialog& d) { QTest::mouseClick(static_cast<TAboutBox&>(d).OKButton, Qt::LeftButton); });
    form->pmnAboutP->Click();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(form->TrayIcon1->AutoPopup());
}

// Without the help beside it, the program has no address to offer: the box shows no link.
TEST_F(ThumbStripWindow, AboutBoxWithoutTheShippedHelpShowsNoLink)
{
    StartIn("a.jpg");
    platform.Modal.Expect("AboutBox", [](QDialog& d) {
        auto& box = static_cast<TAboutBox&>(d);
        EXPECT_FALSE(box.Label1->isVisibleTo(&box));
        QTest::mouseClick(box.OKButton, Qt::LeftButton);
    });
    form->pmnAboutP->Click();
}

} // namespace
} // namespace phototest
