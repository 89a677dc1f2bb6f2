#pragma once
// The thumbnail strip's rules without widgets: where its parts go on the monitor, the
// selection label, the hint texts and which commands its two pop-up menus offer.
#include <QRect>
#include <QSize>

#include <optional>
#include <string>

namespace lumadesk {

// Placement 1 (FThumbLayout): the thumbnails fill the screen left of the folder list and the
// picture sits small under the list; placement 0: the thumbnails run under the list and the
// picture keeps the screen left of it.
struct TStripRects {
    int DirListHeight = 225; // the folder list's height while the strip shows
    QRect Panel2;            // the strip, in the monitor's coordinates
    QRect ImgPanel1;         // the thumbnails, in the strip's coordinates
};

// Monitor: the full monitor; NavLeft, NavWidth: the folder list's left edge and width.
// Organising leaves room for the organising buttons in placement 1.
TStripRects StripLayout(QSize Monitor, int NavLeft, int NavWidth, int Placement, bool Organising);

// Where the hidden strip waits after closing in placement 1: under the folder list.
QRect ParkedStrip(QSize Monitor, int NavLeft, int NavWidth);

// The folder list's place while the navigator shows (its own layout, used until the list is
// in the window): top 9, 306 wide, 9 from the right edge, 18 less than the monitor's height.
QRect DefaultDirNavigatorRect(QSize Monitor);

// "Selected : n", with " All" when every one of several thumbnails is selected.
std::string SelectionLabel(int Selected, int Count);

// The hint line's text for a strip button ("" for buttons without one), and its text while
// no button is under the mouse.
std::string StripButtonHint(const std::string& Button);
extern const char kStripDefaultHint[];

// What the thumbnails' pop-up menu shows.
struct TThumbMenuInput {
    bool Organising = false;
    int SelCount = 0;
    // The control under the mouse when the menu opened: none found, the thumbnail panel, or
    // another one (the strip's background).
    enum class Under { Nothing, Thumbnails, Other } Control = Under::Nothing;
    bool CopyMoveOffered = false; // the organising mode offers copy and move (its buttons do)
};
struct TThumbMenuItems {
    bool Copy = false, Move = false, Delete = false, Rename = false, Property = false;
    friend bool operator==(const TThumbMenuItems&, const TThumbMenuItems&) = default;
};
// Nothing when the items keep the state they had (no control found under the mouse).
std::optional<TThumbMenuItems> ThumbMenuRules(const TThumbMenuInput& In);

// The navigator lists' pop-up menu: each item is shown exactly when enabled.
struct TListMenuItems {
    bool MoveUp = false, MoveDown = false, Delete = false, DeleteRepeat = false;
    friend bool operator==(const TListMenuItems&, const TListMenuItems&) = default;
};
TListMenuItems ListMenuRules(bool Organising, bool DirPanelShown);

} // namespace lumadesk
