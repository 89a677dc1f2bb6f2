#include "photo/ShowNotice.h"

#include "platform/Clock.h"
#include "platform/MessageService.h"

namespace lumadesk {

TShowNotice::TShowNotice(MessageService* Messages, Clock& Time)
    : messages_(Messages)
    , close_(Time.CreateSlot([this] { End(); }))
{
}

TShowNotice::~TShowNotice() = default;

void TShowNotice::Tell(const std::string& Text, const std::string& Topic)
{
    if (messages_)
        notice_ = messages_->Notice(Text, Topic);
    close_->Start(kShowMs);
}

void TShowNotice::End()
{
    close_->Stop();
    if (notice_ != 0 && messages_)
        messages_->CloseNotice(notice_);
    notice_ = 0;
}

} // namespace lumadesk
