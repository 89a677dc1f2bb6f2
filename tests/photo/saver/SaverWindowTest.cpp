// Saver mode on the main window: the item and its questions, the idle start, the input that ends
// the saver (with and without a password), the close, and the desktop's screen saver held off.
#include "SaverWindow.h"

#include "tools/password/PasswordStore.h"
#include "platform/ShortcutDispatcher.h"
#include "platform/WindowBackend.h"

#include <QDialog>
#include <QLabel>

using namespace lumadesk;
using phototest::SaverWindow;

namespace {

class Saver : public SaverWindow {};

// ---- The mode on and off -------------------------------------------------------------------------

TEST_F(Saver, IdleMinuteStartsAFullScreenSaverThatAKeyEndsAndTheWaitStartsAgain)
{
    ChooseMode();
    ASSERT_TRUE(form->pmnLSaverMode->Checked());
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(Held(TInhibitKind::SaverMode), 1) << "the desktop's saver is off while the mode is on";

    IdleIntoSlideshow();
    EXPECT_TRUE(form->IsMaximised());
    EXPECT_FALSE(Waiting()) << "no idle poll while the saver runs";
    EXPECT_TRUE(form->FSaver->InputFilterInstalled());
    EXPECT_EQ(form->FShortcutDispatcher->PopupMenu(form.get()), nullptr) << "no pop-up menu in the saver";
    EXPECT_NE(form->lblNum->text().toStdString().find(" SaverMode"), std::string::npos);

    EXPECT_FALSE(Key()) << "the key is the saver's, not the window's";
    EXPECT_FALSE(Running());
    EXPECT_FALSE(form->IsMaximised()) << "back to the photo stand (RadioButton8)";
    EXPECT_FALSE(form->FSaver->InputFilterInstalled());
    EXPECT_EQ(form->FShortcutDispatcher->PopupMenu(form.get()), form->PopupMenuPhoto);
    EXPECT_TRUE(Waiting());
    EXPECT_EQ(Held(TInhibitKind::SaverMode), 1);

    // The key was input: the wait starts from it again.
    IdleIntoSlideshow();
}

TEST_F(Saver, NoStartWhileTheOptionsDialogIsOpen)
{
    ChooseMode();
    platform.Modal.Expect("TfrmPOption", [this](QDialog& d) {
        platform.Advance(120000);
        EXPECT_FALSE(Running());
        d.reject();
    });
    form->pmnOption->Click();
    ASSERT_FALSE(Running());
    platform.Advance(1000);
    EXPECT_TRUE(Running()) << "the next poll after the dialog closed";
}

// The tool dialogs that stay open beside the window hold the saver off as a modal one does.
struct ToolDialogCase {
    const char* name;
    TMenuItem* TPhotoMenus::*item;
};

class SaverToolDialog : public SaverWindow, public testing::WithParamInterface<ToolDialogCase> {};

TEST_P(SaverToolDialog, NoStartWhileItShows)
{
    FolderList({pictures}, 0);
    ChooseMode();
    (form.get()->*GetParam().item)->Click();
    QWidget* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != form.get() && w->isVisible() && qobject_cast<QDialog*>(w))
            dialog = w;
    }
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog, form.get());
    platform.Advance(120000);
    EXPECT_FALSE(Running());
    dialog->close();
    platform.Advance(1000);
    EXPECT_TRUE(Running()) << "the next poll after the dialog closed";
    form->pmnSlideP->Click();
}

INSTANTIATE_TEST_SUITE_P(Saver, SaverToolDialog,
                         testing::Values(ToolDialogCase {"FolderSearch", &TPhotoMenus::pmnSearchDir},
                                         ToolDialogCase {"Wallpaper", &TPhotoMenus::pmnWallDispP}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Saver, NoStartInActualSizeOrOrganisingMode)
{
    ChooseMode();
    form->pmnOriginalMode->Click();
    ASSERT_TRUE(form->OriginalSizeMode);
    platform.Advance(120000);
    EXPECT_FALSE(Running());

    form->pmnPhotoMode->Click();
    form->pmnFileEdit->SetChecked(true);
    platform.Advance(5000);
    EXPECT_FALSE(Running());
    form->pmnFileEdit->SetChecked(false);
    platform.Advance(1000);
    EXPECT_TRUE(Running());
}

struct AnswerCase {
    const char* name;
    MsgResult answer;
};

class SaverQuestion : public SaverWindow, public testing::WithParamInterface<AnswerCase> {};

TEST_P(SaverQuestion, OnlyYesSwitchesTheModeOnOrOff)
{
    const MsgResult answer = GetParam().answer;
    ChooseMode(answer);
    EXPECT_FALSE(form->pmnLSaverMode->Checked());
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Held(TInhibitKind::SaverMode), 0);

    ChooseMode(MsgResult::Yes);
    platform.Messages.ExpectConfirmation(kSaverModeOffQuestion, answer);
    form->pmnLSaverMode->Click();
    EXPECT_TRUE(form->pmnLSaverMode->Checked()) << "the item is checked again";
    EXPECT_TRUE(Waiting());

    platform.Messages.ExpectConfirmation(kSaverModeOffQuestion, MsgResult::Yes);
    form->pmnLSaverMode->Click();
    EXPECT_FALSE(form->pmnLSaverMode->Checked());
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Held(TInhibitKind::SaverMode), 0);
    EXPECT_EQ(platform.ScreenSaver.Log, (std::vector<std::string> {"hold saver mode", "release saver mode"}));
}

