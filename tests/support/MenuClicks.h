#pragma once
// A right click as the window system gives it, through the window, so the widget under the
// pointer gets the press and the context-menu event; what pops up is read and closed again.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QWidget>

#include <string>
#include <vector>

namespace testsupport {

// The items of the menu that a click with `button` at `at` (window coordinates) opens, as
// their captions without "&" and without the shortcut shown beside them; empty when no menu opens. The menu is closed without choosing, or the
// item with the text `choose` is clicked.
inline std::vector<std::string> MenuOfClick(QWindow* window, QPoint at, Qt::MouseButton button = Qt::RightButton,
                                            const std::string& choose = {})
{
    std::vector<std::string> items;
    bool opened = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || opened)
            return;
        opened = true;
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            items.push_back(a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).toStdString());
            if (!choose.empty() && items.back() == choose)
                chosen = a;
        }
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
    watch.start();
    QTest::mouseClick(window, button, Qt::NoModifier, at);
    QApplication::processEvents();
    watch.stop();
    if (QWidget* left = QApplication::activePopupWidget())
        left->close();
    return items;
}

// The rows a menu lays out, top to bottom: each item's caption without the shortcut beside it,
// and "-" for a separator line. What the menu leaves out of its layout (hidden actions,
// separators it draws as one) is no row.
inline std::vector<std::string> ShownRows(QMenu& menu)
{
    std::vector<std::string> rows;
    for (QAction* a : menu.actions()) {
        if (menu.actionGeometry(a).isEmpty())
            continue;
        rows.push_back(a->isSeparator() ? "-" : a->text().section(QLatin1Char('\t'), 0, 0).toStdString());
    }
    return rows;
}

// The submenu of `menu` with this caption, or nullptr.
inline QMenu* Submenu(const QMenu& menu, const QString& caption)
{
    for (const QAction* a : menu.actions())
        if (a->menu() && a->text() == caption)
            return a->menu();
    return nullptr;
}

} // namespace testsupport
