#pragma once
// Every message box of the program goes through a MessageService: the kind decides the caption
// and the icon, the buttons decide the possible answers, and closing a box without answering
// (Esc or the window's close button) is an answer of its own.
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace lumadesk {

enum class MsgKind { Information, Confirmation, Warning, Error, Plain };
enum class MsgButtons { OK, OKCancel, YesNo };
enum class MsgResult { OK, Cancel, Yes, No, Closed };

inline constexpr const char* kApplicationTitle = "Lumadesk";
inline constexpr const char* kCaptionInformation = "情報";
inline constexpr const char* kCaptionConfirmation = "確認";
inline constexpr const char* kCaptionWarning = "警告";

struct MessageBoxSpec {
    MsgKind Kind = MsgKind::Information;
    std::string Caption;
    std::string Text; // "\r" stands for a line break
    MsgButtons Buttons = MsgButtons::OK;
    bool DefaultSecond = false; // the focus, and so Enter, starts on the second button (No, Cancel)
    bool operator==(const MessageBoxSpec&) const = default;
};

const char* ToString(MsgKind kind);
const char* ToString(MsgButtons buttons);
const char* ToString(MsgResult result);
// Whether a box with these buttons can give this answer (Closed always can).
bool IsPossibleAnswer(MsgButtons buttons, MsgResult result);
// The text as shown: "\r\n" and "\r" become "\n".
std::string DisplayText(const std::string& text);
// A message that explains in the program's language what went wrong, followed on a line of its
// own by the system's or a helper program's own (English) words in parentheses, for whoever
// wants the detail; the explanation alone when there are no such words.
std::string WithSystemText(const std::string& explanation, const std::string& systemText);

class MessageService {
public:
    virtual ~MessageService() = default;

    // "情報", OK.
    MsgResult Information(const std::string& text);
    // "確認", Yes and No.
    MsgResult Confirmation(const std::string& text);
    // "確認", Yes and No, with No answering Enter: for a question whose Yes removes the user's
    // files or list entries.
    MsgResult ConfirmationDefaultNo(const std::string& text);
    // "警告", OK by default (Yes and No for an overwrite question).
    MsgResult Warning(const std::string& text, MsgButtons buttons = MsgButtons::OK);
    // "警告", Yes and No, with No answering Enter: a question whose Yes replaces a file.
    MsgResult WarningDefaultNo(const std::string& text);
    // The application title, OK.
    MsgResult Plain(const std::string& text);
    // "情報", OK and Cancel.
    MsgResult Question(const std::string& text);
    // The application title with an error icon, OK: what an uncaught error shows.
    MsgResult Error(const std::string& text);
    // Any box; the hooks run around it.
    MsgResult Show(const MessageBoxSpec& box);
    // "情報", OK, without waiting for the answer: the box shows and the program goes on, its
    // timers included, so that unattended work (a slideshow) never stands still behind it. It
    // stays above the program's windows and closes by its button. The hooks do not run.
    // The program has one notice window: a notice that comes while it shows joins what it says,
    // newest last, so that the earlier one can still be read; a notice of the same Topic (a list
    // that grew) takes the place of its earlier version instead. No Topic: the text is its own.
    // Returns the notice's number for CloseNotice.
    int Notice(const std::string& text, const std::string& Topic = {});
    // A notice that nothing runs under any more (the show it told about stopped): it stays until
    // it is read and has the keyboard, so that Enter answers it as any box. Same window and
    // numbering as Notice.
    int NoticeToRead(const std::string& text);
    // Closes the notice window while it still shows notice Number (a later notice stays).
    void CloseNotice(int Number);

    // Hooks run before and after every box (the main window leaves the topmost layer around
    // them). Both are no-ops until set; "after" runs even when showing throws.
    void SetHooks(std::function<void()> before, std::function<void()> after);
    // The window notices stand over (the main window): the window manager keeps a notice above
    // the window it belongs to, a full-screen show included, whichever window has the keyboard.
    // None until set; the window clears it before it goes.
    void SetNoticeOwner(QWidget* owner) { noticeOwner_ = owner; }

protected:
    virtual MsgResult DoShow(const MessageBoxSpec& box) = 0;
    // A service that cannot show a box without waiting shows it as any other. TakesKeyboard:
    // the notice is made active (NoticeToRead); otherwise the keys stay where they are.
    virtual void DoNotice(const MessageBoxSpec& box, bool TakesKeyboard) { DoShow(box); }
    virtual void DoCloseNotice() {}
    // Whether the notice window still shows (the user may have closed it).
    virtual bool DoNoticeShows() const { return false; }
    QWidget* NoticeOwner() const { return noticeOwner_; }

private:
    int Tell(const std::string& text, const std::string& Topic, bool TakesKeyboard);
    QWidget* noticeOwner_ = nullptr;
    int lastNotice_ = 0;
    struct Told {
        std::string Topic;
        std::string Text;
    };
    std::vector<Told> told_; // what the notice window says, oldest first
    std::function<void()> before_;
    std::function<void()> after_;
};

// For a program that ends with nobody at the screen (logout, a signal): each box is printed to
// the standard error output and answered as a box closed without an answer.
class StandardErrorMessages : public MessageService {
protected:
    MsgResult DoShow(const MessageBoxSpec& box) override;
};

} // namespace lumadesk
