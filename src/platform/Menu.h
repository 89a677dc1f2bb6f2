#pragma once
// Our own menu model. The window's menus are trees of TMenuItem under a TPopupMenu; a QMenu is
// built from the tree each time a menu pops up (MenuQt.h), and keys reach the items through our
// own shortcut dispatcher (ShortcutDispatcher.h). Qt's QAction cannot stand in for the model:
// a hidden QAction's shortcut never fires and a disabled one does not take its key.
#include <QObject>
#include <Qt>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QKeyEvent;

namespace lumadesk {

// A menu shortcut: a Qt key code and the Shift/Ctrl/Alt/Meta modifiers (a key pad key matches
// the same key on the main block). Key 0 means no shortcut.
struct TShortCut {
    int Key = 0;
    Qt::KeyboardModifiers Modifiers = Qt::NoModifier;

    TShortCut() = default;
    TShortCut(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    static TShortCut FromKeyEvent(const QKeyEvent& event);
    bool Matches(const QKeyEvent& event) const;
    bool IsNone() const { return Key == 0; }
    // The text a menu shows beside the caption, as "Ctrl+E", "Right", "Esc"; empty for none.
    std::string Text() const;

    friend bool operator==(const TShortCut& a, const TShortCut& b)
    {
        return a.Key == b.Key && a.Modifiers.toInt() == b.Modifiers.toInt();
    }
};

class TPopupMenu;

class TMenuItem : public QObject {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    explicit TMenuItem(std::string name = {}, std::string caption = {});
    ~TMenuItem() override;
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    const std::string& Name() const { return FName; }
    void SetName(std::string name);
    // The caption with "&" before the access key; "-" makes the item a separator.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(std::string caption) { FCaption = std::move(caption); }
    bool IsSeparator() const { return FCaption == "-"; }

    bool Checked() const { return FChecked; }
    // Runs no handler. Checking a radio item unchecks the radio items of the same group index
    // under the same parent.
    void SetChecked(bool checked);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool radio) { FRadioItem = radio; }
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int group) { FGroupIndex = group; }
    // An auto-check item changes its own check when clicked: a check item toggles, a radio item
    // becomes the checked one of its group.
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool autoCheck) { FAutoCheck = autoCheck; }
    const TShortCut& ShortCut() const { return FShortCut; }
    void SetShortCut(const TShortCut& shortCut) { FShortCut = shortCut; }
    // Index into the menu's image list; -1 for none.
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int index) { FImageIndex = index; }
    // "short|long": the long part (or the whole text without "|") is shown as the item's tip in
    // the menu; empty for none.
    const std::string& Hint() const { return FHint; }
    void SetHint(std::string hint) { FHint = std::move(hint); }

    // Children, owned by this item.
    TMenuItem* Add(std::unique_ptr<TMenuItem> item);
    TMenuItem* Add(std::string name, std::string caption);
    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int index) const; // throws std::out_of_range
    int IndexOf(const TMenuItem* item) const; // -1 when not a child
    TMenuItem* Parent() const { return FParent; }
    // Position under the parent; -1 for a root.
    int MenuIndex() const;
    // The pop-up menu whose tree holds this item, or nullptr.
    TPopupMenu* GetParentMenu() const;

    TNotifyEvent OnClick;
    // What choosing the item does: an auto-check item changes its check first, then OnClick runs
    // with the item as Sender. Whether the user may choose it (enabled, visible) is decided by
    // the menu and the shortcut dispatcher, not here: program code may click any item.
    void Click();

private:
    friend class TPopupMenu;
    std::string FName;
    std::string FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FVisible = true;
    bool FRadioItem = false;
    int FGroupIndex = 0;
    bool FAutoCheck = false;
    TShortCut FShortCut;
    int FImageIndex = -1;
    std::string FHint;
    TMenuItem* FParent = nullptr;
    TPopupMenu* FMenu = nullptr; // set on a pop-up menu's root only
    std::vector<std::unique_ptr<TMenuItem>> FItems;
};

class TMenuImages; // the icons of a menu's items (MenuQt.h)

class TPopupMenu : public QObject {
    Q_OBJECT
public:
    explicit TPopupMenu(std::string name = {});
    ~TPopupMenu() override;

    const std::string& Name() const { return FName; }
    // The invisible root item; the menu's entries are its children.
    TMenuItem* Items() const { return FItems.get(); }
    // Runs before the menu is shown, with the pop-up menu as Sender.
    TMenuItem::TNotifyEvent OnPopup;
    void DoPopup();
    // Runs before a shortcut key reaches its item, with the pop-up menu as Sender and the item
    // the key belongs to, so that the key meets the items as the menu would show them if it
    // opened at that moment. Returns false when the key was spent there (what the user looked
    // at changed under it); then the item is not clicked.
    using TShortCutKeyEvent = std::function<bool(QObject* Sender, const TMenuItem* Item)>;
    TShortCutKeyEvent OnShortCutKey;
    // True when the key may go on to its item.
    bool DoShortCutKey(const TMenuItem* Item);
    // Icons for the items' ImageIndex; not owned, may be null.
    const TMenuImages* Images = nullptr;

private:
    std::string FName;
    std::unique_ptr<TMenuItem> FItems;
};

// The first item named `name` in the menu's tree (depth first, in menu order), or nullptr.
TMenuItem* FindItem(const TPopupMenu* menu, const std::string& name);
TMenuItem* FindItem(const TMenuItem* root, const std::string& name);

// The first item below `root` (depth first, in menu order) whose shortcut is `shortCut`,
// whatever its visibility and enabled state; nullptr when there is none or shortCut is none.
TMenuItem* FindShortCutItem(const TMenuItem* root, const TShortCut& shortCut);

// True when the item and every item above it are enabled.
bool ItemAndParentsEnabled(const TMenuItem* item);

// The children of `parent` a menu shows, in order: the visible items and the visible separators,
// each separator as the tree has it (two that meet in the tree are two lines). A separator is
// left out only where hidden items leave it beside another line or at either end of the menu:
// the group it parted off is gone, so its line goes with it.
std::vector<TMenuItem*> ShownItems(const TMenuItem& parent);

} // namespace lumadesk
