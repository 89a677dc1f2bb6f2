#pragma once
// Renaming a folder of the folder list on disk, from the list's pop-up menu: the folder on
// display (or one holding it) is refused, the new name is asked for, the rename goes through
// the file operations (never onto an existing name) and the list follows.
#include <string>
#include <vector>

class QWidget;

namespace lumadesk {

// Whether `folder` is the folder on display or holds it: then it cannot be renamed.
bool HoldsShownFolder(const std::string& folder, const std::string& shownFolder);

// The list after `oldPath` became `newPath`: the entry itself and every entry inside it follow.
std::vector<std::string> RenamedEntries(const std::vector<std::string>& entries, const std::string& oldPath,
    const std::string& newPath);

// Asks for the new name and renames the folder, with the messages of each outcome. Returns the
// new path, or "" when nothing was renamed.
std::string RenameFolderOnDisk(const std::string& folder, const std::string& shownFolder, QWidget* parent);

inline constexpr const char* kDirRenameShown = "現在表示中の画像のフォルダ名は変更できません。";
inline constexpr const char* kDirRenameCaption = "フォルダの名前の変更";
inline constexpr const char* kDirRenamePrompt = "新しい名前を入力してください。";
inline constexpr const char* kDirRenameDone = "フォルダ名を変更しました。";
inline constexpr const char* kDirRenameFailed = "フォルダ名を変更できませんでした。";

} // namespace lumadesk
