#pragma once
// Lists, trees and drop-down lists whose entries only the left button chooses. Qt's item views
// make the entry under any button current (and a drop-down list takes it on any button's release),
// so a right click would choose the entry before its menu opens, and a middle click would run
// it. Here the other buttons leave the choice alone: the menu that a right click opens acts on
// the entry chosen before, as the context-menu event still comes.
class QAbstractItemView;
class QComboBox;

namespace lumadesk {

// Presses, releases and double clicks of any button but the left one on the view's entries no
// longer reach the view.
void LeftButtonChooses(QAbstractItemView* View);

// The same for the drop-down list of a combo box.
void LeftButtonChooses(QComboBox* Combo);

} // namespace lumadesk