INSTANTIATE_TEST_SUITE_P(Saver, SaverQuestion,
                         testing::Values(AnswerCase {"No", MsgResult::No}, AnswerCase {"Closed", MsgResult::Closed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Saver, APasswordAskedForButNeverSetKeepsTheModeOff)
{
    options->chkUsePWD->setChecked(true);
    platform.Messages.ExpectInformation(kSaverPasswordNotSet);
    form->pmnLSaverMode->Click();
    EXPECT_FALSE(form->pmnLSaverMode->Checked());
    EXPECT_FALSE(Waiting());
}

TEST_F(Saver, ADesktopWithoutAnIdleCountIsToldAndTheItemUnchecked)
{
    platform.Idle.Unavailable = true;
    platform.Messages.ExpectConfirmation(SaverModeOnQuestion(1, false, "マウス or キーボード", false), MsgResult::Yes);
    platform.Messages.ExpectInformation(kSaverIdleUnavailable);
    form->pmnLSaverMode->Click();
    EXPECT_FALSE(form->pmnLSaverMode->Checked());
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Held(TInhibitKind::SaverMode), 0);
}

TEST_F(Saver, AMinimisedWindowComesBackForTheSaver)
{
    ChooseMode();
    platform.Windows.Minimise(*form);
    IdleIntoSlideshow();
    EXPECT_FALSE(platform.Windows.IsMinimised(*form));
    EXPECT_TRUE(form->IsMaximised());
}

// ---- Input during the saver ----------------------------------------------------------------------

TEST_F(Saver, MouseMovesUpTo20PixelsAwayKeepTheSaverAndFartherEndIt)
{
    ChooseMode();
    IdleIntoSlideshow();
    EXPECT_TRUE(MoveBy(20, -20)) << "moves are passed on";
    EXPECT_TRUE(Running());
    MoveBy(0, 21);
    EXPECT_FALSE(Running());
}

TEST_F(Saver, WithTheMouseAsStopMethodKeysAreSwallowedSoTabCannotEndIt)
{
    SetComboIndex(options->cbSelectStop, 0);
    platform.Messages.ExpectConfirmation(SaverModeOnQuestion(1, false, "マウス", false), MsgResult::Yes);
    form->pmnLSaverMode->Click();
    IdleIntoSlideshow();
    EXPECT_FALSE(Key(Qt::Key_Tab));
    EXPECT_TRUE(Running()) << "Tab is the slideshow's key, but not in the saver";
    EXPECT_FALSE(Press(Qt::RightButton));
    EXPECT_FALSE(Running());
}

TEST_F(Saver, WithTheKeyboardAsStopMethodClicksAreSwallowed)
{
    SetComboIndex(options->cbSelectStop, 1);
    platform.Messages.ExpectConfirmation(SaverModeOnQuestion(1, false, "キーボード", false), MsgResult::Yes);
    form->pmnLSaverMode->Click();
    IdleIntoSlideshow();
    EXPECT_FALSE(Press());
    EXPECT_TRUE(MoveBy(300, 300));
    EXPECT_TRUE(Running());
    Key();
    EXPECT_FALSE(Running());
}

TEST_F(Saver, WrongPasswordKeepsTheSaverAndInputInTheNextSecondIsIgnored)
{
    StorePassword(HashPassword("Right1"));
    ChooseMode(MsgResult::Yes, true);
    IdleIntoSlideshow();

    platform.Messages.ExpectWarning(kPasswordMismatch);
    platform.Modal.Expect("TPasswordDlg", Answer({"right1"}, true));
    EXPECT_FALSE(Key());
    EXPECT_TRUE(Running()) << "a wrong password and Cancel leave the saver running";
    EXPECT_TRUE(form->FSaver->InputFilterInstalled());
    EXPECT_TRUE(form->IsMaximised());

    // Within the second after Cancel a key is swallowed and asks nothing (the modal script
    // would fail on a dialog it does not expect).
    platform.Advance(999);
    EXPECT_FALSE(Key());
    EXPECT_TRUE(Running());

    platform.Advance(1);
    platform.Modal.Expect("TPasswordDlg", Answer({"Right1"}, false));
    EXPECT_FALSE(Key());
    EXPECT_FALSE(Running());
    EXPECT_FALSE(form->FSaver->InputFilterInstalled());
    EXPECT_TRUE(Waiting());
}

TEST_F(Saver, ThePasswordDialogKeepsTheSaverGoingWhileItIsOpen)
{
    StorePassword(HashPassword("pw"));
    ChooseMode(MsgResult::Yes, true);
    IdleIntoSlideshow();
    options->UpDown1->setValue(1);
    const int decodes = form->FDecodeCount;
    platform.Modal.Expect("TPasswordDlg", [this](QDialog& d) {
        EXPECT_TRUE(form->FSaver->PasswordShowing());
        EXPECT_FALSE(form->FSaver->InputFilterInstalled()) << "typing goes to the dialog";
        platform.Advance(form->TimerP->Interval());
        static_cast<TPasswordDlg&>(d).CancelBtn->click();
    });
    MoveBy(100, 0);
    EXPECT_GT(form->FDecodeCount, decodes) << "the pictures go on changing behind the dialog";
    EXPECT_TRUE(Running());
}

TEST_F(Saver, AnOldPlainPasswordIsAcceptedAsTypedAndStoredHashedFromThen)
{
    StorePassword("Plain7");
    ChooseMode(MsgResult::Yes, true);
    IdleIntoSlideshow();

    platform.Messages.ExpectWarning(kPasswordMismatch);
    platform.Modal.Expect("TPasswordDlg", Answer({"plain7", "Plain7"}, false));
    Key();
    EXPECT_FALSE(Running());

    const std::optional<std::string> stored = ReadStoredPassword(folder.Paths.SettingsFile());
    ASSERT_TRUE(stored);
    EXPECT_TRUE(IsPasswordHash(*stored)) << *stored;
    EXPECT_TRUE(PasswordMatches("Plain7", *stored));
    EXPECT_EQ(folder.Read("lumadesk.ini").find("Plain7"), std::string::npos);
    EXPECT_EQ(options->FPassword, *stored);
}

// ---- Closing -------------------------------------------------------------------------------------

TEST_F(Saver, CloseIsRefusedDuringTheSaverAndOtherwiseEndsTheModeWithoutAQuestion)
{
    ChooseMode();
    IdleIntoSlideshow();
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(Running());

    Key();
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->pmnLSaverMode->Checked());
    EXPECT_FALSE(Waiting());
    EXPECT_EQ(Held(TInhibitKind::SaverMode), 0);
    EXPECT_EQ(Held(TInhibitKind::Slideshow), 0);
}

