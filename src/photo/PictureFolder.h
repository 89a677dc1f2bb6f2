#pragma once
// The picture files of one folder, as the main window steps through them (FileListBox1): the
// names of the folder's files with a picture extension, sorted by name, and the selected one.
// Pointing the list at a folder reads it in one pass; nothing else touches the disk.
//
// Names are kept as the file system gives them (any bytes) and compared exactly: "A.jpg" and
// "a.jpg" are two pictures. Which names are pictures, and their order, are PictureNames.h's.
#include "settings/PictureNames.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumadesk {

// One reading of a folder's picture names, shared by the list and what was built on it (a shuffle
// bag), so that a later reading can be compared with it name by name.
struct TListReading {
    std::uint64_t Generation = 0; // see TPictureFolder::Generation
    std::string Folder;
    std::shared_ptr<const std::vector<std::string>> Names; // never null
};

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
    int Count() const { return static_cast<int>(reading_.Names->size()); }
    // The name at index; throws std::out_of_range.
    const std::string& Items(int index) const;
    const std::vector<std::string>& Names() const { return *reading_.Names; }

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
    std::uint64_t Generation() const { return reading_.Generation; }
    // The current reading: folder, names and generation.
    const TListReading& Reading() const { return reading_; }

private:
    std::string folder_;
    TListReading reading_ {0, {}, std::make_shared<const std::vector<std::string>>()};
    int index_ = -1;
};

} // namespace lumadesk
