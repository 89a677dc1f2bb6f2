#include "tools/startup/StartupCommand.h"

#include "platform/MessageService.h"
#include "platform/Services.h"

#include <set>
#include <string>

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
    const TAutostartWrite written = CreateAutostartEntry(Place, scan.Mask);
    if (!written.Ok) {
        Messages().Warning("スタートアップにショートカットを作成できません。\r" + written.Reason);
        return false;
    }
    Messages().Information(kStartupCreated);
    return true;
}

// What the user is told after an entry went: the next log-on starts the program no more, or, when
// another entry (one the removed entry had shadowed, say) still starts it, that it does.
void TellRemoved(const TAutostartPlace& Place, const char* Removed)
{
    const std::string firstLine = std::string(Removed).substr(0, std::string(Removed).find('\r'));
    Messages().Information(ScanAutostart(Place).Found() ? firstLine + kStartupStillStarts : std::string(Removed));
}

bool SwitchOff(const TAutostartPlace& Place)
{
    if (!ScanAutostart(Place).Found()) {
        Messages().Information(kStartupNotFound);
        return false;
    }
    // Each entry that starts the program is asked about once, the user's first. The folders are
    // looked at again after every step: removing the user's entry can bring a system entry of the
    // same name into force, and the same click asks about that one too.
    std::set<std::string> asked;
    for (;;) {
        const TAutostartScan scan = ScanAutostart(Place);
        const bool user = !scan.UserEntry.empty() && !asked.count(scan.UserEntry);
        const std::string entry = user ? scan.UserEntry : scan.SystemEntry;
        if (entry.empty() || asked.count(entry))
            break;
        asked.insert(entry);
        std::string reason;
        // Enter keeps the entry.
        if (Messages().ConfirmationDefaultNo(user ? kStartupDeleteUserQuestion : kStartupDeleteCommonQuestion) !=
            MsgResult::Yes)
            continue;
        const bool removed = user ? RemoveUserEntry(entry, *Svc().Files, &reason)
                                  : HideSystemEntry(Place, entry, &reason);
        if (removed)
            TellRemoved(Place, user ? kStartupUserDeleted : kStartupCommonDeleted);
        else
            Messages().Warning(reason);
    }
    // Whatever was answered, the check shows what is in force now.
    return ScanAutostart(Place).Found();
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
