#pragma once
// Shows the menu model through Qt: a QMenu is built from the tree each time the menu pops up,
// after its OnPopup has run, so what the user sees is the model's state at that moment.
// Only visible items appear, and the separators ShownItems keeps (Menu.h); disabled items are
// greyed; check and radio items show their checks (radio items as exclusive marks); captions
// keep their "&" access keys and the shortcut text stands beside them. The QMenu carries no Qt shortcuts: keys are ours
// (ShortcutDispatcher.h).
#include "platform/Menu.h"

#include <QIcon>
#include <QPoint>

#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace lumadesk {

// The icons a menu's items refer to by ImageIndex (the menu's image list).
class TMenuImages {
public:
    virtual ~TMenuImages() = default;
    // A null icon when the index names no image.
    virtual QIcon Icon(int index) const = 0;
};

// The QMenu for the menu as it stands, without running OnPopup. Triggering one of its actions
// clicks the model item.
std::unique_ptr<QMenu> BuildQMenu(const TPopupMenu& menu, QWidget* parent = nullptr);

// Runs OnPopup, then builds: the QMenu exactly as a pop-up would show it.
std::unique_ptr<QMenu> PreparePopupMenu(TPopupMenu& menu, QWidget* parent = nullptr);

// Pops the menu up at a global position and waits for the choice. The chosen item is clicked
// after the menu has closed and its QMenu is gone, so a command may close or delete `parent`.
void PopupMenuAt(TPopupMenu& menu, const QPoint& globalPos, QWidget* parent = nullptr);

// Keeps a QMenu shown by someone else (the tray icon's context menu) in step with the model:
// each time it is about to show, OnPopup runs and the QMenu is refilled from the tree.
void BindQMenu(QMenu* target, TPopupMenu* menu);

// The model item behind an action of a built QMenu, or nullptr.
TMenuItem* MenuItemOf(const QAction* action);

} // namespace lumadesk
