// The thumbnail panel's rules: cells, pages, selection and keys.
#include "components/thumbs/ThumbGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace lumadesk;

// 300 × 200, 90 × 90 pictures, frame 2, caption 12, space 3: cells 94 × 106, 3 columns, 1 row.
TThumbGrid Strip(int count)
{
    TThumbGrid g;
    g.ClientWidth = 300;
    g.ClientHeight = 200;
    g.ImageWidth = 90;
    g.ImageHeight = 90;
    g.FrameWidth = 2;
    g.CaptionHeight = 12;
    g.ImageSpace = 3;
    g.SetCount(count);
    return g;
}

// 3 columns, 2 rows.
TThumbGrid Grid3x2(int count)
{
    TThumbGrid g = Strip(count);
    g.ClientHeight = 220;
    return g;
}

TEST(ThumbGrid, CellGeometry)
{
    struct Case {
        int width, height, imageW, imageH;
        int cols, rows, cellW, cellH;
    } cases[] = {
        {300, 200, 90, 90, 3, 1, 94, 106},
        {300, 220, 90, 90, 3, 2, 94, 106},
        {96, 108, 90, 90, 0, 0, 94, 106}, // smaller than cell + space: nothing fits
        {1576, 998, 90, 90, 16, 9, 94, 106},
        {1576, 998, 72, 72, 19, 10, 76, 88},
    };
    for (const Case& c : cases) {
        TThumbGrid g = Strip(30);
        g.ClientWidth = c.width;
        g.ClientHeight = c.height;
        g.ImageWidth = c.imageW;
        g.ImageHeight = c.imageH;
        EXPECT_EQ(g.ColCount(), c.cols) << c.width << "x" << c.height;
        EXPECT_EQ(g.RowCount(), c.rows) << c.width << "x" << c.height;
        EXPECT_EQ(g.CellWidth(), c.cellW);
        EXPECT_EQ(g.CellHeight(), c.cellH);
        EXPECT_EQ(g.PageItemCount(), c.cols * c.rows);
    }
    TThumbGrid g = Strip(7);
    std::vector<int> lefts;
    for (int i = 0; i < 3; ++i) {
        TGridRect r;
        ASSERT_TRUE(g.BoxRect(i, r));
        lefts.push_back(r.Left);
        EXPECT_EQ(r.Top, 3);
        EXPECT_EQ(r.Width, 94);
        EXPECT_EQ(r.Height, 106);
    }
    EXPECT_EQ(lefts, (std::vector<int>{3, 100, 197}));
    TGridRect r;
    EXPECT_FALSE(g.BoxRect(3, r)); // not on the shown page
    EXPECT_EQ(g.HitTest(100, 3), 1);
    EXPECT_EQ(g.HitTest(98, 50), -1); // the gap between boxes
    EXPECT_EQ(g.TotalRowCount(), 3);
}

TEST(ThumbGrid, Paging)
{
    TThumbGrid g = Strip(7);
    std::vector<int> tops;
    for (int i = 0; i < 3; ++i) {
        g.NextPage();
        tops.push_back(g.TopIndex());
    }
    EXPECT_EQ(tops, (std::vector<int>{3, 6, 6}));
    g.PrevPage();
    EXPECT_EQ(g.TopIndex(), 3);
    g.PrevPage();
    EXPECT_EQ(g.TopIndex(), 0);

    TThumbGrid two = Strip(2); // less than a page: no paging at all
    EXPECT_FALSE(two.NextPage());
    EXPECT_FALSE(two.PrevPage());

    TThumbGrid g2 = Grid3x2(12);
    EXPECT_TRUE(g2.MakeVisible(10)); // row start 9, moved back one row: 10 is in the last row
    EXPECT_EQ(g2.TopIndex(), 6);
    EXPECT_FALSE(g2.MakeVisible(7)); // already shown
    EXPECT_TRUE(g2.MakeVisible(1));  // before the page: its row comes first
    EXPECT_EQ(g2.TopIndex(), 0);
    EXPECT_TRUE(g2.LastPage());
    EXPECT_EQ(g2.TopIndex(), 6);
    EXPECT_TRUE(g2.FirstPage());
    EXPECT_EQ(g2.TopIndex(), 0);

    TThumbGrid none = Strip(10);
    none.ClientWidth = 50; // no column fits
    EXPECT_FALSE(none.NextPage());
    EXPECT_FALSE(none.MakeVisible(9));
    EXPECT_FALSE(none.KeyDown(TGridKey::Right, false, false));
    EXPECT_EQ(none.TotalRowCount(), 0);
}

