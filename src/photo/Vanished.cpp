#include "photo/Vanished.h"

#include "photo/PictureFolder.h"

#include <filesystem>
#include <system_error>

namespace lumadesk {

bool PictureGone(const std::string& Path)
{
    std::error_code ec;
    return !Path.empty() && !std::filesystem::is_regular_file(std::filesystem::path(Path), ec);
}

int NextRemainingPicture(const std::vector<std::string>& Names, const std::string& GoneName)
{
    if (Names.empty())
        return -1;
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (NameLess(GoneName, Names[i]))
            return static_cast<int>(i);
    }
    return 0;
}

std::string VanishedPictureText(const std::string& File)
{
    return "画像ファイル、 \" " + File + " \" が見つかりません。移動されたか削除されたようです。\r"
           "フォルダの残りの画像を表示します。";
}

std::string VanishedFolderText(const std::string& Folder, bool Exists, TAfterVanished After)
{
    std::string text = Exists ? "フォルダ、 \" " + Folder + " \" には対応形式の画像ファイル（JPEG、BMP、GIF、PNG）がなくなりました。\r"
                              : "フォルダ、 \" " + Folder + " \" が見つかりません。移動されたか削除されたようです。\r";
    switch (After) {
    case TAfterVanished::NextFolder: return text + "フォルダリストの次のフォルダを表示します。";
    case TAfterVanished::NothingLeft: return text + "ほかに表示できる画像がありません。";
    case TAfterVanished::SlideshowStopped: return text + "ほかに表示できる画像がないので、スライドショーを停止しました。";
    }
    return text;
}

bool TVanishedNotice::FirstTime(const std::string& Path)
{
    if (Path == last_)
        return false;
    last_ = Path;
    return true;
}

} // namespace lumadesk
