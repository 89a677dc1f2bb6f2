// The QMenu built from the menu model when a menu pops up.
#include "platform/MenuQt.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPalette>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/MenuClicks.h"

#include <string>
#include <vector>

namespace lumadesk {
namespace {

class SolidIcons : public TMenuImages {
public:
    QIcon Icon(int index) const override
    {
        ++calls;
        QPixmap pixmap(16, 16);
        pixmap.fill(index == 7 ? Qt::red : Qt::blue);
        return QIcon(pixmap);
    }
    mutable int calls = 0;
};

struct ModelFixture {
    TPopupMenu menu{"PopupMenuTest"};
    TMenuItem* root = menu.Items();
    TMenuItem* open = Add(root, "open", "開く(&O)...", {Qt::Key_O, Qt::ControlModifier});
    TMenuItem* hidden = Add(root, "hidden", "隠れ(&H)", {Qt::Key_Right});
    TMenuItem* disabled = Add(root, "disabled", "無効(&D)");
    TMenuItem* sep1 = Add(root, "", "-");
    TMenuItem* sep2 = Add(root, "", "-");
    TMenuItem* hiddenSep = Add(root, "", "-");
    TMenuItem* check = Add(root, "check", "チェック(&C)");
    TMenuItem* idle = Add(root, "idle", "未チェック(&U)");
    TMenuItem* sub = Add(root, "sub", "サブ(&S)");
    TMenuItem* r1 = Add(sub, "r1", "ラジオ1(&1)");
    TMenuItem* r2 = Add(sub, "r2", "ラジオ2(&2)");
    TMenuItem* framed = Add(sub, "framed", "絵(&P)");

    ModelFixture()
    {
        hidden->SetVisible(false);
        hiddenSep->SetVisible(false);
        disabled->SetEnabled(false);
        for (TMenuItem* item : {check, idle})
            item->SetAutoCheck(true);
        check->SetChecked(true);
        for (TMenuItem* item : {r1, r2}) {
            item->SetRadioItem(true);
            item->SetAutoCheck(true);
            item->SetGroupIndex(5);
        }
        r2->SetChecked(true);
        framed->SetImageIndex(7);
        menu.Images = &icons;
    }
    static TMenuItem* Add(TMenuItem* parent, const char* name, const char* caption,
                          TShortCut key = {})
    {
        TMenuItem* item = parent->Add(name, caption);
        item->SetShortCut(key);
        return item;
    }
    SolidIcons icons;
};

// "text|E|C" per action: caption text, E when enabled, C when checked, x when checkable only.
std::vector<std::string> Describe(const QMenu& menu)
{
    std::vector<std::string> rows;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            rows.push_back("-");
            continue;
        }
        std::string row = action->text().toStdString();
        row += action->isEnabled() ? "|E" : "|-";
        row += action->isChecked() ? "|C" : action->isCheckable() ? "|x" : "|-";
        if (action->menu())
            row += "|>";
        rows.push_back(row);
    }
    return rows;
}

TEST(MenuQt, BuildShowsVisibleItemsWithStateAccessKeysAndShortcutText)
{
    ModelFixture f;
    std::unique_ptr<QMenu> qmenu = BuildQMenu(f.menu);
    EXPECT_EQ(qmenu->objectName(), QStringLiteral("PopupMenuTest"));
    const std::vector<std::string> expected = {
        "開く(&O)...\tCtrl+O|E|-",
        "無効(&D)|-|-",
        "-",
        "-", // two separators that meet in the model are two lines
        "チェック(&C)|E|C",
        "未チェック(&U)|E|x",
        "サブ(&S)|E|-|>",
    };
    EXPECT_EQ(Describe(*qmenu), expected);
    EXPECT_FALSE(qmenu->separatorsCollapsible());
    EXPECT_EQ(testsupport::ShownRows(*qmenu), (std::vector<std::string>{"開く(&O)...", "無効(&D)", "-", "-",
                                                                         "チェック(&C)", "未チェック(&U)", "サブ(&S)"}));

    QMenu* sub = qmenu->actions().back()->menu();
    ASSERT_NE(sub, nullptr);
    const std::vector<std::string> expectedSub = {"ラジオ1(&1)|E|x", "ラジオ2(&2)|E|C", "絵(&P)|E|-"};
    EXPECT_EQ(Describe(*sub), expectedSub);
    // Radio items draw as exclusive marks.
    QActionGroup* group = sub->actions()[0]->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group, sub->actions()[1]->actionGroup());
    EXPECT_EQ(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    EXPECT_EQ(sub->actions()[2]->actionGroup(), nullptr);
    // Icons come from the menu's image list by index.
    EXPECT_FALSE(sub->actions()[2]->icon().isNull());
    EXPECT_EQ(sub->actions()[2]->icon().pixmap(16, 16).toImage().pixelColor(3, 3), QColor(Qt::red));
    EXPECT_TRUE(qmenu->actions()[0]->icon().isNull());
    // No Qt shortcut: keys are dispatched by our own rule only.
    for (const QAction* action : qmenu->actions())
        EXPECT_TRUE(action->shortcut().isEmpty());
    EXPECT_EQ(MenuItemOf(qmenu->actions()[0]), f.open);
    EXPECT_EQ(MenuItemOf(sub->actions()[1]), f.r2);
}