TEST(ThumbGrid, SelectionWithShiftAndCtrl)
{
    TThumbGrid three = Strip(3);
    three.Select(5, true);
    three.Select(-1, true);
    EXPECT_EQ(three.SelCount(), 0);

    TThumbGrid g = Strip(8);
    g.MultiSelect = true;
    g.SelectItem(2, false, false, true);
    g.SelectItem(5, true, false, true);
    EXPECT_EQ(g.Selection(), (std::vector<int>{2, 3, 4, 5}));
    g.SelectItem(3, false, true, true);
    EXPECT_EQ(g.Selection(), (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(g.LastSelected(), 5);
    g.SelectItem(0, false, true, true); // Ctrl adds at the front
    EXPECT_EQ(g.Selection(), (std::vector<int>{0, 2, 4, 5}));
    g.SelectItem(1, true, false, true); // Shift: from the first selected, counting down as well
    EXPECT_EQ(g.Selection(), (std::vector<int>{0, 1}));
    g.Select(2, true);
    g.SelectItem(0, true, false, true);
    EXPECT_EQ(g.Selection(), (std::vector<int>{2, 1, 0}));

    TThumbGrid single = Strip(8);
    single.SelectItem(2, false, false, true);
    single.SelectItem(4, false, true, true); // without MultiSelect, Ctrl selects one
    EXPECT_EQ(single.Selection(), std::vector<int>{4});
    single.SelectItem(6, true, false, true);
    EXPECT_EQ(single.Selection(), std::vector<int>{6});
}

TEST(ThumbGrid, Keys)
{
    // 3 columns, 2 rows, 11 entries: rows 0-2, 3-5, 6-8, 9-10.
    struct Case {
        int from;
        TGridKey key;
        int to;      // -1: nothing happens
        int top;     // the page shown afterwards
    } cases[] = {
        {4, TGridKey::Left, 3, 0},     {3, TGridKey::Left, -1, 0},  {0, TGridKey::Left, -1, 0},
        {4, TGridKey::Right, 5, 0},    {5, TGridKey::Right, -1, 0}, {10, TGridKey::Right, -1, 6},
        {4, TGridKey::Up, 1, 0},       {2, TGridKey::Up, -1, 0},    {4, TGridKey::Down, 7, 3},
        {7, TGridKey::Down, 10, 6},    {8, TGridKey::Down, -1, 6},  {0, TGridKey::Home, -1, 0},
        {7, TGridKey::Home, 0, 0},     {10, TGridKey::End, -1, 6},  {1, TGridKey::End, 10, 6},
        {1, TGridKey::PageDown, 7, 3}, {10, TGridKey::PageDown, -1, 6},
        {7, TGridKey::PageUp, 1, 0},   {4, TGridKey::PageUp, 1, 0}, {0, TGridKey::PageUp, -1, 0},
    };
    for (const Case& c : cases) {
        TThumbGrid g = Grid3x2(11);
        g.Select(c.from, true);
        g.MakeVisible(c.from);
        const int topBefore = g.TopIndex();
        const bool moved = g.KeyDown(c.key, false, false);
        SCOPED_TRACE(testing::Message() << "from " << c.from << " key " << static_cast<int>(c.key));
        if (c.to < 0) {
            EXPECT_FALSE(moved);
            EXPECT_EQ(g.Selection(), std::vector<int>{c.from});
            EXPECT_EQ(g.TopIndex(), topBefore);
        } else {
            EXPECT_TRUE(moved);
            EXPECT_EQ(g.Selection(), std::vector<int>{c.to});
            EXPECT_EQ(g.LastIndex, c.to);
            EXPECT_EQ(g.TopIndex(), c.top);
        }
    }
}

TEST(ThumbGrid, PageDownToTheLastRowKeepsTheColumn)
{
    // 3 columns, 2 rows, 10 entries; from 5: 5 + 6 = 11 is past the end; the same column in
    // the last row is 2 + 9 = 11, still past it, so one row up: 8.
    TThumbGrid g = Grid3x2(10);
    g.Select(5, true);
    ASSERT_TRUE(g.KeyDown(TGridKey::PageDown, false, false));
    EXPECT_EQ(g.LastIndex, 8);
    // From 3 the same column in the last row exists: 9.
    g.Select(3, true);
    ASSERT_TRUE(g.KeyDown(TGridKey::PageDown, false, false));
    EXPECT_EQ(g.LastIndex, 9);
}

TEST(ThumbGrid, SpaceTogglesAndCtrlMovesWithoutSelecting)
{
    TThumbGrid g = Grid3x2(11);
    g.MultiSelect = true;
    g.Select(4, true);
    ASSERT_TRUE(g.KeyDown(TGridKey::Right, false, true)); // Ctrl: only the cursor moves
    EXPECT_EQ(g.Selection(), std::vector<int>{4});
    EXPECT_EQ(g.LastIndex, 5);
    ASSERT_TRUE(g.KeyDown(TGridKey::Space, false, false)); // Space alone toggles like Ctrl
    EXPECT_EQ(g.Selection(), (std::vector<int>{5, 4}));
    ASSERT_TRUE(g.KeyDown(TGridKey::Space, false, false));
    EXPECT_EQ(g.Selection(), std::vector<int>{4});
    ASSERT_TRUE(g.KeyDown(TGridKey::Down, true, false)); // Shift extends from the anchor
    EXPECT_EQ(g.Selection(), (std::vector<int>{4, 5, 6, 7, 8}));
}

TEST(ThumbGrid, RemovingAnEntryShiftsTheSelectionAndKeepsThePageInside)
{
    TThumbGrid g = Strip(7);
    g.MultiSelect = true;
    g.SelectItem(2, false, false, true);
    g.SelectItem(5, true, false, true);
    g.Removed(3);
    EXPECT_EQ(g.Count(), 6);
    EXPECT_EQ(g.Selection(), (std::vector<int>{2, 3, 4}));
    g.NextPage();
    ASSERT_EQ(g.TopIndex(), 3);
    g.Removed(5);
    g.Removed(4);
    g.Removed(3);
    EXPECT_EQ(g.TopIndex(), 0); // the page it showed is gone
}

} // namespace
