#pragma once
// Menu shortcuts for our menu model. Each control may have a pop-up menu; a key typed in an
// installed window belongs to the first item with that shortcut in the menus of the focused
// control, then of its parents up to the window. Such a key is always taken (the control
// never sees it); the item is clicked only when it and all the items above it are enabled.
// Before that the menu may work its states out (TPopupMenu::OnShortCutKey), as it does when it
// opens, and may spend the key there. Visibility plays no part: a hidden item still answers its key.
#include "platform/Menu.h"

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

class QWidget;

namespace lumadesk {

class TShortcutDispatcher : public QObject {
    Q_OBJECT
public:
    explicit TShortcutDispatcher(QObject* parent = nullptr);
    ~TShortcutDispatcher() override;

    // Key presses delivered inside this window (to it or any of its children) go through the
    // menus first.
    void Install(QWidget* window);
    // The control's pop-up menu; nullptr removes it. Neither is owned.
    void SetPopupMenu(QWidget* control, TPopupMenu* menu);
    TPopupMenu* PopupMenu(const QWidget* control) const;

    // The rule itself: looks the key up from `focused` outward and clicks the item when allowed.
    // Returns true when the key was taken.
    bool DispatchKey(QWidget* focused, const TShortCut& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Watches(const QWidget* widget) const;

    std::vector<QPointer<QWidget>> FWindows;
    std::vector<std::pair<QPointer<QWidget>, QPointer<TPopupMenu>>> FMenus;
    bool FFilterInstalled = false;
};

} // namespace lumadesk
