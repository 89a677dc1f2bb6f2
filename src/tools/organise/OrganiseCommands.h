#pragma once
// The organising commands as the user meets them: the checks with their messages, the
// questions, the file operations (through Svc().Files) and the closing report. They know
// nothing of the window: it hands in the shown folder and the selected names, and refreshes
// its view from what comes back.
#include "platform/FileOperations.h"
#include "tools/organise/OrganiseRules.h"

#include <string>
#include <vector>

class QWidget;

namespace lumadesk {

struct TOrganiseRun {
    bool Started = false;         // the checks passed and files were worked on
    std::vector<TFileOp> Results; // one per selected file, in the order given
    bool AnyDone() const;
};

// The steps of copy, move and trash, so that the work on the files can run away from the
// window: the plan asks its questions and refuses with its messages; the work touches only the
// files (any thread); the finish asks what the work left to ask and reports.
struct TOrganisePlan {
    bool Started = false; // the checks passed and the user agreed
    TOrganiseCommand Command = TOrganiseCommand::Copy;
    std::string Folder;             // where the files are
    std::vector<std::string> Names; // the selected files
    std::string Target;             // copy and move: where they go
};
TOrganisePlan PlanCopyOrMove(TOrganiseCommand command, const std::string& sourceFolder,
    const std::vector<std::string>& selectedNames, const std::string& targetFolder);
TOrganisePlan PlanTrash(const std::string& folder, const std::vector<std::string>& selectedNames);
std::vector<TFileOp> WorkOnFiles(FileOperations& files, const TOrganisePlan& plan);
void FinishWork(const TOrganisePlan& plan, std::vector<TFileOp>& results);

// Copy or move the selected files of the source folder into the target folder. Refused with a
// message without a selection, without a target, or when source and target are one folder
// (by text or by identity). A missing target is offered to be made, with its parents, for
// move as for copy. Every file is reported on.
TOrganiseRun RunCopyOrMove(TOrganiseCommand command, const std::string& sourceFolder,
    const std::vector<std::string>& selectedNames, const std::string& targetFolder);

// Moves the selected files to the trash after a Yes/No question. Files no trash can take are
// deleted for good only when the user says so to a second question (default No).
TOrganiseRun RunTrash(const std::string& folder, const std::vector<std::string>& selectedNames);

// Renames the one selected file through an input box, asking again after a refused name.
// Returns the new name, or "" when nothing was renamed.
std::string RunRename(const std::string& folder, const std::vector<std::string>& selectedNames, QWidget* parent);

// Texts of the commands (information boxes unless said otherwise).
inline constexpr const char* kCopyNoSelection = "コピーするファイルをサムネイルで選択してください。";
inline constexpr const char* kMoveNoSelection = "移動するファイルをサムネイルで選択してください。";
inline constexpr const char* kDeleteNoSelection = "削除するファイルをサムネイルで選択してください。";
inline constexpr const char* kRenameNoSelection = "名前を変更するファイルをサムネイルで選択してください。";
inline constexpr const char* kRenameSeveral = "複数のファイル名を一度に変更することはできません。";
inline constexpr const char* kNoTarget = "コピー/移動先フォルダを指定してください。";
inline constexpr const char* kSameFolders = "コピー/移動元とコピー/移動先が同じです。";
inline constexpr const char* kMakeTarget = "コピー/移動先フォルダは存在しません。\rフォルダを新規作成します。"; // OK/Cancel
inline constexpr const char* kDeleteFailed = "削除に失敗しました。";
inline constexpr const char* kRenameCaption = "ファイルの名前の変更";
inline constexpr const char* kRenamePrompt = "新しい名前を入力してください。";
inline constexpr const char* kRenameEmpty = "名前を入力してから「OK」を押してください。";
inline constexpr const char* kRenameInvalid = "「/」を含む名前や「.」で始まる名前には変更できません。";
inline constexpr const char* kRenameOtherExtension = "拡張子の変更はできません。";
inline constexpr const char* kRenameTaken = "すでに存在するファイル名には変更できません。";
inline constexpr const char* kRenameDone = "ファイル名を変更しました。";      // plain box
inline constexpr const char* kRenameFailed = "ファイル名を変更できませんでした。"; // plain box

// The question before trashing, and the one before deleting for good what no trash took.
std::string TrashQuestionText(const std::vector<std::string>& names);
std::string DeleteForGoodQuestionText(const std::vector<std::string>& names);
// The target could not be made.
std::string MakeTargetFailedText(const TFileOp& op);

} // namespace lumadesk
