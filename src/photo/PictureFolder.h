#pragma once
// The picture files of one folder, as the main window steps through them (FileListBox1): the
// names of the folder's files with a picture extension, sorted by name, and the selected one.
// Pointing the list at a folder reads it in one pass; nothing else touches the disk.
//
// Names are kept as the file system gives them (any bytes) and compared exactly: "A.jpg" and
// "a.jpg" are two pictures. Hidden files (a name starting with ".") are not listed.
#include <cstdint>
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

// A folder path as the lists keep it: without a trailing "/" (the root stays "/").
std::string NormalisedFolder(std::string folder);

// The name part of a path: what follows its last "/".
std::string NameOfFile(const std::string& path);

class TPictureFolder {
public:
    // Points the list at a folder and reads it; nothing is selected afterwards.
    void SetDirectory(const std::string& folder);
    // Points the list at a folder whose names were read already (ListPictureNames order).
    void Assign(const std::string& folder, std::vector<std::string> names);
    // Reads the same folder again; the selected name stays selected while it is still listed.
    void Update();

    // The folder, without trailing "/"; "" before the first SetDirectory.
    const std::string& Directory() const { return folder_; }
    int Count() const { return static_cast<int>(names_.size()); }
    // The name at index; throws std::out_of_range.
    const std::string& Items(int index) const;
    const std::vector<std::string>& Names() const { return names_; }

    // The selected position; -1 when none.
    int ItemIndex() const { return index_; }
    // An index outside the list selects nothing.
    void SetItemIndex(int index);
    // The position of a name (exact comparison), or -1.
    int IndexOf(std::string_view name) const;
    // Selects a name; nothing is selected when it is not listed. Returns the new ItemIndex.
    int SelectName(std::string_view name);

    // The folder joined with the selected name; "" when nothing is selected.
    std::string FileName() const;
    // The folder joined with the name at index; throws std::out_of_range.
    std::string PathOf(int index) const;
    // The position of a full path in this list: -1 unless the path is in this folder and listed.
    int IndexOfPath(const std::string& path) const;

    // Changes every time the list is read, so that what was built on an earlier reading (a
    // shuffle bag of positions) can tell that it is out of date.
    std::uint64_t Generation() const { return generation_; }

private:
    std::string folder_;
    std::vector<std::string> names_;
    int index_ = -1;
    std::uint64_t generation_ = 0;
};

} // namespace lumadesk
