#pragma once
// The rules of the thumbnail panel without any widget: the grid's cells, the shown page, the
// selection and the keys. Indexes are positions in the panel's list of files.
#include <cstddef>
#include <vector>

namespace lumadesk {

enum class TGridKey { Space, PageUp, PageDown, End, Home, Left, Up, Right, Down };

struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

class TThumbGrid {
public:
    // ---- geometry ----
    int ClientWidth = 200;
    int ClientHeight = 160;
    int ImageWidth = 120;
    int ImageHeight = 90;
    int ImageSpace = 3;
    int FrameWidth = 2;
    int CaptionHeight = 12; // the height of the caption box under each picture

    int CellWidth() const { return ImageWidth + 2 * FrameWidth; }
    int CellHeight() const { return ImageHeight + 2 * FrameWidth + CaptionHeight; }
    int ColCount() const;
    int RowCount() const;
    int PageItemCount() const { return ColCount() * RowCount(); }
    int TotalRowCount() const;
    // The box of an entry of the shown page, in panel coordinates (nothing for other entries).
    bool BoxRect(int Index, TGridRect& Rect) const;
    // The entry whose box holds the point, or -1.
    int HitTest(int X, int Y) const;
    // Whether the entry lies on the shown page.
    bool OnPage(int Index) const;
    // Whether the entry lies on the shown page or on the page just before or after it: the
    // entries whose thumbnails are kept (paging one page either way finds them ready).
    bool NearPage(int Index) const;

    // ---- entries ----
    int Count() const { return count_; }
    void SetCount(int Count); // entries added at the end or dropped from it
    // Entry Index went away: the selection and the page follow the entries behind it.
    void Removed(int Index);
    void Clear();

    // ---- paging ----
    int TopIndex() const { return top_; }
    // Shows the page whose first row holds NewTop; false when nothing changed.
    bool SetTopIndex(int NewTop);
    bool FirstPage();
    bool PrevPage();
    bool NextPage();
    bool LastPage();
    bool MakeVisible(int Index);
    // After a resize or a change of the cells: the top stays the start of its row.
    void Realign();

    // ---- selection ----
    bool MultiSelect = false;
    int LastIndex = 0;
    const std::vector<int>& Selection() const { return selection_; }
    int SelCount() const { return static_cast<int>(selection_.size()); }
    bool IsSelected(int Index) const;
    // The entry last in the selection, or -1.
    int LastSelected() const { return selection_.empty() ? -1 : selection_.back(); }
    // Selected true: this entry alone; false: this entry out of the selection. Nothing for an
    // index outside the entries.
    void Select(int Index, bool Selected);
    void SelectAll();
    void ClearSelection() { selection_.clear(); }
    // A click or a key: Shift extends from the first selected entry, Ctrl with Toggle adds or
    // removes one entry (at the front), otherwise this entry alone.
    void SelectItem(int Index, bool Shift, bool Ctrl, bool Toggle);
    // The navigation keys; true when they moved (the target is then LastIndex, selected and on
    // the shown page).
    bool KeyDown(TGridKey Key, bool Shift, bool Ctrl);

private:
    int count_ = 0;
    int top_ = 0;
    std::vector<int> selection_;
};

} // namespace lumadesk
