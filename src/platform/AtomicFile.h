#pragma once
// Whole-file writes that either replace the old file completely or leave it untouched.
#include <string>
#include <string_view>

namespace lumadesk {

// Writes `bytes` to a temporary file in the folder of `path` (see TemporaryFile: its name fits
// whatever the length of `path`'s), flushes it to disk and renames it over `path`. A writer killed
// while writing leaves nothing behind; the rare name a writer killed just before its rename leaves
// is removed by the next write into that folder. A symbolic link at `path` is followed, so the
// file it points to is replaced.
// An existing file keeps its permission bits; a new one gets those `access` names below.
// On failure nothing is left behind, the old file is untouched, `*error` (when given) receives
// "<path> に書き込めません" followed by the system's reason (WithSystemText), and the result is false.
//
// Who may read a file the write creates: whoever the process's umask lets, as with any file the
// user's programs make (0666 less the umask), or its owner only (the settings, which hold the
// password hash).
enum class TNewFileAccess { OwnerOnly, Umask };
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error,
                         TNewFileAccess access = TNewFileAccess::Umask);

// A folder the program needs for its files but could not make (its own folder under the config
// home, say): a later write into it that finds it still missing reports `reason`, the system's
// words for why it could not be made ("mkdir <folder>: Permission denied"), rather than the
// write's own "No such file or directory", which names no cause.
void NoteFolderNotMade(const std::string& folder, const std::string& reason);

// The reading side: the whole of a file into `bytes`. 0 when it was read; else the errno of the
// open or read that failed, `bytes` empty and `*error` (when given) "<path> を読み込めません"
// with the reason in parentheses.
int ReadWholeFile(const std::string& path, std::string& bytes, std::string* error = nullptr);

} // namespace lumadesk