// ---- The desktop's screen saver during slideshows ------------------------------------------------

TEST_F(Saver, HeldExactlyWhileASlideshowRunsWithTheOptionOn)
{
    for (const bool option : {true, false}) {
        SCOPED_TRACE(option);
        options->CheckBox10->setChecked(option);
        form->pmnSlideP->Click();
        ASSERT_TRUE(Running());
        EXPECT_EQ(Held(TInhibitKind::Slideshow), option ? 1 : 0);
        form->pmnSlideP->Click();
        ASSERT_FALSE(Running());
        EXPECT_EQ(Held(TInhibitKind::Slideshow), 0);
    }
    EXPECT_EQ(platform.ScreenSaver.Log, (std::vector<std::string> {"hold slideshow", "release slideshow"}));
}

TEST_F(Saver, AStartOrStopThatThrowsLeavesNoHoldAndNoInputFilter)
{
    const std::string track = folder.Path("a.mp3");
    folder.Write("a.mp3", "ID3");
    SetListBoxItems(options->ListBox1, {track});
    SetListBoxItemIndex(options->ListBox1, 0);
    options->CheckBox1->setChecked(true);
    platform.Messages.ExpectConfirmation(SaverModeOnQuestion(1, true, "マウス or キーボード", false), MsgResult::Yes);
    form->pmnLSaverMode->Click();

    platform.Player.Throws = true;
    EXPECT_THROW(form->pmnSlideP->Click(), std::runtime_error);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Held(TInhibitKind::Slideshow), 0);
    EXPECT_FALSE(form->FSaver->InputFilterInstalled());
    EXPECT_TRUE(Waiting()) << "the saver waits again";

    platform.Player.Throws = false;
    IdleIntoSlideshow();
    platform.Player.Throws = true;
    EXPECT_THROW(form->pmnSlideP->Click(), std::runtime_error);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Held(TInhibitKind::Slideshow), 0);
    EXPECT_FALSE(form->FSaver->InputFilterInstalled());
    platform.Player.Throws = false;
}

TEST_F(Saver, AWindowThatGoesDuringASlideshowGivesTheScreenSaverBack)
{
    ChooseMode();
    IdleIntoSlideshow();
    ASSERT_EQ(Held(TInhibitKind::Slideshow), 1);
    form.reset();
    EXPECT_EQ(Held(TInhibitKind::Slideshow), 0);
    EXPECT_EQ(Held(TInhibitKind::SaverMode), 0);
}

} // namespace
