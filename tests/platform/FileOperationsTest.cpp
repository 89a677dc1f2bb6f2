// The file operations on real folders: one on the disk and one on /dev/shm (another file
// system), checked afterwards file by file: every file the user had is where they expect it,
// exactly once, with all its bytes, and nothing else (no temporary file) is left anywhere.
#include "platform/FileOperations.h"
#include "support/FileSizeLimit.h"
#include "support/OtherFileSystems.h"
#include "support/TestFiles.h"
#include "support/TrashFiles.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumadesk;
namespace fs = std::filesystem;
using lumadesk::testfiles::LongName;
using lumadesk::testfiles::ReadAll;
using lumadesk::testfiles::WriteWithFolders;

namespace lumadesk {
// Failures name the kind in words.
void PrintTo(TFileOpKind kind, std::ostream* os)
{
    *os << static_cast<int>(kind) << " (" << FileOpReason(TFileOp {kind}) << ")";
}
} // namespace lumadesk

namespace {

using Layout = std::map<std::string, std::string>; // path below the root -> content

// Every regular file below `root` (hidden ones too), by its path below the root. A link is
// listed as "-> " and the real path of what it reaches ("-> nowhere" when it reaches nothing),
// so that a link is never taken for a file and a link that lost its picture shows.
void Collect(const fs::path& root, const std::string& prefix, Layout& out)
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = prefix + it->path().lexically_relative(root).string();
        if (it->is_symlink()) {
            const fs::path reached = fs::canonical(it->path(), ec);
            out[rel] = "-> " + (ec ? std::string("nowhere") : reached.string());
        } else if (it->is_regular_file()) {
            out[rel] = ReadAll(it->path());
        }
    }
}

// Two roots on two file systems; paths in layouts start with "disk/" or "shm/".
struct Roots {
    QTemporaryDir diskDir;
    ShmFolder shmDir;
    std::string disk = fs::canonical(diskDir.path().toStdString()).string();
    std::string shm = shmDir.path().empty() ? std::string() : fs::canonical(shmDir.path()).string();

    std::string At(const std::string& rel) const
    {
        if (rel.rfind("disk/", 0) == 0)
            return disk + rel.substr(4);
        return shm + rel.substr(3);
    }
    void Put(const Layout& files) const
    {
        for (const auto& [rel, content] : files)
            WriteWithFolders(At(rel), content);
    }
    // Every file by its path below the roots; a link by what it reaches below the roots
    // ("-> disk/pics/p.jpg").
    Layout Now() const
    {
        Layout out;
        Collect(disk, "disk/", out);
        if (!shm.empty())
            Collect(shm, "shm/", out);
        for (auto& [rel, content] : out) {
            for (const auto& [root, name] : {std::pair {disk, "disk"}, std::pair {shm, "shm"}}) {
                if (!root.empty() && content.rfind("-> " + root + "/", 0) == 0)
                    content = "-> " + std::string(name) + content.substr(3 + root.size());
                else if (!root.empty() && content == "-> " + root)
                    content = "-> " + std::string(name);
            }
        }
        return out;
    }
};

struct MatrixRow {
    std::string Name;
    bool NeedsShm;
    Layout Before;
    std::function<void(Roots&)> Extra; // links and folders beyond the files
    std::function<TFileOp(FileOperations&, Roots&)> Act;
    TFileOpKind Expected;
    Layout After;
};

const Layout kSrc = {{"disk/src/a.jpg", "AAAA"}, {"disk/src/b.jpg", "BB"}};

// Trashes a file into the home trash below the disk root and puts it back from what the trash
// holds, as a file manager does; the row then finds everything where it was.
TFileOp TrashAndRestore(FileOperations& f, Roots& r, const std::string& rel)
{
    const TFileOp op = f.Trash(r.At(rel));
    if (!op.Ok())
        return op;
    EXPECT_FALSE(fs::exists(r.At(rel)));
    EXPECT_EQ(fs::path(op.Target).parent_path().string(), r.disk + "/data/Trash/files");
    EXPECT_TRUE(trashfiles::Restore(r.disk + "/data/Trash", fs::path(op.Target).filename().string()));
    return op;
}

