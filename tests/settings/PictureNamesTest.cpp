#include "settings/PictureNames.h"

#include "photo/PictureTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace lumadesk;
using namespace phototest;

using Names = std::vector<std::string>;

TEST(PictureNames, ListsPictureExtensionsInAnyCaseAndNothingElse)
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

TEST(PictureNames, NameOrderIgnoresCaseThenComparesBytes)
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

TEST(PictureNames, AFolderIsShownByItsLastPartWhateverSeparatorsEndIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/p/src", "src"}, {"/p/src/", "src"}, {"/p/src///", "src"}, {"/", "/"}, {"///", "/"}, {"src", "src"}, {"", ""},
    };
    for (const auto& [folder, name] : cases)
        EXPECT_EQ(FolderNameOf(folder), name) << folder;
}
