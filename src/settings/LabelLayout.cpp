#include "settings/LabelLayout.h"

#include <algorithm>

namespace lumadesk {

namespace {

using M = TLabelMode;
using F = TPhotoFields;

constexpr TLabelFlag kLabelFlags[] = {
    {M::Stand, lkName, &F::FGName, "GName"},
    {M::Stand, lkCount, &F::FNum, "Num"},
    {M::Stand, lkDate, &F::FDate, "Date"},
    {M::Stand, lkClock, &F::FClock, "Clock"},
    {M::Max, lkName, &F::FMaxGName, "MaxGName"},
    {M::Max, lkCount, &F::FMaxNum, "MaxNum"},
    {M::Max, lkDate, &F::FMaxDate, "MaxDate"},
    {M::Max, lkClock, &F::FMaxClock, "MaxClock"},
    {M::MaxD, lkName, &F::FMaxDGName, "MaxDGName"},
    {M::MaxD, lkCount, &F::FMaxDNum, "MaxDNum"},
    {M::MaxD, lkDate, &F::FMaxDDate, "MaxDDate"},
    {M::MaxD, lkClock, &F::FMaxDClock, "MaxDClock"},
    {M::Sl, lkName, &F::FGNameSl, "GNameSl"},
    {M::Sl, lkCount, &F::FNumSl, "NumSl"},
    {M::Sl, lkDate, &F::FDateSl, "DateSl"},
    {M::Sl, lkMusic, &F::FBNameSl, "BNameSl"},
    {M::Sl, lkState, &F::FStateSl, "StateSl"},
    {M::Sl, lkClock, &F::FClockSl, "ClockSl"},
    {M::MaxSl, lkName, &F::FMaxGNameSl, "MaxGNameSl"},
    {M::MaxSl, lkCount, &F::FMaxNumSl, "MaxNumSl"},
    {M::MaxSl, lkDate, &F::FMaxDateSl, "MaxDateSl"},
    {M::MaxSl, lkMusic, &F::FMaxBNameSl, "MaxBNameSl"},
    {M::MaxSl, lkState, &F::FMaxStateSl, "MaxStateSl"},
    {M::MaxSl, lkClock, &F::FMaxClockSl, "MaxClockSl"},
    {M::MaxDSl, lkName, &F::FMaxDGNameSl, "MaxDGNameSl"},
    {M::MaxDSl, lkCount, &F::FMaxDNumSl, "MaxDNumSl"},
    {M::MaxDSl, lkDate, &F::FMaxDDateSl, "MaxDDateSl"},
    {M::MaxDSl, lkMusic, &F::FMaxDBNameSl, "MaxDBNameSl"},
    {M::MaxDSl, lkState, &F::FMaxDStateSl, "MaxDStateSl"},
    {M::MaxDSl, lkClock, &F::FMaxDClockSl, "MaxDClockSl"},
    {M::MaxBSl, lkName, &F::FMaxBGNameSl, "MaxBGNameSl"},
    {M::MaxBSl, lkCount, &F::FMaxBNumSl, "MaxBNumSl"},
    {M::MaxBSl, lkDate, &F::FMaxBDateSl, "MaxBDateSl"},
    {M::MaxBSl, lkMusic, &F::FMaxBBNameSl, "MaxBBNameSl"},
    {M::MaxBSl, lkState, &F::FMaxBStateSl, "MaxBStateSl"},
    {M::MaxBSl, lkClock, &F::FMaxBClockSl, "MaxBClockSl"},
};

// In the order of TLabelMode.
constexpr TLabelFlag kNameFlags[kLabelModeCount] = {
    {M::Stand, lkName, &F::FFNFlag, "FNFlag"},
    {M::Max, lkName, &F::FMaxFNFlag, "MaxFNFlag"},
    {M::MaxD, lkName, &F::FMaxDFNFlag, "MaxDFNFlag"},
    {M::Sl, lkName, &F::FFNFlagSl, "FNFlagSl"},
    {M::MaxSl, lkName, &F::FMaxFNFlagSl, "MaxFNFlagSl"},
    {M::MaxDSl, lkName, &F::FMaxDFNFlagSl, "MaxDFNFlagSl"},
    {M::MaxBSl, lkName, &F::FMaxBFNFlagSl, "MaxBFNFlagSl"},
};

// A row of labels side by side. The picture labels' row ends on one line (bottoms aligned); the
// state and clock start on one (tops aligned).
struct TRow {
    int Labels[2];
    int Size;
    bool AlignBottom;
};

constexpr TRow kPictureRows[] = {{{lkName, lkCount}, 2, true}, {{lkDate, 0}, 1, false}};
constexpr TRow kMusicRows[] = {{{lkMusic, 0}, 1, false}, {{lkState, lkClock}, 2, false}};

struct TCorner {
    bool Top;
    bool Left;
};

// Where the picture labels go for each corner setting; the music labels take the opposite.
constexpr TCorner kCorners[] = {{true, true}, {false, true}, {true, false}, {false, false}};

template <std::size_t N>
void PlaceRows(const TRow (&rows)[N], TCorner corner, const TLabelArea& area, TLabelRects& rects)
{
    const int m = area.Margin;
    int height = 0;
    for (const TRow& row : rows) {
        int rowHeight = 0;
        for (int i = 0; i < row.Size; ++i)
            rowHeight = std::max(rowHeight, rects[row.Labels[i]].Height);
        height += rowHeight;
    }
    int top = corner.Top ? m : area.Bottom - m - height;
    for (const TRow& row : rows) {
        int rowHeight = 0, rowWidth = 0;
        for (int i = 0; i < row.Size; ++i) {
            rowHeight = std::max(rowHeight, rects[row.Labels[i]].Height);
            rowWidth += rects[row.Labels[i]].Width;
        }
        int left = corner.Left ? m : area.Right - m - rowWidth;
        for (int i = 0; i < row.Size; ++i) {
            TLabelRect& r = rects[row.Labels[i]];
            r.Left = left;
            r.Top = top + (row.AlignBottom ? rowHeight - r.Height : 0);
            left += r.Width;
        }
        top += rowHeight;
    }
}

// A line of two labels wider than the room gives up the first label's width.
void FitLine(TLabelRect& first, const TLabelRect& second, int available)
{
    if (first.Width + second.Width > available)
        first.Width = std::max(0, available - second.Width);
}

} // namespace

std::vector<std::string> LabelSizingTexts(int label, const std::string& text, const std::string& playTime)
{
    std::vector<std::string> texts {text};
    if (label != lkState && label != lkClock)
        return texts;
    // The state label's text changes with the play state too, without a new layout.
    std::vector<std::string> shapes {text};
    std::size_t timeEnd = text.size();
    if (label == lkState) {
        const std::string shown = StateTextWithPlayTime(text, playTime);
        timeEnd = std::min(shown.find(' '), shown.size());
        const std::size_t wordEnd = std::min(shown.find(' ', timeEnd + 1), shown.size());
        shapes.clear();
        for (const char* word : {"Playing", "Paused", "Stopped"})
            shapes.push_back(timeEnd < shown.size()
                                 ? shown.substr(0, timeEnd + 1) + word + shown.substr(wordEnd)
                                 : shown);
    }
    for (const std::string& shape : shapes)
        for (char digit = '0'; digit <= '9'; ++digit) {
            std::string sample = shape;
            for (std::size_t i = 0; i < timeEnd; ++i)
                if ((sample[i] >= '0' && sample[i] <= '9') || sample[i] == '-')
                    sample[i] = digit;
            texts.push_back(std::move(sample));
        }
    return texts;
}

bool IsSlideshowMode(TLabelMode mode)
{
    return mode == M::Sl || mode == M::MaxSl || mode == M::MaxDSl || mode == M::MaxBSl;
}

TLabelMode ResolveLabelMode(const TLabelContext& c)
{
    if (!c.Maximised)
        return c.Slideshow ? M::Sl : M::Stand;
    if (!c.Slideshow)
        return c.Navigator ? M::MaxD : M::Max;
    if (!c.Navigator)
        return M::MaxSl;
    if (c.DirListShown)
        return M::MaxDSl;
    return c.MusicListShown ? M::MaxBSl : M::MaxSl;
}

const TLabelFlag* FindLabelFlag(TLabelMode mode, int label)
{
    for (const TLabelFlag& flag : kLabelFlags)
        if (flag.Mode == mode && flag.Label == label)
            return &flag;
    return nullptr;
}

const TLabelFlag& NameFileFlag(TLabelMode mode)
{
    return kNameFlags[static_cast<int>(mode)];
}

std::array<bool, kLabelCount> LabelChecksFor(const TPhotoFields& fields, TLabelMode mode,
                                             const std::array<bool, kLabelCount>& previous)
{
    std::array<bool, kLabelCount> checks = previous;
    for (int label = 0; label < kLabelCount; ++label) {
        if (const TLabelFlag* flag = FindLabelFlag(mode, label))
            checks[label] = fields.*(flag->Field);
        else if (label == lkMusic)
            checks[label] = false;
    }
    return checks;
}

TLabelArea LabelArea(const TLabelContext& c, int standMargin, int maxMargin)
{
    const int cw = c.ClientWidth;
    const int ch = c.ClientHeight;
    TLabelArea area;
    area.Margin = c.Maximised ? maxMargin : standMargin;
    const int m = area.Margin;
    area.Available = cw - 2 * m;
    area.Right = cw;
    area.Bottom = ch;
    if (c.Maximised && c.Navigator) {
        // The room beside the navigator's list, with its 4-pixel gap and 9-pixel edge.
        int listWidth = -1;
        if (c.ThumbStrip) {
            if (c.ThumbLayout == 1)
                area.Available = c.DirListWidth;
            else
                listWidth = c.DirListWidth;
        } else if (c.DirListShown) {
            listWidth = c.DirListWidth;
        } else if (c.MusicListShown) {
            listWidth = c.MusicListWidth;
        }
        if (listWidth >= 0) {
            area.Available = cw - (2 * m + 4 + listWidth + 9);
            area.Right = cw - (listWidth + 13);
        }
    }
    area.Available = std::max(0, area.Available);
    return area;
}

bool StripLayout1(const TLabelContext& c)
{
    return c.ThumbStrip && c.ThumbLayout == 1;
}

TLabelRects LayoutLabels(const TLabelLayoutInput& input, const TLabelRects& previous, const TTextMeasurer& measurer)
{
    const int available = input.Area.Available;
    TLabelRects rects = previous;
    for (int label = 0; label < kLabelCount; ++label) {
        TLabelRect& r = rects[label];
        r.Visible = input.Texts[label].has_value();
        if (!r.Visible) {
            r.Width = r.Height = 0;
            continue;
        }
        TTextSize size = measurer.Measure(label, *input.Texts[label]);
        for (const std::string& sample : LabelSizingTexts(label, *input.Texts[label], input.PlayTime))
            size.Width = std::max(size.Width, measurer.Measure(label, sample).Width);
        r.Width = std::clamp(size.Width + 8, 0, available);
        r.Height = std::max(0, size.Height + 4);
    }
    FitLine(rects[lkName], rects[lkCount], available);
    FitLine(rects[lkState], rects[lkClock], available);

    if (input.StripLayout1) {
        PlaceRows(kPictureRows, {false, false}, input.Area, rects);
        rects[lkClock].Left = input.DirListLeft;
        rects[lkClock].Top = 238;
        for (const int kept : {lkMusic, lkState}) {
            rects[kept].Left = previous[kept].Left;
            rects[kept].Top = previous[kept].Top;
        }
    } else if (input.Corner >= 0 && input.Corner < 4) {
        const TCorner corner = kCorners[input.Corner];
        PlaceRows(kPictureRows, corner, input.Area, rects);
        PlaceRows(kMusicRows, {!corner.Top, !corner.Left}, input.Area, rects);
    } else {
        for (int label = 0; label < kLabelCount; ++label) {
            rects[label].Left = previous[label].Left;
            rects[label].Top = previous[label].Top;
        }
    }
    return rects;
}

std::string FitLabelText(int label, const std::string& Text, int LabelWidth, const TTextMeasurer& measurer)
{
    constexpr int kPadding = 8;
    auto fits = [&](const std::string& text) { return measurer.Measure(label, text).Width + kPadding <= LabelWidth; };
    if (fits(Text))
        return Text;
    // The places a cut may fall: between UTF-8 characters.
    std::vector<std::size_t> cuts;
    for (std::size_t i = 0; i < Text.size(); ++i)
        if ((static_cast<unsigned char>(Text[i]) & 0xC0) != 0x80)
            cuts.push_back(i);
    if (cuts.empty())
        return {};
    // The most characters of the start that fit (fewer than all: the whole text did not fit).
    auto start = [&](std::size_t characters) { return Text.substr(0, cuts[characters]); };
    std::size_t low = 0, high = cuts.size() - 1;
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        if (fits(start(mid)))
            low = mid;
        else
            high = mid - 1;
    }
    return low == 0 ? std::string() : start(low);
}

} // namespace lumadesk
