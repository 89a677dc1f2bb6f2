// The mouse and wheel on the main window's picture: edge clicks step pictures and folders, a drag
// moves the window and is never a click, the fixed item holds the window, the window flees and
// stays on its monitor, the wheel steps per notch, and a double-click cycles the frame styles.
#include "PictureWindow.h"

#include "photo/PictureSurface.h"
#include "photo/navigator/Navigator.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <QWheelEvent>

using namespace lumadesk;
using phototest::PictureWindow;

namespace {

class PictureMouse : public PictureWindow {
protected:
    void SetUp() override
    {
        a = Pictures("a", {"1.bmp", "2.bmp", "3.bmp"});
        b = Pictures("b", {"1.bmp", "2.bmp"});
        Start(a + "/2.bmp", "Left=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\nClickStand=20\r\n");
        FolderList({a, b}, 0);
        form->show();
        client = form->ScrollBox1->Client();
        ASSERT_GT(client->width(), 60);
        ASSERT_GT(client->height(), 60);
    }

    // A mouse event at a point of the picture box's client area, given to the widget under it
    // as the window system would.
    void Mouse(QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QWidget* target = client->childAt(p) ? client->childAt(p) : client;
        const QPoint global = client->mapToGlobal(p);
        QMouseEvent e(type, QPointF(target->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    void Press(QPoint p) { Mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void Release(QPoint p) { Mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void MoveHeld(QPoint p) { Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void Hover(QPoint p) { Mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton); }
    void Click(QPoint p)
    {
        Press(p);
        Release(p);
    }
    void Wheel(int delta)
    {
        const QPoint p = Middle();
        QWheelEvent e(QPointF(p), QPointF(client->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->PaintBox1, &e);
        lastWheelAccepted = e.isAccepted();
    }

public:
    QPoint Middle() const { return QPoint(client->width() / 2, client->height() / 2); }
    QPoint LeftEdge() const { return QPoint(5, client->height() / 2); }
    QPoint RightEdge() const { return QPoint(client->width() - 5, client->height() / 2); }
    QPoint TopEdge() const { return QPoint(client->width() / 2, 5); }
    QPoint BottomEdge() const { return QPoint(client->width() / 2, client->height() - 5); }
    QPoint Corner() const { return QPoint(5, 5); }

protected:
    std::string a, b;
    QWidget* client = nullptr;
    bool lastWheelAccepted = false;
};

TEST_F(PictureMouse, EdgeClicksStepPicturesAndFoldersAndCornersAndMiddleDoNothing)
{
    struct Case {
        const char* name;
        QPoint (PictureMouse::*where)() const;
        const char* shown;
    };
    const Case cases[] = {
        {"right edge", &PictureMouse::RightEdge, "a/3.bmp"},
        {"left edge", &PictureMouse::LeftEdge, "a/2.bmp"},
        {"corner", &PictureMouse::Corner, "a/2.bmp"},
        {"middle", &PictureMouse::Middle, "a/2.bmp"},
        {"bottom edge", &PictureMouse::BottomEdge, "b/1.bmp"},
        {"top edge", &PictureMouse::TopEdge, "a/1.bmp"},
    };
    for (const Case& c : cases) {
        Click((this->*c.where)());
        EXPECT_EQ(Shown(), c.shown) << c.name;
    }
}

TEST_F(PictureMouse, ZoneWidthZeroSwitchesTheEdgesOff)
{
    form->FClickStand = 0;
    Click(RightEdge());
    Click(BottomEdge());
    EXPECT_EQ(Shown(), "a/2.bmp");
}

TEST_F(PictureMouse, DuringASlideshowOnlyTheFolderEdgesAct)
{
    Interval(60);
    form->pmnSlideP->Click();
    ASSERT_TRUE(form->TimerP->Enabled());
    const std::string before = Shown();
    Click(RightEdge());
    Click(LeftEdge());
    EXPECT_EQ(Shown(), before);
    Click(BottomEdge());
    EXPECT_EQ(Relative(form->FGFile).substr(0, 2), "b/");
    form->pmnSlideP->Click();
}

TEST_F(PictureMouse, InAFullScreenSlideshowClicksToggleTheHiddenCursorAndTheEdgesShowIt)
{
    Interval(60);
    form->pmnMaxMode->Click();
    form->pmnSlideP->Click();
    client = form->ScrollBox1->Client();
    auto hidden = [] {
        return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BlankCursor;
    };
    ASSERT_TRUE(hidden()) << "the full-screen slideshow hides the cursor";
    Click(Middle());
    EXPECT_FALSE(hidden());
    Click(Middle());
    EXPECT_TRUE(hidden());
    Click(Middle());
    Click(BottomEdge()); // a folder step keeps it shown: the user goes on choosing
    EXPECT_EQ(Relative(form->FGFile).substr(0, 2), "b/");
    EXPECT_FALSE(hidden());
    Click(Middle());
    EXPECT_TRUE(hidden());
    Hover(Middle());
    EXPECT_TRUE(hidden()) << "the middle of the full screen leaves it hidden";
    Hover(TopEdge());
    EXPECT_FALSE(hidden()) << "an active edge shows the hand";
    form->pmnSlideP->Click();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the stop gives the cursor back";
}

// The pointer moving over a full-screen slideshow, through the window system: it brings the hidden
// cursor back over the edges that act (the hand) and in the dead corner squares (the default
// cursor); the middle, outside every edge band, and the picture edges that wait for the slideshow
// keep it hidden.
TEST_F(PictureMouse, InAFullScreenSlideshowOnlyTheMiddleAndWaitingEdgesKeepTheCursorHidden)
{
    Interval(60);
    form->pmnMaxMode->Click();
    form->pmnSlideP->Click();
    QWindow* window = form->windowHandle();
    ASSERT_TRUE(window);
    const QRect monitor = form->geometry(); // full screen: the whole monitor
    const int w = monitor.width(), h = monitor.height(), z = form->FClickMax;
    ASSERT_GT(z, 2);
    auto hidden = [] {
        return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BlankCursor;
    };
    auto at = [&](int x, int y) { return window->mapFromGlobal(monitor.topLeft() + QPoint(x, y)); };
    const QPoint middle = at(w / 2, h / 2);

    struct Case {
        const char* where;
        int x, y;
        bool shows;
    };
    const Case cases[] = {
        {"top-left corner", 3, 3, true},
        {"top-right corner", w - 3, 3, true},
        {"bottom-left corner", 3, h - 3, true},
        {"bottom-right corner", w - 3, h - 3, true},
        {"innermost corner pixel", z - 1, z - 1, true},
        {"top edge", w / 2, z / 2, true},
        {"bottom edge", w / 2, h - z / 2, true},
        {"left edge (waits for the slideshow)", z / 2, h / 2, false},
        {"right edge (waits for the slideshow)", w - z / 2, h / 2, false},
        {"left edge beside the corner", z - 1, z, false},
        {"middle", w / 2, h / 2, false},
        {"middle beside the corner", z, z, false},
    };
    for (const Case& c : cases) {
        QTest::mouseMove(window, middle);
        if (!hidden())
            QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, middle); // a click hides it again
        ASSERT_TRUE(hidden()) << c.where;
        // The information labels in the corners take the pointer themselves; the points lie
        // beside them, on the picture.
        ASSERT_EQ(form->childAt(at(c.x, c.y)), form->PaintBox1) << c.where;
        QTest::mouseMove(window, at(c.x, c.y));
        EXPECT_EQ(!hidden(), c.shows) << c.where;
    }
    form->pmnSlideP->Click();
}

TEST_F(PictureMouse, InTheStandWindowASlideshowClickLeavesTheCursorAlone)
{
    Interval(60);
    form->pmnSlideP->Click();
    Click(Middle());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    form->pmnSlideP->Click();
}

TEST_F(PictureMouse, ADragMovesTheWindowAndIsNotAClick)
{
    const QPoint start = form->pos();
    Press(RightEdge());
    MoveHeld(RightEdge() + QPoint(-30, 20));
    Release(RightEdge() + QPoint(-30, 20));
    EXPECT_EQ(form->pos(), start + QPoint(-30, 20));
    EXPECT_EQ(Shown(), "a/2.bmp") << "a drag that starts and ends on an edge steps nothing";
    Click(RightEdge());
    EXPECT_EQ(Shown(), "a/3.bmp") << "the next plain click does";
}

TEST_F(PictureMouse, AFewPixelsOfJitterStillClick)
{
    const QPoint start = form->pos();
    Press(RightEdge());
    MoveHeld(RightEdge() + QPoint(-1, 1));
    Release(RightEdge() + QPoint(-1, 1));
    EXPECT_EQ(form->pos(), start);
    EXPECT_EQ(Shown(), "a/3.bmp");
}

TEST_F(PictureMouse, FixedHoldsTheWindow)
{
    form->pmnFixed->SetChecked(true);
    const QPoint start = form->pos();
    Press(Middle());
    MoveHeld(Middle() + QPoint(40, 40));
    Release(Middle() + QPoint(40, 40));
    EXPECT_EQ(form->pos(), start);
}

TEST_F(PictureMouse, ADragPastTheMonitorEdgeIsPulledBackUnlessAllowed)
{
    const QRect monitor(0, 0, 1920, 1080);
    for (bool limit : {true, false}) {
        options->chkLimitMove->setChecked(limit);
        form->move(1500, 100);
        Press(Middle());
        MoveHeld(Middle() + QPoint(300, 0));
        Release(Middle() + QPoint(300, 0));
        if (limit)
            EXPECT_EQ(form->geometry().right(), monitor.right());
        else
            EXPECT_EQ(form->x(), 1800);
    }
}

TEST_F(PictureMouse, TheWindowFleesAcrossItsMonitorOnAMove)
{
    form->pmnTTEscape->SetChecked(true);
    form->move(100, 50);
    const QSize size = form->size();
    options->cbEscape->setCurrentIndex(0);
    Hover(Middle());
    EXPECT_EQ(form->pos(), QPoint(1920 - 100 - size.width(), 50));
    options->cbEscape->setCurrentIndex(1);
    form->move(100, 50);
    Hover(Middle());
    EXPECT_EQ(form->pos(), QPoint(1920 - 100 - size.width(), 1080 - 50 - size.height()));
}

TEST_F(PictureMouse, TheHandShowsOverAnActiveEdgeOnly)
{
    Hover(RightEdge());
    EXPECT_EQ(form->ScrollBox1->cursor().shape(), Qt::PointingHandCursor);
    Hover(Corner());
    EXPECT_EQ(form->ScrollBox1->cursor().shape(), Qt::ArrowCursor);
    Hover(TopEdge());
    Hover(Middle());
    EXPECT_EQ(form->ScrollBox1->cursor().shape(), Qt::ArrowCursor);
}

// The cursor the pointer shows at a point of the window: that of the widget under it.
Qt::CursorShape CursorAt(QWidget* window, QPoint p)
{
    QWidget* under = window->childAt(p);
    return (under ? under : window)->cursor().shape();
}

// The sunken edge around the picture box is no part of its client area, so no part of a zone:
// the zones start on the client's first pixel.
TEST_F(PictureMouse, TheBevelAroundThePictureIsNoEdge)
{
    ASSERT_TRUE(form->ScrollBox1->Tiled()) << "fixture: the frame style draws the sunken edge";
    QWindow* window = form->windowHandle();
    const int z = form->FClickStand;
    const int midY = client->height() / 2, midX = client->width() / 2;
    auto at = [&](int x, int y) { return form->mapFromGlobal(client->mapToGlobal(QPoint(x, y))); };
    struct Case {
        const char* where;
        QPoint p; // in the picture box's client coordinates
        Qt::CursorShape cursor;
        const char* shown;
    };
    const Case cases[] = {
        {"left bevel", {-2, midY}, Qt::ArrowCursor, "a/2.bmp"},
        {"inner left bevel", {-1, midY}, Qt::ArrowCursor, "a/2.bmp"},
        {"top bevel", {midX, -1}, Qt::ArrowCursor, "a/2.bmp"},
        {"right bevel", {client->width(), midY}, Qt::ArrowCursor, "a/2.bmp"},
        {"bottom bevel", {midX, client->height() + 1}, Qt::ArrowCursor, "a/2.bmp"},
        {"first client column", {0, midY}, Qt::PointingHandCursor, "a/1.bmp"},
        {"beside the left zone", {z, midY}, Qt::ArrowCursor, "a/1.bmp"},
        {"last client column", {client->width() - 1, midY}, Qt::PointingHandCursor, "a/2.bmp"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(form->childAt(at(c.p.x(), c.p.y())), c.p.x() < 0 || c.p.y() < 0 || c.p.x() >= client->width() ||
                                                          c.p.y() >= client->height()
                                                      ? static_cast<QWidget*>(form->ScrollBox1)
                                                      : static_cast<QWidget*>(form->PaintBox1))
            << c.where;
        QTest::mouseMove(window, at(midX, midY));
        QTest::mouseMove(window, at(c.p.x(), c.p.y()));
        EXPECT_EQ(CursorAt(form.get(), at(c.p.x(), c.p.y())), c.cursor) << c.where;
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at(c.p.x(), c.p.y()));
        EXPECT_EQ(Shown(), c.shown) << c.where;
    }
}

// The hand belongs to the picture's edges: the folder list beside the full-screen picture, reached
// straight from an edge, shows the arrow.
TEST_F(PictureMouse, TheHandStaysOnThePictureWhenThePointerGoesToTheFolderList)
{
    form->pmnNaviP->Click();
    ASSERT_TRUE(form->DirNavigatorVisible());
    QWindow* window = form->windowHandle();
    const QPoint top = form->PaintBox1->mapTo(form.get(), QPoint(form->PaintBox1->width() / 2, 10));
    ASSERT_EQ(form->childAt(top), form->PaintBox1);
    QWidget* list = form->FNavigator->ListBoxDir;
    const QPoint inList = list->mapTo(form.get(), list->rect().center());
    ASSERT_TRUE(list->isAncestorOf(form->childAt(inList)) || form->childAt(inList) == list);

    QTest::mouseMove(window, top);
    ASSERT_EQ(CursorAt(form.get(), top), Qt::PointingHandCursor);
    QTest::mouseMove(window, inList);
    EXPECT_EQ(CursorAt(form.get(), inList), Qt::ArrowCursor);
    QTest::mouseMove(window, top);
    EXPECT_EQ(CursorAt(form.get(), top), Qt::PointingHandCursor) << "and comes back on the edge";
}

TEST_F(PictureMouse, TheWheelStepsPerWholeNotch)
{
    Wheel(-120);
    EXPECT_TRUE(lastWheelAccepted);
    EXPECT_EQ(Shown(), "a/3.bmp");
    Wheel(120);
    EXPECT_EQ(Shown(), "a/2.bmp");
    Wheel(60);
    EXPECT_EQ(Shown(), "a/2.bmp") << "half a notch waits";
    Wheel(60);
    EXPECT_EQ(Shown(), "a/1.bmp");
}

TEST_F(PictureMouse, TheWheelIsLeftAloneDuringASlideshow)
{
    Interval(60);
    form->pmnSlideP->Click();
    const std::string before = Shown();
    Wheel(-120);
    EXPECT_FALSE(lastWheelAccepted);
    EXPECT_EQ(Shown(), before);
    form->pmnSlideP->Click();
}

TEST_F(PictureMouse, DoubleClicksCycleTheStylesAndTheirReleaseIsNoClick)
{
    form->pmnStyleFit->Click();
    ASSERT_TRUE(form->pmnStyleFit->Checked());
    TMenuItem* const order[] = {form->pmnStyleMarginFit, form->pmnStyleWhiteFrame, form->pmnStyleNonFrame,
                                form->pmnStyleFit};
    for (TMenuItem* expected : order) {
        const QPoint p = RightEdge();
        Press(p);
        Release(p);
        Mouse(QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
        Release(p);
        EXPECT_TRUE(expected->Checked()) << expected->Name();
    }
    // Each double-click's first click stepped once; its second half did not.
    EXPECT_EQ(Shown(), "a/3.bmp");
}

// Actual size of a picture larger than the screen: the scroll bars lie outside the area the
// zones are measured in, so the right and bottom zones end where the bars begin, and the bars
// are scroll bars only.
class ActualSizeMouse : public PictureWindow {
protected:
    void SetUp() override
    {
        const auto big = [this](const std::string& name, int count) {
            const std::string dir = folder.Path(name);
            QDir().mkpath(QString::fromStdString(dir));
            for (int i = 1; i <= count; ++i)
                fixtures::WriteFile(dir, std::to_string(i) + ".bmp", EncodeBmp(fixtures::PatternBitmap(2000, 1500)));
            return dir;
        };
        a = big("a", 3);
        b = big("b", 1);
        Start(a + "/2.bmp", "ClickMax=40\r\n");
        FolderList({a, b}, 0);
        form->show();
        form->pmnOriginalMode->Click();
        ASSERT_TRUE(form->OriginalSizeMode);
        client = form->ScrollBox1->Client();
        ASSERT_TRUE(form->FModeHScroll->isVisible());
        ASSERT_TRUE(form->FModeVScroll->isVisible());
    }
    QPoint At(int x, int y) const { return form->mapFromGlobal(client->mapToGlobal(QPoint(x, y))); }
    std::string a, b;
    QWidget* client = nullptr;
};

TEST_F(ActualSizeMouse, TheEdgesEndWhereTheScrollBarsBegin)
{
    QWindow* window = form->windowHandle();
    const int z = form->FClickMax;
    ASSERT_EQ(z, 40);
    // The area the picture shows in: the client without the bars.
    const int w = client->width() - form->FModeVScroll->width();
    const int h = client->height() - form->FModeHScroll->height();
    struct Case {
        const char* where;
        int x, y;
        Qt::CursorShape cursor;
    };
    const Case hovers[] = {
        {"right zone's first column", w - z, h / 2, Qt::PointingHandCursor},
        {"right zone's last column", w - 1, h / 2, Qt::PointingHandCursor},
        {"beside the right zone", w - z - 1, h / 2, Qt::ArrowCursor},
        {"vertical scroll bar", w + 3, h / 2, Qt::ArrowCursor},
        {"bottom zone's first row", w / 2, h - z, Qt::PointingHandCursor},
        {"bottom zone's last row", w / 2, h - 1, Qt::PointingHandCursor},
        {"above the bottom zone", w / 2, h - z - 1, Qt::ArrowCursor},
        {"horizontal scroll bar", w / 2, h + 3, Qt::ArrowCursor},
        {"bottom-right corner square", w - 5, h - 5, Qt::ArrowCursor},
    };
    for (const Case& c : hovers) {
        // From the right zone, where the hand shows.
        QTest::mouseMove(window, At(w - z / 2, h / 2));
        QTest::mouseMove(window, At(c.x, c.y));
        EXPECT_EQ(CursorAt(form.get(), At(c.x, c.y)), c.cursor) << c.where;
    }

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, At(w + 3, h / 2));
    EXPECT_EQ(Shown(), "a/2.bmp") << "a click on the vertical scroll bar steps nothing";
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, At(w - z + 4, h / 2));
    EXPECT_EQ(Shown(), "a/3.bmp") << "the right zone just inside the scroll bar's width";
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, At(w / 2, h - z + 4));
    EXPECT_EQ(Shown(), "b/1.bmp") << "the bottom zone just above the scroll bar";
}

} // namespace
