#include "platform/MessageService.h"

#include <cstdio>
#include <vector>

namespace lumadesk {

const char* ToString(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Information: return "Information";
    case MsgKind::Confirmation: return "Confirmation";
    case MsgKind::Warning: return "Warning";
    case MsgKind::Error: return "Error";
    case MsgKind::Plain: return "Plain";
    }
    return "?";
}

const char* ToString(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK: return "OK";
    case MsgButtons::OKCancel: return "OKCancel";
    case MsgButtons::YesNo: return "YesNo";
    }
    return "?";
}

const char* ToString(MsgResult result)
{
    switch (result) {
    case MsgResult::OK: return "OK";
    case MsgResult::Cancel: return "Cancel";
    case MsgResult::Yes: return "Yes";
    case MsgResult::No: return "No";
    case MsgResult::Closed: return "Closed";
    }
    return "?";
}

bool IsPossibleAnswer(MsgButtons buttons, MsgResult result)
{
    switch (result) {
    case MsgResult::Closed: return true;
    case MsgResult::OK: return buttons == MsgButtons::OK || buttons == MsgButtons::OKCancel;
    case MsgResult::Cancel: return buttons == MsgButtons::OKCancel;
    case MsgResult::Yes:
    case MsgResult::No: return buttons == MsgButtons::YesNo;
    }
    return false;
}

std::string DisplayText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string WithSystemText(const std::string& explanation, const std::string& systemText)
{
    const auto last = systemText.find_last_not_of(" \t\r\n");
    if (last == std::string::npos)
        return explanation;
    const auto first = systemText.find_first_not_of(" \t\r\n");
    return explanation + "\r(" + systemText.substr(first, last - first + 1) + ")";
}

MsgResult MessageService::Information(const std::string& text)
{
    return Show({MsgKind::Information, kCaptionInformation, text, MsgButtons::OK});
}

MsgResult MessageService::Confirmation(const std::string& text)
{
    return Show({MsgKind::Confirmation, kCaptionConfirmation, text, MsgButtons::YesNo});
}

MsgResult MessageService::ConfirmationDefaultNo(const std::string& text)
{
    return Show({MsgKind::Confirmation, kCaptionConfirmation, text, MsgButtons::YesNo, true});
}

MsgResult MessageService::Warning(const std::string& text, MsgButtons buttons)
{
    return Show({MsgKind::Warning, kCaptionWarning, text, buttons});
}

MsgResult MessageService::WarningDefaultNo(const std::string& text)
{
    return Show({MsgKind::Warning, kCaptionWarning, text, MsgButtons::YesNo, true});
}

MsgResult MessageService::Plain(const std::string& text)
{
    return Show({MsgKind::Plain, kApplicationTitle, text, MsgButtons::OK});
}

MsgResult MessageService::Question(const std::string& text)
{
    return Show({MsgKind::Information, kCaptionInformation, text, MsgButtons::OKCancel});
}

MsgResult MessageService::Error(const std::string& text)
{
    return Show({MsgKind::Error, kApplicationTitle, text, MsgButtons::OK});
}

MsgResult MessageService::Show(const MessageBoxSpec& box)
{
    struct After {
        std::function<void()> fn;
        ~After()
        {
            if (fn)
                fn();
        }
    };
    // Copies, so that a hook may replace the hooks.
    const auto before = before_;
    After after{after_};
    if (before)
        before();
    return DoShow(box);
}

int MessageService::Notice(const std::string& text, const std::string& Topic)
{
    return Tell(text, Topic, false);
}

int MessageService::NoticeToRead(const std::string& text)
{
    return Tell(text, {}, true);
}

int MessageService::Tell(const std::string& text, const std::string& Topic, bool TakesKeyboard)
{
    if (!DoNoticeShows())
        told_.clear();
    const std::string topic = Topic.empty() ? text : Topic;
    std::erase_if(told_, [&](const Told& t) { return t.Topic == topic; });
    told_.push_back({topic, text});
    // An unattended show could tell without end: the oldest go first.
    constexpr std::size_t kMostTold = 5;
    if (told_.size() > kMostTold)
        told_.erase(told_.begin(), told_.end() - kMostTold);
    std::string all;
    for (const Told& t : told_)
        all += (all.empty() ? "" : "\r\r") + t.Text;
    DoNotice({MsgKind::Information, kCaptionInformation, all, MsgButtons::OK}, TakesKeyboard);
    return ++lastNotice_;
}

void MessageService::CloseNotice(int Number)
{
    if (Number == lastNotice_) {
        DoCloseNotice();
        told_.clear();
    }
}

void MessageService::SetHooks(std::function<void()> before, std::function<void()> after)
{
    before_ = std::move(before);
    after_ = std::move(after);
}

MsgResult StandardErrorMessages::DoShow(const MessageBoxSpec& box)
{
    std::fprintf(stderr, "%s: %s\n", box.Caption.c_str(), DisplayText(box.Text).c_str());
    return MsgResult::Closed;
}

} // namespace lumadesk
