#pragma once
// The decisions of the picture-organising mode, free of widgets: the folder histories, which
// buttons are offered, the rename rules, what the mode does when it is left or a folder is
// registered, what the view shows after files went away, and the texts of its messages.
#include "platform/FileOperations.h"

#include <string>
#include <vector>

namespace lumadesk {

// ---- folder histories (the source and target combo boxes) ----

inline constexpr int kHistoryMax = 10;

// Puts a folder at the top of a history, newest first: an entry already there moves up (never
// twice in the list) and an eleventh entry falls off the end.
void HistoryInsert(std::vector<std::string>& history, const std::string& folder);
// The user picked entry `index`: it moves to the top. False when nothing changed.
bool HistoryPick(std::vector<std::string>& history, int index);
// Swaps source and target: the target's top goes to the top of the source history and the
// source's top to the top of the target history. Nothing happens (false) without a target.
bool SwapHistories(std::vector<std::string>& source, std::vector<std::string>& target);

// ---- the button row ----

struct TOrganiseButtons {
    bool Copy = false;      // sbtnCopy
    bool Move = false;      // sbtnMove
    bool Target = false;    // sbtnTarget
    bool DirChange = false; // sbtnDirChange
    bool operator==(const TOrganiseButtons&) const = default;
};
// Copy and move only from the source; the target view and the swap only once a target is set.
TOrganiseButtons OrganiseButtons(bool homeShown, const std::string& targetText);

// ---- rename ----

enum class TRenameRule { Ok, Unchanged, Empty, InvalidName, OtherExtension };
struct TRenameCheck {
    TRenameRule Rule = TRenameRule::Ok;
    std::string NewName; // the name to give the file when Ok
};
// The extension of a name: from its last "." on, "" when there is none or the only "." starts
// the name (".jpg" is a hidden file without an extension).
std::string ExtensionOf(const std::string& name);
// A name typed without an extension keeps the old one; another extension (letter case aside)
// is refused; a name with "/", ".", ".." or a leading "." (the file would no longer be listed)
// is refused; the old name itself leaves nothing to do.
TRenameCheck CheckRename(const std::string& oldName, const std::string& entered);

// ---- leaving the mode, registering, the view after files went away ----

enum class TLeaveRule { Leave, RefuseUnregistered, DropEmptyRegistered };
// listed: the folder could be read. A registered folder that was read and holds no picture is
// dropped from the folder list (and the mode stays on); one that could not be read keeps its
// registration.
TLeaveRule LeaveRule(bool registered, bool listed, int pictureCount);

enum class TRegisterRule { Register, AlreadyRegistered, NoPictures };
TRegisterRule RegisterRule(bool registered, int pictureCount);

enum class TViewAfter { Keep, ShowFirst, Clear };
struct TAfterChange {
    TViewAfter View = TViewAfter::Keep;
    bool DropRegistration = false;
};
// After copy, move or trash: nothing went away → the view stays (the selection too); else the
// first remaining picture shows, or the view is cleared and a registered folder that was read
// and found empty is dropped from the folder list.
TAfterChange AfterFileChange(bool anyDone, bool listed, int countAfter, bool registered);

// ---- messages ----

enum class TOrganiseCommand { Copy, Move, Trash };
// What a command over several files reports: the plain success text when every file was done,
// else how many were done and, a line each, what happened to every other file and why.
std::string OrganiseReport(TOrganiseCommand command, const std::vector<TFileOp>& results);

// The shown folder, registered, has no picture (shown, emptied by a command, or at leaving).
std::string FolderNoPicturesText(const std::string& folder);
std::string FolderNoPicturesOneLineText(const std::string& folder);
std::string LeaveUnregisteredText(const std::string& folder);
std::string AlreadyRegisteredText(const std::string& folder);
std::string RegisterNoPicturesText(const std::string& folder);
// Actual size needs a registered folder: the question whether to register the shown one.
std::string RegisterForActualSizeText(const std::string& folder);
// The shown folder could not be read; it stays registered.
std::string FolderUnreadableText(const std::string& folder);

inline constexpr const char* kUnregisteredFolderEntry = "●未登録フォルダ";

} // namespace lumadesk
