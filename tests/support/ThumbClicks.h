#pragma once
// The mouse on the thumbnail panel as the user gives it: presses and releases on the panel where
// the grid draws the box, so the panel's own mouse handling selects the entry and reports the
// click (a selection set from code skips both).
#include "components/thumbs/ImgPanel.h"

#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {

// The centre of entry `index`'s box on the shown page, in panel coordinates.
inline QPoint ThumbnailPoint(const lumadesk::TImgPanel* panel, int index)
{
    lumadesk::TGridRect box;
    EXPECT_TRUE(panel->Grid().BoxRect(index, box)) << "entry " << index << " is not on the shown page";
    return QPoint(box.Left + box.Width / 2, box.Top + box.Height / 2);
}

// A left click on entry `index`'s box, with these keys held.
inline void ClickThumbnail(lumadesk::TImgPanel* panel, int index, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    QTest::mouseClick(panel, Qt::LeftButton, keys, ThumbnailPoint(panel, index));
}

// A left click on the panel's background below the last row of boxes, where no box is drawn.
inline void ClickThumbnailBackground(lumadesk::TImgPanel* panel)
{
    const lumadesk::TThumbGrid& grid = panel->Grid();
    const QPoint at(2, panel->height() - 2);
    EXPECT_EQ(grid.HitTest(at.x(), at.y()), -1) << "a box lies under the panel's bottom left corner";
    QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace testsupport
