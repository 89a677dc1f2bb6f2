#pragma once
// What the window asks before it lets the mouse pass through to the windows under it.

namespace phototest {

inline constexpr char kClickThroughQuestion[] =
    "Lumadeskを透過機能付きの半透明スタイルにします。\r\r"
    "※ マウスはLumadeskを透過して、下のウィンドウにアクセスします。\r"
    "※ Lumadeskを操作する場合は、タスクトレイアイコンの右クリックメニューを使用してください。\r\r"
    "透過付き半透明スタイルにしてもよろしいですか？";

} // namespace phototest
