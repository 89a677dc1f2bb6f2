#include "platform/MenuQt.h"
#include "platform/TrayIcon.h"
#include "support/FakePlatform.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace lumadesk;

namespace {

// A tray icon whose tray availability the test decides, with its events and pop-ups logged.
class TrayIconTest : public testing::Test {
protected:
    TrayIconTest()
    {
        tray = std::make_unique<TTrayIcon>(nullptr, [this] { return trayAvailable; });
        tray->CursorPos = [] { return QPoint(40, 700); };
        tray->PopupAt = [this](QMenu& menu, const QPoint& pos) {
            popups.push_back(&menu);
            log.push_back("popup " + menu.objectName().toStdString() + " at " + std::to_string(pos.x()) + "," +
                          std::to_string(pos.y()));
        };
        tray->OnMouseDown = [this](QObject*, TTrayButton b, const QPoint&) { log.push_back("down " + Name(b)); };
        tray->OnMouseClick = [this](QObject*, TTrayButton b, const QPoint&) { log.push_back("click " + Name(b)); };
        tray->OnDblClick = [this](QObject*) { log.push_back("double"); };
        menu.Items()->Add("pmnOne", "One(&O)");
    }

    static std::string Name(TTrayButton b)
    {
        return b == TTrayButton::Left ? "left" : b == TTrayButton::Right ? "right" : "middle";
    }

    FakePlatform platform;
    bool trayAvailable = true;
    TPopupMenu menu {"TrayMenu"};
    std::unique_ptr<TTrayIcon> tray;
    std::vector<std::string> log;
    std::vector<QMenu*> popups;
};

TEST_F(TrayIconTest, ShowsOnlyWhenVisibleAndLoadedWithATray)
{
    EXPECT_FALSE(tray->Shown()) << "nothing shows before the owner has set it up";
    tray->Loaded();
    EXPECT_TRUE(tray->Shown());
    tray->SetVisible(false);
    EXPECT_FALSE(tray->Shown());
    tray->SetVisible(true);
    EXPECT_TRUE(tray->Shown());

    trayAvailable = false;
    TTrayIcon without(nullptr, [this] { return trayAvailable; });
    without.Loaded();
    EXPECT_TRUE(without.Visible());
    EXPECT_FALSE(without.Shown()) << "no tray: the icon quietly does nothing";
}

TEST_F(TrayIconTest, SingleClickArrivesAfterTheDoubleClickTimeAndADoubleClickIsNoClick)
{
    const int interval = TTrayIcon::DoubleClickInterval();
    ASSERT_GT(interval, 1);
    tray->Loaded();

    tray->Activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(log, (std::vector<std::string> {"down left"}));
    platform.Advance(interval - 1);
    EXPECT_EQ(log.size(), 1u) << "a second click may still come";
    platform.Advance(1);
    EXPECT_EQ(log, (std::vector<std::string> {"down left", "click left"}));

    // The second press of a double click comes after the double click and is no click either.
    log.clear();
    tray->Activated(QSystemTrayIcon::Trigger);
    tray->Activated(QSystemTrayIcon::DoubleClick);
    platform.Advance(interval * 3);
    EXPECT_EQ(log, (std::vector<std::string> {"down left", "double", "down left"}));

    log.clear();
    tray->SetCheckSingleDoubleClick(false);
    tray->Activated(QSystemTrayIcon::Trigger);
    EXPECT_EQ(log, (std::vector<std::string> {"down left", "click left"})) << "at once without the check";
}

TEST_F(TrayIconTest, RightPressPopsUpTheMenuOnlyWithAutoPopup)
{
    tray->Loaded();
    tray->Activated(QSystemTrayIcon::Context);
    EXPECT_EQ(log, (std::vector<std::string> {"down right"})) << "no menu set";

    log.clear();
    tray->SetRButtonPopupMenu(&menu);
    tray->Activated(QSystemTrayIcon::Context);
    EXPECT_EQ(log, (std::vector<std::string> {"popup TrayMenu at 40,700"}));

    log.clear();
    tray->SetAutoPopup(false);
    tray->Activated(QSystemTrayIcon::Context);
    tray->Activated(QSystemTrayIcon::MiddleClick);
    EXPECT_EQ(log, (std::vector<std::string> {"down right", "down middle"}));
}

TEST_F(TrayIconTest, ThePoppedUpMenuFollowsTheModelAndClicksItsItems)
{
    int clicks = 0;
    TMenuItem* one = menu.Items()->Items(0);
    one->OnClick = [&](QObject*) { ++clicks; };
    TMenuItem* two = menu.Items()->Add("pmnTwo", "Two(&T)");
    menu.OnPopup = [&](QObject*) { two->SetEnabled(false); };
    tray->SetRButtonPopupMenu(&menu);
    tray->Loaded();
    tray->Activated(QSystemTrayIcon::Context);
    ASSERT_EQ(popups.size(), 1u);
    QMenu* shown = popups[0];
    emit shown->aboutToShow();
    ASSERT_EQ(shown->actions().size(), 2);
    EXPECT_FALSE(shown->actions()[1]->isEnabled()) << "OnPopup ran before the menu was filled";
    shown->actions()[0]->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tray->QMenuFor(&menu), shown) << "one QMenu per model menu";
}

