// The strip's geometry, selection label and pop-up menu rules (the hints: ThumbStripTest).
#include "tools/thumbs/StripRules.h"

#include <gtest/gtest.h>

namespace {

using namespace lumadesk;

TEST(StripRules, LayoutOnTheMonitor)
{
    // A 1920 × 1080 monitor with the folder list at 1605, 306 wide.
    struct Case {
        QSize monitor;
        int placement;
        bool organising;
        QRect panel2, imgPanel1;
    } cases[] = {
        {{1920, 1080}, 0, false, {1605, 238, 306, 829}, {5, 5, 296, 765}},
        {{1920, 1080}, 1, false, {9, 9, 1592, 1062}, {8, 8, 1576, 998}},
        {{1920, 1080}, 1, true, {9, 9, 1592, 948}, {8, 8, 1576, 884}}, // both 114 shorter
        {{1024, 768}, 1, false, {9, 9, 696, 750}, {8, 8, 680, 686}},
        {{800, 600}, 0, false, {485, 238, 306, 349}, {5, 5, 296, 285}},
    };
    for (const Case& c : cases) {
        const QRect nav = DefaultDirNavigatorRect(c.monitor);
        const TStripRects r = StripLayout(c.monitor, nav.left(), nav.width(), c.placement, c.organising);
        EXPECT_EQ(r.DirListHeight, 225);
        EXPECT_EQ(r.Panel2, c.panel2) << c.monitor.width() << " placement " << c.placement;
        EXPECT_EQ(r.ImgPanel1, c.imgPanel1) << c.monitor.width() << " placement " << c.placement;
    }
    EXPECT_EQ(DefaultDirNavigatorRect({1920, 1080}), QRect(1605, 9, 306, 1062));
    EXPECT_EQ(ParkedStrip({1920, 1080}, 1605, 306), QRect(1605, 238, 306, 822));
}

TEST(StripRules, SelectionLabel)
{
    EXPECT_EQ(SelectionLabel(12, 12), "Selected : 12 All");
    EXPECT_EQ(SelectionLabel(11, 12), "Selected : 11");
    EXPECT_EQ(SelectionLabel(0, 0), "Selected : 0");
}

TEST(StripRules, ThumbnailMenu)
{
    using U = TThumbMenuInput::Under;
    struct Case {
        bool organising;
        int selected;
        U under;
        bool copyMoveOffered;
        std::optional<TThumbMenuItems> items;
    } cases[] = {
        {false, 3, U::Thumbnails, true, TThumbMenuItems{false, false, false, false, true}},
        {true, 0, U::Thumbnails, true, TThumbMenuItems{}},
        {true, 2, U::Other, true, TThumbMenuItems{}},
        {true, 1, U::Thumbnails, true, TThumbMenuItems{true, true, true, true, true}},
        {true, 3, U::Thumbnails, false, TThumbMenuItems{false, false, true, false, false}},
        {true, 3, U::Thumbnails, true, TThumbMenuItems{true, true, true, false, false}},
        {true, 1, U::Nothing, true, std::nullopt}, // nothing under the mouse: items kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThumbMenuRules({c.organising, c.selected, c.under, c.copyMoveOffered}), c.items)
            << c.organising << " " << c.selected << " " << static_cast<int>(c.under);
}

TEST(StripRules, ListMenu)
{
    EXPECT_EQ(ListMenuRules(true, true), (TListMenuItems{}));
    EXPECT_EQ(ListMenuRules(false, true), (TListMenuItems{true, true, true, true}));
    EXPECT_EQ(ListMenuRules(false, false), (TListMenuItems{true, true, false, true}));
}

} // namespace
