#include "tools/thumbs/StripRules.h"

#include <map>

namespace lumadesk {

TStripRects StripLayout(QSize Monitor, int NavLeft, int NavWidth, int Placement, bool Organising)
{
    const int MW = Monitor.width();
    const int MH = Monitor.height();
    TStripRects r;
    if (Placement == 0) {
        r.Panel2 = QRect(NavLeft, 238, NavWidth, MH - 251);
        r.ImgPanel1 = QRect(5, 5, r.Panel2.width() - 10, r.Panel2.height() - 64);
    } else {
        const int organising = Organising ? 114 : 0;
        r.Panel2 = QRect(9, 9, MW - NavWidth - 22, MH - 18 - organising);
        r.ImgPanel1 = QRect(8, 8, r.Panel2.width() - 16, r.Panel2.height() - 64);
    }
    return r;
}

QRect ParkedStrip(QSize Monitor, int NavLeft, int NavWidth)
{
    return QRect(NavLeft, 238, NavWidth, Monitor.height() - 258);
}

QRect DefaultDirNavigatorRect(QSize Monitor)
{
    return QRect(Monitor.width() - 306 - 9, 9, 306, Monitor.height() - 18);
}

std::string SelectionLabel(int Selected, int Count)
{
    std::string text = "Selected : " + std::to_string(Selected);
    if (Count > 0 && Selected == Count)
        text += " All";
    return text;
}

const char kStripDefaultHint[] =
    "※ ファイルの複数選択は[Ctrl]キー＋クリック（個別）、[Shift]キー＋クリック（範囲）です。";

std::string StripButtonHint(const std::string& Button)
{
    static const std::map<std::string, std::string> hints = {
        {"sbtnFirstPage", "※ サムネイルを最初のページにします。"},
        {"sbtnPreviousPage", "※ サムネイルを前のページにします。"},
        {"sbtnPrevG", "※ 前の画像を表示します。"},
        {"sbtnNextG", "※ 次の画像を表示します。"},
        {"sbtnNextPage", "※ サムネイルを次のページにします。"},
        {"sbtnLastPage", "※ サムネイルを最後のページにします。"},
    };
    const auto it = hints.find(Button);
    return it == hints.end() ? std::string() : it->second;
}

std::optional<TThumbMenuItems> ThumbMenuRules(const TThumbMenuInput& In)
{
    TThumbMenuItems items;
    if (!In.Organising) {
        items.Property = true;
        return items;
    }
    if (In.SelCount == 0)
        return items;
    switch (In.Control) {
    case TThumbMenuInput::Under::Nothing:
        return std::nullopt;
    case TThumbMenuInput::Under::Other:
        return items;
    case TThumbMenuInput::Under::Thumbnails:
        break;
    }
    items.Delete = true;
    items.Copy = items.Move = In.CopyMoveOffered;
    items.Rename = items.Property = In.SelCount == 1;
    return items;
}

TListMenuItems ListMenuRules(bool Organising, bool DirPanelShown)
{
    if (Organising)
        return {};
    return {true, true, DirPanelShown, true};
}

} // namespace lumadesk
