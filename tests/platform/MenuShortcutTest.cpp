// Menu keys: the dispatcher's rule, driven with real key events through the application.
#include "platform/ShortcutDispatcher.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumadesk {
namespace {

// Records the key presses that reach a control (QTest presses the modifier keys first; those
// are not menu keys and are left out).
class KeySpy : public QObject {
public:
    explicit KeySpy(QObject* target) { target->installEventFilter(this); }
    std::vector<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt
            && key != Qt::Key_Meta)
            keys.push_back(key);
        return false;
    }
};

// A window with a navigator-like list and an edit, the window's own menu and the list's menu.
struct DispatchFixture {
    QWidget window;
    QListWidget* list = new QListWidget(&window);
    QLineEdit* edit = new QLineEdit(&window);
    QWidget other; // a second window, not installed
    QLineEdit* otherEdit = new QLineEdit(&other);

    TPopupMenu mainMenu{"Main"};
    TPopupMenu listMenu{"List"};
    std::vector<std::string> clicks;

    TMenuItem* graphic = Sub(mainMenu.Items(), "graphic");
    TMenuItem* next = Item(graphic, "next", {Qt::Key_Right});            // hidden
    TMenuItem* last = Item(graphic, "last", {Qt::Key_Left});             // disabled
    TMenuItem* blockedSub = Sub(mainMenu.Items(), "blockedSub");         // disabled parent
    TMenuItem* blocked = Item(blockedSub, "blocked", {Qt::Key_E, Qt::ControlModifier});
    TMenuItem* zoom = Item(mainMenu.Items(), "zoom", {Qt::Key_Up});
    TMenuItem* label = Item(mainMenu.Items(), "label", {Qt::Key_G, Qt::AltModifier});
    TMenuItem* slide = Item(mainMenu.Items(), "slide", {Qt::Key_Tab});
    TMenuItem* nonShortCut = Item(listMenu.Items(), "nonShortCut", {Qt::Key_Up, Qt::ShiftModifier});
    TMenuItem* moveUp = Item(listMenu.Items(), "moveUp", {Qt::Key_Up, Qt::AltModifier});
    TMenuItem* listLabel = Item(listMenu.Items(), "listLabel", {Qt::Key_G, Qt::AltModifier});

    TShortcutDispatcher dispatcher;
    KeySpy listSpy{list};
    KeySpy editSpy{edit};
    KeySpy windowSpy{&window};
    KeySpy otherSpy{otherEdit};

    DispatchFixture()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(list);
        layout->addWidget(edit);
        list->addItems({"a", "b", "c"});
        list->setCurrentRow(1);
        next->SetVisible(false);
        last->SetEnabled(false);
        blockedSub->SetEnabled(false);
        nonShortCut->SetVisible(false);
        nonShortCut->SetEnabled(false);
        // Items of the list's menu answer while the list has the focus, the window's everywhere
        // in the window.
        dispatcher.SetPopupMenu(&window, &mainMenu);
        dispatcher.SetPopupMenu(list, &listMenu);
        dispatcher.SetPopupMenu(&other, &mainMenu);
        dispatcher.Install(&window);
        window.show();
        other.show();
    }
    TMenuItem* Sub(TMenuItem* parent, const char* name) { return parent->Add(name, name); }
    TMenuItem* Item(TMenuItem* parent, const char* name, TShortCut key)
    {
        TMenuItem* item = parent->Add(name, name);
        item->SetShortCut(key);
        item->OnClick = [this](QObject* Sender) {
            clicks.push_back(static_cast<TMenuItem*>(Sender)->Name());
        };
        return item;
    }
};

TEST(MenuShortcut, KeyBelongsToTheFirstItemOfTheFocusChainAndRunsOnlyWhenEnabled)
{
    enum Target { List, Edit, Window, OtherWindow };
    struct Case {
        const char* what;
        Target target;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* clicked; // "" = nothing ran
        bool reachesControl;
    };
    const Case cases[] = {
        {"hidden item answers its key", Edit, Qt::Key_Right, Qt::NoModifier, "next", false},
        {"disabled item takes the key and does nothing", Edit, Qt::Key_Left, Qt::NoModifier, "",
         false},
        {"disabled parent blocks its child", Edit, Qt::Key_E, Qt::ControlModifier, "", false},
        {"plain item", Window, Qt::Key_Up, Qt::NoModifier, "zoom", false},
        {"Tab is a menu key, not focus movement", Edit, Qt::Key_Tab, Qt::NoModifier, "slide",
         false},
        {"a key of no menu reaches the control", Edit, Qt::Key_A, Qt::NoModifier, "", true},
        {"another modifier is another key", Edit, Qt::Key_Up, Qt::ControlModifier, "", true},
        {"list's hidden disabled item swallows Shift+Up", List, Qt::Key_Up, Qt::ShiftModifier, "",
         false},
        {"list's menu does not act outside the list", Edit, Qt::Key_Up, Qt::ShiftModifier, "",
         true},
        {"list's own item", List, Qt::Key_Up, Qt::AltModifier, "moveUp", false},
        {"list's menu comes before the window's", List, Qt::Key_G, Qt::AltModifier, "listLabel",
         false},
        {"window's menu from inside the list", List, Qt::Key_Right, Qt::NoModifier, "next", false},
        {"window's item outside the list", Edit, Qt::Key_G, Qt::AltModifier, "label", false},
        {"a window the dispatcher was not installed on", OtherWindow, Qt::Key_Right,
         Qt::NoModifier, "", true},
    };
    for (const Case& k : cases) {
        DispatchFixture f;
        QWidget* target = k.target == List ? static_cast<QWidget*>(f.list)
                          : k.target == Edit ? static_cast<QWidget*>(f.edit)
                          : k.target == Window ? &f.window
                                               : static_cast<QWidget*>(f.otherEdit);
        KeySpy& spy = k.target == List ? f.listSpy
                      : k.target == Edit ? f.editSpy
                      : k.target == Window ? f.windowSpy
                                           : f.otherSpy;
        QTest::keyClick(target, k.key, k.modifiers);
        const std::vector<std::string> expectedClicks =
            std::string(k.clicked).empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{k.clicked};
        EXPECT_EQ(f.clicks, expectedClicks) << k.what;
        EXPECT_EQ(!spy.keys.empty(), k.reachesControl) << k.what;
    }
}

