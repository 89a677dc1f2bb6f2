#pragma once
// Finding a registered folder by part of its name, without widgets: the match, the drop-down
// history, what a folder holds, and the walk over the folder list in steps that a worker runs
// while the window goes on.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace lumadesk {

// What a folder holds: whether it exists, whether it could be listed, and its picture names in
// name order.
struct TFolderScan {
    bool Exists = false;
    bool Readable = false;
    std::vector<std::string> Names;
};
TFolderScan ScanFolder(const std::string& folder);

// Whether `key` occurs in `candidate` with letter case ignored (both upper-cased character by
// character, any script). An empty key matches nothing.
bool FolderMatches(const std::string& candidate, const std::string& key);

// The last path part of every folder, in order.
std::vector<std::string> FolderNames(const std::vector<std::string>& folders);

inline constexpr std::size_t kSearchHistoryLimit = 10;

// The drop-down history after searching `text`: the text on top, any equal older entry gone,
// at most `limit` entries. Searching the text already on top changes nothing.
std::vector<std::string> PushHistory(std::vector<std::string> history, const std::string& text,
                                     std::size_t limit = kSearchHistoryLimit);

// One search over a snapshot of the folder list.
struct TSearchRequest {
    std::vector<std::string> Folders; // whole paths
    std::vector<std::string> Names;   // their last parts (FolderNames)
    std::string Key;
    bool WholePath = false;           // match the whole path, not only the last part
    // What a matching folder holds; ScanFolder when empty.
    std::function<TFolderScan(const std::string& folder)> Scan;
};

// What one step of the walk found.
struct TSearchStep {
    int Found = -1;                   // the first usable match; -1: none in this step
    std::vector<std::string> Pictures; // its picture names
    int Next = -1;                    // where the next step begins; -1: the walk is over
    int Unreadable = 0;               // matches that could not be read, passed over
    int Missing = 0;                  // matches that are gone or hold no picture, passed over
};

// Looks at the entries from `from` on, at most `limit` of them, for a match that exists, can be
// read and holds a picture. Stops early (Next = -1, nothing found) when `cancel` becomes true.
TSearchStep SearchFolders(const TSearchRequest& request, int from, int limit, const std::atomic<bool>* cancel);

} // namespace lumadesk
