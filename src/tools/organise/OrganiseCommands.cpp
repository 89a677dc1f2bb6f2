#include "tools/organise/OrganiseCommands.h"

#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Services.h"

#include <QInputDialog>

#include <algorithm>
#include <sys/stat.h>

namespace lumadesk {

namespace {

std::string Join(const std::string& folder, const std::string& name)
{
    return folder == "/" ? "/" + name : folder + "/" + name;
}

MessageService& Messages()
{
    return *Svc().Messages;
}

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace

bool TOrganiseRun::AnyDone() const
{
    return std::any_of(Results.begin(), Results.end(), [](const TFileOp& op) { return op.Ok(); });
}

std::string TrashQuestionText(const std::vector<std::string>& names)
{
    if (names.size() == 1)
        return "\"" + names.front() + "\" をごみ箱へ移動しますか？";
    return "選択した " + std::to_string(names.size()) + " 個のファイルをごみ箱へ移動しますか？";
}

std::string DeleteForGoodQuestionText(const std::vector<std::string>& names)
{
    std::string text = names.size() == 1 ? "\"" + names.front() + "\" はごみ箱へ移動できません。"
                                         : std::to_string(names.size()) + " 個のファイルはごみ箱へ移動できません。";
    return text + "\r完全に削除しますか？（元に戻すことはできません）";
}

std::string MakeTargetFailedText(const TFileOp& op)
{
    return "コピー/移動先フォルダを作成できませんでした。\r" + FileOpReason(op);
}

TOrganiseRun RunCopyOrMove(TOrganiseCommand command, const std::string& sourceFolder,
    const std::vector<std::string>& selectedNames, const std::string& targetFolder)
{
    TOrganiseRun run;
    if (selectedNames.empty()) {
        Messages().Information(command == TOrganiseCommand::Move ? kMoveNoSelection : kCopyNoSelection);
        return run;
    }
    if (targetFolder.empty()) {
        Messages().Information(kNoTarget);
        return run;
    }
    // One folder by another spelling (a link, a "/" at the end) is the same folder.
    if (sourceFolder == targetFolder || SameFile(sourceFolder, targetFolder)) {
        Messages().Information(kSameFolders);
        return run;
    }
    FileOperations& files = *Svc().Files;
    if (!Exists(targetFolder)) {
        if (Messages().Question(kMakeTarget) != MsgResult::OK)
            return run;
        const TFileOp made = files.MakeFolderPath(targetFolder);
        if (!made.Ok()) {
            Messages().Information(MakeTargetFailedText(made));
            return run;
        }
    }
    run.Started = true;
    for (const std::string& name : selectedNames) {
        const std::string path = Join(sourceFolder, name);
        run.Results.push_back(
            command == TOrganiseCommand::Move ? files.MoveInto(path, targetFolder) : files.CopyInto(path, targetFolder));
    }
    Messages().Information(OrganiseReport(command, run.Results));
    return run;
}

TOrganiseRun RunTrash(const std::string& folder, const std::vector<std::string>& selectedNames)
{
    TOrganiseRun run;
    if (selectedNames.empty()) {
        Messages().Information(kDeleteNoSelection);
        return run;
    }
    if (Messages().Confirmation(TrashQuestionText(selectedNames)) != MsgResult::Yes) {
        Messages().Information(kDeleteFailed);
        return run;
    }
    run.Started = true;
    FileOperations& files = *Svc().Files;
    std::vector<std::size_t> untrashable;
    for (const std::string& name : selectedNames) {
        run.Results.push_back(files.Trash(Join(folder, name)));
        if (run.Results.back().Kind == TFileOpKind::TrashUnavailable)
            untrashable.push_back(run.Results.size() - 1);
    }
    if (!untrashable.empty()) {
        std::vector<std::string> names;
        for (std::size_t i : untrashable)
            names.push_back(selectedNames[i]);
        if (Messages().ConfirmationDefaultNo(DeleteForGoodQuestionText(names)) == MsgResult::Yes) {
            for (std::size_t i : untrashable)
                run.Results[i] = files.DeletePermanently(Join(folder, selectedNames[i]));
        }
    }
    Messages().Information(OrganiseReport(TOrganiseCommand::Trash, run.Results));
    return run;
}

std::string RunRename(const std::string& folder, const std::vector<std::string>& selectedNames, QWidget* parent)
{
    if (selectedNames.empty()) {
        Messages().Information(kRenameNoSelection);
        return {};
    }
    if (selectedNames.size() > 1) {
        Messages().Information(kRenameSeveral);
        return {};
    }
    const std::string oldName = selectedNames.front();
    const std::string path = Join(folder, oldName);
    for (;;) {
        if (!Exists(path))
            return {};
        QInputDialog box(parent);
        box.setObjectName(QStringLiteral("RenameInputBox"));
        box.setWindowTitle(QString::fromUtf8(kRenameCaption));
        box.setLabelText(QString::fromUtf8(kRenamePrompt));
        box.setTextValue(QString::fromStdString(oldName));
        if (Svc().Modal->ShowModal(box) != mrOk)
            return {};
        const TRenameCheck check = CheckRename(oldName, box.textValue().toStdString());
        switch (check.Rule) {
        case TRenameRule::Empty: Messages().Information(kRenameEmpty); continue;
        case TRenameRule::InvalidName: Messages().Information(kRenameInvalid); continue;
        case TRenameRule::OtherExtension: Messages().Information(kRenameOtherExtension); continue;
        case TRenameRule::Ok: break;
        }
        const TFileOp op = Svc().Files->Rename(path, check.NewName);
        if (op.Kind == TFileOpKind::TargetExists) {
            Messages().Information(kRenameTaken);
            continue;
        }
        if (op.Kind == TFileOpKind::SourceMissing)
            return {};
        if (!op.Ok()) {
            Messages().Plain(std::string(kRenameFailed) + "\r" + FileOpReason(op));
            return {};
        }
        Messages().Plain(kRenameDone);
        return check.NewName;
    }
}

} // namespace lumadesk
