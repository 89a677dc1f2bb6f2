#include "platform/FileOperations.h"

#include "platform/TemporaryFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lumadesk {

namespace {

namespace fs = std::filesystem;

TFileOp Result(TFileOpKind kind, const std::string& source, const std::string& target, std::string reason = {})
{
    return TFileOp {kind, source, target, std::move(reason)};
}

TFileOpKind KindOfErrno(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return TFileOpKind::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return TFileOpKind::NotWritable;
    case EEXIST:
    case ENOTEMPTY: return TFileOpKind::TargetExists;
    default: return TFileOpKind::Failed;
    }
}

TFileOp ErrnoResult(int err, const std::string& source, const std::string& target)
{
    return Result(KindOfErrno(err), source, target, std::strerror(err));
}

// The path without trailing "/" (the root stays "/").
std::string Trimmed(std::string path)
{
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string NameOf(const std::string& path)
{
    const std::string trimmed = Trimmed(path);
    const std::size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

std::string ParentOf(const std::string& path)
{
    const std::string trimmed = Trimmed(path);
    const std::size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return trimmed.substr(0, slash);
}

std::string Join(const std::string& folder, const std::string& name)
{
    const std::string trimmed = Trimmed(folder);
    return trimmed == "/" ? "/" + name : trimmed + "/" + name;
}

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool Close()
    {
        if (fd_ < 0)
            return true;
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads up to `size` bytes, short only at the end of the file; -1 on an error.
ssize_t ReadFull(int fd, char* data, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

constexpr std::size_t kChunk = 1 << 20;

bool SameIdentity(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool Unchanged(const struct stat& before, const struct stat& now)
{
    return SameIdentity(before, now) && before.st_size == now.st_size
        && before.st_mtim.tv_sec == now.st_mtim.tv_sec && before.st_mtim.tv_nsec == now.st_mtim.tv_nsec;
}

// The last step of a move that placed a new file or link: the source goes, or when it cannot,
// the new one goes, so that the user's file is in exactly one place.
TFileOp RemoveSource(const std::string& source, const std::string& target)
{
    if (::unlink(source.c_str()) != 0) {
        const int err = errno;
        ::unlink(target.c_str());
        SyncFolder(ParentOf(target));
        return ErrnoResult(err, source, target);
    }
    SyncFolder(ParentOf(source));
    return Result(TFileOpKind::Done, source, target);
}

// ---- the freedesktop trash ----

std::string DefaultDataHome()
{
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/") + "/.local/share";
}

// The device of a path, or of the nearest folder above it that exists.
bool DeviceOf(std::string path, dev_t* dev)
{
    for (;;) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0) {
            *dev = st.st_dev;
            return true;
        }
        if (path == "/" || path == ".")
            return false;
        path = ParentOf(path);
    }
}

// The folder at the top of the mount that holds `folder` (a real path).
std::string MountTop(const std::string& folder, dev_t dev)
{
    std::string top = folder;
    while (top != "/") {
        const std::string up = ParentOf(top);
        struct stat st {};
        if (::stat(up.c_str(), &st) != 0 || st.st_dev != dev)
            break;
        top = up;
    }
    return top;
}

// Makes a folder for the trash's own use (owner only) unless it is there as a real folder.
bool EnsurePrivateFolder(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) == 0)
        return true;
    if (errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The top-directory trash of a mount: "$topdir/.Trash/$uid" when the administrator made
// "$topdir/.Trash" (a real folder with the sticky bit), else "$topdir/.Trash-$uid".
std::string TopDirTrash(const std::string& top)
{
    const std::string uid = std::to_string(::getuid());
    const std::string shared = Join(top, ".Trash");
    struct stat st {};
    if (::lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
        const std::string own = Join(shared, uid);
        if (EnsurePrivateFolder(own))
            return own;
    }
    const std::string own = Join(top, ".Trash-" + uid);
    if (!EnsurePrivateFolder(own))
        return {};
    if (::lstat(own.c_str(), &st) != 0 || st.st_uid != ::getuid())
        return {};
    return own;
}

std::string LocalDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// `text` cut to at most `bytes` bytes, never inside a UTF-8 character.
std::string CutAtCharacter(const std::string& text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

// The name of the n-th try for `name` in the trash: "name", "stem.2.ext", "stem.3.ext" ...,
// with the stem cut short where the whole would pass `limit` bytes (its info file keeps the
// full name, so nothing of it is lost).
std::string TrashName(const std::string& name, int n, std::size_t limit)
{
    std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        dot = name.size();
    std::string stem = name.substr(0, dot);
    std::string ext = name.substr(dot);
    const std::string number = n == 1 ? std::string() : "." + std::to_string(n);
    if (ext.size() + number.size() > limit / 2) { // no extension, only a name with a dot in it
        stem = name;
        ext.clear();
    }
    return CutAtCharacter(stem, limit - number.size() - ext.size()) + number + ext;
}

// The longest name a file in the trash may have: its info file adds ".trashinfo" to it.
std::size_t TrashNameLimit(const std::string& files, const std::string& info)
{
    constexpr std::size_t kSuffix = sizeof ".trashinfo" - 1;
    auto nameMax = [](const std::string& folder) {
        const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
        return max > 0 ? static_cast<std::size_t>(max) : std::size_t {255};
    };
    return std::min(nameMax(files), nameMax(info) - kSuffix);
}

// The text a link at `fromFolder` needs so that, placed in `toFolder`, it reaches what `text`
// reaches now; "" when that cannot be told. An absolute link reaches the same from anywhere; a
// relative one is written anew from the real paths of both folders.
std::string LinkTextFrom(const std::string& fromFolder, const std::string& toFolder, const std::string& text)
{
    if (text.empty() || text.front() == '/')
        return text;
    std::error_code ec;
    const fs::path from = fs::canonical(fromFolder, ec);
    const fs::path to = ec ? fs::path() : fs::canonical(toFolder, ec);
    if (ec)
        return {};
    const fs::path reached = from / text;
    // The folders on the way are resolved as the system resolves them (a ".." after a linked
    // folder leads where the link went); the last part stays, as it may be a link of its own.
    const fs::path last = reached.filename();
    fs::path resolved;
    if (last.empty() || last == "." || last == "..")
        resolved = fs::canonical(reached, ec);
    else
        resolved = fs::canonical(reached.parent_path(), ec) / last;
    if (ec)
        return {};
    return resolved.lexically_relative(to).string();
}

// The text a link placed in `toFolder` needs to reach the file at `reached`: that path itself
// for an absolute link, else the way from the folder's real path; "" when that cannot be told.
std::string LinkTextTo(const std::string& toFolder, const std::string& reached, bool absolute)
{
    if (absolute)
        return fs::path(reached).lexically_normal().string();
    std::error_code ec;
    const fs::path to = fs::canonical(toFolder, ec);
    const fs::path file(reached);
    const fs::path at = ec ? fs::path() : fs::canonical(file.parent_path(), ec);
    if (ec || file.filename().empty())
        return {};
    return (at / file.filename()).lexically_relative(to).string();
}

} // namespace

TFileOutcome OutcomeOf(TFileOpKind kind)
{
    switch (kind) {
    case TFileOpKind::Done: return TFileOutcome::Done;
    case TFileOpKind::TargetExists:
    case TFileOpKind::SameFile:
    case TFileOpKind::SourceMissing:
    case TFileOpKind::InvalidName: return TFileOutcome::Skipped;
    default: return TFileOutcome::Failed;
    }
}

std::string FileOpReason(const TFileOp& op)
{
    auto with = [&op](const char* text) {
        return op.Reason.empty() ? std::string(text) : std::string(text) + " (" + op.Reason + ")";
    };
    switch (op.Kind) {
    case TFileOpKind::Done: return {};
    case TFileOpKind::TargetExists: return "同じ名前のファイルがすでにあります";
    case TFileOpKind::SameFile: return "コピー/移動元と同じファイルです";
    case TFileOpKind::SourceMissing: return "ファイルが見つかりません";
    case TFileOpKind::FolderMissing: return "フォルダが見つかりません";
    case TFileOpKind::InvalidName: return "「/」を含む名前や「.」「..」は使えません";
    case TFileOpKind::NotWritable: return with("書き込みが許可されていません");
    case TFileOpKind::NoSpace: return with("空き容量が足りません");
    case TFileOpKind::Changed: return "コピー中にファイルが変更されました";
    case TFileOpKind::VerifyFailed: return "コピーした内容が元のファイルと一致しません";
    case TFileOpKind::TrashUnavailable: return with("ごみ箱を使えません");
    case TFileOpKind::LinkUnreachable: return "リンク先のファイルに届かないため、リンクはそのままです";
    case TFileOpKind::LinkBroken: return "リンク先のファイルが見つかりません";
    case TFileOpKind::Failed: return op.Reason.empty() ? std::string("失敗しました") : op.Reason;
    }
    return {};
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat sa {};
    struct stat sb {};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && SameIdentity(sa, sb);
}

bool IsValidNewName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos
        && name.find('\0') == std::string_view::npos;
}

std::string PercentEncodePath(std::string_view path)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-' || u == '.'
            || u == '_' || u == '~' || u == '/') {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

PosixFileOperations::PosixFileOperations(std::string dataHome)
    : dataHome_(std::move(dataHome))
{
}

std::string PosixFileOperations::HomeTrash() const
{
    return Join(dataHome_.empty() ? DefaultDataHome() : dataHome_, "Trash");
}

void PosixFileOperations::AfterCopy(const std::string&) {}

TFileOp PosixFileOperations::CopyInto(const std::string& file, const std::string& folder)
{
    return Transfer(file, folder, false);
}

TFileOp PosixFileOperations::MoveInto(const std::string& file, const std::string& folder)
{
    return Transfer(file, folder, true);
}

TFileOp PosixFileOperations::Transfer(const std::string& file, const std::string& folder, bool move)
{
    const std::string name = NameOf(file);
    const std::string target = Join(folder, name);
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0)
        return errno == ENOENT ? Result(TFileOpKind::SourceMissing, file, target) : ErrnoResult(errno, file, target);
    if (!IsFolder(folder))
        return Result(TFileOpKind::FolderMissing, file, target);
    // Checked before anything is opened for writing: a copy onto itself would empty the file.
    if (SameFile(file, target))
        return Result(TFileOpKind::SameFile, file, target);
    if (Exists(target))
        return Result(TFileOpKind::TargetExists, file, target);
    if (S_ISLNK(st.st_mode))
        return move ? MoveLink(file, target) : CopyLinkedFile(file, target);
    if (!move)
        return CopyVerified(file, target, false);

    const int err = RenameWithoutReplacing(file, target);
    if (err == 0) {
        SyncFolder(Trimmed(folder));
        SyncFolder(ParentOf(file));
        return Result(TFileOpKind::Done, file, target);
    }
    if (err == EXDEV)
        return CopyVerified(file, target, true);
    if (err == ENOENT && !Exists(file))
        return Result(TFileOpKind::SourceMissing, file, target);
    return ErrnoResult(err, file, target);
}

TFileOp PosixFileOperations::CopyVerified(const std::string& file, const std::string& target, bool removeSource)
{
    // Not through a link: a path that has become a link since it was looked at is refused, not
    // followed (a link to copy was resolved to its file before).
    Fd source(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (source.get() < 0)
        return errno == ENOENT ? Result(TFileOpKind::SourceMissing, file, target) : ErrnoResult(errno, file, target);
    struct stat before {};
    if (::fstat(source.get(), &before) != 0)
        return ErrnoResult(errno, file, target);
    if (!S_ISREG(before.st_mode))
        return Result(TFileOpKind::Failed, file, target, "通常のファイルではありません");

    // Removed by its destructor unless it is put in place.
    const std::string folder = ParentOf(target);
    TemporaryFile copy(folder, 0600);
    if (!copy.Ok())
        return ErrnoResult(copy.Error(), file, target);

    std::vector<char> buffer(kChunk);
    for (;;) {
        const ssize_t n = ReadFull(source.get(), buffer.data(), buffer.size());
        if (n < 0)
            return ErrnoResult(errno, file, target);
        if (n == 0)
            break;
        if (!WriteAll(copy.Fd(), buffer.data(), static_cast<std::size_t>(n)))
            return ErrnoResult(errno, file, target);
    }
    ::fchmod(copy.Fd(), before.st_mode & 07777);
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ::futimens(copy.Fd(), times);
    if (::fsync(copy.Fd()) != 0)
        return ErrnoResult(errno, file, target);
    AfterCopy(copy.Path());

    struct stat after {};
    if (::fstat(source.get(), &after) != 0 || !Unchanged(before, after))
        return Result(TFileOpKind::Changed, file, target);
    // Read both back and compare: the copy must hold exactly the source's bytes.
    std::vector<char> other(kChunk);
    if (::lseek(source.get(), 0, SEEK_SET) != 0 || ::lseek(copy.Fd(), 0, SEEK_SET) != 0)
        return ErrnoResult(errno, file, target);
    for (;;) {
        const ssize_t a = ReadFull(source.get(), buffer.data(), buffer.size());
        const ssize_t b = ReadFull(copy.Fd(), other.data(), other.size());
        if (a < 0 || b < 0)
            return ErrnoResult(errno, file, target);
        if (a != b || std::memcmp(buffer.data(), other.data(), static_cast<std::size_t>(a)) != 0)
            return Result(TFileOpKind::VerifyFailed, file, target);
        if (a == 0)
            break;
    }

    if (const int err = copy.PlaceAs(target))
        return ErrnoResult(err, file, target);
    SyncFolder(folder);
    if (!removeSource)
        return Result(TFileOpKind::Done, file, target);

    // The source goes only when it is still the file that was copied; otherwise the copy goes,
    // so that every file is in exactly one place.
    struct stat now {};
    if (::lstat(file.c_str(), &now) != 0 || !Unchanged(before, now)) {
        ::unlink(target.c_str());
        return Result(TFileOpKind::Changed, file, target);
    }
    return RemoveSource(file, target);
}

TFileOp PosixFileOperations::CopyLinkedFile(const std::string& link, const std::string& target)
{
    // The file at the end of every link on the way; it goes through the same checked copy as
    // any file, and the result names the link that was asked for.
    char* real = ::realpath(link.c_str(), nullptr);
    if (!real) {
        const int err = errno;
        if (err == ENOENT || err == ENOTDIR || err == ELOOP)
            return Result(TFileOpKind::LinkBroken, link, target, std::strerror(err));
        return ErrnoResult(err, link, target);
    }
    const std::string file = real;
    std::free(real);
    TFileOp op = CopyVerified(file, target, false);
    op.Source = link;
    return op;
}

TFileOp PosixFileOperations::MoveLinkInto(const std::string& link, const std::string& folder, const std::string& reached)
{
    const std::string target = Join(folder, NameOf(link));
    struct stat st {};
    if (::lstat(link.c_str(), &st) != 0)
        return errno == ENOENT ? Result(TFileOpKind::SourceMissing, link, target) : ErrnoResult(errno, link, target);
    if (!S_ISLNK(st.st_mode))
        return MoveInto(link, folder);
    if (!IsFolder(folder))
        return Result(TFileOpKind::FolderMissing, link, target);
    if (Exists(target))
        return Result(TFileOpKind::TargetExists, link, target);
    return MoveLink(link, target, reached);
}

TFileOp PosixFileOperations::MoveLink(const std::string& link, const std::string& target, const std::string& reachedAfter)
{
    // A link that reaches nothing cannot be checked in its new place: it stays where it is.
    struct stat reached {};
    const std::string& reachedPath = reachedAfter.empty() ? link : reachedAfter;
    if (::stat(reachedPath.c_str(), &reached) != 0)
        return Result(TFileOpKind::LinkUnreachable, link, target, std::strerror(errno));
    std::error_code ec;
    const std::string text = fs::read_symlink(link, ec).string();
    if (ec)
        return ErrnoResult(ec.value(), link, target);
    const std::string folder = ParentOf(target);
    const std::string newText = reachedAfter.empty() ? LinkTextFrom(ParentOf(link), folder, text)
                                                     : LinkTextTo(folder, reachedAfter, !text.empty() && text.front() == '/');
    if (newText.empty())
        return Result(TFileOpKind::LinkUnreachable, link, target);
    // A new link never replaces a file of that name.
    if (::symlink(newText.c_str(), target.c_str()) != 0)
        return ErrnoResult(errno, link, target);
    struct stat now {};
    if (::stat(target.c_str(), &now) != 0 || !SameIdentity(now, reached)) {
        ::unlink(target.c_str());
        return Result(TFileOpKind::LinkUnreachable, link, target);
    }
    struct stat own {};
    if (::lstat(link.c_str(), &own) == 0) {
        const struct timespec times[2] = {own.st_atim, own.st_mtim};
        ::utimensat(AT_FDCWD, target.c_str(), times, AT_SYMLINK_NOFOLLOW);
    }
    SyncFolder(folder);
    return RemoveSource(link, target);
}

TFileOp PosixFileOperations::Rename(const std::string& path, const std::string& newName)
{
    if (!IsValidNewName(newName))
        return Result(TFileOpKind::InvalidName, path, {});
    const std::string target = Join(ParentOf(path), newName);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? Result(TFileOpKind::SourceMissing, path, target) : ErrnoResult(errno, path, target);
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        SyncFolder(ParentOf(path));
        return Result(TFileOpKind::Done, path, target);
    }
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        // No no-replace flag on this file system: a file goes by a hard link, which refuses an
        // existing name; a folder by a plain rename once its new name was seen free.
        if (S_ISDIR(st.st_mode)) {
            if (Exists(target))
                return Result(TFileOpKind::TargetExists, path, target);
            err = ::rename(path.c_str(), target.c_str()) == 0 ? 0 : errno;
        } else {
            err = RenameWithoutReplacing(path, target);
        }
        if (err == 0)
            return Result(TFileOpKind::Done, path, target);
    }
    if (err == ENOENT && !Exists(path))
        return Result(TFileOpKind::SourceMissing, path, target);
    return ErrnoResult(err, path, target);
}

