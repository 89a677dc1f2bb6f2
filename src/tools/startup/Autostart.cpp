#include "tools/startup/Autostart.h"

#include "platform/AtomicFile.h"
#include "platform/MessageService.h"
#include "tools/startup/DesktopEntry.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace lumadesk {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxEntrySize = 1 << 20;

bool ReadEntry(const fs::path& File, std::string& Text)
{
    std::error_code ec;
    if (!fs::is_regular_file(File, ec) || fs::file_size(File, ec) > kMaxEntrySize || ec)
        return false;
    std::ifstream in(File, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad())
        return false;
    Text = s.str();
    return true;
}

std::vector<fs::path> EntriesOf(const std::string& Folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    fs::directory_iterator it(Folder, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > 8 && name.compare(name.size() - 8, 8, ".desktop") == 0)
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Scans one folder; names seen collects every entry name, whatever it holds, and Hidden (when
// given) the name and file of each entry that switches its name off.
std::string FindIn(const std::string& Folder, const std::string& Executable, std::set<std::string>& Seen,
                   std::vector<std::string>& Skipped, std::map<std::string, std::string>* Hidden = nullptr)
{
    std::string found;
    for (const fs::path& file : EntriesOf(Folder)) {
        const std::string name = file.filename().string();
        if (!Seen.insert(name).second)
            continue; // overridden by a more important folder
        std::string text;
        if (!ReadEntry(file, text)) {
            Skipped.push_back(file.string());
            continue;
        }
        const TDesktopEntry entry = ParseDesktopEntry(text);
        if (found.empty() && EntryStarts(entry, Executable))
            found = file.string();
        else if (Hidden && entry.HasGroup && entry.Hidden)
            (*Hidden)[name] = file.string();
    }
    return found;
}

// The user's hidden file whose name switches off the system entry (the first one of the name,
// most important folder first) that starts the executable.
std::string MaskOf(const TAutostartPlace& Place, const std::map<std::string, std::string>& Hidden)
{
    std::set<std::string> met;
    for (const std::string& folder : Place.SystemFolders) {
        for (const fs::path& file : EntriesOf(folder)) {
            const auto mask = Hidden.find(file.filename().string());
            if (mask == Hidden.end() || !met.insert(mask->first).second)
                continue;
            std::string text;
            if (ReadEntry(file, text) && EntryStarts(ParseDesktopEntry(text), Place.Executable))
                return mask->second;
        }
    }
    return {};
}

// Writes a new file, never replacing one: false with EEXIST when the name is taken.
bool WriteNew(const std::string& File, const std::string& Text, std::string* Reason, bool* Taken)
{
    *Taken = false;
    const int fd = ::open(File.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        *Taken = errno == EEXIST;
        *Reason = WithSystemText(File + " を作成できません", std::strerror(errno));
        return false;
    }
    const char* p = Text.data();
    std::size_t left = Text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *Reason = WithSystemText(File + " に書き込めません", std::strerror(errno));
            ::close(fd);
            ::unlink(File.c_str());
            return false;
        }
        p += n;
        left -= std::size_t(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        *Reason = WithSystemText(File + " に書き込めません", std::strerror(errno));
        ::unlink(File.c_str());
        return false;
    }
    return true;
}

} // namespace

std::string FileNameOf(const std::string& Path)
{
    return fs::path(Path).filename().string();
}

TAutostartScan ScanAutostart(const TAutostartPlace& Place)
{
    TAutostartScan scan;
    std::set<std::string> seen;
    std::map<std::string, std::string> hidden;
    scan.UserEntry = FindIn(Place.UserFolder, Place.Executable, seen, scan.Skipped, &hidden);
    for (const std::string& folder : Place.SystemFolders) {
        const std::string found = FindIn(folder, Place.Executable, seen, scan.Skipped);
        if (scan.SystemEntry.empty())
            scan.SystemEntry = found;
    }
    scan.Mask = MaskOf(Place, hidden);
    return scan;
}

TAutostartWrite CreateAutostartEntry(const TAutostartPlace& Place, const std::string& Mask)
{
    TAutostartWrite w;
    const std::optional<std::string> text = MakeAutostartEntry(Place.Executable);
    if (!text) {
        w.Reason = "実行ファイルのパスに改行が含まれています。";
        return w;
    }
    if (!Mask.empty()) {
        w.Ok = WriteFileAtomically(Mask, *text, &w.Reason);
        if (w.Ok)
            w.File = Mask;
        return w;
    }
    std::error_code ec;
    fs::create_directories(Place.UserFolder, ec);
    if (ec) {
        w.Reason = WithSystemText(Place.UserFolder + " を作成できません", ec.message());
        return w;
    }
    for (int n = 1; n < 100; ++n) {
        const std::string name = n == 1 ? "lumadesk.desktop" : "lumadesk-" + std::to_string(n) + ".desktop";
        const std::string file = Place.UserFolder + "/" + name;
        bool taken = false;
        if (WriteNew(file, *text, &w.Reason, &taken)) {
            w.Ok = true;
            w.File = file;
            w.Reason.clear();
            return w;
        }
        if (!taken)
            return w;
    }
    w.Reason = Place.UserFolder + " に空いている名前がありません。";
    return w;
}

bool RemoveUserEntry(const std::string& File, FileOperations& Files, std::string* Reason)
{
    if (!Files.Trash(File).Ok())
        Files.DeletePermanently(File);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(File, ec))) {
        if (Reason)
            *Reason = File + " を削除できません。";
        return false;
    }
    return true;
}

bool HideSystemEntry(const TAutostartPlace& Place, const std::string& SystemFile, std::string* Reason)
{
    std::error_code ec;
    fs::create_directories(Place.UserFolder, ec);
    const std::string target = Place.UserFolder + "/" + FileNameOf(SystemFile);
    // A user file of that name would have overridden the system one, so none is there to keep.
    const std::string name = "Lumadesk";
    return WriteFileAtomically(target, MakeHiddenEntry(name), Reason);
}

} // namespace lumadesk
