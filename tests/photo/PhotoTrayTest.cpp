// The main window's tray icon: shown only where the desktop has a tray, the menu a right press
// opens, the tray menu's commands, a click on the icon, and no menu while a dialog is open.
#include "photo/UnitPhoto.h"
#include "platform/MenuQt.h"
#include "platform/TrayIcon.h"
#include "support/FakePlatform.h"
#include "support/TestProgramFolder.h"
#include "WindowStyleTexts.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace lumadesk;

namespace {

class PhotoTray : public testing::Test {
protected:
    void Start(bool trayOnDesktop = true)
    {
        platform.Windows.Capabilities.Tray = trayOnDesktop;
        folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nWidth=400\r\nHeight=300\r\n");
        form = std::make_unique<TfrmPhoto>(folder.Paths);
        form->FormCreate(form.get());
        QObject::connect(form.get(), &TfrmPhoto::Closed, [this] { ++closed; });
        form->TrayIcon1->PopupAt = [this](QMenu& menu, const QPoint&) { popups.push_back(&menu); };
        platform.Windows.Log.clear();
    }

    // What a right press on the icon pops up: the model menu behind it, or null for nothing.
    TPopupMenu* RightPress()
    {
        popups.clear();
        form->TrayIcon1->Activated(QSystemTrayIcon::Context);
        if (popups.empty())
            return nullptr;
        EXPECT_EQ(popups.size(), 1u);
        for (TPopupMenu* menu : {form->PopupMenuTaskTray, form->PopupMenuPhoto})
            if (form->TrayIcon1->QMenuFor(menu) == popups[0])
                return menu;
        ADD_FAILURE() << "a menu of neither kind";
        return nullptr;
    }

    // The action of a popped-up QMenu for a model item.
    static QAction* ActionOf(QMenu* menu, TMenuItem* item)
    {
        emit menu->aboutToShow();
        for (QAction* action : menu->actions())
            if (MenuItemOf(action) == item)
                return action;
        return nullptr;
    }

