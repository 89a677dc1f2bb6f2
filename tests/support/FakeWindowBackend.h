#pragma once
// A window backend that keeps what was asked of each window and logs every call in order, with
// capabilities a test sets.
#include "platform/WindowBackend.h"

#include <map>
#include <string>
#include <vector>

namespace lumadesk {

class FakeWindowBackend : public WindowBackend {
public:
    struct State {
        bool Topmost = false;
        int Alpha = 255;
        bool ClickThrough = false;
        bool Minimised = false;
        bool SkipTaskbar = false;
        bool Maximised = false;
    };

    // Everything available until a test says otherwise.
    TWindowCapabilities Capabilities {true, true};

    // The state of a window; all defaults for one never touched.
    State Of(const QWidget& window) const
    {
        const auto it = states_.find(&window);
        return it == states_.end() ? State {} : it->second;
    }
    // Calls so far: "topmost on", "topmost off", "opacity 191", "click-through on",
    // "click-through off", "minimise", "restore", "front", "skip-taskbar on", "skip-taskbar off",
    // "maximise on", "maximise off".
    std::vector<std::string> Log;

    TWindowCapabilities Probe() const override { return Capabilities; }
    void SetTopmost(QWidget& window, bool on) override
    {
        states_[&window].Topmost = on;
        Log.push_back(on ? "topmost on" : "topmost off");
    }
    void SetOpacity(QWidget& window, int alpha) override
    {
        states_[&window].Alpha = alpha;
        Log.push_back("opacity " + std::to_string(alpha));
    }
    void SetClickThrough(QWidget& window, bool on) override
    {
        states_[&window].ClickThrough = on;
        Log.push_back(on ? "click-through on" : "click-through off");
    }
    bool IsMinimised(const QWidget& window) const override { return Of(window).Minimised; }
    // As under a window manager, a window made an icon is no longer maximised: the state it
    // reports while an icon is the icon alone.
    void Minimise(QWidget& window) override
    {
        states_[&window].Minimised = true;
        states_[&window].Maximised = false;
        Log.push_back("minimise");
    }
    void Restore(QWidget& window) override
    {
        states_[&window].Minimised = false;
        Log.push_back("restore");
    }
    void SetMaximised(QWidget& window, bool on) override
    {
        states_[&window].Maximised = on;
        Log.push_back(on ? "maximise on" : "maximise off");
    }
    void BringToFront(QWidget& window) override { Log.push_back("front"); }
    // Without a window manager nothing moves the window it shows.
    void HoldPlace(QWidget&) override {}
    void SetSkipTaskbar(QWidget& window, bool on) override
    {
        states_[&window].SkipTaskbar = on;
        Log.push_back(on ? "skip-taskbar on" : "skip-taskbar off");
    }

private:
    std::map<const QWidget*, State> states_;
};

} // namespace lumadesk
