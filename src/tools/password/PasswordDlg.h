#pragma once
// The saver's password question: shown when input would end a saver-mode slideshow that asks
// for a password. OK compares with the password stored in the settings file; the right one
// closes the dialog with FPasswordOK set, a wrong one is warned about and the dialog stays.
#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumadesk {

class TPasswordDlg : public QDialog {
    Q_OBJECT
public:
    // settingsFile: where [Saver] PWD is read at OK. knownPassword: the stored value the program
    // knows (the options dialog's), compared with when the file cannot be read.
    TPasswordDlg(std::string settingsFile, std::string knownPassword, QWidget* parent = nullptr);
    ~TPasswordDlg() override;

    QLabel* Label1 = nullptr;
    QLineEdit* Password = nullptr;
    QCheckBox* CheckBox1 = nullptr; // hide the typed characters
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    bool FPasswordOK = false;        // the right password was entered
    std::string FStoredPassword;     // the stored value read at OK
    std::string FRewrittenPassword;  // a password stored as typed was rewritten as this hash

    void FormShow();
    void OKBtnClick();
    void CancelBtnClick();
    void CheckBox1Click();
    // [Saver] PWD into FStoredPassword; a file that cannot be read leaves it as it was.
    void ReadStoredPassword();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::string FSettingsFile;
    bool FCursorShown = false;
};

inline constexpr const char* kPasswordMismatch = "パスワードが一致しません。";

} // namespace lumadesk