TEST_F(TrayIconTest, ADestroyedMenuIsForgotten)
{
    auto gone = std::make_unique<TPopupMenu>("Gone");
    tray->SetRButtonPopupMenu(gone.get());
    tray->QMenuFor(gone.get());
    gone.reset();
    EXPECT_EQ(tray->RButtonPopupMenu(), nullptr);
    tray->Loaded();
    tray->Activated(QSystemTrayIcon::Context);
    EXPECT_EQ(log, (std::vector<std::string> {"down right"}));
}

TEST(TrayTip, IsCutTo127CharactersNeverInsideOne)
{
    struct Case {
        std::string text;
        std::string want;
    };
    const std::string kana = "あ";          // one character, three bytes
    const std::string emoji = "\U0001F5BC"; // one character outside the basic plane
    std::string kana200, kana127, emoji200, emoji127;
    for (int i = 0; i < 200; ++i) {
        kana200 += kana;
        emoji200 += emoji;
        if (i < 127) {
            kana127 += kana;
            emoji127 += emoji;
        }
    }
    const std::vector<Case> cases {
        {"Lumadesk", "Lumadesk"},
        {"", ""},
        {std::string(200, 'x'), std::string(127, 'x')},
        {kana200, kana127},
        {emoji200, emoji127},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TrayTipText(c.text), c.want) << c.text.size() << " bytes";
}

TEST(TrayIconPicture, IsAFrameAroundAPictureAtEverySize)
{
    const QIcon icon = DrawApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 48}) {
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.width(), size);
        const QColor edge = image.pixelColor(size / 2, 1);
        const QColor centre = image.pixelColor(size / 2, size / 2);
        EXPECT_EQ(edge.alpha(), 255) << size;
        EXPECT_NE(edge.rgb(), centre.rgb()) << "frame and picture differ at " << size;
    }
}

// The watch looks at the tray once a second: an icon for a tray that came after the start, again
// for a tray that restarted, and none while there is no tray.
TEST(TrayIconWatch, IconFollowsATrayThatAppearsRestartsAndGoes)
{
    FakePlatform platform;
    std::uint64_t tray = 0; // which tray runs; 0 none
    TTrayIcon icon(nullptr, [&] { return tray != 0; }, [&] { return tray; });
    std::vector<bool> changes;
    icon.OnTrayChanged = [&](QObject* Sender) {
        EXPECT_EQ(Sender, &icon);
        changes.push_back(icon.Shown());
    };
    icon.Loaded();
    EXPECT_FALSE(icon.Shown());

    tray = 7;
    platform.Advance(TTrayIcon::kTrayWatchMs - 1);
    EXPECT_FALSE(icon.Shown()) << "not looked at yet";
    platform.Advance(1);
    EXPECT_TRUE(icon.Shown());
    platform.Advance(5 * TTrayIcon::kTrayWatchMs);
    EXPECT_EQ(changes, std::vector<bool> {true}) << "the same tray is no change";

    tray = 9; // restarted between two looks
    platform.Advance(TTrayIcon::kTrayWatchMs);
    EXPECT_TRUE(icon.Shown());
    tray = 0;
    platform.Advance(TTrayIcon::kTrayWatchMs);
    EXPECT_FALSE(icon.Shown());
    EXPECT_EQ(changes, (std::vector<bool> {true, true, false}));

    // A hidden icon stays hidden whatever the tray does.
    icon.SetVisible(false);
    tray = 11;
    platform.Advance(TTrayIcon::kTrayWatchMs);
    EXPECT_FALSE(icon.Shown());
}

} // namespace
