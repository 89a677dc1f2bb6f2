#include "FakeModalService.h"

#include <gtest/gtest.h>

namespace lumadesk {

FakeModalService::~FakeModalService()
{
    Verify();
}

void FakeModalService::Expect(std::string name, Script script, std::optional<int> result)
{
    script_.push_back({std::move(name), std::move(script), result});
}

std::string FakeModalService::NameOf(const QDialog& dialog)
{
    std::string name = dialog.metaObject()->className();
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

void FakeModalService::Verify()
{
    for (const Expected& e : script_)
        ADD_FAILURE() << "expected modal dialog not shown: " << e.Name;
    script_.clear();
}

int FakeModalService::ShowModal(QDialog& dialog)
{
    const std::string name = NameOf(dialog);
    shown_.push_back(name);
    if (script_.empty()) {
        ADD_FAILURE() << "unexpected modal dialog: " << name;
        return mrCancel;
    }
    const Expected e = script_.front();
    script_.pop_front();
    if (e.Name != name && e.Name != dialog.objectName().toStdString()) {
        ADD_FAILURE() << "modal dialog differs from the script: expected " << e.Name
                      << ", shown " << name;
        return mrCancel;
    }
    dialog.setResult(0);
    dialog.show();
    if (e.Action)
        e.Action(dialog);
    if (dialog.isVisible())
        dialog.hide();
    return e.Result ? *e.Result : ModalResultOf(dialog.result());
}

} // namespace lumadesk