// Rows for names that fill the file system's limit: copied, moved to another file system,
// trashed and restored.
void AddLongNameRows(std::vector<MatrixRow>& rows, const std::string& what, const std::string& name)
{
    const std::string src = "disk/src/" + name;
    const Layout before = {{src, "LONG"}, {"disk/src/b.jpg", "BB"}};
    const auto mkdir = [](const char* rel) { return [rel](Roots& r) { fs::create_directories(r.At(rel)); }; };
    rows.push_back({"copy " + what, false, before, mkdir("disk/dst"),
        [src](FileOperations& f, Roots& r) { return f.CopyInto(r.At(src), r.At("disk/dst")); }, TFileOpKind::Done,
        {{src, "LONG"}, {"disk/src/b.jpg", "BB"}, {"disk/dst/" + name, "LONG"}}});
    rows.push_back({"move to another file system " + what, true, before, mkdir("shm/dst"),
        [src](FileOperations& f, Roots& r) { return f.MoveInto(r.At(src), r.At("shm/dst")); }, TFileOpKind::Done,
        {{"shm/dst/" + name, "LONG"}, {"disk/src/b.jpg", "BB"}}});
    rows.push_back({"trash and restore " + what, false, before, {},
        [src](FileOperations& f, Roots& r) { return TrashAndRestore(f, r, src); }, TFileOpKind::Done, before});
}

// Rows for links to a picture in disk/pics: a move takes a link as a link that still reaches
// the picture from its new folder, the picture staying the only one; a copy holds the picture
// itself, so that it outlives the original.
void AddLinkRows(std::vector<MatrixRow>& rows)
{
    const Layout picture = {{"disk/pics/p.jpg", "PICTURE"}};
    const auto links = [](Roots& r) {
        fs::create_directories(r.At("disk/src"));
        fs::create_directories(r.At("disk/dst/deeper"));
        if (!r.shm.empty())
            fs::create_directories(r.At("shm/dst"));
        fs::create_symlink("../pics/p.jpg", r.At("disk/src/rel.jpg"));
        fs::create_symlink(r.At("disk/pics/p.jpg"), r.At("disk/src/abs.jpg"));
        fs::create_symlink("../pics/gone.jpg", r.At("disk/src/broken.jpg"));
    };
    const Layout untouched = {{"disk/pics/p.jpg", "PICTURE"}, {"disk/src/rel.jpg", "-> disk/pics/p.jpg"},
        {"disk/src/abs.jpg", "-> disk/pics/p.jpg"}, {"disk/src/broken.jpg", "-> nowhere"}};
    const struct {
        const char* Name;
        bool Move;
        const char* Link;
        const char* Folder;
    } cases[] = {
        {"move a relative link within the file system", true, "rel.jpg", "disk/dst/deeper"},
        {"move a relative link to another file system", true, "rel.jpg", "shm/dst"},
        {"move an absolute link within the file system", true, "abs.jpg", "disk/dst/deeper"},
        {"move an absolute link to another file system", true, "abs.jpg", "shm/dst"},
        {"copy a relative link to another file system", false, "rel.jpg", "shm/dst"},
        {"copy an absolute link within the file system", false, "abs.jpg", "disk/dst/deeper"},
    };
    for (const auto& c : cases) {
        Layout after = untouched;
        if (c.Move)
            after.erase(std::string("disk/src/") + c.Link);
        after[std::string(c.Folder) + "/" + c.Link] = c.Move ? "-> disk/pics/p.jpg" : "PICTURE";
        const std::string link = std::string("disk/src/") + c.Link;
        const std::string folder = c.Folder;
        const bool move = c.Move;
        rows.push_back({c.Name, folder.rfind("shm/", 0) == 0, picture, links,
            [=](FileOperations& f, Roots& r) {
                return move ? f.MoveInto(r.At(link), r.At(folder)) : f.CopyInto(r.At(link), r.At(folder));
            },
            TFileOpKind::Done, after});
    }
    for (const char* folder : {"disk/dst/deeper", "shm/dst"}) {
        const bool shm = std::string(folder).rfind("shm/", 0) == 0;
        rows.push_back({std::string("move a link that reaches nothing into ") + folder, shm, picture, links,
            [folder](FileOperations& f, Roots& r) { return f.MoveInto(r.At("disk/src/broken.jpg"), r.At(folder)); },
            TFileOpKind::LinkUnreachable, untouched});
        rows.push_back({std::string("copy a link that reaches nothing into ") + folder, shm, picture, links,
            [folder](FileOperations& f, Roots& r) { return f.CopyInto(r.At("disk/src/broken.jpg"), r.At(folder)); },
            TFileOpKind::LinkBroken, untouched});
    }
}

