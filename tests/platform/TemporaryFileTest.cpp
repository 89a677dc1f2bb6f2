// Files written aside before they take their place: named only when the file system cannot give
// an unnamed file, and then by a short name of our own, so that any final name fits.
#include "platform/AtomicFile.h"
#include "platform/FileOperations.h"
#include "platform/TemporaryFile.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumadesk;
namespace fs = std::filesystem;
using lumadesk::testfiles::LongName;
using lumadesk::testfiles::Names;
using lumadesk::testfiles::ReadAll;
using lumadesk::testfiles::WriteWithFolders;

namespace {

// Writes and copies files of 250-byte names through named temporary files; "" when all went
// as it should, else what did not.
std::string WriteAndCopyLongNames(const std::string& root)
{
    const std::string saved = root + "/saved";
    const std::string copied = root + "/copied";
    fs::create_directories(saved);
    fs::create_directories(copied);
    {
        TemporaryFile temp(saved, 0600);
        if (!temp.Ok())
            return "no temporary file";
        if (temp.Path().rfind(saved + "/.lumadesk-tmp-", 0) != 0)
            return "not a named temporary file of our own: " + temp.Path();
        if (::write(temp.Fd(), "placed", 6) != 6 || temp.PlaceAs(saved + "/" + LongName("夏")) != 0)
            return "the named temporary file was not placed";
    }
    std::string error;
    if (!WriteFileAtomically(saved + "/" + LongName("a"), "written", &error, TNewFileAccess::Umask))
        return error;
    PosixFileOperations files(root + "/data");
    const TFileOp op = files.CopyInto(saved + "/" + LongName("a"), copied);
    if (!op.Ok())
        return "copy: " + FileOpReason(op);
    if (Names(saved) != std::vector<std::string> {LongName("a"), LongName("夏")})
        return "the saved folder holds other names than the two files";
    if (Names(copied) != std::vector<std::string> {LongName("a")})
        return "the copy's folder holds other names than the copy";
    if (ReadAll(saved + "/" + LongName("夏")) != "placed" || ReadAll(copied + "/" + LongName("a")) != "written")
        return "a file does not hold its bytes";
    return {};
}

} // namespace

TEST(TemporaryFile, WithoutUnnamedFilesAShortNameOfOurOwnIsUsed)
{
    // An unnamed file can be given its name only through /proc: a child process hides /proc in
    // a mount namespace of its own, so that the writes take the named way.
    QTemporaryDir dir;
    const std::string root = fs::canonical(dir.path().toStdString()).string();
    int result[2];
    ASSERT_EQ(::pipe(result), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", "/proc", "tmpfs", 0, nullptr) != 0)
            ::_exit(2);
        const std::string report = WriteAndCopyLongNames(root);
        (void)!::write(result[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(result[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "may not hide /proc in a mount namespace of its own";
    std::string report;
    char buffer[256];
    for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(result[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(report, "");
}

TEST(TemporaryFile, AFileNotPutInPlaceLeavesNothing)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    {
        TemporaryFile temp(folder, 0600);
        ASSERT_TRUE(temp.Ok());
        ASSERT_EQ(::write(temp.Fd(), "x", 1), 1);
        WriteWithFolders(folder + "/taken.jpg", "kept");
        EXPECT_EQ(temp.PlaceAs(folder + "/taken.jpg"), EEXIST);
    }
    EXPECT_EQ(Names(folder), std::vector<std::string> {"taken.jpg"});
    EXPECT_EQ(ReadAll(folder + "/taken.jpg"), "kept");
}
