#pragma once
// A notice that may come while a slideshow (or the saver mode's slideshow) runs: it does not wait
// for an answer, and it leaves by itself a while after it was told and at once when the show
// ends, so that an unattended show is never covered for long. Every such notice of the window
// goes through the one TShowNotice it owns; a new notice joins the one showing.
#include <memory>
#include <string>

namespace lumadesk {

class Clock;
class MessageService;
class TimerSlot;

class TShowNotice {
public:
    // How long a notice stays over the show after it was told.
    static constexpr int kShowMs = 30000;

    TShowNotice(MessageService* Messages, Clock& Time);
    ~TShowNotice();
    TShowNotice(const TShowNotice&) = delete;
    TShowNotice& operator=(const TShowNotice&) = delete;

    // Shows Text in the notice window and closes it kShowMs later. Topic as for
    // MessageService::Notice: a text of the same Topic takes the place of the earlier one.
    void Tell(const std::string& Text, const std::string& Topic = {});
    // The show ended: the notice closes now.
    void End();

private:
    MessageService* messages_;
    std::unique_ptr<TimerSlot> close_;
    int notice_ = 0; // the number of the notice this shows, 0 when none
};

} // namespace lumadesk
