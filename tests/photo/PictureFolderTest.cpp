#include "photo/PictureFolder.h"

#include "PictureTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace lumadesk;
using namespace phototest;

using Names = std::vector<std::string>;

TEST(PictureFolder, ListsPictureExtensionsInAnyCaseAndNothingElse)
{
    PictureTree tree;
    const std::string folder =
        tree.Folder("f", {"g.png", "f.GIF", "e.bmp", "d.jpe", "c.Jpeg", "b.JPG", "a.jpg", "notes.txt", "song.mp3",
                          "noext", "png", "x.jpg.txt", "y.jpgx", ".hidden.jpg"});
    std::filesystem::create_directories(folder + "/sub.jpg"); // a folder is no picture

    bool exists = false;
    EXPECT_EQ(ListPictureNames(folder, &exists),
              (Names{"a.jpg", "b.JPG", "c.Jpeg", "d.jpe", "e.bmp", "f.GIF", "g.png"}));
    EXPECT_TRUE(exists);
}

TEST(PictureFolder, NameOrderIgnoresCaseThenComparesBytes)
{
    struct Case {
        Names input;
        Names sorted;
    };
    const Case cases[] = {
        // Byte order would give A B a b.
        {{"b.jpg", "a.jpg", "B.jpg", "A.jpg"}, {"A.jpg", "a.jpg", "B.jpg", "b.jpg"}},
        // Characters, not numbers.
        {{"img2.jpg", "img10.jpg", "img1.jpg"}, {"img1.jpg", "img10.jpg", "img2.jpg"}},
        {{"_u.jpg", "b.jpg", "-h.jpg", "A.jpg"}, {"-h.jpg", "_u.jpg", "A.jpg", "b.jpg"}},
        // Letters beyond ASCII fold too (full-width, accented); a prefix comes first.
        {{"ｆｕｌｌ.jpg", "Ｆｕｌｌ.jpg", "ｆｕ.jpg"}, {"ｆｕ.jpg", "Ｆｕｌｌ.jpg", "ｆｕｌｌ.jpg"}},
        {{"é.jpg", "f.jpg", "É.jpg", "e.jpg"}, {"e.jpg", "f.jpg", "É.jpg", "é.jpg"}},
        // Bytes that are not UTF-8 come after every character.
        {{"\xff.jpg", "写真.jpg", "z.jpg"}, {"z.jpg", "写真.jpg", "\xff.jpg"}},
    };
    for (const Case& c : cases) {
        Names names = c.input;
        std::sort(names.begin(), names.end(), NameLess);
        EXPECT_EQ(names, c.sorted);
    }
    EXPECT_EQ(CompareNames("a.jpg", "a.jpg"), 0);
    EXPECT_LT(CompareNames("A.jpg", "a.jpg"), 0);
    EXPECT_GT(CompareNames("a.jpg", "A.jpg"), 0);
}

TEST(PictureFolder, ListsNamesThatAreNotUtf8)
{
    PictureTree tree;
    const std::string folder = tree.Folder("f", {"\xff\xfe.jpg", "a.jpg"});
    TPictureFolder files;
    files.SetDirectory(folder);
    ASSERT_EQ(files.Names(), (Names{"a.jpg", "\xff\xfe.jpg"}));
    files.SetItemIndex(1);
    EXPECT_TRUE(std::filesystem::is_regular_file(files.FileName()));
}

TEST(PictureFolder, MissingFolderListsNothing)
{
    PictureTree tree;
    bool exists = true;
    EXPECT_TRUE(ListPictureNames(tree.At("gone"), &exists).empty());
    EXPECT_FALSE(exists);
    EXPECT_TRUE(ListPictureNames("").empty());

    TPictureFolder files;
    files.SetDirectory(tree.At("gone"));
    EXPECT_EQ(files.Count(), 0);
    files.SetItemIndex(0);
    EXPECT_EQ(files.ItemIndex(), -1);
    EXPECT_EQ(files.FileName(), "");
}

TEST(PictureFolder, FolderIsKeptWithoutTrailingSlashAndJoinedWithTheName)
{
    PictureTree tree;
    const std::string folder = tree.Folder("f", {"a.jpg", "b.jpg"});
    TPictureFolder files;
    files.SetDirectory(folder + "//");
    EXPECT_EQ(files.Directory(), folder);
    EXPECT_EQ(files.ItemIndex(), -1);
    EXPECT_EQ(files.FileName(), "");
    files.SetItemIndex(1);
    EXPECT_EQ(files.FileName(), folder + "/b.jpg");

    files.Assign("/", {"x.jpg"});
    EXPECT_EQ(files.PathOf(0), "/x.jpg");
    EXPECT_EQ(NormalisedFolder("/"), "/");
    EXPECT_EQ(NormalisedFolder("/a/b/"), "/a/b");
    EXPECT_EQ(NameOfFile("/a/b/c.jpg"), "c.jpg");
}

TEST(PictureFolder, FindsNamesAndPathsExactly)
{
    PictureTree tree;
    const std::string folder = tree.Folder("f", {"A.jpg", "a.jpg", "b.jpg"});
    tree.Folder("g", {"a.jpg"});
    TPictureFolder files;
    files.SetDirectory(folder);
    EXPECT_EQ(files.IndexOf("A.jpg"), 0);
    EXPECT_EQ(files.IndexOf("a.jpg"), 1);
    EXPECT_EQ(files.IndexOf("B.jpg"), -1);
    EXPECT_EQ(files.SelectName("a.jpg"), 1);
    EXPECT_EQ(files.IndexOfPath(folder + "/a.jpg"), 1);
    EXPECT_EQ(files.IndexOfPath(tree.At("g/a.jpg")), -1); // same name, another folder
    EXPECT_EQ(files.IndexOfPath("a.jpg"), -1);
    EXPECT_THROW(files.Items(3), std::out_of_range);
}

TEST(PictureFolder, UpdateKeepsTheSelectedNameAndMarksANewReading)
{
    PictureTree tree;
    const std::string folder = tree.Folder("f", {"b.jpg", "c.jpg"});
    TPictureFolder files;
    files.SetDirectory(folder);
    const auto first = files.Generation();
    files.SelectName("c.jpg");

    tree.Folder("f", {"a.jpg"});
    files.Update();
    EXPECT_NE(files.Generation(), first);
    EXPECT_EQ(files.Names(), (Names{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(files.ItemIndex(), 2);

    std::filesystem::remove(folder + "/c.jpg");
    files.Update();
    EXPECT_EQ(files.ItemIndex(), -1);

    const auto before = files.Generation();
    files.SetDirectory(folder); // the same folder again is a new reading too
    EXPECT_NE(files.Generation(), before);
}
