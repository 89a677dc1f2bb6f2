#include "tools/startup/StartupCommand.h"

#include "platform/MessageService.h"
#include "platform/Services.h"

namespace lumadesk {

namespace {

MessageService& Messages()
{
    return *Svc().Messages;
}

bool SwitchOn(const TAutostartPlace& Place)
{
    const TAutostartScan scan = ScanAutostart(Place);
    if (scan.Found()) {
        const std::string& entry = scan.UserEntry.empty() ? scan.SystemEntry : scan.UserEntry;
        Messages().Information(kStartupExists1 + FileNameOf(entry) + kStartupExists2);
        return true;
    }
    if (Messages().Confirmation(kStartupCreateQuestion) != MsgResult::Yes)
        return false;
    const TAutostartWrite written = CreateAutostartEntry(Place);
    if (!written.Ok) {
        Messages().Warning("スタートアップにショートカットを作成できません。\r" + written.Reason);
        return false;
    }
    Messages().Information(kStartupCreated);
    return true;
}

bool SwitchOff(const TAutostartPlace& Place)
{
    const TAutostartScan scan = ScanAutostart(Place);
    if (!scan.Found()) {
        Messages().Information(kStartupNotFound);
        return false;
    }
    bool stillOn = false;
    std::string reason;
    if (!scan.UserEntry.empty()) {
        if (Messages().Confirmation(kStartupDeleteUserQuestion) != MsgResult::Yes) {
            stillOn = true;
        } else if (RemoveUserEntry(scan.UserEntry, *Svc().Files, &reason)) {
            Messages().Information(kStartupUserDeleted);
        } else {
            Messages().Warning(reason);
            stillOn = true;
        }
    }
    if (!scan.SystemEntry.empty()) {
        if (Messages().Confirmation(kStartupDeleteCommonQuestion) != MsgResult::Yes) {
            stillOn = true;
        } else if (HideSystemEntry(Place, scan.SystemEntry, &reason)) {
            Messages().Information(kStartupCommonDeleted);
        } else {
            Messages().Warning(reason);
            stillOn = true;
        }
    }
    // Whatever was answered, the check shows what is in force now.
    return stillOn || ScanAutostart(Place).Found();
}

} // namespace

bool StartupEntryExists(const TAutostartPlace& Place)
{
    return ScanAutostart(Place).Found();
}

bool StartupClick(const TAutostartPlace& Place, bool Checked)
{
    return Checked ? SwitchOn(Place) : SwitchOff(Place);
}

} // namespace lumadesk
