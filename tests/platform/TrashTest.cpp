// Trashing as the freedesktop trash wants it: the file in "files/", a valid ".trashinfo" in
// "info/", and a file manager can put it back from those two alone.
#include "platform/FileOperations.h"
#include "support/OtherFileSystems.h"
#include "support/TestFiles.h"
#include "support/TrashFiles.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

using namespace lumadesk;
namespace fs = std::filesystem;
using lumadesk::testfiles::LongName;
using lumadesk::testfiles::ReadAll;
using lumadesk::testfiles::Repeat;
using lumadesk::testfiles::WriteWithFolders;
using lumadesk::trashfiles::ReadTrashInfo;
using lumadesk::trashfiles::Restore;
using lumadesk::trashfiles::TrashInfo;

namespace {

std::string RealPath(const std::string& path)
{
    return fs::canonical(path).string();
}

} // namespace

TEST(Trash, AFileGoesToTheHomeTrashWithAValidInfoFileAndCanBeRestored)
{
    QTemporaryDir dir;
    const std::string root = RealPath(dir.path().toStdString());
    const std::string names[] = {"with space & 100%.jpg", "日本 ä.png", "a.jpg"};
    for (const std::string& name : names)
        WriteWithFolders(root + "/src/" + name, "content of " + name);
    PosixFileOperations files(root + "/data");
    const std::string trash = root + "/data/Trash";
    ASSERT_EQ(files.HomeTrash(), trash);

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const TFileOp op = files.Trash(root + "/src/" + name);
        ASSERT_EQ(op.Kind, TFileOpKind::Done) << FileOpReason(op);
        EXPECT_EQ(op.Target, trash + "/files/" + name);
        EXPECT_FALSE(fs::exists(root + "/src/" + name));
        const TrashInfo info = ReadTrashInfo(trash + "/info/" + name + ".trashinfo");
        EXPECT_TRUE(info.Valid);
        EXPECT_EQ(info.Path, root + "/src/" + name);
    }
    const std::string start = "[Trash Info]\nPath=" + root + "/src/with%20space%20%26%20100%25.jpg\nDeletionDate=";
    EXPECT_EQ(ReadAll(trash + "/info/with space & 100%.jpg.trashinfo").substr(0, start.size()), start);
    struct stat st {};
    ASSERT_EQ(::stat(trash.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Restore(trash, name));
        EXPECT_EQ(ReadAll(root + "/src/" + name), "content of " + name);
    }
    EXPECT_TRUE(fs::is_empty(trash + "/files"));
    EXPECT_TRUE(fs::is_empty(trash + "/info"));
}

TEST(Trash, ANameTakenInTheTrashGetsANumber)
{
    QTemporaryDir dir;
    const std::string root = RealPath(dir.path().toStdString());
    PosixFileOperations files(root + "/data");
    const std::string trash = files.HomeTrash();
    // A file without its info file (left by some other program) holds the name too.
    WriteWithFolders(trash + "/files/b.jpg", "orphan");
    const struct {
        std::string Folder, Name, TrashName;
    } cases[] = {
        {"one", "a.jpg", "a.jpg"},
        {"two", "a.jpg", "a.2.jpg"},
        {"three", "a.jpg", "a.3.jpg"},
        {"one", "b.jpg", "b.2.jpg"},
        {"one", "noext", "noext"},
        {"two", "noext", "noext.2"},
        // A name with no room for ".trashinfo" is shortened in the trash, not refused; its info
        // file keeps the full name, so it is restored exactly.
        {"one", LongName("a"), Repeat("a", 241) + ".jpg"},
        {"two", LongName("a"), Repeat("a", 239) + ".2.jpg"},
        {"one", LongName("夏"), Repeat("夏", 80) + ".jpg"},
        {"two", LongName("夏"), Repeat("夏", 79) + ".2.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Folder + "/" + c.Name);
        const std::string file = root + "/" + c.Folder + "/" + c.Name;
        WriteWithFolders(file, c.Folder + c.Name);
        const TFileOp op = files.Trash(file);
        ASSERT_EQ(op.Kind, TFileOpKind::Done) << FileOpReason(op);
        EXPECT_EQ(op.Target, trash + "/files/" + c.TrashName);
        EXPECT_EQ(ReadAll(op.Target), c.Folder + c.Name);
        EXPECT_EQ(ReadTrashInfo(trash + "/info/" + c.TrashName + ".trashinfo").Path, file);
    }
    EXPECT_EQ(ReadAll(trash + "/files/b.jpg"), "orphan");
}

TEST(Trash, AFileOnAnotherMountGoesToTheTrashAtTheTopOfThatMount)
{
    QTemporaryDir dir;
    const std::string root = RealPath(dir.path().toStdString());
    // A mount of our own where permitted, else /dev/shm.
    SmallFileSystem small(root + "/mnt", "1m");
    ShmFolder shm;
    std::string top;
    std::string folder;
    if (small.Mounted()) {
        top = root + "/mnt";
        folder = top + "/pictures";
    } else {
        ASSERT_FALSE(shm.path().empty()) << "no other file system to trash on";
        top = "/dev/shm";
        folder = shm.path();
    }
    const std::string name = fs::path(folder).filename().string() + "-x.jpg";
    WriteWithFolders(folder + "/" + name, "on another mount");

    PosixFileOperations files(root + "/data");
    const TFileOp op = files.Trash(folder + "/" + name);
    ASSERT_EQ(op.Kind, TFileOpKind::Done) << FileOpReason(op);
    const std::string trash = top + "/.Trash-" + std::to_string(::getuid());
    EXPECT_EQ(op.Target, trash + "/files/" + name);
    const TrashInfo info = ReadTrashInfo(trash + "/info/" + name + ".trashinfo");
    EXPECT_TRUE(info.Valid);
    EXPECT_EQ(info.Path, folder.substr(top.size() + 1) + "/" + name); // relative to the mount's top
    EXPECT_FALSE(fs::exists(root + "/data/Trash"));

    ASSERT_TRUE(Restore(trash, name));
    EXPECT_EQ(ReadAll(folder + "/" + name), "on another mount");
}

TEST(Trash, AFileNoTrashCanTakeStaysWhereItIs)
{
    QTemporaryDir dir;
    const std::string root = RealPath(dir.path().toStdString());
    WriteWithFolders(root + "/data/Trash", "a file where the trash folder should be");
    WriteWithFolders(root + "/src/a.jpg", "A");
    PosixFileOperations files(root + "/data");

    EXPECT_EQ(files.Trash(root + "/src/a.jpg").Kind, TFileOpKind::TrashUnavailable);
    EXPECT_EQ(ReadAll(root + "/src/a.jpg"), "A");
    EXPECT_EQ(files.Trash(root + "/src/gone.jpg").Kind, TFileOpKind::SourceMissing);
}
