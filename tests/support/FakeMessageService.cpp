#include "FakeMessageService.h"

#include <gtest/gtest.h>

namespace lumadesk {

namespace {

std::string Describe(MsgKind kind, const std::string& caption, const std::string& text)
{
    return std::string(ToString(kind)) + " [" + caption + "] \"" + text + "\"";
}

} // namespace

FakeMessageService::~FakeMessageService()
{
    Verify();
}

void FakeMessageService::Expect(MsgKind kind, std::string caption, std::string text,
                                MsgResult answer, bool defaultNo)
{
    script_.push_back({kind, std::move(caption), std::move(text), answer, defaultNo});
}

void FakeMessageService::ExpectInformation(std::string text, MsgResult answer)
{
    Expect(MsgKind::Information, kCaptionInformation, std::move(text), answer);
}

void FakeMessageService::ExpectConfirmation(std::string text, MsgResult answer)
{
    Expect(MsgKind::Confirmation, kCaptionConfirmation, std::move(text), answer);
}

void FakeMessageService::ExpectConfirmationDefaultNo(std::string text, MsgResult answer)
{
    Expect(MsgKind::Confirmation, kCaptionConfirmation, std::move(text), answer, true);
}

void FakeMessageService::ExpectWarning(std::string text, MsgResult answer)
{
    Expect(MsgKind::Warning, kCaptionWarning, std::move(text), answer);
}

void FakeMessageService::ExpectWarningDefaultNo(std::string text, MsgResult answer)
{
    Expect(MsgKind::Warning, kCaptionWarning, std::move(text), answer, true);
}

void FakeMessageService::ExpectPlain(std::string text, MsgResult answer)
{
    Expect(MsgKind::Plain, kApplicationTitle, std::move(text), answer);
}

void FakeMessageService::ExpectQuestion(std::string text, MsgResult answer)
{
    Expect(MsgKind::Information, kCaptionInformation, std::move(text), answer);
}

void FakeMessageService::ExpectError(std::string text)
{
    Expect(MsgKind::Error, kApplicationTitle, std::move(text), MsgResult::OK);
}

void FakeMessageService::Verify()
{
    for (const Expected& e : script_)
        ADD_FAILURE() << "expected message box not shown: "
                      << Describe(e.Kind, e.Caption, e.Text);
    script_.clear();
}

MsgResult FakeMessageService::DoShow(const MessageBoxSpec& box)
{
    shown_.push_back(box);
    const std::string shown = Describe(box.Kind, box.Caption, box.Text);
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected message box: " << shown;
        return MsgResult::Closed;
    }
    const Expected e = script_.front();
    script_.pop_front();
    if (e.Kind != box.Kind || e.Caption != box.Caption || e.Text != box.Text) {
        ADD_FAILURE() << "message box differs from the script\n  expected: "
                      << Describe(e.Kind, e.Caption, e.Text) << "\n  shown:    " << shown;
        return MsgResult::Closed;
    }
    if (e.DefaultNo != box.DefaultSecond) {
        ADD_FAILURE() << "default button differs from the script: expected "
                      << (e.DefaultNo ? "the second (No)" : "the first") << ", shown "
                      << (box.DefaultSecond ? "the second (No)" : "the first") << " in " << shown;
        return MsgResult::Closed;
    }
    if (!IsPossibleAnswer(box.Buttons, e.Answer)) {
        ADD_FAILURE() << "scripted answer " << ToString(e.Answer) << " is not a button of "
                      << ToString(box.Buttons) << " box " << shown;
        return MsgResult::Closed;
    }
    return e.Answer;
}

} // namespace lumadesk