std::vector<MatrixRow> Matrix()
{
    auto mkdir = [](const char* rel) { return [rel](Roots& r) { fs::create_directories(r.At(rel)); }; };
    auto link = [](const char* rel, const char* to) {
        return [rel, to](Roots& r) {
            fs::create_directories(r.At("disk/dst"));
            fs::create_directory_symlink(r.At(to), r.At(rel));
        };
    };
    std::vector<MatrixRow> rows = {
        {"copy into an empty folder", false, kSrc, mkdir("disk/dst"),
            [](FileOperations& f, Roots& r) { return f.CopyInto(r.At("disk/src/a.jpg"), r.At("disk/dst")); },
            TFileOpKind::Done, {{"disk/src/a.jpg", "AAAA"}, {"disk/src/b.jpg", "BB"}, {"disk/dst/a.jpg", "AAAA"}}},
        {"copy onto a taken name", false, {{"disk/src/a.jpg", "AAAA"}, {"disk/dst/a.jpg", "other"}}, {},
            [](FileOperations& f, Roots& r) { return f.CopyInto(r.At("disk/src/a.jpg"), r.At("disk/dst")); },
            TFileOpKind::TargetExists, {{"disk/src/a.jpg", "AAAA"}, {"disk/dst/a.jpg", "other"}}},
        {"move onto a taken name", false, {{"disk/src/a.jpg", "AAAA"}, {"disk/dst/a.jpg", "other"}}, {},
            [](FileOperations& f, Roots& r) { return f.MoveInto(r.At("disk/src/a.jpg"), r.At("disk/dst")); },
            TFileOpKind::TargetExists, {{"disk/src/a.jpg", "AAAA"}, {"disk/dst/a.jpg", "other"}}},
        {"move of a file that vanished", false, kSrc, mkdir("disk/dst"),
            [](FileOperations& f, Roots& r) { return f.MoveInto(r.At("disk/src/gone.jpg"), r.At("disk/dst")); },
            TFileOpKind::SourceMissing, kSrc},
        {"copy of a file that vanished", false, kSrc, mkdir("disk/dst"),
            [](FileOperations& f, Roots& r) { return f.CopyInto(r.At("disk/src/gone.jpg"), r.At("disk/dst")); },
            TFileOpKind::SourceMissing, kSrc},
        {"copy into the same folder through a link", false, kSrc, link("disk/alias", "disk/src"),
            [](FileOperations& f, Roots& r) { return f.CopyInto(r.At("disk/src/a.jpg"), r.At("disk/alias")); },
            TFileOpKind::SameFile, {{"disk/src/a.jpg", "AAAA"}, {"disk/src/b.jpg", "BB"}, {"disk/alias", "-> disk/src"}}},
        {"copy into the same folder written with a trailing slash", false, kSrc, {},
            [](FileOperations& f, Roots& r) { return f.CopyInto(r.At("disk/src/a.jpg"), r.At("disk/src") + "/"); },
            TFileOpKind::SameFile, kSrc},
        {"move into the same folder through a link", false, kSrc, link("disk/alias", "disk/src"),
            [](FileOperations& f, Roots& r) { return f.MoveInto(r.At("disk/src/a.jpg"), r.At("disk/alias") + "/"); },
            TFileOpKind::SameFile, {{"disk/src/a.jpg", "AAAA"}, {"disk/src/b.jpg", "BB"}, {"disk/alias", "-> disk/src"}}},
        {"move into a folder that does not exist", false, kSrc, {},
            [](FileOperations& f, Roots& r) { return f.MoveInto(r.At("disk/src/a.jpg"), r.At("disk/none")); },
            TFileOpKind::FolderMissing, kSrc},
        {"move on one file system", false, kSrc, mkdir("disk/dst"),
            [](FileOperations& f, Roots& r) { return f.MoveInto(r.At("disk/src/a.jpg"), r.At("disk/dst")); },
            TFileOpKind::Done, {{"disk/dst/a.jpg", "AAAA"}, {"disk/src/b.jpg", "BB"}}},
        {"move from the disk to another file system", true, kSrc, mkdir("shm/dst"),
            [](FileOperations& f, Roots& r) { return f.MoveInto(r.At("disk/src/a.jpg"), r.At("shm/dst")); },
            TFileOpKind::Done, {{"shm/dst/a.jpg", "AAAA"}, {"disk/src/b.jpg", "BB"}}},
        {"move from another file system to the disk", true, {{"shm/src/a.jpg", "AAAA"}}, mkdir("disk/dst"),
            [](FileOperations& f, Roots& r) { return f.MoveInto(r.At("shm/src/a.jpg"), r.At("disk/dst")); },
            TFileOpKind::Done, {{"disk/dst/a.jpg", "AAAA"}}},
        {"copy to another file system", true, kSrc, mkdir("shm/dst"),
            [](FileOperations& f, Roots& r) { return f.CopyInto(r.At("disk/src/b.jpg"), r.At("shm/dst")); },
            TFileOpKind::Done, {{"disk/src/a.jpg", "AAAA"}, {"disk/src/b.jpg", "BB"}, {"shm/dst/b.jpg", "BB"}}},
        {"move across file systems onto a taken name", true, {{"disk/src/a.jpg", "AAAA"}, {"shm/dst/a.jpg", "other"}}, {},
            [](FileOperations& f, Roots& r) { return f.MoveInto(r.At("disk/src/a.jpg"), r.At("shm/dst")); },
            TFileOpKind::TargetExists, {{"disk/src/a.jpg", "AAAA"}, {"shm/dst/a.jpg", "other"}}},
        {"rename onto a name that differs only in its extension's case", false,
            {{"disk/src/a.JPG", "AAAA"}, {"disk/src/b.jpg", "BB"}}, {},
            [](FileOperations& f, Roots& r) { return f.Rename(r.At("disk/src/a.JPG"), "b.jpg"); },
            TFileOpKind::TargetExists, {{"disk/src/a.JPG", "AAAA"}, {"disk/src/b.jpg", "BB"}}},
        {"rename into another folder", false, kSrc, mkdir("disk/dst"),
            [](FileOperations& f, Roots& r) { return f.Rename(r.At("disk/src/a.jpg"), "../dst/a.jpg"); },
            TFileOpKind::InvalidName, kSrc},
        {"rename onto itself", false, kSrc, {},
            [](FileOperations& f, Roots& r) { return f.Rename(r.At("disk/src/a.jpg"), "a.jpg"); },
            TFileOpKind::TargetExists, kSrc},
        {"rename", false, kSrc, {},
            [](FileOperations& f, Roots& r) { return f.Rename(r.At("disk/src/a.jpg"), "A.jpg"); },
            TFileOpKind::Done, {{"disk/src/A.jpg", "AAAA"}, {"disk/src/b.jpg", "BB"}}},
    };
    AddLongNameRows(rows, "a name of 250 ASCII bytes", LongName("a"));
    AddLongNameRows(rows, "a name of 82 Japanese characters (250 bytes)", LongName("夏"));
    AddLinkRows(rows);
    return rows;
}

} // namespace