TFileOp PosixFileOperations::Trash(const std::string& file)
{
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0)
        return errno == ENOENT ? Result(TFileOpKind::SourceMissing, file, {}) : ErrnoResult(errno, file, {});

    // The file's folder as the system sees it, so that the mount top and the relative path in
    // a top-directory trash are right even when the path runs through links.
    char* real = ::realpath(ParentOf(file).c_str(), nullptr);
    if (!real)
        return ErrnoResult(errno, file, {});
    const std::string folder = real;
    std::free(real);
    const std::string absolute = Join(folder, NameOf(file));

    std::string trash;
    std::string infoPath; // the Path= value
    const std::string home = HomeTrash();
    dev_t homeDev {};
    if (DeviceOf(home, &homeDev) && homeDev == st.st_dev) {
        std::error_code ec;
        fs::create_directories(home, ec);
        ::chmod(home.c_str(), 0700);
        if (IsFolder(home))
            trash = home;
        infoPath = absolute;
    } else {
        const std::string top = MountTop(folder, st.st_dev);
        trash = TopDirTrash(top);
        infoPath = top == "/" ? absolute.substr(1) : absolute.substr(top.size() + 1);
    }
    if (trash.empty())
        return Result(TFileOpKind::TrashUnavailable, file, {});
    const std::string files = Join(trash, "files");
    const std::string info = Join(trash, "info");
    if (!EnsurePrivateFolder(files) || !EnsurePrivateFolder(info))
        return Result(TFileOpKind::TrashUnavailable, file, {}, std::strerror(errno));

    const std::string text = "[Trash Info]\nPath=" + PercentEncodePath(infoPath) + "\nDeletionDate=" + LocalDate() + "\n";
    const std::string name = NameOf(file);
    const std::size_t limit = TrashNameLimit(files, info);
    for (int n = 1; n < 100000; ++n) {
        const std::string trashName = TrashName(name, n, limit);
        const std::string infoFile = Join(info, trashName + ".trashinfo");
        // The info file is made first and exclusively: it claims the name in the trash.
        Fd fd(::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd.get() < 0) {
            const int err = errno;
            if (err == EEXIST)
                continue;
            // A name the trash cannot take is our problem, not a reason to do without the trash.
            return Result(err == ENAMETOOLONG ? TFileOpKind::Failed : TFileOpKind::TrashUnavailable, file, {},
                std::strerror(err));
        }
        if (!WriteAll(fd.get(), text.data(), text.size()) || ::fsync(fd.get()) != 0 || !fd.Close()) {
            const int err = errno;
            ::unlink(infoFile.c_str());
            return Result(KindOfErrno(err) == TFileOpKind::NoSpace ? TFileOpKind::NoSpace : TFileOpKind::TrashUnavailable,
                file, {}, std::strerror(err));
        }
        const std::string target = Join(files, trashName);
        const int err = RenameWithoutReplacing(file, target);
        if (err == 0) {
            SyncFolder(files);
            SyncFolder(folder);
            return Result(TFileOpKind::Done, file, target);
        }
        ::unlink(infoFile.c_str());
        if (err == EEXIST)
            continue; // a file without its info file holds that name
        if (err == ENOENT && !Exists(file))
            return Result(TFileOpKind::SourceMissing, file, {});
        if (err == EXDEV)
            return Result(TFileOpKind::TrashUnavailable, file, {}, std::strerror(err));
        return ErrnoResult(err, file, target);
    }
    return Result(TFileOpKind::TrashUnavailable, file, {});
}

