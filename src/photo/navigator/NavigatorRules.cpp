#include "photo/navigator/NavigatorRules.h"

#include "settings/BGMNames.h"
#include "photo/PictureFolder.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

namespace lumadesk {

TNavigatorPanels NavigatorPanels(QSize monitor, bool thumbStrip, TPanelSide side, int width)
{
    const int w = std::max(0, width);
    const int left = side == TPanelSide::Right ? std::max(0, monitor.width() - w - kNavigatorEdge) : kNavigatorEdge;
    const int fullHeight = std::max(0, monitor.height() - 2 * kNavigatorEdge);
    TNavigatorPanels p;
    p.DirPanel = QRect(left, kNavigatorEdge, w, thumbStrip ? kDirPanelHeightWithStrip : fullHeight);
    const int slideHeight = std::max(0, fullHeight - kMusicButtonsHeight);
    p.SlidePanel = QRect(left, kNavigatorEdge, w, slideHeight);
    const int buttonsTop = kNavigatorEdge + slideHeight;
    p.ButtonPanel = QRect(left, buttonsTop, w, std::max(0, monitor.height() - buttonsTop - kNavigatorEdge));
    return p;
}

int NavigatorAllowance(int panelWidth)
{
    return panelWidth + kNavigatorEdge + kNavigatorGap;
}

int NavigatorItemHeight(int pointSize, int dpi)
{
    // The stored font height is the point size scaled to pixels and rounded half away from zero.
    const long long scaled = static_cast<long long>(std::abs(pointSize)) * std::max(1, dpi);
    const long long pixels = (scaled + 36) / 72;
    return static_cast<int>(pixels) + 3;
}

std::string DirEntryText(int index, int count, const std::string& folder)
{
    return "★" + ZeroPaddedNumber(index + 1, count) + ". " + FolderNameOf(folder);
}

std::vector<std::string> DirEntryTexts(const std::vector<std::string>& folders)
{
    std::vector<std::string> texts;
    texts.reserve(folders.size());
    const int count = static_cast<int>(folders.size());
    for (int i = 0; i < count; ++i)
        texts.push_back(DirEntryText(i, count, folders[i]));
    return texts;
}

std::optional<int> MoveEntry(std::vector<std::string>& items, int index, int delta)
{
    const int count = static_cast<int>(items.size());
    const int to = index + delta;
    if (index < 0 || index >= count || to < 0 || to >= count || delta == 0)
        return std::nullopt;
    std::swap(items[index], items[to]);
    return to;
}

std::vector<std::string> WithoutRepeats(const std::vector<std::string>& items)
{
    std::vector<std::string> kept;
    std::unordered_set<std::string_view> seen;
    seen.reserve(items.size());
    for (const std::string& item : items)
        if (seen.insert(item).second)
            kept.push_back(item);
    return kept;
}

int IndexAfterDelete(int index, int count)
{
    if (count <= 0)
        return -1;
    return index >= 0 && index < count ? index : 0;
}

int SwappedPosition(int position, int a, int b)
{
    if (position == a)
        return b;
    if (position == b)
        return a;
    return position;
}

void SwapBagPositions(TShuffleBag& bag, int count, int a, int b)
{
    std::vector<bool> held(static_cast<std::size_t>(std::max(0, count)), false);
    for (int p : bag.Positions()) {
        const int q = SwappedPosition(p, a, b);
        if (q >= 0 && q < count)
            held[static_cast<std::size_t>(q)] = true;
    }
    bag.Fill(count);
    for (int place = bag.Count() - 1; place >= 0; --place)
        if (!held[static_cast<std::size_t>(bag.At(place))])
            bag.TakeAt(place);
}

TTitleTickResult TitleTick(TTitleScroll& scroll, const TTitleTickInput& in)
{
    TTitleTickResult result;
    if (in.Slideshow && in.MusicPanelShown && in.Scrolling && !in.Paused) {
        scroll.TitleScrollOffset -= kTitleScrollStep;
        if (scroll.TitleScrollOffset <= -in.TextWidth)
            scroll.TitleScrollOffset = in.ClientWidth;
        result.Repaint = true;
    }
    if (in.Paused) {
        ++scroll.PauseBlinkTicks;
        if (scroll.PauseBlinkTicks > kBlinkTicks) {
            scroll.PauseBlinkOn = !scroll.PauseBlinkOn;
            scroll.PauseBlinkTicks = 0;
            result.Repaint = true;
        }
    }
    if (in.Slideshow && !in.MusicPanelShown) {
        result.StopTimer = true;
        scroll.TitleScrollOffset = 0;
    }
    return result;
}

TSlideEntryPaint SlideEntryPaint(bool selected, bool current, TPlayState state, const TTitleScroll& scroll)
{
    if (!selected)
        return {};
    if (!current)
        return {TSlideEntryLook::Selected, 0};
    TSlideEntryLook look = TSlideEntryLook::Selected;
    if (state == TPlayState::Paused)
        look = scroll.PauseBlinkOn ? TSlideEntryLook::Selected : TSlideEntryLook::Plain;
    else if (state == TPlayState::Stopped)
        look = TSlideEntryLook::Plain;
    return {look, scroll.TitleScrollOffset};
}

TMusicButtons MusicButtonsFor(TPlayState state)
{
    TMusicButtons b;
    switch (state) {
    case TPlayState::Playing:
        b.PlayDown = true;
        b.PlayEnabled = false;
        break;
    case TPlayState::Paused:
        b.PauseDown = true;
        b.PauseEnabled = false;
        break;
    case TPlayState::Stopped:
    case TPlayState::None:
        b.StopDown = true;
        b.StopEnabled = false;
        b.PauseEnabled = false;
        break;
    }
    return b;
}

std::vector<std::string> SoundMixerPrograms()
{
    return {"pavucontrol", "pavucontrol-qt", "mate-volume-control", "xfce4-mixer", "kmix", "alsamixergui"};
}

} // namespace lumadesk
