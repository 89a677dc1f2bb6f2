#include "tools/organise/FolderBrowser.h"

#include "platform/ModalService.h"
#include "platform/Services.h"

#include <QFileDialog>

namespace lumadesk {

std::string BrowseForFolder(QWidget* parent, const std::string& title, const std::string& start)
{
    QFileDialog dialog(parent, QString::fromStdString(title), QString::fromStdString(start));
    dialog.setObjectName(QStringLiteral("FolderBrowser"));
    dialog.setFileMode(QFileDialog::Directory);
    // Our own dialog, not the desktop's: it lists folders only and stays inside the modal seam.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (Svc().Modal->ShowModal(dialog) != mrOk)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return {};
    std::string folder = chosen.front().toStdString();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

} // namespace lumadesk
