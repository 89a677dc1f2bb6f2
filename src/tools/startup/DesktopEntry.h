#pragma once
// Desktop entry files as the XDG autostart folders hold them: quoting a program path into an
// Exec= line and reading it back, and the few keys that decide whether an entry starts a
// program at log-on.
#include <optional>
#include <string>
#include <vector>

namespace lumadesk {

// One Exec= argument quoted the way desktop launchers read it: wrapped in double quotes
// when it holds a reserved character, with `"`, `` ` ``, `$` and `\` escaped inside the quotes,
// `%` written `%%`; then the value escapes of the file format (`\` as `\\`). Nothing for an
// argument with a line break, which the line-based file cannot hold.
std::optional<std::string> QuoteExecArgument(const std::string& Argument);

// The arguments of an Exec= value as the file holds it: value escapes undone, split at spaces
// outside quotes, quoting undone, `%%` turned into `%`; field codes (%f, %U ...) dropped.
// Nothing for a value that breaks the rules (an open quote, a lone `%`).
std::optional<std::vector<std::string>> SplitExec(const std::string& Value);

struct TDesktopEntry {
    bool HasGroup = false; // a [Desktop Entry] group was found
    std::string Type;
    std::string Name;
    std::string Exec;      // as stored (still escaped)
    bool Hidden = false;   // Hidden=true: the entry counts as deleted
};

// The keys of the [Desktop Entry] group (the first of a key counts, other groups are ignored,
// lines may end in CR LF).
TDesktopEntry ParseDesktopEntry(const std::string& Text);

// The program an entry starts: the first argument of its Exec=, or the one after "env" and its
// VAR=value settings. Nothing when the entry has no usable Exec=.
std::optional<std::string> ProgramOfEntry(const TDesktopEntry& Entry);

// Whether the entry starts the program at log-on: an application entry, not hidden, whose
// program is exactly Executable (case-sensitive).
bool EntryStarts(const TDesktopEntry& Entry, const std::string& Executable);

// The entry the program writes to start itself. A path with `%` goes through env, since some
// launchers look the program up before they undo `%%`. Nothing for a path with a line break.
std::optional<std::string> MakeAutostartEntry(const std::string& Executable);

// The user's entry that switches off a system-wide entry of the same name.
std::string MakeHiddenEntry(const std::string& Name);

} // namespace lumadesk
