#pragma once
// Rules of the font page: the eight font items and where they live in the main window, the font
// description, the sample texts of the previews and the mark of a changed item.
#include "settings/StoredFonts.h"
#include "settings/PhotoSettings.h"

#include <QFont>
#include <array>
#include <string>
#include <vector>

namespace lumadesk {

inline constexpr int kFontItemCount = 8;
// Items 0 to 5 are the information labels; 6 and 7 the folder and music lists.
inline constexpr int kLabelFontItems = 6;

struct TFontItem {
    const char* Caption;
    TFontSpec TPhotoControlValues::*Font;
};
const std::array<TFontItem, kFontItemCount>& FontItems();

using TFontSet = std::array<TFontSpec, kFontItemCount>;
TFontSet FontsOf(const TPhotoControlValues& controls);

// "ＭＳ Ｐゴシック", 10 points, no style, character set 128.
TFontSpec DefaultFontSpec();

// "フォント名：" name " / スタイル：" words " / サイズ：" points; the words are 太字, 斜体, 下線付き,
// 打ち消し線付き as they apply, then 標準 when neither bold nor italic. A face the machine lacks
// is drawn in another: when drawnFace is given and differs, "（表示：" drawnFace "）" follows the name.
std::string FontDescription(const TFontSpec& font, const std::string& drawnFace = {});

// The sample of the folder list: "★" + the selected entry's list number + ". " + the name of
// the folder of the picture shown.
std::string FolderListSample(int selected, int count, const std::string& shownPicture);
// The sample of the music list: the selected entry's display name; without one, the order of
// artist and title as the tag order shows it.
std::string MusicListSample(const std::vector<std::string>& names, int selected, int tagOrder);

// The caption of a changed item: "● " before it, once.
std::string MarkedCaption(const std::string& caption);

} // namespace lumadesk
