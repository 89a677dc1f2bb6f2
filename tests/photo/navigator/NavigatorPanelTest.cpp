// The folder navigator beside the full-screen picture: switched on and off by its keys on a
// second monitor at a negative origin, the picture fitted beside it, the entries and selection,
// and the display modes that switch it off.
#include "NavigatorWindow.h"

#include "components/thumbs/ImgPanel.h"
#include "tools/organise/OrganiseMode.h"
#include "tools/thumbs/ThumbStrip.h"

#include <QLabel>
#include <QWindow>

#include <filesystem>
#include <optional>

using namespace lumadesk;
using phototest::kSecondMonitor;
using phototest::NavigatorWindow;
using testsupport::ClickListEntry;

namespace {

class NavigatorPanel : public NavigatorWindow {};

TEST_F(NavigatorPanel, CtrlMThenCtrlLShowsTheFolderListBesideThePicture)
{
    StartWithFolders();
    Key(Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(form->geometry(), kSecondMonitor);
    // b/1.bmp is 42 x 32.
    EXPECT_EQ(Shown(), QSize(1280, 975)) << "full screen without the navigator";

    Key(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(form->pmnNaviP->Checked());
    EXPECT_TRUE(nav().pnlListBoxDir->isVisible());
    EXPECT_FALSE(nav().pnlListBoxSlide->isVisible());
    // The column at the monitor's right edge, in the monitor's own coordinates.
    EXPECT_EQ(nav().pnlListBoxDir->geometry(), QRect(1280 - 315, 9, 306, 1024 - 18));
    EXPECT_EQ(nav().pnlListBoxDir->mapToGlobal(QPoint(0, 0)), kSecondMonitor.topLeft() + QPoint(965, 9));
    // The picture is fitted into the room left of the panel, 4 pixels from it.
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, 0, 961, 1024));
    EXPECT_EQ(Shown(), QSize(961, 732));
    EXPECT_EQ(Entries(nav().ListBoxDir), (std::vector<std::string>{"★01. a", "★02. b", "★03. c"}));
    EXPECT_EQ(Row(nav().ListBoxDir), 1) << "the shown folder is selected";
    EXPECT_TRUE(nav().ListBoxDir->hasFocus() || !form->isActiveWindow());

    // Off again: the picture takes the whole monitor back.
    Key(Qt::Key_L, Qt::ControlModifier);
    EXPECT_FALSE(form->pmnNaviP->Checked());
    EXPECT_FALSE(nav().pnlListBoxDir->isVisible());
    EXPECT_EQ(form->PaintBox1->geometry(), QRect(0, 0, 1280, 1024));
    EXPECT_EQ(Shown(), QSize(1280, 975));
}

// The pointer that leaves an edge of the picture, where it is a hand, for the navigator, the
// thumbnail strip below it or the organising panel finds the default arrow there, through the
// window system's moves.
TEST_F(NavigatorPanel, TheHandOfAnEdgeGivesWayToTheArrowOverTheNavigator)
{
    StartWithFolders();
    Key(Qt::Key_M, Qt::ControlModifier);
    Key(Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(nav().DirShown());
    QWindow* window = form->windowHandle();
    auto shapeAt = [&](QPoint at) {
        QTest::mouseMove(window, at);
        QWidget* under = form->childAt(at);
        return under ? under->cursor().shape() : Qt::BlankCursor;
    };
    auto in = [&](QWidget* w, QPoint p) { return w->mapTo(form.get(), p); };
    // An edge of the picture, where the hand shows: a point on the line through its middle.
    auto edge = [&]() -> std::optional<QPoint> {
        const QRect picture(in(form->PaintBox1, QPoint(0, 0)), form->PaintBox1->size());
        for (int x = picture.left(); x <= picture.right(); x += 2)
            if (shapeAt(QPoint(x, picture.center().y())) == Qt::PointingHandCursor)
                return QPoint(x, picture.center().y());
        return std::nullopt;
    };
    auto arrowsAfterTheEdge = [&](const char* what, QPoint to) {
        const std::optional<QPoint> from = edge();
        ASSERT_TRUE(from) << "no edge of the picture shows the hand";
        EXPECT_EQ(shapeAt(to), Qt::ArrowCursor) << what;
    };
    QListView* list = nav().ListBoxDir;
    arrowsAfterTheEdge("an entry of the list", in(list->viewport(), testsupport::ListEntryPoint(list, 0)));
    arrowsAfterTheEdge("the list below its entries", in(list->viewport(), QPoint(20, list->viewport()->height() - 3)));

    Key(Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(form->pmnThumb->Checked());
    arrowsAfterTheEdge("the strip's thumbnails", in(form->ImgPanel1, QPoint(form->ImgPanel1->width() - 5, 5)));
    arrowsAfterTheEdge("the strip", in(form->Panel2, QPoint(form->Panel2->width() - 2, form->Panel2->height() - 2)));

    Key(Qt::Key_E, Qt::ControlModifier);
    platform.Workers.RunAll();
    ASSERT_TRUE(form->pmnFileEdit->Checked());
    QWidget* panel = form->FOrganise->pnlFileEdit;
    const QPoint corner = in(panel, QPoint(panel->width() - 3, panel->height() - 3));
    ASSERT_EQ(form->childAt(corner), panel);
    arrowsAfterTheEdge("the organising panel", corner);
}

TEST_F(NavigatorPanel, PanelTakesTheListColours)
{
    StartWithFolders("[ColorNew]\r\nLBDirColor=255\r\nDnameColor=65280\r\n");
    form->pmnNaviP->Click();
    const QPalette pal = nav().ListBoxDir->viewport()->palette();
    EXPECT_EQ(pal.color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(nav().pnlListBoxDir->palette().color(QPalette::Window), QColor(255, 0, 0));
    // An unselected entry is painted in the list's colours, the selected one in the selection's.
    const QImage image = nav().ListBoxDir->viewport()->grab().toImage();
    const int h = nav().ListBoxDir->visualRect(nav().ListBoxDir->model()->index(0, 0)).height();
    ASSERT_GT(h, 0);
    EXPECT_EQ(QColor(image.pixel(image.width() - 2, h / 2)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(image.pixel(image.width() - 2, h + h / 2)), QColor(36, 36, 36)) << "SelDnameBkColor";
}

// The focused list frames its selected entry with a dotted line in the selection's text colour;
// the list without the focus draws no frame.
TEST_F(NavigatorPanel, FocusedListFramesTheSelectedEntry)
{
    StartWithFolders();
    Activate();
    // The switch to full screen hides the window and shows it again.
    Key(Qt::Key_L, Qt::ControlModifier);
    ClickListEntry(nav().ListBoxDir, 2);
    ASSERT_EQ(QApplication::activeWindow(), form.get()) << "the window shown again is the active one";
    ASSERT_TRUE(nav().ListBoxDir->hasFocus());
    ASSERT_EQ(Row(nav().ListBoxDir), 2);
    const QColor selText(255, 104, 32), selBack(36, 36, 36);
    Outline o = EntryOutline(nav().ListBoxDir, 2, selText, selBack);
    EXPECT_EQ(o.other, 0);
    EXPECT_GE(o.line, o.back / 2) << "a dotted line around the entry";
    EXPECT_GT(o.back, o.line / 2) << "dotted, not solid";
    o = EntryOutline(nav().ListBoxDir, 1, selText, selBack);
    EXPECT_EQ(o.line, 0) << "only the selected entry is framed";

    nav().ListBoxDir->clearFocus();
    o = EntryOutline(nav().ListBoxDir, 2, selText, selBack);
    EXPECT_EQ(o.line, 0) << "no frame without the focus";
    EXPECT_EQ(o.other, 0);
}

TEST_F(NavigatorPanel, CtrlLInThePhotoStandWindowGoesFullScreenFirst)
{
    StartWithFolders();
    ASSERT_FALSE(form->IsMaximised());
    Key(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(form->IsMaximised());
    EXPECT_EQ(form->geometry(), kSecondMonitor);
    EXPECT_TRUE(nav().pnlListBoxDir->isVisible());
    EXPECT_EQ(Shown(), QSize(961, 732));
}

TEST_F(NavigatorPanel, LeavingFullScreenSwitchesItOff)
{
    struct Case {
        const char* name;
        TMenuItem* TPhotoMenus::*item;
        bool maximisedAfter;
    };
    const Case cases[] = {{"photo stand", &TPhotoMenus::pmnPhotoMode, false},
                          {"actual size", &TPhotoMenus::pmnOriginalMode, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithFolders();
        form->pmnNaviP->Click();
        ASSERT_TRUE(nav().pnlListBoxDir->isVisible());
        (form.get()->*c.item)->Click();
        EXPECT_FALSE(form->pmnNaviP->Checked());
        EXPECT_FALSE(nav().pnlListBoxDir->isVisible());
        EXPECT_EQ(form->IsMaximised(), c.maximisedAfter);
        if (c.maximisedAfter)
            EXPECT_EQ(Shown(), QSize(form->FPictureWidth, form->FPictureHeight)) << "actual size shows the picture's own pixels";
    }
}

TEST_F(NavigatorPanel, SelectionFollowsTheShownFolder)
{
    StartWithFolders();
    form->pmnNaviP->Click();
    form->pmnNextDir->Click();
    EXPECT_EQ(FolderIndex(), 2);
    EXPECT_EQ(Row(nav().ListBoxDir), 2);
    form->pmnNextDir->Click();
    EXPECT_EQ(Row(nav().ListBoxDir), 0);
    EXPECT_EQ(Shown().width(), 961) << "the picture stays beside the list";
}

TEST_F(NavigatorPanel, ClickOnAnEntryShowsThatFolder)
{
    StartWithFolders();
    form->pmnNaviP->Click();
    ClickListEntry(nav().ListBoxDir, 2);
    EXPECT_EQ(form->FGFile, c + "/1.bmp");
    EXPECT_EQ(FolderIndex(), 2);
    EXPECT_EQ(Shown().width(), 961);
    // A folder that vanished from disk: the picture stays, and the folder list and the
    // navigator's selection stay with the folder it is in.
    std::filesystem::remove_all(a);
    ClickListEntry(nav().ListBoxDir, 0);
    EXPECT_EQ(form->FGFile, c + "/1.bmp");
    EXPECT_EQ(FolderIndex(), 2);
    EXPECT_EQ(Row(nav().ListBoxDir), 2);
}

TEST_F(NavigatorPanel, ClickOnAFolderWithoutPicturesRemovesItsRegistration)
{
    StartWithFolders();
    const std::string empty = Pictures("empty", {"notes.txt"});
    FolderList({a, b, empty, c}, 1);
    form->pmnNaviP->Click();
    platform.Messages.ExpectInformation("フォルダ、 \" " + empty +
                                        " \" には対応形式の画像ファイル（JPEG、BMP、GIF、PNG）がないので表示できません。\r"
                                        "フォルダリストの登録も削除しました。");
    ClickListEntry(nav().ListBoxDir, 2);
    EXPECT_EQ(options->FolderList(), (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(folder.Read("Dir.dat"), a + "\r\n" + b + "\r\n" + c + "\r\n") << "the list file follows";
    EXPECT_EQ(Entries(nav().ListBoxDir), (std::vector<std::string>{"★01. a", "★02. b", "★03. c"}));
    EXPECT_EQ(Row(nav().ListBoxDir), FolderIndex());
    EXPECT_EQ(form->FGFile, c + "/1.bmp") << "the next folder is shown";
}

} // namespace

namespace {

TEST_F(NavigatorPanel, LabelsUseTheFolderListsModeAndStayBesideIt)
{
    StartWithFolders();
    form->pmnNaviP->Click();
    form->pmnClockP->SetChecked(false);
    form->pmnClockP->Click();
    EXPECT_TRUE(form->FMaxDClock) << "the item writes the mode of full screen with the folder list";
    ASSERT_FALSE(form->lblClock->isHidden());
    const QRect clock(form->lblClock->mapTo(form.get(), QPoint(0, 0)), form->lblClock->size());
    EXPECT_LE(clock.right(), nav().pnlListBoxDir->x() - 4) << "the clock ends before the list";
    EXPECT_GT(clock.right(), nav().pnlListBoxDir->x() - 100) << "at the right edge of the picture's room";
}

} // namespace