// The lines a menu draws are its visible separators as the model has them, two that meet
// included; where hidden items leave a separator next to another one, or at the start or the
// end, it is left out, and so is a hidden separator.
TEST(MenuQt, SeparatorsShowAsTheModelHasThemAndVanishWithTheItemsTheyPartOff)
{
    struct Case {
        const char* model; // a, b, c: items; "-": separator; upper case or "=": hidden
        const char* rows;
    };
    const Case cases[] = {
        {"a - - b", "a - - b"},
        {"a - B - b", "a - b"},
        {"a - B C - - b", "a - b"},
        {"A - a", "a"},
        {"A - B - a - b", "a - b"},
        {"a - B", "a"},
        {"a - - B C", "a"},
        {"a = b", "a b"},
        {"a - = - b", "a - b"},
        {"- a", "- a"},
        {"a -", "a -"},
        {"A B", ""},
    };
    for (const Case& c : cases) {
        TPopupMenu menu{"Separators"};
        for (const QString& token : QString::fromLatin1(c.model).split(QLatin1Char(' '))) {
            const bool separator = token == QLatin1String("-") || token == QLatin1String("=");
            TMenuItem* item = menu.Items()->Add(separator ? "" : token.toStdString(),
                                                separator ? "-" : token.toLower().toStdString());
            item->SetVisible(token != QLatin1String("=") && token == token.toLower());
        }
        std::unique_ptr<QMenu> qmenu = BuildQMenu(menu);
        std::string rows;
        for (const std::string& row : testsupport::ShownRows(*qmenu))
            rows += (rows.empty() ? "" : " ") + row;
        EXPECT_EQ(rows, c.rows) << c.model;
    }
}

// Styles draw no check beside an icon: a checked item's icon carries the mark, a frame and a dot
// in the selection colour, over the picture it keeps in the middle.
TEST(MenuQt, ACheckedItemWithAnIconShowsItsMarkOnTheIcon)
{
    ModelFixture f;
    f.r1->SetImageIndex(7);
    f.r2->SetImageIndex(7);
    std::unique_ptr<QMenu> qmenu = BuildQMenu(f.menu);
    const QList<QAction*> sub = qmenu->actions().back()->menu()->actions();
    const QImage unchecked = sub[0]->icon().pixmap(16, 16).toImage();
    const QImage checked = sub[1]->icon().pixmap(16, 16).toImage();
    ASSERT_FALSE(sub[0]->isChecked());
    ASSERT_TRUE(sub[1]->isChecked());
    const QColor mark = QGuiApplication::palette().color(QPalette::Highlight);
    ASSERT_NE(mark, QColor(Qt::red));
    for (const QPoint p : {QPoint(1, 1), QPoint(14, 1), QPoint(1, 14), QPoint(12, 12)}) {
        EXPECT_EQ(unchecked.pixelColor(p), QColor(Qt::red)) << p.x() << "," << p.y();
        EXPECT_EQ(checked.pixelColor(p), mark) << p.x() << "," << p.y();
    }
    EXPECT_EQ(checked.pixelColor(6, 6), QColor(Qt::red));
}

TEST(MenuQt, AnItemsHintIsItsTipInTheMenu)
{
    TPopupMenu menu("PopupMenuHints");
    TMenuItem* both = menu.Items()->Add("both", "停止(&S)");
    both->SetHint("停止(&S)|スライドショーを停止");
    TMenuItem* plain = menu.Items()->Add("plain", "開始(&S)");
    plain->SetHint("開始する");
    menu.Items()->Add("none", "なし(&N)");
    std::unique_ptr<QMenu> qmenu = BuildQMenu(menu);
    EXPECT_TRUE(qmenu->toolTipsVisible());
    ASSERT_EQ(qmenu->actions().size(), 3);
    EXPECT_EQ(qmenu->actions()[0]->toolTip(), QStringLiteral("スライドショーを停止"));
    EXPECT_EQ(qmenu->actions()[0]->statusTip(), QStringLiteral("スライドショーを停止"));
    EXPECT_EQ(qmenu->actions()[1]->toolTip(), QStringLiteral("開始する"));
    EXPECT_TRUE(qmenu->actions()[2]->statusTip().isEmpty());
}

