#include "photo/PictureFolder.h"

#include "PictureTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace lumadesk;
using namespace phototest;

using Names = std::vector<std::string>;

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
