// Menu keys of the main window: a key runs its command exactly when the main menu, opened at that
// moment, would offer its item enabled, whatever state an earlier opening left on the items.
#include "PictureWindow.h"

#include <QFileDialog>
#include <QTest>

#include <filesystem>
#include <map>

using namespace lumadesk;
using phototest::PictureWindow;

namespace {

enum class Display { Stand, NoPicture, FullScreen, ActualSize, Minimised, Slideshow, FullScreenSlideshow };

const char* Name(Display d)
{
    switch (d) {
    case Display::Stand: return "stand";
    case Display::NoPicture: return "no picture";
    case Display::FullScreen: return "full screen";
    case Display::ActualSize: return "actual size";
    case Display::Minimised: return "minimised";
    case Display::Slideshow: return "slideshow";
    case Display::FullScreenSlideshow: return "full-screen slideshow";
    }
    return "?";
}

// Every item of the menu tree below root that has a shortcut.
void KeyItems(TMenuItem* root, std::vector<TMenuItem*>& out)
{
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        if (!item->ShortCut().IsNone())
            out.push_back(item);
        KeyItems(item, out);
    }
}

class MenuKeys : public PictureWindow {
protected:
    void StartWithPictures()
    {
        pictures = Pictures("f", {"1.bmp", "2.bmp", "3.bmp"});
        Start(pictures + "/1.bmp");
        Interval(3);
        form->show();
    }
    // From the photo-stand window into a display state, and back.
    void Enter(Display d)
    {
        switch (d) {
        case Display::Stand: break;
        case Display::NoPicture:
            // Every picture goes: the first key or opening of the menu says so once, and no
            // picture is left to show.
            for (const char* name : {"1.bmp", "2.bmp", "3.bmp"})
                std::filesystem::remove(pictures + "/" + name);
            platform.Messages.ExpectInformation(VanishedFolderText(pictures, true, TAfterVanished::NothingLeft));
            break;
        case Display::FullScreen: form->pmnMaxMode->Click(); break;
        case Display::ActualSize: form->pmnOriginalMode->Click(); break;
        case Display::Minimised: platform.Windows.Minimise(*form); break;
        case Display::Slideshow: form->pmnSlideP->Click(); break;
        case Display::FullScreenSlideshow:
            form->pmnSlideP->Click();
            form->pmnMaxMode->Click();
            break;
        }
    }
    void Leave(Display d)
    {
        switch (d) {
        case Display::Minimised: platform.Windows.Restore(*form); break;
        case Display::Slideshow: form->pmnSlideP->Click(); break;
        case Display::FullScreenSlideshow:
            form->pmnSlideP->Click();
            form->pmnPhotoMode->Click();
            break;
        case Display::FullScreen:
        case Display::ActualSize: form->pmnPhotoMode->Click(); break;
        default: break;
        }
    }
    std::string pictures;
};

// The table: every key of the main menu, in every display state, after the menu was never opened
// or last opened in another state. The commands are replaced by recorders so that a key changes
// nothing; what the menu offers is then read by opening it in the same state.
TEST_F(MenuKeys, EveryKeyRunsExactlyWhenTheMenuOpenedNowWouldEnableItsItem)
{
    const Display displays[] = {Display::Stand,     Display::NoPicture, Display::FullScreen,
                                Display::ActualSize, Display::Minimised, Display::Slideshow,
                                Display::FullScreenSlideshow};
    const std::optional<Display> openedIn[] = {std::nullopt, Display::Stand, Display::FullScreen,
                                               Display::ActualSize, Display::Slideshow};
    int ran = 0, refused = 0;
    for (Display display : displays) {
        for (const std::optional<Display>& before : openedIn) {
            const std::string what = std::string(Name(display)) + ", menu opened before: "
                                     + (before ? Name(*before) : "never");
            form.reset();
            options.reset();
            frmPOption = nullptr;
            StartWithPictures();
            if (before) {
                Enter(*before);
                form->PopupMenuPhoto->DoPopup();
                Leave(*before);
            }
            Enter(display);

            std::vector<TMenuItem*> items;
            KeyItems(form->PopupMenuPhoto->Items(), items);
            ASSERT_GE(items.size(), 25u);
            std::map<TMenuItem*, bool> pressed;
            for (TMenuItem* item : items)
                item->OnClick = [&pressed, item](QObject*) { pressed[item] = true; };
            for (TMenuItem* item : items) {
                const bool checked = item->Checked();
                QTest::keyClick(form.get(), static_cast<Qt::Key>(item->ShortCut().Key), item->ShortCut().Modifiers);
                item->SetChecked(checked); // an auto-check item would change what the rules read
            }
            form->PopupMenuPhoto->DoPopup();
            for (TMenuItem* item : items) {
                EXPECT_EQ(pressed[item], ItemAndParentsEnabled(item))
                    << item->Name() << " [" << item->ShortCut().Text() << "], " << what;
                ++(pressed[item] ? ran : refused);
            }
        }
    }
    // Both outcomes occur, so the table is not one-sided.
    EXPECT_GT(ran, 100);
    EXPECT_GT(refused, 100);
}

// The faults as a user meets them, with the real commands.
TEST_F(MenuKeys, RightStepsAfterTheFirstPictureWasOpenedFromTheMenu)
{
    pictures = Pictures("f", {"1.bmp", "2.bmp"});
    Start("");
    form->show();
    form->PopupMenuPhoto->DoPopup(); // a first start: the menu offers only the open command
    platform.Modal.Expect("OpenPictureDialog1", [this](QDialog& d) {
        auto& dialog = static_cast<QFileDialog&>(d);
        dialog.selectFile(QString::fromStdString(pictures + "/1.bmp"));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
    form->pmnOpenP->Click();
    ASSERT_EQ(Shown(), "f/1.bmp");
    QTest::keyClick(form.get(), Qt::Key_Right);
    EXPECT_EQ(Shown(), "f/2.bmp");
}

TEST_F(MenuKeys, EscLeavesFullScreenAndActualSizeAndCtrlMWorksAfterTheMenuWasOpenedElsewhere)
{
    StartWithPictures();
    form->PopupMenuPhoto->DoPopup(); // opened in the stand: Esc's item hidden there
    for (void (TfrmPhoto::*mode)(QObject*) : {&TfrmPhoto::pmnMaxModeClick, &TfrmPhoto::pmnOriginalModeClick}) {
        (form.get()->*mode)(form.get());
        ASSERT_TRUE(form->IsMaximised());
        QTest::keyClick(form.get(), Qt::Key_Escape);
        EXPECT_FALSE(form->IsMaximised());
    }
    form->pmnMaxMode->Click();
    form->PopupMenuPhoto->DoPopup(); // opened in full screen: Ctrl+M's item hidden there
    form->pmnPhotoMode->Click();
    QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(form->FDisplayMode, TfrmPhoto::TDisplayMode::FullScreen);
}

TEST_F(MenuKeys, ZoomAndStandardSizeKeysLeaveFullScreenAlone)
{
    StartWithPictures();
    QTest::keyClick(form.get(), Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(form->FDisplayMode, TfrmPhoto::TDisplayMode::FullScreen);
    const QRect monitor = form->geometry();
    ASSERT_EQ(monitor, QRect(0, 0, 1920, 1080));
    QTest::keyClick(form.get(), Qt::Key_Down);
    QTest::keyClick(form.get(), Qt::Key_Space);
    QTest::keyClick(form.get(), Qt::Key_Up);
    EXPECT_EQ(form->geometry(), monitor);
    EXPECT_EQ(form->FDisplayMode, TfrmPhoto::TDisplayMode::FullScreen);
}

} // namespace
