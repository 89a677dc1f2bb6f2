// Finding a registered folder by name: the match, the history, and the walk in steps that passes
// over missing, empty and unreadable folders.
#include "photo/navigator/FolderSearch.h"

#include "support/PictureFixtures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace lumadesk;

namespace {

TEST(FolderSearch, MatchIgnoresLetterCaseInAnyScript)
{
    struct Case {
        const char* candidate;
        const char* key;
        bool match;
    };
    const Case cases[] = {
        {"MyPhotos", "photo", true},
        {"MyPhotos", "PHOTOS", true},
        {"MyPhotos", "data", false},
        {"ＭｙＰｈｏｔｏｓ", "ｐｈｏｔｏ", true}, // full-width letters have cases too
        {"ＭｙＰｈｏｔｏｓ", "photo", false},      // but are other letters than the ASCII ones
        {"Ärger", "ä", true},
        {"写真2024", "真2", true},
        {"MyPhotos", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FolderMatches(c.candidate, c.key), c.match) << c.candidate << " / " << c.key;
}

TEST(FolderSearch, HistoryPutsTheTextOnTopOnce)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(PushHistory({"b", "c"}, "a"), (V{"a", "b", "c"}));
    EXPECT_EQ(PushHistory({"a", "b", "c"}, "c"), (V{"c", "a", "b"})) << "an older entry moves up";
    EXPECT_EQ(PushHistory({"a", "b"}, "a"), (V{"a", "b"}));
    EXPECT_EQ(PushHistory({"1", "2", "3"}, "4", 3), (V{"4", "1", "2"})) << "the oldest goes past the limit";
}

TEST(FolderSearch, NamesAreTheLastPathParts)
{
    EXPECT_EQ(FolderNames({"/data/MyPhotos", "/x", "/data/MyPhotos/", "/"}),
        (std::vector<std::string>{"MyPhotos", "x", "MyPhotos", "/"}));
}

// A walk over folders whose contents a table gives.
class Walk : public testing::Test {
protected:
    TSearchRequest Request(const std::vector<std::string>& folders, const std::string& key, bool whole = false)
    {
        TSearchRequest r;
        r.Folders = folders;
        r.Names = FolderNames(folders);
        r.Key = key;
        r.WholePath = whole;
        r.Scan = [this](const std::string& f) {
            ++scanned[f];
            const auto it = disk.find(f);
            return it == disk.end() ? TFolderScan{} : it->second;
        };
        return r;
    }
    std::map<std::string, TFolderScan> disk;
    std::map<std::string, int> scanned;
};

TEST_F(Walk, PassesOverWhatCannotBeShownAndCountsUnreadableFolders)
{
    disk["/p/photo-locked"] = {true, false, {}};
    disk["/p/photo-empty"] = {true, true, {}};
    disk["/p/photo-ok"] = {true, true, {"1.jpg"}};
    const TSearchRequest r =
        Request({"/p/other", "/p/photo-gone", "/p/photo-locked", "/p/photo-empty", "/p/photo-ok"}, "PHOTO");
    const TSearchStep s = SearchFolders(r, 0, 100, nullptr);
    EXPECT_EQ(s.Found, 4);
    EXPECT_EQ(s.Pictures, (std::vector<std::string>{"1.jpg"}));
    EXPECT_EQ(s.Unreadable, 1);
    EXPECT_EQ(s.Missing, 2);
    EXPECT_EQ(scanned.count("/p/other"), 0u) << "only matches are looked at on disk";
}

TEST_F(Walk, StepsGoOnWhereTheLastOneEnded)
{
    disk["/q/photo"] = {true, true, {"a.png"}};
    const TSearchRequest r = Request({"/a", "/b", "/c", "/d", "/q/photo"}, "photo");
    TSearchStep s = SearchFolders(r, 0, 2, nullptr);
    EXPECT_EQ(s.Found, -1);
    EXPECT_EQ(s.Next, 2);
    s = SearchFolders(r, s.Next, 2, nullptr);
    EXPECT_EQ(s.Next, 4);
    s = SearchFolders(r, s.Next, 2, nullptr);
    EXPECT_EQ(s.Found, 4);
    // From past the match to the end: over, nothing found.
    s = SearchFolders(r, 5, 2, nullptr);
    EXPECT_EQ(s.Found, -1);
    EXPECT_EQ(s.Next, -1);
}

TEST_F(Walk, WholePathOptionSearchesTheParentsToo)
{
    disk["/data/MyPhotos"] = {true, true, {"a.png"}};
    EXPECT_EQ(SearchFolders(Request({"/data/MyPhotos"}, "data"), 0, 10, nullptr).Found, -1);
    EXPECT_EQ(SearchFolders(Request({"/data/MyPhotos"}, "data", true), 0, 10, nullptr).Found, 0);
}

TEST_F(Walk, CancelledWalkStops)
{
    disk["/photo"] = {true, true, {"a.png"}};
    const std::atomic<bool> cancel{true};
    const TSearchStep s = SearchFolders(Request({"/photo"}, "photo"), 0, 10, &cancel);
    EXPECT_EQ(s.Found, -1);
    EXPECT_EQ(s.Next, -1);
    EXPECT_TRUE(scanned.empty());
}

TEST(FolderScan, TellsMissingEmptyAndPictureFolders)
{
    QTemporaryDir dir;
    const std::string root = dir.path().toStdString();
    std::filesystem::create_directory(root + "/empty");
    std::filesystem::create_directory(root + "/pics");
    fixtures::WriteFile(root + "/pics", "b.PNG", {'x'});
    fixtures::WriteFile(root + "/pics", "a.jpg", {'x'});
    fixtures::WriteFile(root + "/pics", "notes.txt", {'x'});

    const TFolderScan missing = ScanFolder(root + "/gone");
    EXPECT_FALSE(missing.Exists);
    const TFolderScan empty = ScanFolder(root + "/empty");
    EXPECT_TRUE(empty.Exists && empty.Readable && empty.Names.empty());
    const TFolderScan pics = ScanFolder(root + "/pics");
    EXPECT_EQ(pics.Names, (std::vector<std::string>{"a.jpg", "b.PNG"}));
    EXPECT_FALSE(ScanFolder(root + "/pics/a.jpg").Exists) << "a file is no folder";
}

} // namespace
