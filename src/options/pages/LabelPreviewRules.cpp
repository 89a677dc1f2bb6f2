#include "options/pages/LabelPreviewRules.h"

#include <algorithm>

namespace lumadesk {

namespace {

using P = TLabelSubPage;

// Width and height of the mock window filling the preview, and inside its frame.
constexpr int kFullWidth = 271, kFullHeight = 167;
constexpr int kFramedWidth = 252, kFramedHeight = 148;

} // namespace

int ModeOfSubPage(TLabelSubPage page)
{
    if (page == P::Layout || page == P::Content)
        return -1;
    return static_cast<int>(page) - 1;
}

TLabelSubPage SubPageOfMode(int mode)
{
    return static_cast<TLabelSubPage>(mode + 1);
}

TPreviewFrame PreviewFrameOf(TLabelSubPage page)
{
    TPreviewFrame frame;
    frame.InsideFrame = page == P::Stand || page == P::Sl;
    if (page == P::MaxD || page == P::MaxDSl)
        frame.ListCaption = "フォルダ";
    else if (page == P::MaxBSl)
        frame.ListCaption = "BGM";
    return frame;
}

TPreviewArea PreviewAreaOf(TLabelSubPage page, int margin, int listLeft)
{
    const int m = page == P::Layout ? margin : 2;
    if (page == P::Stand || page == P::Sl)
        return {kFramedWidth, kFramedHeight, m};
    if (page == P::MaxD || page == P::MaxDSl || page == P::MaxBSl)
        return {listLeft, kFullHeight, m + 1};
    return {kFullWidth, kFullHeight, m + 1};
}

TPreviewTexts ContentPreviewTexts(bool mark, bool index, bool time, const QDateTime& now)
{
    TPreviewTexts t;
    const std::string number = index ? "01. " : "";
    t.Name = (mark ? "★" : "") + number + "画像フォルダ名";
    t.Music = (mark ? "♪" : "") + number + "BGM曲名";
    t.Date = now.toString(time ? QStringLiteral("yyyy/MM/dd hh:mm:ss") : QStringLiteral("yyyy/MM/dd")).toStdString();
    t.Flags = {1, 0, 1, 1, 0, 0};
    return t;
}

TPreviewFlags ModePreviewFlags(int mode, const std::array<bool, kLabelCount>& checks)
{
    TPreviewFlags flags {};
    for (int label = 0; label < kLabelCount; ++label)
        flags[label] = checks[label] ? 1 : 0;
    if (!IsSlideshowMode(static_cast<TLabelMode>(mode))) {
        flags[lkMusic] = 0;
        flags[lkState] = 0;
    }
    return flags;
}

TLabelRects ArrangePreview(const std::array<std::string, kLabelCount>& texts, const TPreviewFlags& flags,
                           const TPreviewArea& area, int corner, const TLabelRects& previous,
                           const TTextMeasurer& measurer)
{
    TLabelLayoutInput input;
    for (int label = 0; label < kLabelCount; ++label)
        if (flags[label])
            input.Texts[label] = texts[label];
    input.Area.Margin = area.Margin;
    input.Area.Available = std::max(0, area.Width - 2 * area.Margin);
    input.Area.Right = area.Width;
    input.Area.Bottom = area.Height;
    input.Corner = corner;
    return LayoutLabels(input, previous, measurer);
}

} // namespace lumadesk
