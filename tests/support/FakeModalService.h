#pragma once
// A ModalService that runs a scripted function on each dialog in place of a nested event loop.
// The dialog is shown (so its show handlers run), the function acts on it like a user would,
// and the result is the scripted one, or else what the dialog passed to done(). An unexpected
// dialog or an expected one never shown fails the test.
#include "platform/ModalService.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumadesk {

class FakeModalService : public ModalService {
public:
    using Script = std::function<void(QDialog&)>;

    ~FakeModalService() override;

    // name: the dialog's objectName or its class name without namespace ("TfrmWall").
    void Expect(std::string name, Script script = {}, std::optional<int> result = std::nullopt);

    int ShowModal(QDialog& dialog) override;

    // Names (class names without namespace) of the dialogs shown so far.
    const std::vector<std::string>& Shown() const { return shown_; }
    std::size_t PendingCount() const { return script_.size(); }
    void Verify();

    static std::string NameOf(const QDialog& dialog);

private:
    struct Expected {
        std::string Name;
        Script Action;
        std::optional<int> Result;
    };
    std::deque<Expected> script_;
    std::vector<std::string> shown_;
};

} // namespace lumadesk
