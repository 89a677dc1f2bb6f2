// The menu model: checks of radio groups, what a click does, the tree, and shortcut values.
#include "platform/Menu.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace lumadesk {
namespace {

// One submenu holding two radio groups, a check item of group 1 and a radio separator of
// group 1, and a second submenu with a radio item of group 1 (another parent).
struct RadioFixture {
    TPopupMenu menu{"Menu"};
    TMenuItem* sub = menu.Items()->Add("sub", "Sub");
    TMenuItem* other = menu.Items()->Add("other", "Other");
    TMenuItem* a = Radio(sub, "a", 1);
    TMenuItem* b = Radio(sub, "b", 1);
    TMenuItem* c = Radio(sub, "c", 2);
    TMenuItem* d = sub->Add("d", "D");
    TMenuItem* sep = Radio(sub, "", 1);
    TMenuItem* e = Radio(other, "e", 1);

    RadioFixture()
    {
        sep->SetCaption("-");
        d->SetGroupIndex(1);
        for (TMenuItem* item : {a, c, d, sep, e})
            item->SetChecked(true);
    }
    static TMenuItem* Radio(TMenuItem* parent, const char* name, int group)
    {
        TMenuItem* item = parent->Add(name, name);
        item->SetRadioItem(true);
        item->SetGroupIndex(group);
        return item;
    }
    std::string Checks() const
    {
        std::string s;
        for (TMenuItem* item : {a, b, c, d, sep, e})
            s += item->Checked() ? '1' : '0';
        return s;
    }
};

TEST(MenuModel, CheckingARadioItemUnchecksOnlyRadioItemsOfItsGroupUnderItsParent)
{
    struct Case {
        const char* item;
        bool check;
        const char* checksAfter; // a b c d sep e
    };
    // Start: sep was checked after a, so a is unchecked; c, d and e are checked.
    const Case cases[] = {
        // b takes group 1 from sep; c (group 2), d (not radio), e (other parent) stay checked
        {"b", true, "011101"},
        {"a", true, "101101"},
        {"c", false, "000111"}, // unchecking touches nobody else
        {"sep", false, "001101"},
    };
    for (const Case& k : cases) {
        RadioFixture f;
        ASSERT_EQ(f.Checks(), "001111") << "fixture";
        TMenuItem* item = std::string(k.item) == "sep" ? f.sep : FindItem(&f.menu, k.item);
        item->SetChecked(k.check);
        EXPECT_EQ(f.Checks(), k.checksAfter) << k.item << " := " << k.check;
    }
}

TEST(MenuModel, SettingCheckedFromCodeRunsNoHandler)
{
    TMenuItem item("item", "Item");
    item.SetAutoCheck(true);
    int runs = 0;
    item.OnClick = [&](QObject*) { ++runs; };
    item.SetChecked(true);
    item.SetChecked(false);
    EXPECT_EQ(runs, 0);
}

TEST(MenuModel, ClickChangesAnAutoCheckItemThenRunsTheHandlerWithTheItemAsSender)
{
    struct Case {
        const char* what;
        bool autoCheck;
        bool radio;
        bool checkedBefore;
        bool checkedAfter;
        bool siblingAfter; // the checked radio sibling of the same group
    };
    const Case cases[] = {
        {"check item, unchecked", true, false, false, true, true},
        {"check item, checked", true, false, true, false, true},
        {"auto radio item, unchecked", true, true, false, true, false},
        {"auto radio item, checked stays", true, true, true, true, false},
        {"radio item set by its command", false, true, false, false, true},
        {"plain item", false, false, false, false, true},
        {"plain item shown checked", false, false, true, true, true},
    };
    for (const Case& k : cases) {
        TPopupMenu menu;
        TMenuItem* sibling = menu.Items()->Add("sibling", "Sibling");
        TMenuItem* item = menu.Items()->Add("item", "Item");
        for (TMenuItem* i : {sibling, item}) {
            i->SetRadioItem(k.radio);
            i->SetGroupIndex(3);
        }
        sibling->SetRadioItem(true);
        item->SetAutoCheck(k.autoCheck);
        sibling->SetChecked(true);
        item->SetChecked(k.checkedBefore);
        if (k.radio && k.checkedBefore) {
            ASSERT_FALSE(sibling->Checked());
        }

        std::vector<bool> seenChecks;
        QObject* seenSender = nullptr;
        item->OnClick = [&](QObject* Sender) {
            seenSender = Sender;
            seenChecks.push_back(item->Checked());
        };
        item->Click();
        EXPECT_EQ(item->Checked(), k.checkedAfter) << k.what;
        EXPECT_EQ(sibling->Checked(), k.siblingAfter) << k.what;
        EXPECT_EQ(seenSender, item) << k.what;
        // The handler already sees the new check.
        EXPECT_EQ(seenChecks, std::vector<bool>{k.checkedAfter}) << k.what;
    }
}

TEST(MenuModel, ClickWorksOnADisabledOrHiddenItemAndWithoutHandler)
{
    // Program code may click any item (a command run on behalf of the user); the user's paths
    // (menu, keys) decide whether an item may be chosen.
    TMenuItem item("item", "Item");
    item.SetAutoCheck(true);
    item.SetEnabled(false);
    item.SetVisible(false);
    item.Click();
    EXPECT_TRUE(item.Checked());
    int runs = 0;
    item.OnClick = [&](QObject*) { ++runs; };
    item.Click();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(item.Checked());
}

TEST(MenuModel, TreeKeepsOrderParentsAndOwningMenu)
{
    TPopupMenu menu("PopupMenuX");
    TMenuItem* root = menu.Items();
    TMenuItem* a = root->Add("a", "A(&A)");
    TMenuItem* sep = root->Add("", "-");
    TMenuItem* b = root->Add("b", "B");
    TMenuItem* b1 = b->Add("b1", "B1");
    EXPECT_EQ(root->Count(), 3);
    EXPECT_EQ(root->Items(0), a);
    EXPECT_EQ(root->Items(2), b);
    EXPECT_EQ(root->IndexOf(sep), 1);
    EXPECT_EQ(root->IndexOf(b1), -1);
    EXPECT_EQ(b1->Parent(), b);
    EXPECT_EQ(b->Parent(), root);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_EQ(b1->MenuIndex(), 0);
    EXPECT_EQ(root->MenuIndex(), -1);
    EXPECT_TRUE(sep->IsSeparator());
    EXPECT_FALSE(a->IsSeparator());
    EXPECT_EQ(b1->GetParentMenu(), &menu);
    EXPECT_EQ(b1->objectName(), QStringLiteral("b1"));
    EXPECT_EQ(a->ImageIndex(), -1);
    EXPECT_TRUE(a->Enabled());
    EXPECT_TRUE(a->Visible());

    EXPECT_THROW(root->Items(3), std::out_of_range);
    EXPECT_THROW(root->Items(-1), std::out_of_range);
    auto loose = std::make_unique<TMenuItem>("loose", "Loose");
    EXPECT_EQ(loose->GetParentMenu(), nullptr);
    TMenuItem* added = b->Add(std::move(loose));
    EXPECT_EQ(added->GetParentMenu(), &menu);

    EXPECT_EQ(FindItem(&menu, "b1"), b1);
    EXPECT_EQ(FindItem(&menu, "loose"), added);
    EXPECT_EQ(FindItem(&menu, "nothing"), nullptr);
    EXPECT_EQ(FindItem(&menu, ""), nullptr) << "unnamed separators are not found by name";
}

TEST(MenuModel, PopupHookRunsWithTheMenuAsSender)
{
    TPopupMenu menu("m");
    QObject* sender = nullptr;
    menu.DoPopup(); // no hook: nothing happens
    menu.OnPopup = [&](QObject* Sender) { sender = Sender; };
    menu.DoPopup();
    EXPECT_EQ(sender, &menu);
}

TEST(MenuModel, ShortCutSearchTakesTheFirstItemInMenuOrderWhateverItsState)
{
    TPopupMenu menu;
    TMenuItem* sub = menu.Items()->Add("sub", "Sub");
    TMenuItem* deep = sub->Add("deep", "Deep");
    TMenuItem* later = menu.Items()->Add("later", "Later");
    deep->SetShortCut({Qt::Key_Right});
    later->SetShortCut({Qt::Key_Right});
    sub->SetEnabled(false);
    deep->SetVisible(false);
    EXPECT_EQ(FindShortCutItem(menu.Items(), TShortCut(Qt::Key_Right)), deep);
    EXPECT_EQ(FindShortCutItem(menu.Items(), TShortCut(Qt::Key_Right, Qt::ShiftModifier)),
              nullptr);
    EXPECT_EQ(FindShortCutItem(menu.Items(), TShortCut()), nullptr) << "no shortcut";
}

TEST(MenuModel, AnItemIsUsableOnlyWhenItAndAllItemsAboveAreEnabled)
{
    TPopupMenu menu;
    TMenuItem* top = menu.Items()->Add("top", "Top");
    TMenuItem* mid = top->Add("mid", "Mid");
    TMenuItem* leaf = mid->Add("leaf", "Leaf");
    EXPECT_TRUE(ItemAndParentsEnabled(leaf));
    top->SetEnabled(false);
    EXPECT_FALSE(ItemAndParentsEnabled(leaf));
    top->SetEnabled(true);
    mid->SetEnabled(false);
    EXPECT_FALSE(ItemAndParentsEnabled(leaf));
    EXPECT_TRUE(ItemAndParentsEnabled(top));
    mid->SetEnabled(true);
    leaf->SetEnabled(false);
    EXPECT_FALSE(ItemAndParentsEnabled(leaf));
}

TEST(MenuModel, ShortCutMatchesKeyEventsAndShowsTheUsualText)
{
    struct Case {
        TShortCut shortCut;
        int eventKey;
        Qt::KeyboardModifiers eventModifiers;
        bool matches;
        const char* text;
    };
    const Case cases[] = {
        {{Qt::Key_Right}, Qt::Key_Right, Qt::NoModifier, true, "Right"},
        {{Qt::Key_Right}, Qt::Key_Right, Qt::KeypadModifier, true, "Right"},
        {{Qt::Key_Right}, Qt::Key_Right, Qt::ShiftModifier, false, "Right"},
        {{Qt::Key_Right, Qt::ShiftModifier}, Qt::Key_Right, Qt::ShiftModifier, true, "Shift+Right"},
        {{Qt::Key_E, Qt::ControlModifier}, Qt::Key_E, Qt::ControlModifier, true, "Ctrl+E"},
        {{Qt::Key_E, Qt::ControlModifier}, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier,
         false, "Ctrl+E"},
        {{Qt::Key_G, Qt::AltModifier}, Qt::Key_G, Qt::AltModifier, true, "Alt+G"},
        {{Qt::Key_Escape}, Qt::Key_Escape, Qt::NoModifier, true, "Esc"},
        {{Qt::Key_Space}, Qt::Key_Space, Qt::NoModifier, true, "Space"},
        {{Qt::Key_Tab}, Qt::Key_Tab, Qt::NoModifier, true, "Tab"},
        {{Qt::Key_F1}, Qt::Key_F1, Qt::NoModifier, true, "F1"},
        {{Qt::Key_Up, Qt::ControlModifier}, Qt::Key_Down, Qt::ControlModifier, false, "Ctrl+Up"},
        {{}, 0, Qt::NoModifier, false, ""},
    };
    for (const Case& k : cases) {
        const QKeyEvent event(QEvent::KeyPress, k.eventKey, k.eventModifiers);
        EXPECT_EQ(k.shortCut.Matches(event), k.matches) << k.text << " vs " << k.eventKey;
        EXPECT_EQ(k.shortCut.Text(), k.text);
    }
    // The keypad flag is not part of a shortcut.
    EXPECT_EQ(TShortCut(Qt::Key_Up, Qt::KeypadModifier | Qt::ShiftModifier),
              TShortCut(Qt::Key_Up, Qt::ShiftModifier));
}

} // namespace
} // namespace lumadesk
