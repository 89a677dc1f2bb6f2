#pragma once
// The start-up menu item: switching the log-on start on creates the user's autostart entry
// after a question, switching it off removes the user's entry and switches a system-wide one
// off, each after its own question. The item's check always says whether an entry that starts
// this program is in force afterwards.
#include "tools/startup/Autostart.h"

namespace lumadesk {

inline constexpr const char kStartupExists1[] = "スタートアップにはすでにショートカット '";
inline constexpr const char kStartupExists2[] = "' があります。";
inline constexpr const char kStartupCreateQuestion[] =
    "Lumadeskをデスクトップと一緒に自動起動するように設定します。\rスタートアップにショートカットを作成してもよろしい"
    "ですか？\r\r※ ログオンユーザーのスタートアップに作成します。";
inline constexpr const char kStartupCreated[] =
    "スタートアップにショートカットを作成しました。\r次回からデスクトップと一緒に自動起動されます。";
inline constexpr const char kStartupNotFound[] = "スタートアップにショートカットは見つかりません。";
inline constexpr const char kStartupDeleteUserQuestion[] =
    "Lumadeskの自動起動を解除します。\rスタートアップのショートカットを削除してもよろしいですか？";
inline constexpr const char kStartupUserDeleted[] =
    "スタートアップのショートカットを削除しました。\r次回から自動起動されません。";
inline constexpr const char kStartupDeleteCommonQuestion[] =
    "Lumadeskの自動起動を解除します。\rAll Usersのスタートアップのショートカットを削除してもよろしいですか？\r\r※ "
    "再度作成する場合はログオンユーザーのスタートアップになります。";
// Follows the first line of a removal's message when another entry still starts the program.
inline constexpr const char kStartupStillStarts[] =
    "\r別のスタートアップのショートカットがあるため、次回も自動起動されます。";
inline constexpr const char kStartupCommonDeleted[] =
    "All Usersのスタートアップのショートカットを削除しました。\r次回から自動起動されません。";

// Whether an entry that starts the program is in force (the check at start).
bool StartupEntryExists(const TAutostartPlace& Place);

// The click: Checked is the item's check after the click toggled it; the result is the check
// it must show now.
bool StartupClick(const TAutostartPlace& Place, bool Checked);

} // namespace lumadesk
