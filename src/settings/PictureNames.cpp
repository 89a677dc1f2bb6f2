#include "settings/PictureNames.h"

#include "components/Utf8.h"
#include "components/picture/Picture.h"

#include <QChar>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace lumadesk {

namespace {

// The folded character at byte i and its length; a byte that starts no UTF-8 character stands
// for itself above every code point.
char32_t FoldedAt(std::string_view s, std::size_t i, std::size_t& len)
{
    // ASCII, nearly every byte of most names, folds to its lower case: no table look-up.
    const unsigned char byte = static_cast<unsigned char>(s[i]);
    if (byte < 0x80) {
        len = 1;
        return byte >= 'A' && byte <= 'Z' ? char32_t(byte + ('a' - 'A')) : char32_t(byte);
    }
    char32_t cp = 0;
    len = DecodeUtf8At(s, i, cp);
    if (len == 0) {
        len = 1;
        return 0x110000 + static_cast<unsigned char>(s[i]);
    }
    return QChar::toCaseFolded(cp);
}

} // namespace

bool IsPictureName(std::string_view name)
{
    return PictureFormatForPath(name).has_value();
}

int CompareNames(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        std::size_t la = 0, lb = 0;
        const char32_t ca = FoldedAt(a, i, la);
        const char32_t cb = FoldedAt(b, j, lb);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        i += la;
        j += lb;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    const int bytes = a.compare(b);
    return bytes < 0 ? -1 : (bytes > 0 ? 1 : 0);
}

std::vector<std::string> ListPictureNames(const std::string& folder, bool* exists)
{
    std::vector<std::string> names;
    std::error_code ec;
    const bool isFolder = !folder.empty() && fs::is_directory(folder, ec);
    if (exists)
        *exists = isFolder;
    if (!isFolder)
        return names;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.' || !IsPictureName(name))
            continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end(), NameLess);
    return names;
}

bool FolderReadable(const std::string& folder)
{
    std::error_code ec;
    fs::directory_iterator probe(fs::path(folder), ec);
    return !folder.empty() && !ec;
}

std::string NormalisedFolder(std::string folder)
{
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

int FindFolderEntry(const std::vector<std::string>& folders, const std::string& folder)
{
    const std::string wanted = NormalisedFolder(folder);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (NormalisedFolder(folders[i]) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

std::string NameOfFile(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderNameOf(const std::string& folder)
{
    const std::size_t end = folder.find_last_not_of('/');
    if (end == std::string::npos)
        return folder.empty() ? folder : std::string("/");
    return NameOfFile(folder.substr(0, end + 1));
}

} // namespace lumadesk
