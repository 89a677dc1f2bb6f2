#pragma once
// The program's own message box: Japanese buttons, modal, and a distinct answer when it is
// closed with Esc or the window's close button (Qt's own box reports No for that). The text
// wraps, long file names anywhere, so that the box fits the work area of its monitor; a text
// taller than that scrolls.
#include "platform/MessageService.h"

#include <QDialog>
#include <QPointer>
#include <vector>

class QTextEdit;
class QPushButton;

namespace lumadesk {

inline constexpr const char* kButtonOK = "OK";
inline constexpr const char* kButtonCancel = "キャンセル";
inline constexpr const char* kButtonYes = "はい";
inline constexpr const char* kButtonNo = "いいえ";

class MessageDialog : public QDialog {
    Q_OBJECT
public:
    explicit MessageDialog(const MessageBoxSpec& box, QWidget* parent = nullptr);

    // The answer given so far: Closed until a button is pressed.
    MsgResult Answer() const { return answer_; }
    const std::vector<QPushButton*>& Buttons() const { return buttons_; }
    // The text as shown: selectable, read-only, wrapped at the box's width.
    QTextEdit* TextView() const { return text_; }

private:
    void AddButton(const char* caption, MsgResult result);
    void FitText(int chromeWidth);

    MsgResult answer_ = MsgResult::Closed;
    std::vector<QPushButton*> buttons_;
    QTextEdit* text_ = nullptr;
};

// Shows every box as a MessageDialog over the active window and waits for the answer (with no
// active window of the program, the box stays on top of other windows and takes the focus); a
// notice shows the same dialog without a modal loop and deletes itself when closed.
class QtMessageService : public MessageService {
protected:
    MsgResult DoShow(const MessageBoxSpec& box) override;
    void DoNotice(const MessageBoxSpec& box, bool TakesKeyboard) override;
    void DoCloseNotice() override;
    bool DoNoticeShows() const override { return notice_ && notice_->isVisible(); }

private:
    // The window a box stands over, so that the window manager keeps the box above it, a
    // full-screen window too: the window (or dialog) that has the keyboard, else the main
    // window while it shows (the keyboard may be elsewhere when a box comes by itself); with
    // MainFirst the main window before the one with the keyboard. None before the main window
    // shows.
    QWidget* Owner(bool MainFirst) const;

    QPointer<MessageDialog> notice_;
};

// For an end nobody watches (a signal, logout): closes every modal window, the top one first, as
// closed without an answer, so that the code that waits on each goes on to its end. What a
// message box among them said goes to the standard error output, since nobody reads the screen.
void CloseModalWindowsForEnd();

} // namespace lumadesk
