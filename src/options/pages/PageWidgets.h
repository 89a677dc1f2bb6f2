#pragma once
// Small builders for the options pages' controls: every control carries its name as its object
// name, and captions are plain text sized by the layout from the text in the dialog's font.
#include "platform/LeftButtonChooses.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QString>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <initializer_list>

namespace lumadesk::pages {

inline QString Q(const char* text)
{
    return QString::fromUtf8(text);
}

inline QLabel* Caption(QWidget* parent, const char* text)
{
    auto* label = new QLabel(Q(text), parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

inline QPushButton* Button(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(Q(caption), parent);
    button->setObjectName(Q(name));
    return button;
}

// A "初期に戻す" button.
inline QPushButton* DefaultButton(QWidget* parent, const char* name)
{
    return Button(parent, name, "初期に戻す");
}

// A horizontal line of widgets (nullptr: a stretch).
inline QWidget* Row(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets) {
        if (w)
            layout->addWidget(w);
        else
            layout->addStretch(1);
    }
    return row;
}

inline QGroupBox* Group(QWidget* parent, const char* caption, std::initializer_list<QWidget*> rows)
{
    auto* group = new QGroupBox(Q(caption), parent);
    auto* layout = new QVBoxLayout(group);
    for (QWidget* row : rows)
        layout->addWidget(row);
    return group;
}

// An up-down with its range and first value.
inline QSpinBox* UpDown(QWidget* parent, const char* name, int min, int max, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(Q(name));
    spin->setRange(min, max);
    spin->setValue(value);
    return spin;
}

// A track bar beside its up-down: both get the same range.
inline void MatchRange(QSlider* bar, const QSpinBox* upDown)
{
    bar->setRange(upDown->minimum(), upDown->maximum());
}

// A tree that turns pages, where a group stands for its first child: its handler makes the child
// current. A mouse click selects the clicked row only after that handler ran, so the highlight
// is put back on the current row, the one whose page shows. Only the left button turns pages.
inline void HighlightFollowsCurrent(QTreeWidget* tree)
{
    LeftButtonChooses(tree);
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree, [tree] {
        const QModelIndex current = tree->currentIndex();
        if (current.isValid() && !tree->selectionModel()->isSelected(current))
            tree->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    });
}

} // namespace lumadesk::pages
