#pragma once
// The rules of the navigator lists beside the full-screen picture, without widgets: where the
// panels go, how high an entry is, what an entry says, how entries move and repeats go, how the
// playing title scrolls and blinks, and which music buttons are down.
#include "settings/LabelTexts.h"
#include "photo/ShuffleBag.h"

#include <QRect>
#include <QSize>

#include <optional>
#include <string>
#include <vector>

namespace lumadesk {

// ---- Geometry ------------------------------------------------------------------------------------

inline constexpr int kNavigatorWidth = 306;  // both list panels
inline constexpr int kNavigatorEdge = 9;     // distance from the monitor's edges
inline constexpr int kNavigatorGap = 4;      // between the picture and the panel
inline constexpr int kMusicButtonsHeight = 61;
inline constexpr int kDirPanelHeightWithStrip = 225;

enum class TPanelSide { Left, Right };

// The navigator's panels in the coordinates of the full-screen window (its origin is the
// monitor's top left corner, wherever the monitor lies on the desktop).
struct TNavigatorPanels {
    QRect DirPanel;     // pnlListBoxDir
    QRect SlidePanel;   // pnlListBoxSlide
    QRect ButtonPanel;  // pnlBGMBtn, right below the music panel
};

// A column of `width` pixels 9 from the top, the bottom and the chosen side of a monitor of the
// given size; the folder panel is only 225 high while the thumbnail strip shares the column, and
// the music panel leaves 61 pixels at its foot for the buttons. Sides never go below 0.
TNavigatorPanels NavigatorPanels(QSize monitor, bool thumbStrip, TPanelSide side = TPanelSide::Right,
                                 int width = kNavigatorWidth);

// The width the picture gives up to a panel of `panelWidth` beside it (the panel, its edge and
// the gap).
int NavigatorAllowance(int panelWidth);

// The height of one entry for a font of `pointSize` points at `dpi` dots per inch: the font's
// pixel height (points scaled and rounded, as the font height the options store) plus 3.
int NavigatorItemHeight(int pointSize, int dpi);

// ---- Entries -------------------------------------------------------------------------------------

// "★" + the zero-padded number of entry `index` (0-based) in a list of `count` + ". " + the
// folder's last path part (the root keeps "/").
std::string DirEntryText(int index, int count, const std::string& folder);
std::vector<std::string> DirEntryTexts(const std::vector<std::string>& folders);

// Moves entry `index` one place up (delta -1) or down (+1). Nothing happens, and nothing is
// returned, when the entry is not in the list or would leave it; otherwise the entry's new index.
std::optional<int> MoveEntry(std::vector<std::string>& items, int index, int delta);

// The list without repeats: the first of entries that are exactly equal stays, in order (paths
// are case-sensitive: "/a" and "/A" are two folders).
std::vector<std::string> WithoutRepeats(const std::vector<std::string>& items);

// The selection after the entry at `index` was deleted from a list that now holds `count`: the
// same index, or 0 past the end; -1 for an empty list.
int IndexAfterDelete(int index, int count);

// Where a position goes when entries `a` and `b` swap places.
int SwappedPosition(int position, int a, int b);

// The bag's positions after entries `a` and `b` of its list swapped places, so that it still
// holds the same tracks.
void SwapBagPositions(TShuffleBag& bag, int count, int a, int b);

// ---- Title scroll and blink ----------------------------------------------------------------------

// The current track's title in the music list: shifted by Offset pixels, and while paused shown
// in the selection colours only when BlinkOn.
struct TTitleScroll {
    int TitleScrollOffset = 0;
    bool PauseBlinkOn = false;
    int PauseBlinkTicks = 0;
};

struct TTitleTickInput {
    bool Slideshow = false;      // a slideshow runs
    bool MusicPanelShown = false;
    bool Scrolling = false;      // pmnScroll
    bool Paused = false;         // the player is paused
    int TextWidth = 0;           // the current track's entry text in pixels
    int ClientWidth = 0;         // the music list's client width
};

struct TTitleTickResult {
    bool Repaint = false;
    bool StopTimer = false;
};

inline constexpr int kTitleTickMs = 200;
inline constexpr int kTitleScrollStep = 10;
inline constexpr int kBlinkTicks = 4; // the blink toggles on the tick after the fourth: once a second

// One tick of TimerName: the title moves 10 pixels left and comes back in from the right edge
// once it has left the list entirely; while paused it stands and blinks; a slideshow whose music
// list is hidden stops the timer.
TTitleTickResult TitleTick(TTitleScroll& scroll, const TTitleTickInput& input);

// How the music list paints an entry.
enum class TSlideEntryLook {
    Plain,     // the list's own colours
    Selected,  // the selection colours
};
struct TSlideEntryPaint {
    TSlideEntryLook Look = TSlideEntryLook::Plain;
    int Shift = 0; // pixels the text moves right (negative: left)
};
TSlideEntryPaint SlideEntryPaint(bool selected, bool current, TPlayState state, const TTitleScroll& scroll);

// ---- Music buttons -------------------------------------------------------------------------------

// Play, pause and stop are one group: the button of the player's mode is down and disabled.
struct TMusicButtons {
    bool PlayDown = false, PauseDown = false, StopDown = false;
    bool PlayEnabled = true, PauseEnabled = true, StopEnabled = true;
    bool operator==(const TMusicButtons&) const = default;
};
// Playing, paused and stopped as the table of the buttons; no open track counts as stopped.
TMusicButtons MusicButtonsFor(TPlayState state);

// ---- Sound mixer ---------------------------------------------------------------------------------

// The desktop's sound mixers, in the order they are tried.
std::vector<std::string> SoundMixerPrograms();

} // namespace lumadesk
