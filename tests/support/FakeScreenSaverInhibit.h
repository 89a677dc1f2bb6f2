#pragma once
// Holds of the desktop's screen saver without a desktop: each hold and release is logged
// ("hold slideshow", "release saver mode"), and Held counts the holds alive.
#include "platform/ScreenSaverInhibit.h"

#include <string>
#include <vector>

namespace lumadesk {

class FakeScreenSaverInhibit : public ScreenSaverInhibit {
public:
    std::vector<std::string> Log;
    bool Refuse = false; // the desktop offers no way to keep its saver off

    int Held(TInhibitKind kind) const { return kind == TInhibitKind::Slideshow ? slideshow_ : saverMode_; }

    std::unique_ptr<ScreenSaverHold> Hold(TInhibitKind kind) override
    {
        if (Refuse)
            return nullptr;
        return std::make_unique<FakeHold>(*this, kind);
    }

private:
    class FakeHold : public ScreenSaverHold {
    public:
        FakeHold(FakeScreenSaverInhibit& owner, TInhibitKind kind) : owner_(owner), kind_(kind)
        {
            ++owner_.Count(kind_);
            owner_.Log.push_back(std::string("hold ") + InhibitReason(kind_));
        }
        ~FakeHold() override
        {
            --owner_.Count(kind_);
            owner_.Log.push_back(std::string("release ") + InhibitReason(kind_));
        }

    private:
        FakeScreenSaverInhibit& owner_;
        TInhibitKind kind_;
    };
    int& Count(TInhibitKind kind) { return kind == TInhibitKind::Slideshow ? slideshow_ : saverMode_; }
    int slideshow_ = 0;
    int saverMode_ = 0;
};

} // namespace lumadesk
