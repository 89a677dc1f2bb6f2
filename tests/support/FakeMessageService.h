#pragma once
// A MessageService that answers from a script: each box shown must be the next expected one
// (kind, caption, text, and the button the focus starts on); it gets the scripted answer. An
// unexpected box, an answer the box cannot give, or an expected box never shown fails the test.
#include "platform/MessageService.h"

#include <deque>
#include <string>
#include <vector>

namespace lumadesk {

class FakeMessageService : public MessageService {
public:
    struct Expected {
        MsgKind Kind;
        std::string Caption;
        std::string Text;
        MsgResult Answer;
        bool DefaultNo = false; // the box opens with its second button (No) as the default
    };

    ~FakeMessageService() override;

    void Expect(MsgKind kind, std::string caption, std::string text, MsgResult answer, bool defaultNo = false);
    void ExpectInformation(std::string text, MsgResult answer = MsgResult::OK);
    void ExpectConfirmation(std::string text, MsgResult answer);
    // A question whose Yes removes or replaces something: No is the box's default.
    void ExpectConfirmationDefaultNo(std::string text, MsgResult answer);
    void ExpectWarning(std::string text, MsgResult answer = MsgResult::OK);
    void ExpectWarningDefaultNo(std::string text, MsgResult answer);
    void ExpectPlain(std::string text, MsgResult answer = MsgResult::OK);
    void ExpectQuestion(std::string text, MsgResult answer);
    void ExpectError(std::string text);

    // Every box shown so far, expected or not, in order (notices included).
    const std::vector<MessageBoxSpec>& Shown() const { return shown_; }
    // The boxes shown without waiting (MessageService::Notice); each also meets the script.
    const std::vector<MessageBoxSpec>& Notices() const { return notices_; }
    // For each of Notices(): whether it was one to read (MessageService::NoticeToRead).
    const std::vector<bool>& NoticesToRead() const { return noticesToRead_; }
    std::size_t PendingCount() const { return script_.size(); }
    // The notice window shows: a notice came and nothing closed it since.
    bool NoticeShowing() const { return noticeShowing_; }
    // Fails the test for every expected box not shown yet, and forgets them.
    void Verify();

protected:
    MsgResult DoShow(const MessageBoxSpec& box) override;
    void DoNotice(const MessageBoxSpec& box, bool TakesKeyboard) override
    {
        notices_.push_back(box);
        noticesToRead_.push_back(TakesKeyboard);
        noticeShowing_ = true;
        DoShow(box);
    }
    void DoCloseNotice() override { noticeShowing_ = false; }
    bool DoNoticeShows() const override { return noticeShowing_; }

private:
    std::deque<Expected> script_;
    std::vector<MessageBoxSpec> shown_;
    std::vector<MessageBoxSpec> notices_;
    std::vector<bool> noticesToRead_;
    bool noticeShowing_ = false;
};

} // namespace lumadesk
