#pragma once
// Setting the saver password (the options dialog's saver page): typed twice, at most ten
// characters; OK stores its hash in the settings file. A password that could not be stored is
// reported and the old one stays.
#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace lumadesk {

class TPasswordSetDlg : public QDialog {
    Q_OBJECT
public:
    TPasswordSetDlg(std::string settingsFile, QWidget* parent = nullptr);

    QLineEdit* Password = nullptr;
    QLineEdit* Edit1 = nullptr;     // the password again
    QCheckBox* CheckBox1 = nullptr; // hide the typed characters
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    std::string FStored; // what OK stored in the settings file ("" until then)

    void FormShow();
    void OKBtnClick();
    void CancelBtnClick();
    void CheckBox1Click();
    // Stores the hash of the typed password in [Saver] PWD; false with *error on failure.
    bool WritePassword(const std::string& typed, std::string* error);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string FSettingsFile;
};

// The password holds from the moment it is set: Cancel of the options dialog does not undo it.
inline constexpr const char* kPasswordSet = "パスワードを設定しました。\r\r※ 新しいパスワードはすぐに有効になります。\r"
                                            "※ オプションを「キャンセル」で閉じても元に戻りません。";
inline constexpr const char* kPasswordSetMismatch = "パスワードが一致しません。もう一度設定してください。";
inline constexpr const char* kPasswordNotChanged = "\r\rパスワードは変更されていません。";

} // namespace lumadesk
