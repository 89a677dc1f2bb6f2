#include "platform/MenuQt.h"

#include <QAction>
#include <QActionGroup>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPointer>
#include <QVariant>

#include <map>

namespace lumadesk {

namespace {

// Marks the objects a filling creates, so that refilling a bound QMenu can remove them.
constexpr const char* kGeneratedProperty = "lumadeskMenuModel";

template <class T>
T* Generated(T* object)
{
    object->setProperty(kGeneratedProperty, true);
    return object;
}

QString ActionText(const TMenuItem& item)
{
    QString text = QString::fromStdString(item.Caption());
    const std::string keys = item.ShortCut().Text();
    // A QMenu shows what follows a tab as the shortcut column; no QAction shortcut is set.
    if (!keys.empty())
        text += QLatin1Char('\t') + QString::fromStdString(keys);
    return text;
}

// The long part of a "short|long" hint, or the hint itself.
void SetHint(QAction* action, const TMenuItem& item)
{
    if (item.Hint().empty())
        return;
    const QString hint = QString::fromStdString(item.Hint());
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    const QString tip = bar < 0 ? hint : hint.mid(bar + 1);
    action->setToolTip(tip);
    action->setStatusTip(tip);
}

// A checked item with an icon carries its mark on the icon: a frame and a dot in the selection
// colour. Styles draw no check beside an icon, only a faint sunken frame around it.
QIcon MarkedIcon(const QIcon& icon)
{
    constexpr int kSize = 16;
    QPixmap marked(kSize, kSize);
    marked.fill(Qt::transparent);
    QPainter painter(&marked);
    painter.drawPixmap(0, 0, icon.pixmap(kSize, kSize));
    const QColor mark = QGuiApplication::palette().color(QPalette::Highlight);
    painter.setPen(QPen(mark, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, kSize - 2, kSize - 2));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(mark);
    painter.drawEllipse(QRectF(kSize - 7, kSize - 7, 6, 6));
    painter.end();
    return QIcon(marked);
}

void SetIcon(QAction* action, const TMenuItem& item, const TMenuImages* images)
{
    if (!images || item.ImageIndex() < 0)
        return;
    const QIcon icon = images->Icon(item.ImageIndex());
    action->setIcon(item.Checked() && !icon.isNull() ? MarkedIcon(icon) : icon);
}

void FillQMenu(QMenu* target, const TMenuItem& parent, const TMenuImages* images,
               bool clickOnTrigger)
{
    // The model decides which lines show (ShownItems); Qt would draw neighbouring ones as one.
    target->setSeparatorsCollapsible(false);
    target->setToolTipsVisible(true);
    std::map<int, QActionGroup*> radioGroups;
    for (TMenuItem* item : ShownItems(parent)) {
        if (item->IsSeparator()) {
            target->addSeparator();
            continue;
        }
        QAction* action = nullptr;
        if (item->Count() > 0) {
            auto* sub = Generated(new QMenu(QString::fromStdString(item->Caption()), target));
            FillQMenu(sub, *item, images, clickOnTrigger);
            action = target->addMenu(sub);
        } else {
            action = Generated(new QAction(ActionText(*item), target));
            target->addAction(action);
            action->setCheckable(item->AutoCheck() || item->RadioItem() || item->Checked());
            action->setChecked(item->Checked());
            if (item->RadioItem()) {
                QActionGroup*& group = radioGroups[item->GroupIndex()];
                if (!group) {
                    group = Generated(new QActionGroup(target));
                    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
                }
                group->addAction(action);
            }
            if (clickOnTrigger) {
                QObject::connect(action, &QAction::triggered, action,
                                 [guard = QPointer<TMenuItem>(item)] {
                                     if (guard)
                                         guard->Click();
                                 });
            }
        }
        action->setEnabled(item->Enabled());
        action->setData(QVariant::fromValue(static_cast<QObject*>(item)));
        SetIcon(action, *item, images);
        SetHint(action, *item);
    }
}

std::unique_ptr<QMenu> Build(const TPopupMenu& menu, QWidget* parent, bool clickOnTrigger)
{
    auto qmenu = std::make_unique<QMenu>(parent);
    qmenu->setObjectName(QString::fromStdString(menu.Name()));
    FillQMenu(qmenu.get(), *menu.Items(), menu.Images, clickOnTrigger);
    return qmenu;
}

} // namespace

std::unique_ptr<QMenu> BuildQMenu(const TPopupMenu& menu, QWidget* parent)
{
    return Build(menu, parent, true);
}

std::unique_ptr<QMenu> PreparePopupMenu(TPopupMenu& menu, QWidget* parent)
{
    menu.DoPopup();
    return BuildQMenu(menu, parent);
}

void PopupMenuAt(TPopupMenu& menu, const QPoint& globalPos, QWidget* parent)
{
    menu.DoPopup();
    std::unique_ptr<QMenu> qmenu = Build(menu, parent, false);
    QAction* chosen = qmenu->exec(globalPos);
    QPointer<TMenuItem> item = chosen ? MenuItemOf(chosen) : nullptr;
    qmenu.reset();
    if (item)
        item->Click();
}

void BindQMenu(QMenu* target, TPopupMenu* menu)
{
    QPointer<TPopupMenu> model(menu);
    QObject::connect(target, &QMenu::aboutToShow, target, [target, model] {
        if (!model)
            return;
        model->DoPopup();
        target->clear();
        // Submenus and radio groups of the previous filling are children of the target.
        const QObjectList children = target->children();
        for (QObject* child : children) {
            if (child->property(kGeneratedProperty).toBool())
                delete child;
        }
        FillQMenu(target, *model->Items(), model->Images, true);
    });
}

TMenuItem* MenuItemOf(const QAction* action)
{
    return action ? qobject_cast<TMenuItem*>(action->data().value<QObject*>()) : nullptr;
}

} // namespace lumadesk
