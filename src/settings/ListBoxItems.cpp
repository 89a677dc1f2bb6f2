#include "settings/ListBoxItems.h"

#include "platform/LeftButtonChooses.h"

#include <QByteArray>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QVariant>

namespace lumadesk {

namespace {

// List entries keep their exact bytes here; the shown text is only their UTF-8 reading.
constexpr int kPathRole = Qt::UserRole;

// Keeps the choice when a button goes down on no entry (the view would clear the selection).
class EmptyPressFilter : public QObject {
public:
    EmptyPressFilter(QListWidget* list) : QObject(list), list_(list) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        return !list_->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    }

private:
    QListWidget* list_;
};

} // namespace

std::vector<std::string> ListBoxItems(const QListWidget* list)
{
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i)
        items.push_back(ListBoxItem(list, i));
    return items;
}

std::string ListBoxItem(const QListWidget* list, int index)
{
    const QListWidgetItem* item = list->item(index);
    if (!item)
        return {};
    const QVariant bytes = item->data(kPathRole);
    if (bytes.isValid()) {
        const QByteArray b = bytes.toByteArray();
        return std::string(b.constData(), static_cast<std::size_t>(b.size()));
    }
    return item->text().toStdString();
}

void SetListBoxItems(QListWidget* list, const std::vector<std::string>& items)
{
    const QSignalBlocker blocker(list);
    list->clear();
    for (const std::string& item : items)
        AddListBoxItem(list, item);
}

void AddListBoxItem(QListWidget* list, const std::string& item)
{
    const QSignalBlocker blocker(list);
    auto* row = new QListWidgetItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    row->setData(kPathRole, QByteArray(item.data(), static_cast<qsizetype>(item.size())));
    list->addItem(row);
}

int ListBoxItemIndex(const QListWidget* list)
{
    const int row = list->currentRow();
    if (row < 0 || !list->item(row)->isSelected())
        return -1;
    return row;
}

void SetListBoxItemIndex(QListWidget* list, int index)
{
    const QSignalBlocker blocker(list);
    if (index < 0 || index >= list->count()) {
        list->setCurrentRow(-1);
        list->clearSelection();
        return;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void OnListBoxClick(QListWidget* list, QObject* context, std::function<void()> handler)
{
    list->viewport()->installEventFilter(new EmptyPressFilter(list));
    LeftButtonChooses(list);
    QObject::connect(list, &QListWidget::itemSelectionChanged, context, std::move(handler));
}

} // namespace lumadesk