TFileOp PosixFileOperations::DeletePermanently(const std::string& file)
{
    if (::unlink(file.c_str()) == 0) {
        SyncFolder(ParentOf(file));
        return Result(TFileOpKind::Done, file, {});
    }
    return errno == ENOENT ? Result(TFileOpKind::SourceMissing, file, {}) : ErrnoResult(errno, file, {});
}

TFileOp PosixFileOperations::MakeFolder(const std::string& parent, const std::string& name)
{
    const std::string target = parent.empty() ? std::string() : Join(parent, name);
    if (!IsValidNewName(name))
        return Result(TFileOpKind::InvalidName, parent, target);
    if (parent.empty() || parent.front() != '/' || !IsFolder(parent))
        return Result(TFileOpKind::FolderMissing, parent, target);
    if (::mkdir(target.c_str(), 0777) == 0) {
        SyncFolder(parent);
        return Result(TFileOpKind::Done, parent, target);
    }
    return ErrnoResult(errno, parent, target);
}

TFileOp PosixFileOperations::MakeFolderPath(const std::string& folder)
{
    if (folder.empty() || folder.front() != '/')
        return Result(TFileOpKind::FolderMissing, folder, folder);
    for (const auto& part : fs::path(folder)) {
        if (part == "..")
            return Result(TFileOpKind::InvalidName, folder, folder);
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!IsFolder(folder) && Exists(folder))
        return Result(TFileOpKind::TargetExists, folder, folder);
    if (ec)
        return ErrnoResult(ec.value(), folder, folder);
    return Result(TFileOpKind::Done, folder, folder);
}

} // namespace lumadesk
