#pragma once
// The two list files of the program folder: "Dir.dat" (the folder list) and "BGM.dat" (the music
// list). One entry per line, each line ended by CR LF, the last one too; no header, no count.
// The reader takes CR LF, a lone CR or a lone LF as a line end and keeps an empty line as an empty
// entry. Bytes pass unchanged both ways (UTF-8 on Linux, but any bytes survive a round trip).
//
// A path holding CR or LF cannot be stored this way: it is refused, never written, and reported.
#include <string>
#include <string_view>
#include <vector>

namespace lumadesk {

inline constexpr const char* kFolderListFile = "Dir.dat";
inline constexpr const char* kMusicListFile = "BGM.dat";

// The path of a list file in the program folder.
std::string ListFilePath(const std::string& programFolder, std::string_view fileName);

// The entries of a list file's bytes. "" gives no entry; a last line without a line end counts.
std::vector<std::string> ParseListFile(std::string_view bytes);

// Whether an entry can be written as one line: it holds neither CR nor LF.
bool IsStorableListEntry(std::string_view entry);

// The bytes of a list file holding `entries` in order. Entries that are not storable are left out
// and, when `refused` is given, appended to it.
std::string SerialiseListFile(const std::vector<std::string>& entries, std::vector<std::string>* refused);

// What an entry names: a music file (anything that exists and is not a folder) or a folder.
enum class TListKind { MusicFiles, Folders };

// Whether `entry` names an existing thing of `kind`; an empty entry, or one holding a NUL byte,
// names nothing.
bool ListEntryExists(const std::string& entry, TListKind kind);

struct TListLoad {
    std::vector<std::string> Entries; // the entries that name an existing thing, in file order
    int LinesRead = 0;                // lines of the file, dropped ones included
    int Missing = 0;                  // lines dropped: empty, or naming nothing of the list's kind
    std::string Error;                // the file exists but could not be read; nothing was loaded
};

// Reads a list file and drops (and counts) the entries that name nothing. A missing file is an
// empty list without error.
TListLoad LoadListFile(const std::string& path, TListKind kind);

struct TListSave {
    std::string Path;
    bool Written = false;
    std::vector<std::string> Refused; // entries left out because they hold a line break
    std::string Error;                // why the file was not written; the old file is untouched
};

// Writes `entries` to `path` atomically, leaving out the entries that are not storable.
TListSave SaveListFile(const std::string& path, const std::vector<std::string>& entries);

// The text that reports a save to the user: the write error and the refused entries (their line
// breaks shown as "\r" and "\n"), or "" when there is nothing to report.
std::string ListSaveMessage(const TListSave& save);

// Adds what a save has to tell to a report of several saves (a blank line between them), so the
// user sees one box for all the lists written together.
void NoteListSave(std::string& report, const TListSave& save);

// The position of the first entry equal to `entry` (exact comparison: Linux paths are
// case-sensitive), or -1.
int FindListEntry(const std::vector<std::string>& entries, std::string_view entry);

// The folder of a file path without a trailing "/" (the root stays "/"); "" when the path names
// no folder.
std::string FolderOfFile(const std::string& file);

} // namespace lumadesk
