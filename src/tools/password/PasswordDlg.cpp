#include "tools/password/PasswordDlg.h"

#include "tools/password/PasswordStore.h"
#include "tools/password/PasswordWidgets.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Services.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumadesk {

TPasswordDlg::TPasswordDlg(std::string settingsFile, std::string knownPassword, QWidget* parent)
    : QDialog(parent)
    , FStoredPassword(std::move(knownPassword))
    , FSettingsFile(std::move(settingsFile))
{
    setObjectName(QStringLiteral("PasswordDlg"));
    setWindowTitle(QStringLiteral("パスワードの入力"));
    Label1 = new QLabel(QStringLiteral("パスワードを入力してください"), this);
    Label1->setTextFormat(Qt::PlainText);
    Password = PasswordEdit(this, "Password");
    CheckBox1 = HideTypingBox(this);
    const TPasswordButtons buttons = PasswordButtons(this);
    OKBtn = buttons.OK;
    CancelBtn = buttons.Cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Password);
    layout->addWidget(CheckBox1);
    layout->addLayout(buttons.Row);

    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
}

TPasswordDlg::~TPasswordDlg()
{
    if (FCursorShown)
        QGuiApplication::restoreOverrideCursor();
}

void TPasswordDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TPasswordDlg::hideEvent(QHideEvent* event)
{
    // The slideshow's hidden cursor comes back with the dialog gone.
    if (FCursorShown) {
        QGuiApplication::restoreOverrideCursor();
        FCursorShown = false;
    }
    QDialog::hideEvent(event);
}

void TPasswordDlg::FormShow()
{
    // The pointer shows over the dialog, whatever the slideshow did with it.
    if (!FCursorShown) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        FCursorShown = true;
    }
    Password->clear();
    raise();
    activateWindow();
    Password->setFocus();
    FPasswordOK = false;
}

void TPasswordDlg::ReadStoredPassword()
{
    if (const std::optional<std::string> stored = lumadesk::ReadStoredPassword(FSettingsFile))
        FStoredPassword = *stored;
}

void TPasswordDlg::OKBtnClick()
{
    const std::string typed = Password->text().toStdString();
    if (typed.empty())
        return;
    ReadStoredPassword();
    if (PasswordMatches(typed, FStoredPassword)) {
        FPasswordOK = true;
        // A password an older version stored as typed is stored as a hash from now on; when that
        // write fails it is tried again at the next right answer.
        if (!IsPasswordHash(FStoredPassword)) {
            const std::string hash = HashPassword(typed);
            if (!hash.empty() && WriteStoredPassword(FSettingsFile, hash, nullptr))
                FRewrittenPassword = hash;
        }
        done(mrOk);
        return;
    }
    if (Svc().Messages)
        Svc().Messages->Warning(kPasswordMismatch);
    // Typing goes on in the dialog, also where no window manager gives it the focus back.
    activateWindow();
    Password->selectAll();
    Password->setFocus();
}

void TPasswordDlg::CancelBtnClick()
{
    done(mrCancel);
}

void TPasswordDlg::CheckBox1Click()
{
    Password->setEchoMode(EchoModeFor(CheckBox1));
}

} // namespace lumadesk
