#pragma once
// The folder and music lists live in list boxes of the options dialog. These helpers read and set
// their entries and item index the same way everywhere: an entry keeps a path's exact bytes (the
// shown text is only their UTF-8 reading), and the program's own changes send no change signal.
#include <string>
#include <vector>

class QListWidget;

namespace lumadesk {

std::vector<std::string> ListBoxItems(const QListWidget* list);
std::string ListBoxItem(const QListWidget* list, int index);
void SetListBoxItems(QListWidget* list, const std::vector<std::string>& items); // leaves no selection
void AddListBoxItem(QListWidget* list, const std::string& item);
int ListBoxItemIndex(const QListWidget* list); // -1 when nothing is selected
void SetListBoxItemIndex(QListWidget* list, int index);

} // namespace lumadesk
