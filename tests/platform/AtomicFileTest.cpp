#include "platform/AtomicFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>

using lumadesk::FileSizeLimit;
using lumadesk::WriteFileAtomically;
namespace fs = std::filesystem;
using lumadesk::testfiles::LongName;
using lumadesk::testfiles::Names;
using lumadesk::testfiles::ReadAll;

namespace {

void WriteRaw(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

TEST(AtomicFile, ReplacesTheWholeFileAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "lumadesk.ini";
    WriteRaw(file, "old content that is longer than the new one");

    std::string error;
    ASSERT_TRUE(WriteFileAtomically(file.string(), "new", &error)) << error;
    EXPECT_EQ(ReadAll(file), "new");
    EXPECT_EQ(Names(file.parent_path()), std::vector<std::string> {"lumadesk.ini"});
}

TEST(AtomicFile, ANameThatFillsTheFileSystemsLimitIsWrittenAndReplaced)
{
    // The temporary file's name must not grow from the final name: 250 bytes leave no room.
    for (const std::string& name : {LongName("a"), LongName("夏")}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / name;
        for (const char* content : {"first", "second"}) {
            std::string error;
            ASSERT_TRUE(WriteFileAtomically(file.string(), content, &error, lumadesk::TNewFileAccess::Umask)) << error;
            EXPECT_EQ(ReadAll(file), content);
            EXPECT_EQ(Names(file.parent_path()), std::vector<std::string> {name});
        }
    }
}

// A new file gets what any new file of the user gets (0666 less the umask), the settings with
// the password hash excepted; a file that is replaced keeps its own mode either way.
TEST(AtomicFile, ANewFileGetsTheUmasksModeAndAReplacedFileKeepsItsOwn)
{
    using lumadesk::TNewFileAccess;
    struct Case {
        const char* what;
        TNewFileAccess access;
        mode_t umask;
        int existing; // the mode of the file already there, -1 for none
        mode_t expected;
    } cases[] = {
        {"new, umask 022", TNewFileAccess::Umask, 022, -1, 0644},
        {"new, umask 077", TNewFileAccess::Umask, 077, -1, 0600},
        {"new, umask 002", TNewFileAccess::Umask, 002, -1, 0664},
        {"replacing 0644", TNewFileAccess::Umask, 022, 0644, 0644},
        {"replacing 0640", TNewFileAccess::Umask, 022, 0640, 0640},
        {"replacing 0604 under umask 077", TNewFileAccess::Umask, 077, 0604, 0604},
        {"new private, umask 022", TNewFileAccess::OwnerOnly, 022, -1, 0600},
        {"replacing 0644 private", TNewFileAccess::OwnerOnly, 022, 0644, 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const fs::path file = fs::path(dir.path().toStdString()) / "file.dat";
        if (c.existing >= 0) {
            WriteRaw(file, "old");
            ASSERT_EQ(::chmod(file.c_str(), static_cast<mode_t>(c.existing)), 0);
        }
        const mode_t before = ::umask(c.umask);
        std::string error;
        const bool written = WriteFileAtomically(file.string(), "new", &error, c.access);
        ::umask(before);
        ASSERT_TRUE(written) << error;
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.expected) << std::oct << (st.st_mode & 07777);
    }
    // Without a word on access, a file is an ordinary one.
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "plain.dat";
    const mode_t before = ::umask(022);
    const bool written = WriteFileAtomically(file.string(), "x", nullptr);
    ::umask(before);
    ASSERT_TRUE(written);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u) << std::oct << (st.st_mode & 07777);
}

TEST(AtomicFile, SymbolicLinkKeepsPointingAtTheRewrittenFile)
{
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    fs::create_directory(root / "real");
    WriteRaw(root / "real" / "lumadesk.ini", "old");
    fs::create_symlink("real/lumadesk.ini", root / "link.ini");

    ASSERT_TRUE(WriteFileAtomically((root / "link.ini").string(), "new", nullptr));
    EXPECT_TRUE(fs::is_symlink(root / "link.ini"));
    EXPECT_EQ(ReadAll(root / "real" / "lumadesk.ini"), "new");
}

TEST(AtomicFile, FailedWriteKeepsTheOldFileAndCleansUp)
{
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "lumadesk.ini";
    WriteRaw(file, "old");

    std::string error;
    {
        FileSizeLimit limit(16);
        EXPECT_FALSE(WriteFileAtomically(file.string(), std::string(4096, 'x'), &error));
    }
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_EQ(Names(file.parent_path()), std::vector<std::string> {"lumadesk.ini"});
    EXPECT_EQ(error.rfind(file.string() + " に書き込めません\r", 0), 0u) << error;
    EXPECT_NE(error.find("write"), std::string::npos) << error;
}

TEST(AtomicFile, UnreachableFolderIsReportedWithoutSideEffects)
{
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    WriteRaw(root / "plain", "a file, not a folder");
    fs::create_directory(root / "taken.ini");
    WriteRaw(root / "taken.ini" / "inside", "kept");

    struct Case { fs::path path; const char* why; };
    for (const Case& c : {Case {root / "plain" / "lumadesk.ini", "parent is a regular file"},
                          Case {root / "missing" / "lumadesk.ini", "parent does not exist"},
                          Case {root / "taken.ini", "target is a folder"}}) {
        std::string error;
        EXPECT_FALSE(WriteFileAtomically(c.path.string(), "new", &error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
    EXPECT_EQ(ReadAll(root / "plain"), "a file, not a folder");
    EXPECT_EQ(ReadAll(root / "taken.ini" / "inside"), "kept");
    EXPECT_EQ(Names(root), (std::vector<std::string> {"plain", "taken.ini"}));
}

// A folder the program could not make is missing when a write comes: the write names why the
// folder could not be made, not the bare "No such file or directory". Other missing folders, and
// the noted one once it exists, are reported and written as any other.
TEST(AtomicFile, AWriteIntoAFolderThatCouldNotBeMadeNamesThatCause)
{
    QTemporaryDir dir;
    const fs::path root(dir.path().toStdString());
    const fs::path unmade = root / "config" / "lumadesk";
    lumadesk::NoteFolderNotMade(unmade.string() + "/", "mkdir " + unmade.string() + ": Permission denied");

    std::string error;
    EXPECT_FALSE(WriteFileAtomically((unmade / "lumadesk.ini").string(), "x", &error));
    EXPECT_EQ(error, (unmade / "lumadesk.ini").string() + " に書き込めません\r(mkdir " + unmade.string() +
                         ": Permission denied)");

    EXPECT_FALSE(WriteFileAtomically((root / "other" / "Dir.dat").string(), "x", &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;

    fs::create_directories(unmade);
    EXPECT_TRUE(WriteFileAtomically((unmade / "lumadesk.ini").string(), "x", &error)) << error;
    EXPECT_EQ(ReadAll(unmade / "lumadesk.ini"), "x");
}
