#include "tools/password/PasswordWidgets.h"

#include "tools/password/PasswordStore.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace lumadesk {

QLineEdit* PasswordEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(kPasswordMaxLength);
    edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    return edit;
}

QCheckBox* HideTypingBox(QWidget* parent)
{
    auto* box = new QCheckBox(QStringLiteral("入力文字を隠す"), parent);
    box->setObjectName(QStringLiteral("CheckBox1"));
    box->setChecked(true);
    return box;
}

QLineEdit::EchoMode EchoModeFor(const QCheckBox* hideTyping)
{
    return hideTyping->isChecked() ? QLineEdit::Password : QLineEdit::Normal;
}

TPasswordButtons PasswordButtons(QWidget* parent)
{
    TPasswordButtons b;
    b.OK = new QPushButton(QStringLiteral("OK"), parent);
    b.OK->setObjectName(QStringLiteral("OKBtn"));
    b.OK->setDefault(true);
    b.Cancel = new QPushButton(QStringLiteral("キャンセル"), parent);
    b.Cancel->setObjectName(QStringLiteral("CancelBtn"));
    b.Row = new QHBoxLayout;
    b.Row->addStretch();
    b.Row->addWidget(b.OK);
    b.Row->addWidget(b.Cancel);
    return b;
}

} // namespace lumadesk
