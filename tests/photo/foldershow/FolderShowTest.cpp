// Which pictures of a folder are tried when it is shown, and the one box about those that could
// not be.
#include "photo/foldershow/FolderShow.h"

#include "photo/UnitPhoto.h"

#include <gtest/gtest.h>

using namespace lumadesk;

TEST(FolderShow, PicturesAreTriedFromTheAskedOneOnWrappingOnceRound)
{
    const struct {
        int Count, First;
        bool Others;
        std::vector<int> Tried;
    } cases[] = {
        {3, 0, true, {0, 1, 2}},
        {3, 2, true, {2, 0, 1}},
        {3, 1, false, {1}},   // a picture chosen by name: only that one
        {1, 0, true, {0}},
        {0, 0, true, {}},     // an empty folder
        {3, -1, true, {}},    // nothing selected
        {3, 3, true, {}},     // outside the folder
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Count << " from " << c.First << (c.Others ? " with others" : " only"));
        EXPECT_EQ(PicturesToTry(c.Count, c.First, c.Others), c.Tried);
    }
}

TEST(FolderShow, OnePictureIsToldAsAlwaysAndSeveralAreListedInOneBox)
{
    EXPECT_EQ(UndecodablePicturesText({}), "");
    EXPECT_EQ(UndecodablePicturesText({{"/p/a.jpg", "bad"}}), UndecodablePictureText("/p/a.jpg", "bad"));
    EXPECT_EQ(UndecodablePicturesText({{"/p/a.jpg", "bad"}, {"/p/b.png", "worse"}}),
              "次の 2 個の画像は壊れているか形式が違うため表示できません。\r/p/a.jpg (bad)\r/p/b.png (worse)");
    EXPECT_EQ(UndecodablePicturesText({{"/p/a.jpg", "1"}, {"/p/b.jpg", "2"}, {"/p/c.jpg", "3"}}, 2),
              "次の 3 個の画像は壊れているか形式が違うため表示できません。\r(ほか 1 個)\r/p/b.jpg (2)\r/p/c.jpg (3)");
}
