#include "tools/organise/OrganiseCommands.h"

#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Services.h"
#include "platform/InputBox.h"

#include <QInputDialog>

#include <algorithm>
#include <filesystem>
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

TOrganisePlan PlanCopyOrMove(TOrganiseCommand command, const std::string& sourceFolder,
    const std::vector<std::string>& selectedNames, const std::string& targetFolder)
{
    TOrganisePlan plan;
    plan.Command = command;
    if (selectedNames.empty()) {
        Messages().Information(command == TOrganiseCommand::Move ? kMoveNoSelection : kCopyNoSelection);
        return plan;
    }
    if (targetFolder.empty()) {
        Messages().Information(kNoTarget);
        return plan;
    }
    // One folder by another spelling (a link, a "/" at the end) is the same folder.
    if (sourceFolder == targetFolder || SameFile(sourceFolder, targetFolder)) {
        Messages().Information(kSameFolders);
        return plan;
    }
    if (!Exists(targetFolder)) {
        if (Messages().Question(kMakeTarget) != MsgResult::OK)
            return plan;
        const TFileOp made = Svc().Files->MakeFolderPath(targetFolder);
        if (!made.Ok()) {
            Messages().Information(MakeTargetFailedText(made));
            return plan;
        }
    }
    plan.Started = true;
    plan.Folder = sourceFolder;
    plan.Names = selectedNames;
    plan.Target = targetFolder;
    return plan;
}

TOrganisePlan PlanTrash(const std::string& folder, const std::vector<std::string>& selectedNames)
{
    TOrganisePlan plan;
    plan.Command = TOrganiseCommand::Trash;
    if (selectedNames.empty()) {
        Messages().Information(kDeleteNoSelection);
        return plan;
    }
    if (Messages().ConfirmationDefaultNo(TrashQuestionText(selectedNames)) != MsgResult::Yes) {
        Messages().Information(kDeleteFailed);
        return plan;
    }
    plan.Started = true;
    plan.Folder = folder;
    plan.Names = selectedNames;
    return plan;
}

namespace {

// For each selected name, the selected file its link reaches (-1: not a link, or a link to
// something not moved with it). A link moved with its file must be written after the file has
// gone, against the file's new place, or it would reach where the file was.
std::vector<int> LinksToMovedFiles(const std::string& folder, const std::vector<std::string>& names)
{
    std::vector<int> follows(names.size(), -1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string link = Join(folder, names[i]);
        std::error_code ec;
        if (!std::filesystem::is_symlink(link, ec))
            continue;
        for (std::size_t j = 0; j < names.size(); ++j) {
            const std::string file = Join(folder, names[j]);
            if (j != i && !std::filesystem::is_symlink(file, ec) && SameFile(link, file)) {
                follows[i] = static_cast<int>(j);
                break;
            }
        }
    }
    return follows;
}

} // namespace

std::vector<TFileOp> WorkOnFiles(FileOperations& files, const TOrganisePlan& plan)
{
    std::vector<TFileOp> results(plan.Names.size());
    const std::vector<int> follows =
        plan.Command == TOrganiseCommand::Move ? LinksToMovedFiles(plan.Folder, plan.Names) : std::vector<int>();
    auto work = [&](std::size_t i) {
        const std::string path = Join(plan.Folder, plan.Names[i]);
        switch (plan.Command) {
        case TOrganiseCommand::Copy: results[i] = files.CopyInto(path, plan.Target); break;
        case TOrganiseCommand::Move: results[i] = files.MoveInto(path, plan.Target); break;
        case TOrganiseCommand::Trash: results[i] = files.Trash(path); break;
        }
    };
    // The files first, in the order given; then the links that follow a file moved with them.
    for (std::size_t i = 0; i < plan.Names.size(); ++i) {
        if (follows.empty() || follows[i] < 0)
            work(i);
    }
    for (std::size_t i = 0; i < follows.size(); ++i) {
        if (follows[i] < 0)
            continue;
        const TFileOp& file = results[static_cast<std::size_t>(follows[i])];
        if (file.Ok())
            results[i] = files.MoveLinkInto(Join(plan.Folder, plan.Names[i]), plan.Target, file.Target);
        else
            work(i); // the file stayed: the link goes on reaching it there
    }
    return results;
}

void FinishWork(const TOrganisePlan& plan, std::vector<TFileOp>& results)
{
    if (plan.Command == TOrganiseCommand::Trash) {
        std::vector<std::size_t> untrashable;
        for (std::size_t i = 0; i < results.size(); ++i) {
            if (results[i].Kind == TFileOpKind::TrashUnavailable)
                untrashable.push_back(i);
        }
        if (!untrashable.empty()) {
            std::vector<std::string> names;
            for (std::size_t i : untrashable)
                names.push_back(plan.Names[i]);
            if (Messages().ConfirmationDefaultNo(DeleteForGoodQuestionText(names)) == MsgResult::Yes) {
                for (std::size_t i : untrashable)
                    results[i] = Svc().Files->DeletePermanently(Join(plan.Folder, plan.Names[i]));
            }
        }
    }
    Messages().Information(OrganiseReport(plan.Command, results));
}

namespace {

// Works through a plan the user went ahead with, and reports.
TOrganiseRun RunPlan(const TOrganisePlan& plan)
{
    TOrganiseRun run;
    if (!plan.Started)
        return run;
    run.Started = true;
    run.Results = WorkOnFiles(*Svc().Files, plan);
    FinishWork(plan, run.Results);
    return run;
}

} // namespace

TOrganiseRun RunCopyOrMove(TOrganiseCommand command, const std::string& sourceFolder,
    const std::vector<std::string>& selectedNames, const std::string& targetFolder)
{
    return RunPlan(PlanCopyOrMove(command, sourceFolder, selectedNames, targetFolder));
}

TOrganiseRun RunTrash(const std::string& folder, const std::vector<std::string>& selectedNames)
{
    return RunPlan(PlanTrash(folder, selectedNames));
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
    // After a refused name the command runs anew: the box holds the file's name again.
    for (;;) {
        if (!Exists(path))
            return {};
        QInputDialog box(parent);
        box.setObjectName(QStringLiteral("RenameInputBox"));
        box.setWindowTitle(QString::fromUtf8(kRenameCaption));
        box.setLabelText(QString::fromUtf8(kRenamePrompt));
        box.setTextValue(QString::fromStdString(oldName));
        SizeInputBox(box);
        if (Svc().Modal->ShowModal(box) != mrOk)
            return {};
        const TRenameCheck check = CheckRename(oldName, box.textValue().toStdString());
        switch (check.Rule) {
        case TRenameRule::Unchanged: return {};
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