TEST(MenuShortcut, TakenKeysLeaveTheListSelectionAlone)
{
    DispatchFixture f;
    QTest::keyClick(f.list, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(f.list, Qt::Key_Down, Qt::NoModifier); // no menu key: the list moves
    EXPECT_EQ(f.list->currentRow(), 2);
    QTest::keyClick(f.list, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(f.list->currentRow(), 2);
    EXPECT_EQ(f.clicks, std::vector<std::string>{"moveUp"});
}

TEST(MenuShortcut, StateIsReadAtTheMomentOfTheKey)
{
    DispatchFixture f;
    QTest::keyClick(f.edit, Qt::Key_Left);
    f.last->SetEnabled(true);
    QTest::keyClick(f.edit, Qt::Key_Left);
    f.graphic->SetEnabled(false);
    QTest::keyClick(f.edit, Qt::Key_Left);
    QTest::keyClick(f.edit, Qt::Key_Right);
    EXPECT_EQ(f.clicks, std::vector<std::string>{"last"});
    EXPECT_TRUE(f.editSpy.keys.empty());
}

TEST(MenuShortcut, MenusCanBeReplacedAndRemoved)
{
    DispatchFixture f;
    EXPECT_EQ(f.dispatcher.PopupMenu(f.list), &f.listMenu);
    f.dispatcher.SetPopupMenu(f.list, nullptr);
    EXPECT_EQ(f.dispatcher.PopupMenu(f.list), nullptr);
    QTest::keyClick(f.list, Qt::Key_Up, Qt::AltModifier);
    EXPECT_TRUE(f.clicks.empty());
    f.dispatcher.SetPopupMenu(f.list, &f.mainMenu);
    QTest::keyClick(f.list, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(f.clicks, std::vector<std::string>{"label"});
}

TEST(MenuShortcut, TheMenuWorksItsStatesOutBeforeTheKeyIsLookedUp)
{
    DispatchFixture f;
    // The menu's own rule of the moment: the disabled item comes alive, the live one goes.
    std::vector<std::string> refreshes;
    f.mainMenu.OnShortCutKey = [&](QObject* Sender, const TMenuItem*) {
        refreshes.push_back(static_cast<TPopupMenu*>(Sender)->Name());
        f.last->SetEnabled(true);
        f.zoom->SetEnabled(false);
        return true;
    };
    QTest::keyClick(f.edit, Qt::Key_Left);
    QTest::keyClick(f.edit, Qt::Key_Up);
    EXPECT_EQ(f.clicks, std::vector<std::string>{"last"});
    EXPECT_EQ(refreshes, (std::vector<std::string>{"Main", "Main"}));
    // A key no item of the menu has leaves the menu alone and reaches the control.
    QTest::keyClick(f.edit, Qt::Key_A);
    EXPECT_EQ(refreshes.size(), 2u);
    EXPECT_EQ(f.editSpy.keys, std::vector<int>{Qt::Key_A});
}

// The menu's refresh learns which item the key is for and may spend the key there: the key is
// taken without clicking the item, and the control never sees it.
TEST(MenuShortcut, AKeySpentByTheMenusRefreshClicksNothing)
{
    DispatchFixture f;
    std::vector<const TMenuItem*> asked;
    f.mainMenu.OnShortCutKey = [&](QObject*, const TMenuItem* item) {
        asked.push_back(item);
        return item != f.zoom;
    };
    QTest::keyClick(f.edit, Qt::Key_Up);
    EXPECT_TRUE(f.clicks.empty());
    EXPECT_TRUE(f.editSpy.keys.empty());
    QTest::keyClick(f.edit, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(f.clicks, std::vector<std::string>{"label"});
    EXPECT_EQ(asked, (std::vector<const TMenuItem*>{f.zoom, f.label}));
}

} // namespace
} // namespace lumadesk
