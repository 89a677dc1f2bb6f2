#include "tools/organise/OrganiseRules.h"

#include <algorithm>

namespace lumadesk {

void HistoryInsert(std::vector<std::string>& history, const std::string& folder)
{
    history.erase(std::remove(history.begin(), history.end(), folder), history.end());
    history.insert(history.begin(), folder);
    if (static_cast<int>(history.size()) > kHistoryMax)
        history.resize(kHistoryMax);
}

bool HistoryPick(std::vector<std::string>& history, int index)
{
    if (index <= 0 || index >= static_cast<int>(history.size()))
        return false;
    const std::string picked = history[static_cast<std::size_t>(index)];
    history.erase(history.begin() + index);
    history.insert(history.begin(), picked);
    return true;
}

bool SwapHistories(std::vector<std::string>& source, std::vector<std::string>& target)
{
    if (target.empty() || target.front().empty())
        return false;
    const std::string s = source.empty() ? std::string() : source.front();
    const std::string t = target.front();
    if (source.empty() || source.front() != t)
        HistoryInsert(source, t);
    if (!s.empty() && target.front() != s)
        HistoryInsert(target, s);
    return true;
}

TOrganiseButtons OrganiseButtons(bool homeShown, const std::string& targetText)
{
    const bool target = !targetText.empty();
    return {homeShown, homeShown, target, target};
}

namespace {

char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string NameOfPath(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string ExtensionOf(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return {};
    return name.substr(dot);
}

TRenameCheck CheckRename(const std::string& oldName, const std::string& entered)
{
    if (entered.empty())
        return {TRenameRule::Empty, {}};
    if (!IsValidNewName(entered) || entered.front() == '.')
        return {TRenameRule::InvalidName, {}};
    const std::string oldExt = ExtensionOf(oldName);
    std::string name = entered;
    if (ExtensionOf(entered).empty())
        name += oldExt;
    if (!SameIgnoringAsciiCase(ExtensionOf(name), oldExt))
        return {TRenameRule::OtherExtension, {}};
    if (name == oldName)
        return {TRenameRule::Unchanged, {}};
    return {TRenameRule::Ok, name};
}

TLeaveRule LeaveRule(bool registered, bool listed, int pictureCount)
{
    if (!registered)
        return TLeaveRule::RefuseUnregistered;
    if (listed && pictureCount == 0)
        return TLeaveRule::DropEmptyRegistered;
    return TLeaveRule::Leave;
}

TRegisterRule RegisterRule(bool registered, int pictureCount)
{
    if (registered)
        return TRegisterRule::AlreadyRegistered;
    if (pictureCount == 0)
        return TRegisterRule::NoPictures;
    return TRegisterRule::Register;
}

TAfterChange AfterFileChange(bool anyDone, bool listed, int countAfter, bool registered)
{
    if (!anyDone)
        return {TViewAfter::Keep, false};
    if (countAfter > 0)
        return {TViewAfter::ShowFirst, false};
    return {TViewAfter::Clear, registered && listed};
}

std::string OrganiseReport(TOrganiseCommand command, const std::vector<TFileOp>& results)
{
    const char* success = "";
    const char* failure = "";
    const char* verb = "";
    switch (command) {
    case TOrganiseCommand::Copy:
        success = "正常にコピーしました。";
        failure = "コピーに失敗しました。";
        verb = "コピー";
        break;
    case TOrganiseCommand::Move:
        success = "正常に移動しました。";
        failure = "移動に失敗しました。";
        verb = "移動";
        break;
    case TOrganiseCommand::Trash:
        success = "正常にごみ箱へ移動しました。";
        failure = "削除に失敗しました。";
        verb = "ごみ箱へ移動";
        break;
    }
    const auto done = std::count_if(results.begin(), results.end(), [](const TFileOp& op) { return op.Ok(); });
    if (!results.empty() && done == static_cast<long>(results.size()))
        return success;
    std::string text = done == 0 ? std::string(failure)
                                 : std::to_string(results.size()) + " 個のファイルのうち " + std::to_string(done) + " 個を" + verb
            + "しました。";
    constexpr int kMaxLines = 20;
    int lines = 0;
    int more = 0;
    for (const TFileOp& op : results) {
        if (op.Ok())
            continue;
        if (lines == kMaxLines) {
            ++more;
            continue;
        }
        text += "\r・" + NameOfPath(op.Source) + " … " + FileOpReason(op);
        ++lines;
    }
    if (more > 0)
        text += "\rほか " + std::to_string(more) + " 個";
    return text;
}

namespace {

std::string Quoted(const std::string& folder)
{
    return "\"" + folder + "\"";
}

} // namespace

std::string FolderNoPicturesText(const std::string& folder)
{
    return "表示中のフォルダ、 " + Quoted(folder) + " には対応形式の画像ファイル（JPEG、BMP、GIF、PNG）がありません。\r"
           "フォルダリストの登録から削除しました。";
}

std::string FolderNoPicturesOneLineText(const std::string& folder)
{
    return "表示中のフォルダ、 " + Quoted(folder)
        + " には対応形式の画像ファイル（JPEG、BMP、GIF、PNG）がありません。フォルダリストの登録から削除しました。";
}

std::string LeaveUnregisteredText(const std::string& folder)
{
    return "表示中のフォルダ、 " + Quoted(folder) + " はフォルダリストに未登録です。\r"
           "登録済みのフォルダに切り替えてから終了してください。";
}

std::string AlreadyRegisteredText(const std::string& folder)
{
    return "表示中のフォルダ、 " + Quoted(folder) + " は、フォルダリストに登録済みです。";
}

std::string RegisterNoPicturesText(const std::string& folder)
{
    return "表示中のフォルダ、 " + Quoted(folder) + " には、対応形式の画像ファイルがありません。\r"
           "JPEG、またはBMPの画像ファイルを含まないフォルダは登録できません。";
}

std::string RegisterForActualSizeText(const std::string& folder)
{
    return "表示中のフォルダ、 \" " + folder + " \" はフォルダリストに未登録です。\r"
           "実寸モードに切り替えるにはフォルダリストに登録する必要があります。\r登録してもよろしいですか？";
}

std::string FolderUnreadableText(const std::string& folder)
{
    return "フォルダ " + Quoted(folder) + " を読み込めません。\rフォルダリストの登録はそのままです。";
}

} // namespace lumadesk
