#include "photo/navigator/FolderSearch.h"

#include "photo/PictureFolder.h"

#include <QString>

#include <algorithm>
#include <filesystem>

namespace lumadesk {

TFolderScan ScanFolder(const std::string& folder)
{
    TFolderScan scan;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path path = fs::u8path(folder);
    if (folder.empty() || !fs::is_directory(path, ec))
        return scan;
    scan.Exists = true;
    if (!FolderReadable(folder))
        return scan;
    scan.Readable = true;
    scan.Names = ListPictureNames(folder);
    return scan;
}

bool FolderMatches(const std::string& candidate, const std::string& key)
{
    if (key.empty())
        return false;
    return QString::fromStdString(candidate).toUpper().contains(QString::fromStdString(key).toUpper());
}

std::vector<std::string> FolderNames(const std::vector<std::string>& folders)
{
    std::vector<std::string> names;
    names.reserve(folders.size());
    for (const std::string& f : folders)
        names.push_back(FolderNameOf(f));
    return names;
}

std::vector<std::string> PushHistory(std::vector<std::string> history, const std::string& text, std::size_t limit)
{
    if (!history.empty() && history.front() == text)
        return history;
    history.erase(std::remove(history.begin(), history.end(), text), history.end());
    history.insert(history.begin(), text);
    if (history.size() > limit)
        history.resize(limit);
    return history;
}

TSearchStep SearchFolders(const TSearchRequest& request, int from, int limit, const std::atomic<bool>* cancel)
{
    TSearchStep step;
    const int count = static_cast<int>(request.Folders.size());
    const int end = std::min(count, std::max(0, from) + std::max(1, limit));
    for (int i = std::max(0, from); i < end; ++i) {
        if (cancel && cancel->load())
            return step;
        const std::string& candidate =
            request.WholePath || i >= static_cast<int>(request.Names.size()) ? request.Folders[i] : request.Names[i];
        if (!FolderMatches(candidate, request.Key))
            continue;
        TFolderScan scan = request.Scan ? request.Scan(request.Folders[i]) : ScanFolder(request.Folders[i]);
        if (scan.Exists && !scan.Readable) {
            ++step.Unreadable;
            continue;
        }
        if (scan.Names.empty()) {
            ++step.Missing;
            continue;
        }
        step.Found = i;
        step.Pictures = std::move(scan.Names);
        return step;
    }
    step.Next = end < count ? end : -1;
    return step;
}

} // namespace lumadesk
