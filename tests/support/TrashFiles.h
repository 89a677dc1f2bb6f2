#pragma once
// Reading the freedesktop trash as a file manager does, so that tests can check that a trashed
// file is restorable from the trash's own files and put it back.
#include "support/TestFiles.h"

#include <filesystem>
#include <regex>
#include <string>

namespace lumadesk::trashfiles {

inline std::string PercentDecode(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// What a file manager reads from an info file: the original path, and whether the file is
// valid at all (group header, Path, DeletionDate in the local-time form).
struct TrashInfo {
    bool Valid = false;
    std::string Path;
};

inline TrashInfo ReadTrashInfo(const std::filesystem::path& file)
{
    static const std::regex form(
        "\\[Trash Info\\]\nPath=([A-Za-z0-9%._~/-]+)\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n");
    std::smatch m;
    const std::string text = testfiles::ReadAll(file);
    if (!std::regex_match(text, m, form))
        return {};
    return {true, PercentDecode(m[1])};
}

// Puts a trashed file back as a file manager does: by the Path of its info file, relative
// paths being relative to the folder holding the trash.
inline bool Restore(const std::string& trash, const std::string& trashName)
{
    namespace fs = std::filesystem;
    const TrashInfo info = ReadTrashInfo(fs::path(trash) / "info" / (trashName + ".trashinfo"));
    if (!info.Valid)
        return false;
    const fs::path original = info.Path.front() == '/' ? fs::path(info.Path) : fs::path(trash).parent_path() / info.Path;
    std::error_code ec;
    fs::rename(fs::path(trash) / "files" / trashName, original, ec);
    if (ec)
        return false;
    fs::remove(fs::path(trash) / "info" / (trashName + ".trashinfo"), ec);
    return !ec;
}

} // namespace lumadesk::trashfiles
