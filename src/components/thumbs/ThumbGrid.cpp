#include "components/thumbs/ThumbGrid.h"

#include <algorithm>

namespace lumadesk {

int TThumbGrid::ColCount() const
{
    const int step = CellWidth() + ImageSpace;
    return step > 0 && ClientWidth > 0 ? ClientWidth / step : 0;
}

int TThumbGrid::RowCount() const
{
    const int step = CellHeight() + ImageSpace;
    return step > 0 && ClientHeight > 0 ? ClientHeight / step : 0;
}

int TThumbGrid::TotalRowCount() const
{
    const int k = ColCount();
    if (k == 0)
        return 0;
    return count_ / k + (count_ % k ? 1 : 0);
}

bool TThumbGrid::OnPage(int Index) const
{
    return Index >= 0 && Index < count_ && Index >= top_ && Index < top_ + PageItemCount();
}

bool TThumbGrid::NearPage(int Index) const
{
    const int page = PageItemCount();
    return Index >= 0 && Index < count_ && Index >= top_ - page && Index < top_ + 2 * page;
}

bool TThumbGrid::BoxRect(int Index, TGridRect& Rect) const
{
    if (!OnPage(Index))
        return false;
    const int k = ColCount();
    const int w = CellWidth();
    const int h = CellHeight();
    Rect.Left = ((Index - top_) % k) * (w + ImageSpace) + ImageSpace;
    Rect.Top = ((Index - top_) / k) * (h + ImageSpace) + ImageSpace;
    Rect.Width = w;
    Rect.Height = h;
    return true;
}

int TThumbGrid::HitTest(int X, int Y) const
{
    const int page = PageItemCount();
    for (int i = top_; i < std::min(count_, top_ + page); ++i) {
        TGridRect r;
        if (BoxRect(i, r) && X >= r.Left && X < r.Left + r.Width && Y >= r.Top && Y < r.Top + r.Height)
            return i;
    }
    return -1;
}

void TThumbGrid::SetCount(int Count)
{
    count_ = std::max(0, Count);
    std::erase_if(selection_, [this](int i) { return i >= count_; });
    if (LastIndex >= count_)
        LastIndex = std::max(0, count_ - 1);
}

void TThumbGrid::Removed(int Index)
{
    if (Index < 0 || Index >= count_)
        return;
    --count_;
    std::erase(selection_, Index);
    for (int& i : selection_)
        if (i > Index)
            --i;
    if (LastIndex > Index || LastIndex >= count_)
        LastIndex = std::max(0, LastIndex - 1);
    const int k = ColCount();
    if (k > 0 && top_ > 0 && top_ >= count_)
        top_ = std::max(0, (count_ - 1) / k * k);
}

void TThumbGrid::Clear()
{
    count_ = 0;
    top_ = 0;
    selection_.clear();
}

bool TThumbGrid::SetTopIndex(int NewTop)
{
    const int k = ColCount();
    if (NewTop == top_ || k == 0 || RowCount() == 0)
        return false;
    const int top = std::max(0, NewTop) / k * k;
    if (top == top_)
        return false;
    top_ = top;
    return true;
}

bool TThumbGrid::FirstPage()
{
    return SetTopIndex(0);
}

bool TThumbGrid::PrevPage()
{
    const int p = PageItemCount();
    if (p == 0 || top_ == 0 || count_ < p)
        return false;
    return SetTopIndex(std::max(0, top_ - p));
}

bool TThumbGrid::NextPage()
{
    const int p = PageItemCount();
    if (p == 0 || count_ < p || top_ + p > count_ - 1)
        return false;
    return SetTopIndex(top_ + p);
}

bool TThumbGrid::LastPage()
{
    return count_ > 0 && MakeVisible(count_ - 1);
}

bool TThumbGrid::MakeVisible(int Index)
{
    const int k = ColCount();
    const int p = PageItemCount();
    if (p == 0 || Index < 0 || Index >= count_)
        return false;
    if (Index >= top_ && Index <= top_ + p - 1)
        return false;
    int top = Index / k * k;
    if (top > top_)
        top -= (RowCount() - 1) * k;
    return SetTopIndex(top);
}

void TThumbGrid::Realign()
{
    const int k = ColCount();
    if (k > 0)
        top_ = top_ / k * k;
}

bool TThumbGrid::IsSelected(int Index) const
{
    return Index >= 0 && Index < count_ && std::find(selection_.begin(), selection_.end(), Index) != selection_.end();
}

void TThumbGrid::Select(int Index, bool Selected)
{
    if (Index < 0 || Index >= count_)
        return;
    if (Selected) {
        selection_.assign(1, Index);
        LastIndex = Index;
    } else {
        std::erase(selection_, Index);
    }
}

void TThumbGrid::SelectAll()
{
    selection_.clear();
    for (int i = 0; i < count_; ++i)
        selection_.push_back(i);
}

void TThumbGrid::SelectItem(int Index, bool Shift, bool Ctrl, bool Toggle)
{
    if (Index < 0 || Index >= count_)
        return;
    if (!MultiSelect || selection_.empty() || (!Shift && !Ctrl)) {
        Select(Index, true);
        return;
    }
    if (Shift) {
        const int anchor = selection_.front();
        selection_.clear();
        const int step = Index >= anchor ? 1 : -1;
        for (int i = anchor;; i += step) {
            selection_.push_back(i);
            if (i == Index)
                break;
        }
    } else if (Ctrl && Toggle) {
        const auto it = std::find(selection_.begin(), selection_.end(), Index);
        if (it == selection_.end())
            selection_.insert(selection_.begin(), Index);
        else
            selection_.erase(it);
    }
    LastIndex = Index;
}

bool TThumbGrid::KeyDown(TGridKey Key, bool Shift, bool Ctrl)
{
    const int n = count_;
    const int k = ColCount();
    const int p = PageItemCount();
    if (n == 0 || k == 0 || p == 0)
        return false;
    LastIndex = std::clamp(LastIndex, 0, n - 1);
    const int c = LastIndex;
    int t = c;
    bool toggle = false;
    switch (Key) {
    case TGridKey::Space:
        toggle = true;
        if (!Shift && !Ctrl)
            Ctrl = true;
        break;
    case TGridKey::PageUp:
        if (c == 0)
            return false;
        t = c - p < 0 ? c % k : c - p;
        break;
    case TGridKey::PageDown:
        if (c == n - 1)
            return false;
        t = c + p;
        if (t >= n) {
            t = c % k + n / k * k;
            if (t >= n)
                t -= k;
        }
        break;
    case TGridKey::End:
        if (c == n - 1)
            return false;
        t = n - 1;
        break;
    case TGridKey::Home:
        if (c == 0)
            return false;
        t = 0;
        break;
    case TGridKey::Left:
        if (c < 1 || c % k == 0)
            return false;
        t = c - 1;
        break;
    case TGridKey::Up:
        if (c <= k - 1)
            return false;
        t = std::max(0, c - k);
        break;
    case TGridKey::Right:
        if (c == n - 1 || (c + 1) % k == 0)
            return false;
        t = c + 1;
        break;
    case TGridKey::Down:
        if (c > n - k - 1)
            return false;
        t = std::min(n - 1, c + k);
        break;
    }
    SelectItem(t, Shift, Ctrl, toggle);
    LastIndex = t;
    MakeVisible(t);
    return true;
}

} // namespace lumadesk
