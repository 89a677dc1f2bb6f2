#pragma once
// The controls the two password dialogs share: the password fields, the box that hides what is
// typed, and the OK and Cancel buttons.
#include <QLineEdit>

class QCheckBox;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace lumadesk {

// A field for a password: what is typed is hidden, at most kPasswordMaxLength characters, and no
// input method composes into it.
QLineEdit* PasswordEdit(QWidget* parent, const char* name);

// "入力文字を隠す", ticked, named CheckBox1.
QCheckBox* HideTypingBox(QWidget* parent);
// How the password fields show what is typed while the box is (un)ticked.
QLineEdit::EchoMode EchoModeFor(const QCheckBox* hideTyping);

// OK (the default button) and Cancel, at the right of their row.
struct TPasswordButtons {
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QHBoxLayout* Row = nullptr;
};
TPasswordButtons PasswordButtons(QWidget* parent);

} // namespace lumadesk
