#pragma once
// Numbers and names of list entries as the lists and labels show them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumadesk {

// Entry `n` (1-based) of a list of `count` entries, padded with zeros by the list's size: at least
// 2 digits up to 99 entries, 3 up to 999, 4 up to 9999, 5 up to 99999, the plain number beyond.
std::string ZeroPaddedNumber(int n, int count);

struct TTrackTags {
    std::string Artist;
    std::string Title;
};

// Reads the artist and title tags of a music file; nothing when the file has no readable tag.
// An empty function finds no tags.
using TTagLookup = std::function<std::optional<TTrackTags>(const std::string& path)>;

// The name a track is shown by: for an ".mp3" file (any letter case) whose tag gives both an
// artist and a title, "artist/title" (tagOrder 1: "title/artist"); for any other file its name
// without the extension. The lookup is asked only for ".mp3" files.
std::string TrackName(const std::string& path, int tagOrder, const TTagLookup& lookup);

// "♪" + the zero-padded number + ". " + the track name.
std::string BGMDisplayName(int number, int count, const std::string& path, int tagOrder, const TTagLookup& lookup);

// The display names of a music list, numbered 1, 2, ... with the padding of a list of
// `numberingCount` entries (normally paths.size()).
std::vector<std::string> MakeBGMNames(const std::vector<std::string>& paths, int numberingCount, int tagOrder,
                                      const TTagLookup& lookup);

} // namespace lumadesk
