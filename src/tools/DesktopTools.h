#pragma once
// The small desktop commands of the main menu: the picture to the clipboard, show the desktop,
// the display settings and the shown file's properties.
#include "tools/ToolHost.h"

namespace lumadesk {

inline constexpr const char kNoPictureToCopy[] = "コピーする画像が表示されていません。";
inline constexpr const char kNoFileManager[] = "ファイルのプロパティを表示できるファイルマネージャーが見つかりません。";

// The shown picture with its effect onto the clipboard; refused with a message without one.
void CopyPictureToClipboard(const TToolHost& Host);
// The window manager shows the desktop where it can; this window is minimised in any case.
void ShowDesktop(const TToolHost& Host);
// The desktop's display-settings program, or a message saying there is none.
void OpenDisplaySettings(const TToolHost& Host);
// The file manager's properties of the shown picture, or a message saying none answered.
void ShowFileProperties(const TToolHost& Host);

} // namespace lumadesk
