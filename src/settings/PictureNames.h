#pragma once
// Picture names as every list of pictures takes them (the main window's folder, the organising
// tool, the thumbnails): which file names are pictures, their order, and the folder listing.
// Names are kept as the file system gives them (any bytes); hidden files (a name starting with
// ".") are not listed.
#include <string>
#include <string_view>
#include <vector>

namespace lumadesk {

// Whether a file name has one of the picture extensions ".jpg", ".jpeg", ".jpe", ".bmp",
// ".gif", ".png" (ASCII case ignored).
bool IsPictureName(std::string_view name);

// The order of names in lists: compared without letter case (Unicode simple case folding of
// each UTF-8 character; bytes that are not UTF-8 compare by value after all characters), and
// names that are equal that way by their bytes. A total order: only equal names compare equal.
int CompareNames(std::string_view a, std::string_view b);
inline bool NameLess(std::string_view a, std::string_view b) { return CompareNames(a, b) < 0; }

// The picture names of a folder in name order: regular files (or links to them) with a picture
// extension, hidden files left out. A folder that does not exist or cannot be read lists
// nothing; `exists`, when given, tells whether the folder exists.
std::vector<std::string> ListPictureNames(const std::string& folder, bool* exists = nullptr);
// Whether a folder's entries can be listed (false for a folder that is missing, or that exists
// but the user may not read).
bool FolderReadable(const std::string& folder);

// A folder path as the lists keep it: without a trailing "/" (the root stays "/").
std::string NormalisedFolder(std::string folder);
// The index of the first entry of a folder list that names this folder, a trailing "/" on
// either side aside; -1 when none does.
int FindFolderEntry(const std::vector<std::string>& folders, const std::string& folder);

// The name part of a path: what follows its last "/".
std::string NameOfFile(const std::string& path);
// The name a folder is shown by: its last part, a "/" at its end aside ("/p/src/" is "src");
// the root shows itself as "/".
std::string FolderNameOf(const std::string& folder);

} // namespace lumadesk
