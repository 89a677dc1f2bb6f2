#pragma once
// The mouse on an entry of a list, a tree or a combo box's drop-down as the user gives it: presses
// and releases on the view's viewport at the entry's centre, so the view's own mouse handling
// chooses the row (a row set from code skips the order in which a real press makes an entry
// current and then selected).
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace testsupport {

// Where a click on entry `row` lands in the list's viewport, scrolled into view first.
inline QPoint ListEntryPoint(QAbstractItemView* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
    EXPECT_TRUE(index.isValid()) << "no entry " << row;
    EXPECT_TRUE(list->isVisible()) << "the list is not on the screen: a user could not click it";
    list->scrollTo(index);
    const QPoint centre = list->visualRect(index).center();
    EXPECT_TRUE(list->viewport()->rect().contains(centre)) << "entry " << row << " is not in view";
    return centre;
}

// A single click on entry `row`, with the left button unless another is named.
inline void ClickListEntry(QAbstractItemView* list, int row, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(list->viewport(), button, Qt::NoModifier, ListEntryPoint(list, row));
}

// A double click on entry `row`: press, release, the second press (a double click) and its
// release, as the window system delivers them.
inline void DoubleClickListEntry(QAbstractItemView* list, int row, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = ListEntryPoint(list, row);
    QTest::mousePress(list->viewport(), button, Qt::NoModifier, at);
    QTest::mouseRelease(list->viewport(), button, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), button, Qt::NoModifier, at);
    QTest::mouseRelease(list->viewport(), button, Qt::NoModifier, at);
}

// A click on a node of a tree, its branch opened first as the user would; with the left button
// unless another is named.
inline void ClickTreeItem(QTreeWidget* tree, QTreeWidgetItem* item, Qt::MouseButton button = Qt::LeftButton)
{
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    tree->scrollToItem(item);
    const QPoint at = tree->visualItemRect(item).center();
    EXPECT_TRUE(tree->viewport()->rect().contains(at)) << "the node is not in view";
    QTest::mouseClick(tree->viewport(), button, Qt::NoModifier, at);
}

// Entry `row` chosen from a combo box's drop-down list as the user does it: the list opens and a
// click on the entry closes it (a choice the combo reports even when the entry was shown already).
inline void ChooseComboEntry(QComboBox* combo, int row)
{
    QCoreApplication::processEvents(); // what came before settles (a dialog that just closed)
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->isVisible()) << "the drop-down list does not open";
    const QPoint at = ListEntryPoint(list, row);
    int reported = -1;
    const QMetaObject::Connection watch = QObject::connect(combo, &QComboBox::activated, [&](int index) { reported = index; });
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QObject::disconnect(watch);
    EXPECT_FALSE(list->isVisible()) << "the drop-down list stays open";
    EXPECT_EQ(reported, row) << "the combo did not report entry " << row << " as chosen";
}

} // namespace testsupport
