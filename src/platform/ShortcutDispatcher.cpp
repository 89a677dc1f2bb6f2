#include "platform/ShortcutDispatcher.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

namespace lumadesk {

TShortcutDispatcher::TShortcutDispatcher(QObject* parent)
    : QObject(parent)
{
}

TShortcutDispatcher::~TShortcutDispatcher() = default;

void TShortcutDispatcher::Install(QWidget* window)
{
    if (!window)
        return;
    if (!Watches(window))
        FWindows.emplace_back(window->window());
    // Key events go to the focused control, not to the window: only an application-wide filter
    // sees them before the control does.
    if (!FFilterInstalled && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        FFilterInstalled = true;
    }
}

void TShortcutDispatcher::SetPopupMenu(QWidget* control, TPopupMenu* menu)
{
    std::erase_if(FMenus, [control](const auto& entry) {
        return entry.first.isNull() || entry.first == control;
    });
    if (control && menu)
        FMenus.emplace_back(control, menu);
}

TPopupMenu* TShortcutDispatcher::PopupMenu(const QWidget* control) const
{
    for (const auto& [widget, menu] : FMenus) {
        if (widget == control)
            return menu;
    }
    return nullptr;
}

bool TShortcutDispatcher::DispatchKey(QWidget* focused, const TShortCut& key)
{
    if (key.IsNone())
        return false;
    for (QWidget* control = focused; control; control = control->parentWidget()) {
        if (TPopupMenu* menu = PopupMenu(control)) {
            if (const TMenuItem* found = FindShortCutItem(menu->Items(), key)) {
                // The menu's states of this moment, not of its last opening.
                if (!menu->DoShortCutKey(found))
                    return true;
                TMenuItem* item = FindShortCutItem(menu->Items(), key);
                if (item && ItemAndParentsEnabled(item))
                    item->Click();
                return true;
            }
        }
        if (control->isWindow())
            break;
    }
    return false;
}

bool TShortcutDispatcher::Watches(const QWidget* widget) const
{
    const QWidget* window = widget->window();
    return std::any_of(FWindows.begin(), FWindows.end(),
                       [window](const QPointer<QWidget>& w) { return w == window; });
}

bool TShortcutDispatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!Watches(widget))
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (!DispatchKey(widget, TShortCut::FromKeyEvent(*keyEvent)))
        return false;
    keyEvent->accept();
    return true;
}

} // namespace lumadesk
