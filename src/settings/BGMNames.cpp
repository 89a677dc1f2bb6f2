#include "settings/BGMNames.h"

#include <cstdio>
#include <filesystem>

namespace lumadesk {

namespace {

bool IsMp3(const std::filesystem::path& file)
{
    const std::string ext = file.extension().string();
    if (ext.size() != 4 || ext[0] != '.')
        return false;
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(ext[1]) == 'm' && lower(ext[2]) == 'p' && ext[3] == '3';
}

} // namespace

std::string ZeroPaddedNumber(int n, int count)
{
    int width = 0;
    if (count <= 99)
        width = 2;
    else if (count <= 999)
        width = 3;
    else if (count <= 9999)
        width = 4;
    else if (count <= 99999)
        width = 5;
    char text[32];
    std::snprintf(text, sizeof text, "%.*d", width, n);
    return text;
}

std::string TrackName(const std::string& path, int tagOrder, const TTagLookup& lookup)
{
    const std::filesystem::path file(path);
    if (lookup && IsMp3(file)) {
        if (const std::optional<TTrackTags> tags = lookup(path); tags && !tags->Artist.empty() && !tags->Title.empty())
            return tagOrder == 1 ? tags->Title + "/" + tags->Artist : tags->Artist + "/" + tags->Title;
    }
    return file.filename().stem().string();
}

std::string BGMDisplayName(int number, int count, const std::string& path, int tagOrder, const TTagLookup& lookup)
{
    return "♪" + ZeroPaddedNumber(number, count) + ". " + TrackName(path, tagOrder, lookup);
}

std::vector<std::string> MakeBGMNames(const std::vector<std::string>& paths, int numberingCount, int tagOrder,
                                      const TTagLookup& lookup)
{
    std::vector<std::string> names;
    names.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        names.push_back(BGMDisplayName(static_cast<int>(i) + 1, numberingCount, paths[i], tagOrder, lookup));
    return names;
}

} // namespace lumadesk
