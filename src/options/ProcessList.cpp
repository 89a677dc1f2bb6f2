#include "options/ProcessList.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

namespace lumadesk {

namespace {

namespace fs = std::filesystem;

bool IsProcessId(const std::string& name)
{
    if (name.empty())
        return false;
    for (const char c : name)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The file name of an executable link's target; a program replaced while it runs reads
// "name (deleted)".
std::string ExecutableNameOf(const fs::path& link)
{
    std::error_code ec;
    const fs::path target = fs::read_symlink(link, ec);
    if (ec)
        return {};
    std::string name = target.filename().string();
    constexpr std::string_view kDeleted = " (deleted)";
    if (name.size() > kDeleted.size() && name.compare(name.size() - kDeleted.size(), kDeleted.size(), kDeleted) == 0)
        name.erase(name.size() - kDeleted.size());
    return name;
}

std::string CommNameOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string name;
    std::getline(in, name);
    return name;
}

// The real user of a process: the first number of the "Uid:" line of its status file, which
// every user may read. Nothing when the process ended or the file says no such thing.
std::optional<unsigned long> OwnerOf(const fs::path& status)
{
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("Uid:", 0) != 0)
            continue;
        std::istringstream fields(line.substr(4));
        unsigned long uid = 0;
        if (fields >> uid)
            return uid;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

bool ReadProcessNames(const std::string& procRoot, unsigned uid, std::vector<std::string>& names)
{
    std::error_code ec;
    fs::directory_iterator it(fs::path(procRoot), ec);
    if (ec)
        return false;
    // Processes come and go while the folder is read: an entry that fails is skipped.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        const std::string id = entry.path().filename().string();
        if (!IsProcessId(id) || OwnerOf(entry.path() / "status") != uid)
            continue;
        std::string name = ExecutableNameOf(entry.path() / "exe");
        if (name.empty())
            name = CommNameOf(entry.path() / "comm");
        // A process that ended while the folder was read leaves nothing to count.
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return true;
}

std::string RunningExecutableName()
{
    return ExecutableNameOf("/proc/self/exe");
}

} // namespace lumadesk
