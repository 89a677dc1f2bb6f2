// The stand's menu opens on a right click on the picture, also after the window came back from
// each of the other modes (organising, full screen, actual size, the strip): the click goes to the
// picture through the window system, as the user gives it.
#include "PictureWindow.h"
#include "support/MenuClicks.h"

#include "photo/PictureSurface.h"
#include "platform/MenuQt.h"

#include <QMenu>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace phototest {
namespace {

using testsupport::MenuOfClick;
using testsupport::ShownRows;
using testsupport::Submenu;

class StandMenu : public PictureWindow {
protected:
    void SetUp() override
    {
        a = Pictures("a", {"1.bmp", "2.bmp", "3.bmp"});
        Start(a + "/1.bmp", "Left=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\n");
        FolderList({a}, 0);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(form->windowHandle(), key, mods);
        platform.Workers.RunAll();
        QApplication::processEvents();
    }

    // The middle of the picture, in the window's coordinates.
    QPoint Picture() const
    {
        const QWidget* client = form->ScrollBox1->Client();
        return form->windowHandle()->mapFromGlobal(client->mapToGlobal(client->rect().center()));
    }

    // Whether a right click on the picture opens the stand's menu.
    bool MenuOpens()
    {
        const std::vector<std::string> items = MenuOfClick(form->windowHandle(), Picture());
        return std::find(items.begin(), items.end(), "画像(G)") != items.end();
    }

    std::string a;
};

TEST_F(StandMenu, ARightClickOnThePictureOpensTheMenuAfterEveryOtherMode)
{
    struct Case {
        const char* mode;
        std::function<void()> enterAndLeave;
    };
    const Case cases[] = {
        {"none", [] {}},
        {"organising, left with its key, then Esc",
         [this] {
             Key(Qt::Key_E, Qt::ControlModifier);
             ASSERT_TRUE(form->pmnFileEdit->Checked());
             Key(Qt::Key_E, Qt::ControlModifier);
             ASSERT_FALSE(form->pmnFileEdit->Checked());
             Key(Qt::Key_Escape);
         }},
        {"full screen", [this] { Key(Qt::Key_M, Qt::ControlModifier); Key(Qt::Key_Escape); }},
        {"actual size", [this] { Key(Qt::Key_O, Qt::ControlModifier); Key(Qt::Key_Escape); }},
        {"the strip",
         [this] {
             Key(Qt::Key_T, Qt::ControlModifier);
             ASSERT_TRUE(form->pmnThumb->Checked());
             Key(Qt::Key_Escape);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        c.enterAndLeave();
        ASSERT_FALSE(form->IsMaximised());
        EXPECT_TRUE(MenuOpens());
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, Picture());
        EXPECT_TRUE(MenuOpens()) << "after a left click";
    }
}

// Where the menu's rules hide items, the separators around them show as one line, and none is
// left at a menu's end: the picture submenu without the picture steps, the effects without the
// slideshow's random effect, the sizes without the corners.
TEST_F(StandMenu, HiddenItemsLeaveOneLineBetweenTheirNeighbours)
{
    const std::unique_ptr<QMenu> menu = PreparePopupMenu(*form->PopupMenuPhoto);
    struct Case {
        const char* caption;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"画像(&G)",
         {"読み込み(&G)...", "-", "別名で保存(&S)...", "クリップボードへコピー(&C)", "-", "ファイルのプロパティ(&P)...", "-",
          "画像の整理(&E)"}},
        {"サイズ/位置(&V)", {"拡大 × 1. 05 (&I)", "縮小 ÷ 1. 05 (&O)", "標準サイズ(&S)"}},
    };
    for (const Case& c : cases) {
        QMenu* sub = Submenu(*menu, QString::fromUtf8(c.caption));
        ASSERT_NE(sub, nullptr) << c.caption;
        EXPECT_EQ(ShownRows(*sub), c.rows) << c.caption;
    }
    QMenu* effects = Submenu(*menu, QStringLiteral("エフェクト(&E)"));
    ASSERT_NE(effects, nullptr);
    const std::vector<std::string> rows = ShownRows(*effects);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), "B⇔R交換(&3)");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), "-"), 5);
    // The main menu itself: no two lines meet, none at either end.
    const std::vector<std::string> top = ShownRows(*menu);
    ASSERT_FALSE(top.empty());
    EXPECT_NE(top.front(), "-");
    EXPECT_NE(top.back(), "-");
    EXPECT_EQ(std::adjacent_find(top.begin(), top.end(), [](const std::string& x, const std::string& y) {
                  return x == "-" && y == "-";
              }),
              top.end());
}

} // namespace
} // namespace phototest
