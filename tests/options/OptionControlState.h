#pragma once
// A control of the options dialog read as one number, so that tests can keep and compare the
// states of many controls of different kinds.
#include "options/UnitOption.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>

namespace optionstest {

// A control's state as one number (a list: its ticks as bits; a panel: its colour).
inline long long StateOf(const QWidget* w)
{
    using namespace lumadesk;
    if (const auto* spin = qobject_cast<const QSpinBox*>(w))
        return spin->value();
    if (const auto* bar = qobject_cast<const QSlider*>(w))
        return bar->value();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->currentIndex();
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isChecked() ? 1 : 0;
    if (const auto* list = qobject_cast<const QListWidget*>(w)) {
        long long bits = 0;
        for (int row = 0; row < list->count(); ++row)
            bits |= (CheckListChecked(list, row) ? 1LL : 0LL) << row;
        return bits;
    }
    return PanelColor(w);
}

} // namespace optionstest
