#include "photo/Vanished.h"

#include "photo/PictureFolder.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "settings/ListFiles.h"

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

std::string UnreadableFolderText(const std::string& Folder)
{
    return "フォルダ、 \" " + Folder + " \" を読み取れないので表示できません。\r"
           "フォルダリストの登録はそのままにしました。";
}

bool TVanishedNotice::FirstTime(const std::string& Path)
{
    if (Path == last_)
        return false;
    last_ = Path;
    return true;
}

void TVanishedWatch::Tell(const std::string& Path, const std::string& Text, bool Slideshow)
{
    if (notice_.FirstTime(Path))
        Say(Text, Slideshow);
}

void TVanishedWatch::Say(const std::string& Text, bool Slideshow)
{
    if (!Svc().Messages)
        return;
    // A slideshow goes on under a notice that does not wait and does not stay; the one that
    // tells why a show stopped waits for nothing either, but stays to be read, with the keys.
    if (Slideshow && hooks_.SlideshowRunning() && hooks_.ShowNotice)
        hooks_.ShowNotice(Text);
    else if (Slideshow && !hooks_.SlideshowRunning())
        Svc().Messages->NoticeToRead(Text);
    else if (Slideshow)
        Svc().Messages->Notice(Text);
    else
        Svc().Messages->Information(Text);
}

void TVanishedWatch::TellUnreadable(const std::vector<std::string>& Folders)
{
    for (const std::string& folder : Folders)
        if (unreadableTold_.insert(folder).second)
            Say(UnreadableFolderText(folder), hooks_.SlideshowRunning());
}

void TVanishedWatch::ShowEnded()
{
    unreadableTold_.clear();
}

bool TVanishedWatch::GoOn(const std::string& Gone, QObject* Sender)
{
    const bool slideshow = hooks_.SlideshowRunning();
    const std::string folder = FolderOfFile(Gone);
    bool exists = false;
    std::vector<std::string> names = ListPictureNames(folder, &exists);
    const int next = NextRemainingPicture(names, NameOfFile(Gone));
    if (next >= 0) {
        // The folder is read again and the picture after the one that went shows.
        if (Gone == hooks_.LoadedFile())
            Tell(Gone, VanishedPictureText(Gone), slideshow);
        // The name-order neighbour may have been shown in this pass already; the pass goes on
        // over the new reading instead.
        if (hooks_.DrawsAtRandom && hooks_.DrawsAtRandom()) {
            hooks_.ReadFolderAgain(folder, std::move(names));
            return false;
        }
        return hooks_.ShowInFolder(folder, std::move(names), next, Sender);
    }

    // The folder went, or holds no picture now: the next usable folder of the list.
    std::vector<std::string> unreadable;
    std::optional<TUsableFolder> found = hooks_.NextUsableFolder(unreadable);
    TellUnreadable(unreadable);
    if (found) {
        Tell(folder, VanishedFolderText(folder, exists, TAfterVanished::NextFolder), slideshow);
        return hooks_.ShowListFolder(std::move(*found), Sender);
    }
    // The show ends first: the notice that says so is no notice over a show, and stays until
    // it is read.
    if (slideshow)
        hooks_.StopSlideshow();
    // A picture that went is not left on screen.
    if (PictureGone(hooks_.LoadedFile()))
        hooks_.ShowWithoutPicture(folder, std::move(names), Sender);
    Tell(folder,
         VanishedFolderText(folder, exists, slideshow ? TAfterVanished::SlideshowStopped : TAfterVanished::NothingLeft),
         slideshow);
    return false;
}

bool TVanishedWatch::CheckShownPicture(QObject* Sender)
{
    // Only a picture that is on screen can have gone from under it.
    const std::string gone = hooks_.ShownFile();
    if (hooks_.LoadedFile().empty() || gone != hooks_.LoadedFile() || !PictureGone(gone))
        return false;
    GoOn(gone, Sender);
    return hooks_.LoadedFile() != gone;
}

} // namespace lumadesk
