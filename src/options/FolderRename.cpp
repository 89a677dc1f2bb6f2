#include "options/FolderRename.h"

#include "platform/FileOperations.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Services.h"
#include "platform/InputBox.h"

#include <QInputDialog>

#include <sys/stat.h>

namespace lumadesk {

namespace {

bool Inside(const std::string& path, const std::string& folder)
{
    if (folder == "/")
        return path.size() > 1 && path.front() == '/';
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

bool HoldsShownFolder(const std::string& folder, const std::string& shownFolder)
{
    return !shownFolder.empty() && (shownFolder == folder || Inside(shownFolder, folder));
}

std::vector<std::string> RenamedEntries(const std::vector<std::string>& entries, const std::string& oldPath,
    const std::string& newPath)
{
    std::vector<std::string> out = entries;
    for (std::string& entry : out) {
        if (entry == oldPath)
            entry = newPath;
        else if (Inside(entry, oldPath))
            entry = newPath + entry.substr(oldPath.size());
    }
    return out;
}

std::string RenameFolderOnDisk(const std::string& folder, const std::string& shownFolder, QWidget* parent)
{
    MessageService& messages = *Svc().Messages;
    if (HoldsShownFolder(folder, shownFolder)) {
        messages.Information(kDirRenameShown);
        return {};
    }
    if (folder == "/" || !IsFolder(folder))
        return {};
    const std::size_t slash = folder.rfind('/');
    const std::string name = folder.substr(slash + 1);
    const std::string parentFolder = slash == 0 ? std::string("/") : folder.substr(0, slash);

    QInputDialog box(parent);
    box.setObjectName(QStringLiteral("FolderRenameInputBox"));
    box.setWindowTitle(QString::fromUtf8(kDirRenameCaption));
    box.setLabelText(QString::fromUtf8(kDirRenamePrompt));
    box.setTextValue(QString::fromStdString(name));
    SizeInputBox(box);
    if (Svc().Modal->ShowModal(box) != mrOk)
        return {};
    const std::string newName = box.textValue().toStdString();
    if (newName.empty() || newName == name)
        return {};
    const TFileOp op = Svc().Files->Rename(folder, newName);
    if (!op.Ok()) {
        messages.Information(std::string(kDirRenameFailed) + "\r" + FileOpReason(op));
        return {};
    }
    messages.Information(kDirRenameDone);
    return op.Target;
}

} // namespace lumadesk