    FakePlatform platform;
    TestProgramFolder folder;
    std::unique_ptr<TfrmPhoto> form;
    std::vector<QMenu*> popups;
    int closed = 0;
};

TEST_F(PhotoTray, IconShowsOnlyWhereTheDesktopHasATray)
{
    for (bool tray : {true, false}) {
        Start(tray);
        EXPECT_EQ(form->TrayIcon1->Shown(), tray);
        EXPECT_EQ(form->FTrayIconShown, tray) << "click-through depends on it";
        EXPECT_EQ(form->TrayIcon1->TipHelp(), "Lumadesk");
    }
}

TEST_F(PhotoTray, RightPressOpensTheMenuTheStyleNames)
{
    Start();
    EXPECT_EQ(RightPress(), form->PopupMenuTaskTray);

    // The window lets the mouse pass through: only the tray reaches the main menu.
    platform.Messages.ExpectConfirmation(phototest::kClickThroughQuestion, MsgResult::Yes);
    form->pmnAlphaTrans->Click();
    ASSERT_TRUE(form->pmnAlphaTrans->Checked());
    EXPECT_EQ(RightPress(), form->PopupMenuPhoto);

    // Minimised, it comes back through the tray menu, and the main menu returns after restoring.
    form->pmnTTMinimize->Click();
    EXPECT_TRUE(platform.Windows.Of(*form).Minimised);
    EXPECT_EQ(RightPress(), form->PopupMenuTaskTray);
    QAction* restore = ActionOf(popups[0], form->pmnTTRestore);
    ASSERT_NE(restore, nullptr);
    ASSERT_TRUE(restore->isEnabled()) << "the tray menu's rules ran before it showed";
    restore->trigger();
    EXPECT_FALSE(platform.Windows.Of(*form).Minimised);
    EXPECT_EQ(RightPress(), form->PopupMenuPhoto);

    form->pmnNonAlpha->Click();
    EXPECT_EQ(RightPress(), form->PopupMenuTaskTray);
}

TEST_F(PhotoTray, MinimiseAndEndFromTheTrayMenu)
{
    Start();
    QMenu* menu = (RightPress(), popups.at(0));
    QAction* minimise = ActionOf(menu, form->pmnTTMinimize);
    ASSERT_NE(minimise, nullptr);
    ASSERT_TRUE(minimise->isEnabled());
    minimise->trigger();
    EXPECT_EQ(platform.Windows.Log, (std::vector<std::string> {"minimise", "skip-taskbar on"}));
    EXPECT_FALSE(ActionOf(menu, form->pmnTTMinimize)->isEnabled()) << "nothing to minimise now";

    form->FGFile = "/pictures/last.jpg";
    ActionOf(menu, form->pmnTTClose)->trigger();
    EXPECT_EQ(closed, 1);
    EXPECT_NE(folder.Read("lumadesk.ini").find("GFile=/pictures/last.jpg"), std::string::npos)
        << "the normal close path saved the settings";
}

// The program keeps no taskbar button while its tray icon is the way back: from the first show,
// after a minimise and after the restore from the tray. Without a tray the button stays.
TEST_F(PhotoTray, NoTaskbarButtonWhileTheTrayIconShows)
{
    for (bool tray : {true, false}) {
        Start(tray);
        form->show();
        EXPECT_EQ(platform.Windows.Of(*form).SkipTaskbar, tray) << "shown, tray " << tray;
        platform.Windows.Log.clear();
        form->pmnMinP->Click();
        form->pmnTTRestore->Click();
        const std::string skip = tray ? "skip-taskbar on" : "skip-taskbar off";
        EXPECT_EQ(platform.Windows.Log,
                  (std::vector<std::string> {"minimise", skip, "restore", skip, "topmost on"}));
        EXPECT_EQ(platform.Windows.Of(*form).SkipTaskbar, tray);
        form.reset();
    }
}

TEST_F(PhotoTray, ATrayThatComesAfterTheStartTakesTheIconAndTheTaskbarButtonFollows)
{
    Start(false);
    form->show();
    EXPECT_FALSE(form->FTrayIconShown);
    EXPECT_FALSE(platform.Windows.Of(*form).SkipTaskbar);
    platform.Windows.Capabilities.Tray = true;
    platform.Advance(TTrayIcon::kTrayWatchMs);
    EXPECT_TRUE(form->FTrayIconShown);
    EXPECT_TRUE(platform.Windows.Of(*form).SkipTaskbar);
    platform.Windows.Capabilities.Tray = false;
    platform.Advance(TTrayIcon::kTrayWatchMs);
    EXPECT_FALSE(form->FTrayIconShown);
    EXPECT_FALSE(platform.Windows.Of(*form).SkipTaskbar) << "without the icon the taskbar is the way back";
}

TEST_F(PhotoTray, WhenTheTrayGoesAWindowTheMousePassesThroughTakesTheMouseAgain)
{
    Start();
    form->pmnAlphaTrans->SetChecked(false);
    form->pmnAlphaTransClick(form.get()); // as the options dialog applies it: no question
    ASSERT_TRUE(platform.Windows.Of(*form).ClickThrough);
    platform.Windows.Capabilities.Tray = false;
    platform.Advance(TTrayIcon::kTrayWatchMs);
    EXPECT_FALSE(platform.Windows.Of(*form).ClickThrough);
    EXPECT_TRUE(form->pmnAlpha->Checked()) << "still translucent";
    EXPECT_FALSE(form->pmnAlphaTrans->Checked());
}

TEST_F(PhotoTray, ClickOnTheIconBringsTheWindowToTheFront)
{
    Start();
    form->TrayIcon1->Activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(platform.Windows.Log.empty()) << "it may still become a double click";
    platform.Advance(TTrayIcon::DoubleClickInterval());
    EXPECT_EQ(platform.Windows.Log, (std::vector<std::string> {"front"}));
}

TEST_F(PhotoTray, NoMenuWhileADialogTurnsTheAutomaticPopupOff)
{
    Start();
    form->SetTrayAutoPopup(false);
    EXPECT_EQ(RightPress(), nullptr);
    form->SetTrayAutoPopup(true);
    EXPECT_EQ(RightPress(), form->PopupMenuTaskTray);
}

} // namespace
