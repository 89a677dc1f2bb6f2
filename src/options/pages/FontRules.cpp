#include "options/pages/FontRules.h"

#include "settings/BGMNames.h"
#include "settings/ListFiles.h"
#include "settings/PictureNames.h"

#include <algorithm>

namespace lumadesk {

namespace {

using C = TPhotoControlValues;
constexpr const char* kMark = "● ";

} // namespace

const std::array<TFontItem, kFontItemCount>& FontItems()
{
    static const std::array<TFontItem, kFontItemCount> items = {{
        {"画像ファイル/フォルダ名の文字（ラベル）", &C::GNameFont},
        {"画像枚数の文字（ラベル）", &C::NumFont},
        {"撮影日付の文字（ラベル）", &C::DateFont},
        {"BGM曲名の文字（ラベル）", &C::BGMFont},
        {"再生状態の文字（ラベル）", &C::StateFont},
        {"時刻の文字（ラベル）", &C::ClockFont},
        {"フォルダ名の文字（フォルダリスト）", &C::DirFont},
        {"BGM曲名の文字（BGMリスト）", &C::SlideFont},
    }};
    return items;
}

TFontSet FontsOf(const TPhotoControlValues& controls)
{
    TFontSet fonts;
    for (int i = 0; i < kFontItemCount; ++i)
        fonts[i] = controls.*FontItems()[i].Font;
    return fonts;
}

TFontSpec DefaultFontSpec()
{
    return TFontSpec {};
}

std::string FontDescription(const TFontSpec& font, const std::string& drawnFace)
{
    std::string style;
    if (font.Style & 1)
        style += "太字";
    if (font.Style & 2)
        style += "斜体";
    if (font.Style & 4)
        style += "下線付き";
    if (font.Style & 8)
        style += "打ち消し線付き";
    if (!(font.Style & 3))
        style += "標準";
    const std::string face = drawnFace.empty() || drawnFace == font.Name ? font.Name : font.Name + "（表示：" + drawnFace + "）";
    return "フォント名：" + face + " / スタイル：" + style + " / サイズ：" + std::to_string(font.Size);
}

std::string FolderListSample(int selected, int count, const std::string& shownPicture)
{
    const std::string folder = shownPicture.empty() ? std::string() : FolderOfFile(shownPicture);
    return "★" + ZeroPaddedNumber(selected + 1, count) + ". " + FolderNameOf(folder);
}

std::string MusicListSample(const std::vector<std::string>& names, int selected, int tagOrder)
{
    if (!names.empty() && selected >= 0 && selected < static_cast<int>(names.size()))
        return names[static_cast<std::size_t>(selected)];
    return tagOrder == 0 ? "Artist - Title" : "Title - Artist";
}

std::string MarkedCaption(const std::string& caption)
{
    return caption.rfind(kMark, 0) == 0 ? caption : kMark + caption;
}

} // namespace lumadesk
