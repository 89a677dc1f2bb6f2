#pragma once
// The label page's preview as plain rules: which sub-page shows what, the room and margin of
// the mock window, the texts and flags of the preview labels, and their places, worked out by
// the same layout function that places the main window's labels.
#include "settings/LabelLayout.h"

#include <QDateTime>
#include <array>
#include <cstdint>
#include <string>

namespace lumadesk {

// The sub-pages of PageControl5, in page order.
enum class TLabelSubPage { Layout, Stand, Max, MaxD, Sl, MaxSl, MaxDSl, MaxBSl, Content };
inline constexpr int kLabelSubPageCount = 9;

// The display mode a mode sub-page edits (0 photo stand .. 6 MaxBSl), -1 for layout and content.
int ModeOfSubPage(TLabelSubPage page);
TLabelSubPage SubPageOfMode(int mode);

// What the mock window shows for a sub-page: the photo-stand pages draw a window inside a dark
// frame, the list modes a navigator list ("フォルダ" or "BGM") on the right.
struct TPreviewFrame {
    bool InsideFrame = false;
    std::string ListCaption; // empty: no list
};
TPreviewFrame PreviewFrameOf(TLabelSubPage page);

// Room W x H and margin m the preview labels are placed in. `margin` is the layout page's chosen
// margin; `listLeft` the left edge of the mock list.
struct TPreviewArea {
    int Width = 0;
    int Height = 0;
    int Margin = 0;
    bool operator==(const TPreviewArea&) const = default;
};
TPreviewArea PreviewAreaOf(TLabelSubPage page, int margin, int listLeft);

// Texts and flags (name, count, date, music, state, clock) of the preview labels.
using TPreviewFlags = std::array<std::uint8_t, kLabelCount>;
struct TPreviewTexts {
    std::string Name = "画像ファイル名";
    std::string Music = "BGM曲名";
    std::string Date = "撮影日付";
    TPreviewFlags Flags {1, 1, 1, 1, 1, 1};
    bool operator==(const TPreviewTexts&) const = default;
};
// The content sub-page: symbol "★"/"♪" and number "01. " by the check boxes, the date with or
// without the time of `now`; name, date and music shown.
TPreviewTexts ContentPreviewTexts(bool Mark, bool Index, bool Time, const QDateTime& Now);
// A mode's flags from its check boxes (music and state are cleared outside the slideshow modes).
TPreviewFlags ModePreviewFlags(int Mode, const std::array<bool, kLabelCount>& Checks);

// Places the shown labels in the corner `corner` (0..3; any other places nothing) of the area,
// each its text's size + 8 x + 4, a hidden one 0 x 0: the picture group in the corner, the music
// group in the opposite one.
TLabelRects ArrangePreview(const std::array<std::string, kLabelCount>& Texts, const TPreviewFlags& Flags,
                           const TPreviewArea& Area, int Corner, const TLabelRects& Previous,
                           const TTextMeasurer& Measurer);

} // namespace lumadesk
