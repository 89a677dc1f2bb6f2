#include "platform/AppPaths.h"

#include "platform/AtomicFile.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace lumadesk {

namespace fs = std::filesystem;

namespace {

bool IsDirectory(const std::string& path)
{
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool IsWritableFolder(const std::string& path)
{
    return IsDirectory(path) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

std::string ParentOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Normalised(const std::string& path)
{
    std::string p = fs::path(path).lexically_normal().generic_string();
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

// Shipped data sits in share/lumadesk beside the installed bin/ folder; a program run from its
// build folder finds the source tree's resources/ one level up.
std::string DataFolderFor(const std::string& exeFolder)
{
    const std::string candidates[] = {
        Normalised(exeFolder + "/../share/lumadesk"),
        Normalised(exeFolder + "/../resources"),
    };
    for (const auto& c : candidates) {
        if (IsDirectory(c))
            return c;
    }
    return candidates[0];
}

// An installed program has its documents under the prefix's share/lumadesk (cmake --install puts
// them there); a copy run from its build folder or a folder of its own has none there.
bool IsInstalled(const std::string& exeFolder)
{
    const std::string share = Normalised(exeFolder + "/../share/lumadesk");
    std::error_code ec;
    return fs::is_regular_file(share + "/ReadMe.txt", ec) ||
        fs::is_regular_file(share + "/Lumadeskヘルプ.html", ec);
}

// Files an earlier version kept beside the installed program move to the config folder once. The
// copy is written whole before the old file goes, so a failure at any point leaves one of them
// complete; a file the config folder already holds is newer and stays, and the old one is left
// alone rather than lost.
void BringOldFiles(const std::string& from, const AppPaths& to)
{
    const std::string names[] = {NameOf(to.SettingsFile()), NameOf(to.DirListFile()), NameOf(to.BgmListFile())};
    for (const std::string& name : names) {
        const std::string oldPath = AppPaths::Join(from, name);
        const std::string newPath = AppPaths::Join(to.ProgramFolder, name);
        std::error_code ec;
        if (!fs::is_regular_file(oldPath, ec) || fs::exists(fs::symlink_status(newPath, ec)))
            continue;
        std::string bytes;
        const TNewFileAccess access = name == names[0] ? TNewFileAccess::OwnerOnly : TNewFileAccess::Umask;
        if (ReadWholeFile(oldPath, bytes) == 0 && WriteFileAtomically(newPath, bytes, nullptr, access))
            fs::remove(oldPath, ec);
    }
}

std::string EnvOr(const char* name, const std::string& fallback)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : fallback;
}

} // namespace

std::string AppPaths::Join(const std::string& folder, const std::string& name)
{
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string AppPaths::FindShippedFile(const std::string& relative) const
{
    for (const auto& folder : {ProgramFolder, DataFolder}) {
        if (folder.empty())
            continue;
        const std::string p = Join(folder, relative);
        std::error_code ec;
        if (fs::is_regular_file(p, ec))
            return p;
    }
    return {};
}

AppPaths AppPaths::ForExecutable(const std::string& exePath, const std::string& xdgConfigHome,
                                 const std::string& home)
{
    AppPaths paths;
    const std::string exeFolder = ParentOf(exePath);
    paths.ExecutableName = NameOf(exePath);
    paths.DataFolder = DataFolderFor(exeFolder);
    const bool installed = IsInstalled(exeFolder);
    if (!installed && IsWritableFolder(exeFolder)) {
        paths.ProgramFolder = exeFolder;
        return paths;
    }
    // The XDG rules ignore a relative XDG_CONFIG_HOME.
    const std::string configHome = (!xdgConfigHome.empty() && xdgConfigHome.front() == '/')
        ? xdgConfigHome
        : Join(home, ".config");
    paths.ProgramFolder = Normalised(Join(configHome, "lumadesk"));
    std::error_code ec;
    fs::create_directories(paths.ProgramFolder, ec);
    // A failure here shows up as a failed write later, which is reported there, with this cause.
    if (ec)
        NoteFolderNotMade(paths.ProgramFolder, "mkdir " + paths.ProgramFolder + ": " + ec.message());
    if (installed && IsWritableFolder(exeFolder))
        BringOldFiles(exeFolder, paths);
    return paths;
}

AppPaths AppPaths::Detect()
{
    std::error_code ec;
    std::string exe = fs::read_symlink("/proc/self/exe", ec).string();
    if (ec || exe.empty())
        exe = fs::current_path(ec).string() + "/lumadesk";
    std::string home = EnvOr("HOME", "");
    if (home.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()))
            home = pw->pw_dir;
    }
    return ForExecutable(exe, EnvOr("XDG_CONFIG_HOME", ""), home);
}

} // namespace lumadesk
