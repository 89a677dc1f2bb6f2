#pragma once
// The program's log-on start as XDG autostart entries: finding an entry that starts this
// executable (the user's, or a system-wide one that is in force), creating the user's entry
// without ever replacing another program's, and switching entries off again.
#include "platform/DesktopShell.h"
#include "platform/FileOperations.h"

#include <string>
#include <vector>

namespace lumadesk {

struct TAutostartScan {
    std::string UserEntry;   // the user's entry that starts the executable; "" when none
    std::string SystemEntry; // a system-wide entry in force that starts it; "" when none
    std::vector<std::string> Skipped; // entries that could not be read (left alone)
    // The user's Hidden=true file that switches off a system-wide entry starting the
    // executable ("" when none): switching on again writes the entry there.
    std::string Mask;
    bool Found() const { return !UserEntry.empty() || !SystemEntry.empty(); }
};

// Looks through the "*.desktop" files of the user's folder, then of the system folders (most
// important first; a name already seen in a more important folder is overridden there and does
// not count), in name order. An entry that cannot be read is skipped.
TAutostartScan ScanAutostart(const TAutostartPlace& Place);

struct TAutostartWrite {
    bool Ok = false;
    std::string File;   // the entry written
    std::string Reason; // why not
};

// Writes the user's entry "lumadesk.desktop" (the folder is made when missing). When a file of
// that name exists already it is never replaced: the next free "lumadesk-2.desktop", ... is used.
// Given the scan's Mask, the entry replaces that file instead, so that one file stays in the
// user's folder and it overrides the system entry it had switched off.
TAutostartWrite CreateAutostartEntry(const TAutostartPlace& Place, const std::string& Mask = {});

// Removes the user's entry: to the trash, or, where the trash cannot take it, for good (it is the
// program's own entry, made again by switching on). The reason when it is still there.
bool RemoveUserEntry(const std::string& File, FileOperations& Files, std::string* Reason);

// Switches a system-wide entry off with a user entry of the same name holding Hidden=true (the
// system file stays, it belongs to the system).
bool HideSystemEntry(const TAutostartPlace& Place, const std::string& SystemFile, std::string* Reason);

std::string FileNameOf(const std::string& Path);

} // namespace lumadesk
