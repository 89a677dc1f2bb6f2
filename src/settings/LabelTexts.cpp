#include "settings/LabelTexts.h"

#include "settings/ListFiles.h"
#include "settings/PictureNames.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/stat.h>

namespace lumadesk {

namespace {

const char kMark[] = "★";
const char kMusicMark[] = "♪";

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name without its last extension; a leading dot alone (".hidden") is no extension.
std::string StemOf(const std::string& path)
{
    const std::string name = FileNameOf(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool IsMp3(const std::string& path)
{
    const std::string name = FileNameOf(path);
    if (name.size() < 4)
        return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return ext == ".MP3";
}

} // namespace

std::string ListNumber(TListPosition position)
{
    if (position.Index < 0)
        return "0. ";
    return ZeroPaddedNumber(position.Index + 1, position.Count) + ". ";
}

TLabelText NameLabelText(const std::string& picture, bool showFileName, bool mark, bool index,
                         TListPosition folders)
{
    const std::string symbol = mark ? kMark : "";
    if (showFileName) {
        const std::string name = FileNameOf(picture);
        return {symbol + name, "画像ファイル名：" + name};
    }
    const std::string folder = FolderOfFile(picture);
    const std::string name = FolderNameOf(folder);
    const std::string number = index ? ListNumber(folders) : "";
    return {symbol + number + name, "画像フォルダ名：" + name};
}

std::string CountLabelText(const TCountInput& input)
{
    const int total = input.Pictures.Count;
    std::string text;
    if (input.Random) {
        const int drawn = input.FromFolderCommand ? 1 : std::max(0, total - input.InBag);
        text = ZeroPaddedNumber(drawn, total) + "/" + ZeroPaddedNumber(total, total) + " Random";
    } else {
        text = ZeroPaddedNumber(input.Pictures.Index + 1, total) + "/" + ZeroPaddedNumber(total, total);
    }
    if (input.SaverMode)
        text += " SaverMode";
    return text;
}

std::string FormatLabelDate(const TExifDateTime& date, bool withTime)
{
    char text[96];
    if (withTime)
        std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", date.Year, date.Month, date.Day, date.Hour,
                      date.Minute, date.Second);
    else
        std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.Year, date.Month, date.Day);
    return text;
}

TLabelText DateLabelText(const std::string& picture, bool withTime, const TDateSource& dateTaken,
                         const TDateSource& fileDate)
{
    if (dateTaken)
        if (const std::optional<TExifDateTime> taken = dateTaken(picture))
            return {FormatLabelDate(*taken, withTime), "撮影日付"};
    if (fileDate)
        if (const std::optional<TExifDateTime> written = fileDate(picture))
            return {"File " + FormatLabelDate(*written, withTime), "ファイル日付"};
    return {};
}

TLabelText TPictureDate::Text(const std::string& picture, bool withTime, const TDateSource& dateTaken,
                              const TDateSource& fileDate)
{
    if (!known_ || picture != picture_) {
        known_ = true;
        picture_ = picture;
        taken_ = dateTaken ? dateTaken(picture) : std::nullopt;
        // The file's date is only wanted without a date taken.
        written_ = !taken_ && fileDate ? fileDate(picture) : std::nullopt;
    }
    return DateLabelText(
        picture, withTime, [this](const std::string&) { return taken_; },
        [this](const std::string&) { return written_; });
}

TLabelText MusicLabelText(const std::string& music, bool mark, bool index, TListPosition musics, int tagOrder,
                          const TTagLookup& tags)
{
    const std::string prefix = std::string(mark ? kMusicMark : "") + (index ? ListNumber(musics) : "");
    if (tags && IsMp3(music)) {
        if (const std::optional<TTrackTags> found = tags(music);
            found && !found->Artist.empty() && !found->Title.empty()) {
            if (tagOrder == 1) {
                const std::string name = found->Title + "/" + found->Artist;
                return {prefix + name, "BGM曲名（タイトル / アーティスト）：" + name};
            }
            const std::string name = found->Artist + "/" + found->Title;
            return {prefix + name, "BGM曲名（アーティスト / タイトル）：" + name};
        }
    }
    const std::string stem = StemOf(music);
    return {prefix + stem, stem};
}

std::string StateLabelText(TPlayState state, bool randomOrder)
{
    std::string text;
    switch (state) {
    case TPlayState::Playing:
        text = "--:--/--:-- Playing";
        break;
    case TPlayState::Paused:
        text = "--:--/--:-- Paused";
        break;
    case TPlayState::Stopped:
        text = "--:--/--:-- Stopped";
        break;
    case TPlayState::None:
        return {};
    }
    return randomOrder ? text + " Random" : text;
}

std::string StateTextWithPlayTime(const std::string& stateText, const std::string& playTime)
{
    static const std::string placeholder = "--:--/--:--";
    if (playTime.empty() || stateText.compare(0, placeholder.size(), placeholder) != 0)
        return stateText;
    return playTime + stateText.substr(placeholder.size());
}

std::string ClockLabelText(const QTime& time)
{
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour(), time.minute(), time.second());
    return text;
}

std::string SampleMusicText(bool mark, bool index, bool showFileName, TListPosition folders)
{
    std::string text = mark ? kMark : "";
    if (!showFileName && index)
        text += ListNumber(folders);
    return text + "BGM曲名";
}

std::optional<TExifDateTime> ExifDateTaken(const std::string& path)
{
    try {
        TExifInfo exif;
        // No error of the reader becomes an exception here: a picture without a readable date
        // simply shows its file date.
        exif.OnError = [](TExifInfo*, int, bool& AllowError) { AllowError = false; };
        if (!exif.HasExif(path))
            return std::nullopt;
        exif.SetImageFileName(path);
        if (!exif.TagExists(tagDateTimeOriginal, 1))
            return std::nullopt;
        return exif.DateTimeOriginal();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<TExifDateTime> FileDateOf(const std::string& path)
{
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    std::tm local {};
    const std::time_t written = info.st_mtim.tv_sec;
    if (!::localtime_r(&written, &local))
        return std::nullopt;
    return TExifDateTime {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour,        local.tm_min,     local.tm_sec & ~1};
}

} // namespace lumadesk
