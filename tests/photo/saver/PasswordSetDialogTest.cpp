// Setting the saver password from the options dialog's saver page: two equal entries of at most
// ten characters store a hash, a mismatch starts over, a failed write keeps the old password and
// says so, and a password asked for can now be set before OK.
#include "SaverWindow.h"

#include "tools/password/PasswordSetDlg.h"
#include "tools/password/PasswordStore.h"
#include "support/FileSizeLimit.h"

#include <QTest>
#include <cerrno>
#include <cstring>

using namespace lumadesk;
using phototest::SaverWindow;

namespace {

class PasswordSet : public SaverWindow {
protected:
    // Opens the dialog with the saver page's button and lets `act` use it.
    void WithSetDialog(std::function<void(TPasswordSetDlg&)> act)
    {
        platform.Modal.Expect("TPasswordSetDlg", [act](QDialog& d) { act(static_cast<TPasswordSetDlg&>(d)); });
        options->Button17->click();
    }
    static void Enter(TPasswordSetDlg& d, const char* first, const char* second)
    {
        d.Password->setText(QString::fromUtf8(first));
        d.Edit1->setText(QString::fromUtf8(second));
        d.OKBtn->click();
    }
    std::string Stored() const { return ReadStoredPassword(folder.Paths.SettingsFile()).value_or("(unreadable)"); }
};

TEST_F(PasswordSet, TwoEqualEntriesStoreAHashAndAMismatchStartsOver)
{
    platform.Messages.ExpectInformation(kPasswordSetMismatch);
    // The new password holds at once: no OK of the options dialog is needed, and its Cancel
    // does not take it back.
    platform.Messages.ExpectInformation("パスワードを設定しました。\r\r※ 新しいパスワードはすぐに有効になります。\r"
                                        "※ オプションを「キャンセル」で閉じても元に戻りません。");
    WithSetDialog([](TPasswordSetDlg& d) {
        QTest::keyClicks(d.Password, "Abc12345678"); // an eleventh character is refused
        EXPECT_EQ(d.Password->text(), QStringLiteral("Abc1234567"));
        QTest::keyClicks(d.Edit1, "abc1234567");
        d.OKBtn->click();
        EXPECT_TRUE(d.Password->text().isEmpty());
        EXPECT_TRUE(d.Edit1->text().isEmpty());
        EXPECT_TRUE(d.isVisible());
        Enter(d, "Abc1234567", "Abc1234567");
        EXPECT_FALSE(d.isVisible());
    });
    const std::string stored = Stored();
    EXPECT_TRUE(IsPasswordHash(stored)) << stored;
    EXPECT_TRUE(PasswordMatches("Abc1234567", stored));
    EXPECT_FALSE(PasswordMatches("abc1234567", stored));
    EXPECT_EQ(options->FPassword, stored);
    EXPECT_EQ(folder.Read("lumadesk.ini").find("Abc1234567"), std::string::npos);
}

TEST_F(PasswordSet, OneEmptyEntryDoesNothingAndCancelKeepsThePassword)
{
    StorePassword(HashPassword("old"));
    const std::string before = folder.Read("lumadesk.ini");
    WithSetDialog([](TPasswordSetDlg& d) {
        Enter(d, "new", "");
        EXPECT_EQ(d.Password->text(), QStringLiteral("new"));
        EXPECT_TRUE(d.isVisible());
        d.CancelBtn->click();
    });
    EXPECT_EQ(folder.Read("lumadesk.ini"), before);
    EXPECT_TRUE(PasswordMatches("old", options->FPassword));
}

TEST_F(PasswordSet, ANewPasswordReplacesTheOldOne)
{
    StorePassword(HashPassword("old"));
    platform.Messages.ExpectInformation(kPasswordSet);
    WithSetDialog([](TPasswordSetDlg& d) { Enter(d, "new", "new"); });
    EXPECT_TRUE(PasswordMatches("new", Stored()));
    EXPECT_FALSE(PasswordMatches("old", Stored()));
    EXPECT_EQ(options->FPassword, Stored());
}

TEST_F(PasswordSet, AFailedWriteKeepsTheOldPasswordAndSaysSo)
{
    const std::string old = HashPassword("old");
    StorePassword(old);
    const std::string before = folder.Read("lumadesk.ini");
    platform.Messages.ExpectError(folder.Path("lumadesk.ini") + " に書き込めません\r(write: " + std::strerror(EFBIG) +
                                  ")" + kPasswordNotChanged);
    WithSetDialog([&](TPasswordSetDlg& d) {
        {
            FileSizeLimit limit(before.size() / 2);
            Enter(d, "new", "new");
        }
        EXPECT_TRUE(d.isVisible()) << "the user may try again or cancel";
        d.CancelBtn->click();
    });
    EXPECT_EQ(folder.Read("lumadesk.ini"), before);
    EXPECT_EQ(options->FPassword, old);
}

TEST_F(PasswordSet, HidingTheCharactersIsTheUsersChoice)
{
    WithSetDialog([](TPasswordSetDlg& d) {
        EXPECT_TRUE(d.CheckBox1->isChecked());
        EXPECT_EQ(d.Password->echoMode(), QLineEdit::Password);
        d.CheckBox1->click();
        EXPECT_EQ(d.Password->echoMode(), QLineEdit::Normal);
        EXPECT_EQ(d.Edit1->echoMode(), QLineEdit::Normal);
        d.CancelBtn->click();
    });
}

// The options dialog's check: a password asked for but not stored refuses OK; the button on the
// same page sets one, and then OK closes the dialog.
TEST_F(PasswordSet, APasswordAskedForCanBeSetBeforeOk)
{
    const char* notSet = "セーバーモードのパスワードが未設定です。\r\r[スライドショー>セーバーモード]ページの[設定]ボタンで設定するか、\r"
                         "[パスワードを使用する]のチェックを外してください。";
    platform.Messages.ExpectInformation(notSet);
    platform.Messages.ExpectInformation(kPasswordSet);
    platform.Modal.Expect("TfrmPOption", [&](QDialog&) {
        options->chkUsePWD->setChecked(true);
        options->btnOKP->click();
        EXPECT_TRUE(options->isVisible());
        platform.Modal.Expect("TPasswordSetDlg",
                              [](QDialog& d) { Enter(static_cast<TPasswordSetDlg&>(d), "pw", "pw"); });
        options->Button17->click();
        options->btnOKP->click();
        EXPECT_FALSE(options->isVisible());
    });
    form->pmnOption->Click();
    EXPECT_TRUE(PasswordMatches("pw", Stored()));
    EXPECT_TRUE(options->chkUsePWD->isChecked());
}

} // namespace
