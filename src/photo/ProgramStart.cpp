#include "photo/ProgramStart.h"

#include "components/sMediaTagReader.h"

#include <memory>

namespace lumadesk {

QPoint KeepOnMonitor(QPoint topLeft, const QRect& monitor)
{
    if (monitor.isEmpty())
        return topLeft;
    QPoint kept = topLeft;
    const int down = topLeft.y() - monitor.top();
    if (down < 0 || down > monitor.height())
        kept.setY(monitor.top());
    const int right = topLeft.x() - monitor.left();
    if (right < 0 || right > monitor.width())
        kept.setX(monitor.left());
    return kept;
}

std::string CheckListsQuestion(int missingBGM, int missingDir)
{
    std::string text;
    if (missingBGM != 0)
        text += "BGMリストの " + std::to_string(missingBGM) + " 個のファイルは存在しません。\r";
    if (missingDir != 0)
        text += "フォルダリストの " + std::to_string(missingDir) + " 個のフォルダは存在しません。\r";
    text += "登録を削除してリストの保存データを更新してもよろしいですか？\r\r"
            "※ 外付ハードディスク等の接続を忘れた場合は、「いいえ」を押してください。";
    return text;
}

TTagLookup MediaTagLookup()
{
    auto reader = std::make_shared<TsMediaTagReader>();
    return [reader](const std::string& path) -> std::optional<TTrackTags> {
        if (!reader->ReadFromFile(path))
            return std::nullopt;
        TTrackTags tags {reader->GetValue("Artist"), reader->GetValue("Title")};
        if (tags.Artist.empty() || tags.Title.empty())
            return std::nullopt;
        return tags;
    };
}

} // namespace lumadesk
