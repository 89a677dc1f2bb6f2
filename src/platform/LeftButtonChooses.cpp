#include "platform/LeftButtonChooses.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>

namespace lumadesk {

namespace {

// Takes presses, releases and double clicks of every button but the left one.
class TOtherButtonsFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        const QEvent::Type type = Event->type();
        const bool click = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                           type == QEvent::MouseButtonDblClick;
        return click && static_cast<QMouseEvent*>(Event)->button() != Qt::LeftButton;
    }
};

} // namespace

void LeftButtonChooses(QAbstractItemView* View)
{
    // Filters run newest first: this one comes before the view's own and a drop-down's.
    View->viewport()->installEventFilter(new TOtherButtonsFilter(View));
}

void LeftButtonChooses(QComboBox* Combo)
{
    // Asking for the view makes the drop-down, whose own filters go in first.
    LeftButtonChooses(Combo->view());
}

} // namespace lumadesk
