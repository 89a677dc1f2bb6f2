#pragma once
// What the six information labels say: the picture's file or folder name, the picture count,
// the date taken, the music title, the play state and the clock. Every composer is a plain
// function of its inputs; the file system, the EXIF reader and the tag reader come in as
// sources, so the rules can be checked without files.
#include "components/ExifInfo.h"
#include "settings/BGMNames.h"

#include <QTime>
#include <array>
#include <functional>
#include <optional>
#include <string>

namespace lumadesk {

// The labels, in the order the window and its settings list them.
enum TLabelKind { lkName, lkCount, lkDate, lkMusic, lkState, lkClock };
inline constexpr int kLabelCount = 6;

// A label's text and its hint (tool tip).
struct TLabelText {
    std::string Text;
    std::string Hint;
    bool operator==(const TLabelText&) const = default;
};

// The selected entry of a list and the number of entries; Index -1 when nothing is selected.
struct TListPosition {
    int Index = -1;
    int Count = 0;
};

// The number a label puts before a list entry: the 1-based position padded by the list's size,
// then ". " ("03. " for the third of twelve). Without a selection the plain "0. ".
std::string ListNumber(TListPosition position);

// Name label. File-name mode: "★" (mark) + the picture's file name, never numbered. Folder
// mode: "★" + the folder list number (index) + the name of the picture's folder ("/" for a
// picture in the root folder).
TLabelText NameLabelText(const std::string& picture, bool showFileName, bool mark, bool index,
                         TListPosition folders);

struct TCountInput {
    TListPosition Pictures; // the shown picture among the files of its folder
    bool Random = false;    // a slideshow in random order runs
    bool FromFolderCommand = false; // the update comes from a command that shows a new folder
    int InBag = 0;          // pictures still waiting in the random order's bag
    bool SaverMode = false; // a saver-mode slideshow runs
};
// Count label: position "/" total, both padded by the total ("03/12"); in random order the
// position is the number of pictures already drawn (1 right after a folder change) and
// " Random" follows; " SaverMode" ends the text of a saver-mode slideshow.
std::string CountLabelText(const TCountInput& input);

// A date source answers a file's date, or nothing.
using TDateSource = std::function<std::optional<TExifDateTime>(const std::string& path)>;

// "yyyy/mm/dd hh:mm:ss", or "yyyy/mm/dd" without the time.
std::string FormatLabelDate(const TExifDateTime& date, bool withTime);

// Date label: the date taken, hint "撮影日付"; else "File " + the file's date, hint
// "ファイル日付"; an empty text and hint when neither is known (the file has gone).
TLabelText DateLabelText(const std::string& picture, bool withTime, const TDateSource& dateTaken,
                         const TDateSource& fileDate);

// The date label's dates of the picture on screen, read from its file once: the labels are laid
// out again at every track, pause and state change, and each time the same picture answers from
// what was read. Forget when another picture was loaded (the same path may then be a new file).
class TPictureDate {
public:
    // DateLabelText with the sources asked only the first time for `picture` since Forget.
    TLabelText Text(const std::string& picture, bool withTime, const TDateSource& dateTaken,
                    const TDateSource& fileDate);
    void Forget() { known_ = false; }

private:
    bool known_ = false;
    std::string picture_;
    std::optional<TExifDateTime> taken_, written_;
};

// Music label: "♪" (mark) + the music list number (index) + for an ".mp3" file with both tags
// "artist/title" (tag order 1: "title/artist") with a hint naming the order, else the file name
// without its extension, which is also the hint. Tags are looked up only for ".mp3" files; any
// tag order other than 1 counts as 0.
TLabelText MusicLabelText(const std::string& music, bool mark, bool index, TListPosition musics, int tagOrder,
                          const TTagLookup& tags);

// The music player's mode as the state label sees it.
enum class TPlayState { None, Stopped, Playing, Paused };

// State label: "--:--/--:-- Playing" / "Paused" / "Stopped" (+ " Random"); empty in any other mode.
std::string StateLabelText(TPlayState state, bool randomOrder);

// The state text with the play time ("mm:ss/mm:ss" or "h:mm:ss/h:mm:ss") in place of its
// "--:--/--:--"; any other text as it is.
std::string StateTextWithPlayTime(const std::string& stateText, const std::string& playTime);

// Clock label: "hh:mm:ss", hours 0 to 23.
std::string ClockLabelText(const QTime& time);

// The music sample of the font preview when no track can be named: the name label's mark and,
// when the name label shows the folder with numbers on, the folder number, then "BGM曲名".
std::string SampleMusicText(bool mark, bool index, bool showFileName, TListPosition folders);

// The real sources. The date taken of a JPEG's EXIF block (tag 0x9003 of the Exif directory);
// nothing when the file has no such block or tag or the date cannot be read. Never throws.
std::optional<TExifDateTime> ExifDateTaken(const std::string& path);
// A file's last-write time in local time, with the seconds rounded down to even as the packed
// file dates of the other platform had them; nothing when the file cannot be examined.
std::optional<TExifDateTime> FileDateOf(const std::string& path);

} // namespace lumadesk
