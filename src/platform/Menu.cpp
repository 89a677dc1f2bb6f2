#include "platform/Menu.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <stdexcept>

namespace lumadesk {

namespace {

constexpr Qt::KeyboardModifiers kShortCutModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

// ---- TShortCut --------------------------------------------------------------------------------

TShortCut::TShortCut(int key, Qt::KeyboardModifiers modifiers)
    : Key(key), Modifiers(modifiers & kShortCutModifiers)
{
}

TShortCut TShortCut::FromKeyEvent(const QKeyEvent& event)
{
    return TShortCut(event.key(), event.modifiers());
}

bool TShortCut::Matches(const QKeyEvent& event) const
{
    return !IsNone() && FromKeyEvent(event) == *this;
}

std::string TShortCut::Text() const
{
    if (IsNone())
        return {};
    const QKeySequence sequence(QKeyCombination(Modifiers, static_cast<Qt::Key>(Key)));
    return sequence.toString(QKeySequence::NativeText).toStdString();
}

// ---- TMenuItem --------------------------------------------------------------------------------

TMenuItem::TMenuItem(std::string name, std::string caption)
    : FCaption(std::move(caption))
{
    SetName(std::move(name));
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::SetName(std::string name)
{
    FName = std::move(name);
    setObjectName(QString::fromStdString(FName));
}

void TMenuItem::SetChecked(bool checked)
{
    FChecked = checked;
    if (!checked || !FRadioItem || !FParent)
        return;
    for (const auto& sibling : FParent->FItems) {
        if (sibling.get() != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex)
            sibling->FChecked = false;
    }
}

TMenuItem* TMenuItem::Add(std::unique_ptr<TMenuItem> item)
{
    if (!item)
        throw std::invalid_argument("TMenuItem::Add: no item");
    if (item->FParent)
        throw std::logic_error("TMenuItem::Add: the item already has a parent");
    item->FParent = this;
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

TMenuItem* TMenuItem::Add(std::string name, std::string caption)
{
    return Add(std::make_unique<TMenuItem>(std::move(name), std::move(caption)));
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("TMenuItem::Items: index out of range");
    return FItems[static_cast<size_t>(index)].get();
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    for (size_t i = 0; i < FItems.size(); ++i) {
        if (FItems[i].get() == item)
            return static_cast<int>(i);
    }
    return -1;
}

int TMenuItem::MenuIndex() const
{
    return FParent ? FParent->IndexOf(this) : -1;
}

TPopupMenu* TMenuItem::GetParentMenu() const
{
    const TMenuItem* item = this;
    while (item->FParent)
        item = item->FParent;
    return item->FMenu;
}

void TMenuItem::Click()
{
    if (FAutoCheck)
        SetChecked(FRadioItem ? true : !FChecked);
    if (OnClick)
        OnClick(this);
}

// ---- TPopupMenu -------------------------------------------------------------------------------

TPopupMenu::TPopupMenu(std::string name)
    : FName(std::move(name)), FItems(std::make_unique<TMenuItem>())
{
    setObjectName(QString::fromStdString(FName));
    FItems->FMenu = this;
}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::DoPopup()
{
    if (OnPopup)
        OnPopup(this);
}

bool TPopupMenu::DoShortCutKey(const TMenuItem* Item)
{
    return !OnShortCutKey || OnShortCutKey(this, Item);
}

// ---- Searches ---------------------------------------------------------------------------------

TMenuItem* FindItem(const TMenuItem* root, const std::string& name)
{
    if (!root || name.empty())
        return nullptr;
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        if (item->Name() == name)
            return item;
        if (TMenuItem* found = FindItem(item, name))
            return found;
    }
    return nullptr;
}

TMenuItem* FindItem(const TPopupMenu* menu, const std::string& name)
{
    return menu ? FindItem(menu->Items(), name) : nullptr;
}

TMenuItem* FindShortCutItem(const TMenuItem* root, const TShortCut& shortCut)
{
    if (!root || shortCut.IsNone())
        return nullptr;
    for (int i = 0; i < root->Count(); ++i) {
        TMenuItem* item = root->Items(i);
        if (item->ShortCut() == shortCut)
            return item;
        if (TMenuItem* found = FindShortCutItem(item, shortCut))
            return found;
    }
    return nullptr;
}

bool ItemAndParentsEnabled(const TMenuItem* item)
{
    for (; item; item = item->Parent()) {
        if (!item->Enabled())
            return false;
    }
    return true;
}

std::vector<TMenuItem*> ShownItems(const TMenuItem& parent)
{
    std::vector<TMenuItem*> shown;
    bool hiddenSince = false; // a hidden item (or separator) since the last shown one
    for (int i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        if (!item->Visible()) {
            hiddenSince = true;
            continue;
        }
        if (item->IsSeparator() && hiddenSince && (shown.empty() || shown.back()->IsSeparator()))
            continue;
        shown.push_back(item);
        hiddenSince = false;
    }
    if (hiddenSince) {
        while (!shown.empty() && shown.back()->IsSeparator())
            shown.pop_back();
    }
    return shown;
}

} // namespace lumadesk
