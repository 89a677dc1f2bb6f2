#pragma once
// The folder and music lists live in list boxes of the options dialog. These helpers read and set
// their entries and item index the same way everywhere: an entry keeps a path's exact bytes (the
// shown text is only their UTF-8 reading), and the program's own changes send no change signal.
#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QObject;

namespace lumadesk {

std::vector<std::string> ListBoxItems(const QListWidget* list);
std::string ListBoxItem(const QListWidget* list, int index);
void SetListBoxItems(QListWidget* list, const std::vector<std::string>& items); // leaves no selection
void AddListBoxItem(QListWidget* list, const std::string& item);
int ListBoxItemIndex(const QListWidget* list); // -1 when nothing is selected
void SetListBoxItemIndex(QListWidget* list, int index);
// Runs `handler` (while `context` lives) once the user's click or key has chosen an entry or
// taken the choice away, with the list's selection already as the user left it. A mouse press
// makes the pressed entry current before it selects it, so a handler run on the change of the
// current row would read "nothing selected". A press below the entries changes nothing: the
// choice goes only with a double click. Only the left button chooses or takes the choice away.
void OnListBoxClick(QListWidget* list, QObject* context, std::function<void()> handler);

} // namespace lumadesk
