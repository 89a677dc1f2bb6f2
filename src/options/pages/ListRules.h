#pragma once
// The edits of the folder and music lists as pure rules over a list and its selection, and which
// of a list page's buttons they leave usable.
#include <string>
#include <vector>

namespace lumadesk {

struct TListState {
    std::vector<std::string> Items;
    int Index = -1; // the selected entry; -1 none
    bool operator==(const TListState&) const = default;
};

// Appends entries and selects the last one; an empty first entry (a blank line read from the
// list file) goes first. Entries already in the list are added again: the list may name a folder
// twice on purpose until the user removes the repeats.
TListState AddEntries(TListState s, const std::vector<std::string>& entries);
// Moves the selected entry one place up or down, keeping it selected; nothing at the ends.
TListState MoveEntryUp(TListState s);
TListState MoveEntryDown(TListState s);
// Deletes the selected entry. With keepPlace the entry that moves into its place is selected
// (the folder list keeps a selection when the deleted folder was the one on display), when
// there is one; otherwise nothing is selected afterwards.
TListState DeleteEntry(TListState s, bool keepPlace);
// Keeps the first of equal entries (exact comparison: "/a" and "/A" are two folders) and
// selects the previously selected text again.
TListState DeleteRepeats(TListState s);

// Buttons of a list page.
struct TListButtons {
    bool Up = false, Down = false, Del = false, DelAll = false, DelRepeat = false;
    bool operator==(const TListButtons&) const = default;
};
// Up, down and delete act on the selection; delete all on a non-empty list; delete repeats on a
// list of two or more entries.
TListButtons ListButtons(int count, int index);

} // namespace lumadesk