TEST(FileOperations, NothingIsLostInAnyCase)
{
    for (const MatrixRow& row : Matrix()) {
        SCOPED_TRACE(row.Name);
        Roots roots;
        if (row.NeedsShm && roots.shm.empty()) {
            ADD_FAILURE() << "/dev/shm is not a file system of its own here";
            continue;
        }
        roots.Put(row.Before);
        if (row.Extra)
            row.Extra(roots);
        PosixFileOperations files(roots.disk + "/data");
        const TFileOp op = row.Act(files, roots);
        EXPECT_EQ(op.Kind, row.Expected) << FileOpReason(op);
        EXPECT_EQ(roots.Now(), row.After);
    }
}

TEST(FileOperations, CopyKeepsTheModificationTimeAndMode)
{
    Roots roots;
    roots.Put({{"disk/src/a.jpg", "AAAA"}});
    fs::create_directories(roots.At("disk/dst"));
    const std::string source = roots.At("disk/src/a.jpg");
    ::chmod(source.c_str(), 0640);
    const struct timespec times[2] = {{1000000000, 0}, {1234567890, 123456789}};
    ::utimensat(AT_FDCWD, source.c_str(), times, 0);

    PosixFileOperations files(roots.disk + "/data");
    ASSERT_TRUE(files.CopyInto(source, roots.At("disk/dst")).Ok());
    struct stat st {};
    ASSERT_EQ(::stat(roots.At("disk/dst/a.jpg").c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 1234567890);
    EXPECT_EQ(st.st_mtim.tv_nsec, 123456789);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

namespace {

// Damages or changes files at the moment the copy is complete and not yet compared.
class HookedFileOperations : public PosixFileOperations {
public:
    using PosixFileOperations::PosixFileOperations;
    std::function<void(const std::string& temp)> Hook;

protected:
    void AfterCopy(const std::string& temp) override
    {
        if (Hook)
            Hook(temp);
    }
};

} // namespace

TEST(FileOperations, AMoveAcrossFileSystemsKeepsTheSourceWhenTheCopyIsNotRight)
{
    struct Case {
        const char* Name;
        std::function<void(const std::string& temp, const std::string& source)> Hook;
        TFileOpKind Expected;
        std::string SourceAfter;
    };
    const Case cases[] = {
        {"the copy is damaged", [](const std::string& temp, const std::string&) { WriteWithFolders(temp, "AAxA"); },
            TFileOpKind::VerifyFailed, "AAAA"},
        {"the source is written to meanwhile",
            [](const std::string&, const std::string& source) { std::ofstream(source, std::ios::app) << "more"; },
            TFileOpKind::Changed, "AAAAmore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Roots roots;
        ASSERT_FALSE(roots.shm.empty()) << "/dev/shm is not a file system of its own here";
        roots.Put({{"disk/src/a.jpg", "AAAA"}});
        fs::create_directories(roots.At("shm/dst"));
        HookedFileOperations files(roots.disk + "/data");
        const std::string source = roots.At("disk/src/a.jpg");
        files.Hook = [&](const std::string& temp) { c.Hook(temp, source); };

        EXPECT_EQ(files.MoveInto(source, roots.At("shm/dst")).Kind, c.Expected);
        EXPECT_EQ(roots.Now(), (Layout {{"disk/src/a.jpg", c.SourceAfter}}));
    }
}

TEST(FileOperations, AMoveOfAFileAnotherProcessHoldsOpenLeavesItReadableThere)
{
    Roots roots;
    ASSERT_FALSE(roots.shm.empty()) << "/dev/shm is not a file system of its own here";
    for (const char* target : {"disk/dst", "shm/dst"}) {
        SCOPED_TRACE(target);
        std::error_code ec;
        fs::remove_all(roots.At("disk/src"), ec);
        fs::remove_all(roots.At("disk/dst"), ec);
        fs::remove_all(roots.At("shm/dst"), ec);
        roots.Put({{"disk/src/a.jpg", "AAAA"}});
        fs::create_directories(roots.At(target));
        const std::string source = roots.At("disk/src/a.jpg");

        // The other process opens the file, tells us, and reads it once we have moved it.
        int ready[2];
        int go[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(go), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int fd = ::open(source.c_str(), O_RDONLY);
            char c = fd >= 0 ? 'y' : 'n';
            (void)!::write(ready[1], &c, 1);
            (void)!::read(go[0], &c, 1);
            char buffer[8] = {};
            const bool ok = fd >= 0 && ::pread(fd, buffer, sizeof buffer, 0) == 4 && std::string(buffer) == "AAAA";
            ::_exit(ok ? 0 : 1);
        }
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ASSERT_EQ(c, 'y');

        PosixFileOperations files(roots.disk + "/data");
        EXPECT_EQ(files.MoveInto(source, roots.At(target)).Kind, TFileOpKind::Done);
        (void)!::write(go[1], "g", 1);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process lost its file";
        EXPECT_EQ(roots.Now(), (Layout {{std::string(target) + "/a.jpg", "AAAA"}}));
        for (int fd : {ready[0], ready[1], go[0], go[1]})
            ::close(fd);
    }
}

TEST(FileOperations, ACopyThatRunsOutOfSpaceLeavesNothingBehind)
{
    Roots roots;
    const std::string big(256 * 1024, 'x');
    roots.Put({{"disk/src/big.jpg", big}});
    const std::string target = roots.At("disk/full");
    SmallFileSystem small(target, "64k");
    // Without the right to mount, the file-size limit makes the same write fail.
    std::unique_ptr<FileSizeLimit> limit;
    if (!small.Mounted())
        limit = std::make_unique<FileSizeLimit>(64 * 1024);

    PosixFileOperations files(roots.disk + "/data");
    for (bool move : {false, true}) {
        SCOPED_TRACE(move ? "move" : "copy");
        const TFileOp op = move ? files.MoveInto(roots.At("disk/src/big.jpg"), target)
                                : files.CopyInto(roots.At("disk/src/big.jpg"), target);
        EXPECT_EQ(op.Kind, small.Mounted() || !move ? TFileOpKind::NoSpace : TFileOpKind::Done);
        if (op.Kind == TFileOpKind::Done)
            break; // without a mount the move is a rename on one file system: nothing written
        EXPECT_FALSE(op.Reason.empty());
        EXPECT_TRUE(fs::is_empty(target)) << "a partial copy was left in the target";
        EXPECT_EQ(ReadAll(roots.At("disk/src/big.jpg")), big);
    }
}

TEST(FileOperations, AFolderWithoutWriteRightsRefusesCopyAndMove)
{
    Roots roots;
    roots.Put({{"disk/src/a.jpg", "AAAA"}});
    fs::create_directories(roots.At("disk/dst"));
    ::chmod(roots.disk.c_str(), 0755);
    ::chmod(roots.At("disk/src").c_str(), 0777);
    ::chmod(roots.At("disk/src/a.jpg").c_str(), 0644);
    ::chmod(roots.At("disk/dst").c_str(), 0555);

    auto run = [&]() {
        PosixFileOperations files(roots.disk + "/data");
        const TFileOp copy = files.CopyInto(roots.At("disk/src/a.jpg"), roots.At("disk/dst"));
        const TFileOp move = files.MoveInto(roots.At("disk/src/a.jpg"), roots.At("disk/dst"));
        return std::pair {copy.Kind, move.Kind};
    };
    std::pair<TFileOpKind, TFileOpKind> kinds;
    if (::getuid() != 0) {
        kinds = run();
    } else {
        // Root may write anywhere: the operations run in a child process as "nobody".
        int result[2];
        ASSERT_EQ(::pipe(result), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0
                || ::setresuid(65534, 65534, 65534) != 0)
                ::_exit(2);
            const auto got = run();
            const int out[2] = {static_cast<int>(got.first), static_cast<int>(got.second)};
            (void)!::write(result[1], out, sizeof out);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
            GTEST_SKIP() << "running as root and cannot become another user to lose the write right";
        int got[2] = {-1, -1};
        ASSERT_EQ(::read(result[0], got, sizeof got), static_cast<ssize_t>(sizeof got));
        kinds = {static_cast<TFileOpKind>(got[0]), static_cast<TFileOpKind>(got[1])};
        ::close(result[0]);
        ::close(result[1]);
    }
    EXPECT_EQ(kinds.first, TFileOpKind::NotWritable);
    EXPECT_EQ(kinds.second, TFileOpKind::NotWritable);
    ::chmod(roots.At("disk/dst").c_str(), 0755);
    EXPECT_EQ(roots.Now(), (Layout {{"disk/src/a.jpg", "AAAA"}}));
}

TEST(FileOperations, SameFileComparesIdentityNotSpelling)
{
    Roots roots;
    roots.Put({{"disk/src/a.jpg", "A"}, {"disk/src/b.jpg", "A"}});
    fs::create_directory_symlink(roots.At("disk/src"), roots.At("disk/alias"));
    fs::create_hard_link(roots.At("disk/src/a.jpg"), roots.At("disk/hard.jpg"));
    const struct {
        std::string A, B;
        bool Same;
    } cases[] = {
        {roots.At("disk/src"), roots.At("disk/src") + "/", true},
        {roots.At("disk/src"), roots.At("disk/src") + "/.", true},
        {roots.At("disk/src"), roots.At("disk/alias"), true},
        {roots.At("disk/src/a.jpg"), roots.At("disk/alias/a.jpg"), true},
        {roots.At("disk/src/a.jpg"), roots.At("disk/hard.jpg"), true},
        {roots.At("disk/src/a.jpg"), roots.At("disk/src/b.jpg"), false}, // equal bytes, two files
        {roots.At("disk/src/a.jpg"), roots.At("disk/src/none.jpg"), false},
        {roots.At("disk/none.jpg"), roots.At("disk/none.jpg"), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SameFile(c.A, c.B), c.Same) << c.A << " / " << c.B;
}

TEST(FileOperations, NewNamesMayNotLeaveTheirFolder)
{
    const struct {
        std::string Name;
        bool Valid;
    } cases[] = {
        {"b.jpg", true}, {".jpg", true}, {"a..b.jpg", true}, {"...", true}, {"", false}, {".", false},
        {"..", false}, {"../x.jpg", false}, {"sub/x.jpg", false}, {"/x.jpg", false}, {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidNewName(c.Name), c.Valid) << c.Name;
}

TEST(FileOperations, MakingFoldersReportsWhatHappened)
{
    Roots roots;
    fs::create_directories(roots.At("disk/place"));
    PosixFileOperations files(roots.disk + "/data");
    const std::string place = roots.At("disk/place");
    const struct {
        const char* Name;
        std::function<TFileOp()> Act;
        TFileOpKind Expected;
    } cases[] = {
        {"new", [&] { return files.MakeFolder(place, "new"); }, TFileOpKind::Done},
        {"taken", [&] { return files.MakeFolder(place, "new"); }, TFileOpKind::TargetExists},
        {"a path", [&] { return files.MakeFolder(place, "a/b"); }, TFileOpKind::InvalidName},
        {"up", [&] { return files.MakeFolder(place, ".."); }, TFileOpKind::InvalidName},
        {"empty", [&] { return files.MakeFolder(place, ""); }, TFileOpKind::InvalidName},
        {"no place", [&] { return files.MakeFolder(place + "/none", "x"); }, TFileOpKind::FolderMissing},
        {"relative place", [&] { return files.MakeFolder("place", "x"); }, TFileOpKind::FolderMissing},
        {"with parents", [&] { return files.MakeFolderPath(place + "/p/q/r"); }, TFileOpKind::Done},
        {"parents through ..", [&] { return files.MakeFolderPath(place + "/../s"); }, TFileOpKind::InvalidName},
        {"over a file", [&] {
             WriteWithFolders(place + "/file", "x");
             return files.MakeFolderPath(place + "/file");
         },
            TFileOpKind::TargetExists},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Act().Kind, c.Expected) << c.Name;
    EXPECT_TRUE(fs::is_directory(place + "/new"));
    EXPECT_TRUE(fs::is_directory(place + "/p/q/r"));
    EXPECT_FALSE(fs::exists(roots.At("disk/s")));
}
