#include "tools/password/PasswordSetDlg.h"

#include "tools/password/PasswordStore.h"
#include "tools/password/PasswordWidgets.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Services.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadesk {

namespace {

QLabel* Label(QWidget* parent, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TPasswordSetDlg::TPasswordSetDlg(std::string settingsFile, QWidget* parent)
    : QDialog(parent)
    , FSettingsFile(std::move(settingsFile))
{
    setObjectName(QStringLiteral("PasswordSetDlg"));
    setWindowTitle(QStringLiteral("パスワードの設定"));
    Password = PasswordEdit(this, "Password");
    Edit1 = PasswordEdit(this, "Edit1");
    CheckBox1 = HideTypingBox(this);
    const TPasswordButtons buttons = PasswordButtons(this);
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;

    auto* layout = new QVBoxLayout(this);
    auto* first = new QHBoxLayout;
    first->addWidget(Label(this, "パスワードを入力してください"));
    first->addWidget(Label(this, "（半角英数10文字以内）"));
    layout->addLayout(first);
    layout->addWidget(Password);
    layout->addWidget(Label(this, "確認のため再度入力してください"));
    layout->addWidget(Edit1);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttons.Row);

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
}

void TPasswordSetDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TPasswordSetDlg::FormShow()
{
    Password->clear();
    Edit1->clear();
    Password->setFocus();
}

bool TPasswordSetDlg::WritePassword(const std::string& typed, std::string* error)
{
    const std::string hash = HashPassword(typed);
    if (hash.empty()) {
        if (error)
            *error = "パスワードを暗号化できません";
        return false;
    }
    if (!WriteStoredPassword(FSettingsFile, hash, error))
        return false;
    FStored = hash;
    return true;
}

void TPasswordSetDlg::OKBtnClick()
{
    const std::string first = Password->text().toStdString();
    const std::string second = Edit1->text().toStdString();
    if (first.empty() || second.empty())
        return;
    MessageService* messages = Svc().Messages;
    if (first != second) {
        if (messages)
            messages->Information(kPasswordSetMismatch);
        Password->clear();
        Edit1->clear();
        Password->setFocus();
        return;
    }
    std::string error;
    if (!WritePassword(first, &error)) {
        if (messages)
            messages->Error(error + kPasswordNotChanged);
        return;
    }
    if (messages)
        messages->Information(kPasswordSet);
    done(mrOk);
}

void TPasswordSetDlg::CancelBtnClick()
{
    done(mrCancel);
}

void TPasswordSetDlg::CheckBox1Click()
{
    const QLineEdit::EchoMode mode = EchoModeFor(CheckBox1);
    Password->setEchoMode(mode);
    Edit1->setEchoMode(mode);
}

} // namespace lumadesk