TEST(MenuQt, TriggeringAnActionClicksTheModelItem)
{
    ModelFixture f;
    std::vector<std::string> clicks;
    for (TMenuItem* item : {f.open, f.idle, f.r1}) {
        item->OnClick = [&clicks](QObject* Sender) {
            auto* item = qobject_cast<TMenuItem*>(Sender);
            clicks.push_back(item->Name() + (item->Checked() ? "+" : ""));
        };
    }
    std::unique_ptr<QMenu> qmenu = BuildQMenu(f.menu);
    QMenu* sub = qmenu->actions().back()->menu();
    qmenu->actions()[0]->trigger();
    qmenu->actions()[5]->trigger(); // idle: auto-check
    sub->actions()[0]->trigger();   // r1: becomes the radio choice
    EXPECT_EQ(clicks, (std::vector<std::string>{"open", "idle+", "r1+"}));
    EXPECT_FALSE(f.r2->Checked());
}

TEST(MenuQt, PreparedPopupReflectsWhatOnPopupChanged)
{
    ModelFixture f;
    std::vector<std::string> order;
    f.menu.OnPopup = [&](QObject* Sender) {
        EXPECT_EQ(Sender, &f.menu);
        order.push_back("popup");
        f.hidden->SetVisible(true);
        f.open->SetVisible(false);
        f.check->SetChecked(false);
    };
    std::unique_ptr<QMenu> qmenu = PreparePopupMenu(f.menu);
    EXPECT_EQ(order, std::vector<std::string>{"popup"});
    const std::vector<std::string> rows = Describe(*qmenu);
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0], "隠れ(&H)\tRight|E|-");
    EXPECT_EQ(rows[4], "チェック(&C)|E|x");
}

// Types a key into the running pop-up menu; closes the menu if it is not the active pop-up, so
// that a failure cannot leave the test waiting.
void PressInPopup(QWidget& owner, Qt::Key key)
{
    QWidget* popup = QApplication::activePopupWidget();
    const QList<QMenu*> menus = owner.findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    if (!popup || menus.size() != 1 || popup != menus.front()) {
        ADD_FAILURE() << "the menu is not the active pop-up";
        for (QMenu* menu : menus)
            menu->close();
        return;
    }
    QTest::keyClick(popup, key);
}

TEST(MenuQt, PopupClicksTheChosenItemAfterTheMenuHasClosed)
{
    ModelFixture f;
    QWidget owner;
    owner.resize(200, 200);
    owner.show();
    int popups = 0;
    f.menu.OnPopup = [&](QObject*) { ++popups; };
    bool menuGoneWhenClicked = false;
    int clicks = 0;
    f.idle->OnClick = [&](QObject*) {
        ++clicks;
        menuGoneWhenClicked = QApplication::activePopupWidget() == nullptr
                              && owner.findChildren<QMenu*>().isEmpty();
    };
    // The access key chooses the item while the menu runs.
    QTimer::singleShot(0, [&owner] { PressInPopup(owner, Qt::Key_U); });
    PopupMenuAt(f.menu, owner.mapToGlobal(QPoint(10, 10)), &owner);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(f.idle->Checked());
    EXPECT_TRUE(menuGoneWhenClicked);

    // Escape chooses nothing.
    QTimer::singleShot(0, [&owner] { PressInPopup(owner, Qt::Key_Escape); });
    PopupMenuAt(f.menu, owner.mapToGlobal(QPoint(10, 10)), &owner);
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(clicks, 1);
}

TEST(MenuQt, BoundMenuIsRefilledFromTheModelEachTimeItShows)
{
    ModelFixture f;
    QMenu tray;
    BindQMenu(&tray, &f.menu);
    int popups = 0;
    f.menu.OnPopup = [&](QObject*) { ++popups; };

    emit tray.aboutToShow();
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(Describe(tray).size(), 7u);
    const auto firstChildren = tray.children().size();

    f.open->SetVisible(false);
    f.disabled->SetEnabled(true);
    emit tray.aboutToShow();
    EXPECT_EQ(popups, 2);
    const std::vector<std::string> rows = Describe(tray);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0], "無効(&D)|E|-");
    // The old actions, submenu and groups are gone, not piled up.
    EXPECT_EQ(tray.children().size(), firstChildren - 1);
    EXPECT_EQ(tray.findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 1);

    int clicks = 0;
    f.disabled->OnClick = [&](QObject*) { ++clicks; };
    tray.actions()[0]->trigger();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace lumadesk
