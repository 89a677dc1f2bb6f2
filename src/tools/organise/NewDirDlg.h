#pragma once
// The dialog that makes a new target folder for the organising mode: where (Edit1, with a
// folder browser) and the new folder's name (Edit2). The folder is made through the file
// operations; only a folder that was really made reaches the caller.
#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace lumadesk {

class TNewDirDlg : public QDialog {
public:
    explicit TNewDirDlg(QWidget* parent = nullptr);

    // What opening does before the dialog shows: the place, and an empty name.
    void Prepare(const std::string& place);

    void BitBtn10Click();
    void OKBtnClick();
    void CancelBtnClick();

    // The folder made (the main window puts it at the top of its target history).
    std::function<void(const std::string& folder)> OnCreated;
    // Runs whenever the dialog closes (the main window goes back into the topmost layer).
    std::function<void()> OnClose;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QToolButton* BitBtn10 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    void done(int result) override;
};

inline constexpr const char* kNewDirCaption = "コピー・移動先フォルダの新規作成";
inline constexpr const char* kNewDirNoName = "フォルダ名を入力してください。";
inline constexpr const char* kNewDirExists = "すでに存在するフォルダ名です。";
inline constexpr const char* kNewDirInvalid = "フォルダ名に「/」を含む名前や「.」「..」は使えません。";
inline constexpr const char* kNewDirNoPlace = "フォルダ作成場所のフォルダが見つかりません。";
inline constexpr const char* kNewDirFailed = "フォルダを作成できませんでした。";

} // namespace lumadesk
