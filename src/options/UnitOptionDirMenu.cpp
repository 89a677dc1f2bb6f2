// The folder list's pop-up menu: renaming a folder on disk.
#include "options/FolderRename.h"
#include "options/UnitOption.h"
#include "platform/Menu.h"
#include "platform/MenuQt.h"

#include <QListWidget>

namespace lumadesk {

void TfrmPOption::CreatePopupMenuDir()
{
    PopupMenuDir = new TPopupMenu("PopupMenuDir");
    PopupMenuDir->setParent(this);
    pmnDirRename = PopupMenuDir->Items()->Add("pmnDirRename", "フォルダの名前の変更(&R)");
    pmnDirRename->OnClick = [this](QObject* Sender) { pmnDirRenameClick(Sender); };
    ListBox2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListBox2, &QWidget::customContextMenuRequested, this,
        [this](const QPoint& pos) { PopupMenuAt(*PopupMenuDir, ListBox2->viewport()->mapToGlobal(pos), this); });
}

void TfrmPOption::pmnDirRenameClick(QObject* Sender)
{
    const int index = ListBoxItemIndex(ListBox2);
    if (index < 0)
        return;
    const std::string folder = ListBoxItem(ListBox2, index);
    const std::string shown = setup_.Host ? setup_.Host->CurrentFolder() : std::string();
    const std::string renamed = RenameFolderOnDisk(folder, shown, this);
    if (renamed.empty())
        return;
    SetListBoxItems(ListBox2, RenamedEntries(FolderList(), folder, renamed));
    SetListBoxItemIndex(ListBox2, index);
    ListsEdited = true;
}

} // namespace lumadesk
