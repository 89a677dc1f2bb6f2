// Trashing as the freedesktop trash wants it: the file in "files/", a valid ".trashinfo" in
// "info/", and a file manager can put it back from those two alone.
#include "platform/FileOperations.h"
#include "support/OtherFileSystems.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <sys/stat.h>

using namespace lumadesk;
namespace fs = std::filesystem;
using lumadesk::testfiles::ReadAll;
using lumadesk::testfiles::WriteWithFolders;

namespace {

std::string RealPath(const std::string& path)
{
    return fs::canonical(path).string();
}

std::string PercentDecode(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// What a file manager reads from an info file: the original path, and whether the file is
// valid at all (group header, Path, DeletionDate in the local-time form).
struct TrashInfo {
    bool Valid = false;
    std::string Path;
};

TrashInfo ReadTrashInfo(const fs::path& file)
{
    static const std::regex form(
        "\\[Trash Info\\]\nPath=([A-Za-z0-9%._~/-]+)\nDeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n");
    std::smatch m;
    const std::string text = ReadAll(file);
    if (!std::regex_match(text, m, form))
        return {};
    return {true, PercentDecode(m[1])};
}

// Puts a trashed file back as a file manager does: by the Path of its info file, relative
// paths being relative to the folder holding the trash.
bool Restore(const std::string& trash, const std::string& trashName)
{
    const TrashInfo info = ReadTrashInfo(fs::path(trash) / "info" / (trashName + ".trashinfo"));
    if (!info.Valid)
        return false;
    const fs::path original = info.Path.front() == '/' ? fs::path(info.Path) : fs::path(trash).parent_path() / info.Path;
    std::error_code ec;
    fs::rename(fs::path(trash) / "files" / trashName, original, ec);
    fs::remove(fs::path(trash) / "info" / (trashName + ".trashinfo"), ec);
    return !ec;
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
