// The source folders are floors: a file may include its own floor and the floors below it, never
// one above. A picture's path from file to fitted bitmap then runs downwards only, and a floor can
// be read and tested without the ones above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kFloors = {"platform", "components", "settings", "picture",
                                          "tools",    "options",    "photo"};

int FloorOf(const std::string& Folder)
{
    for (std::size_t i = 0; i < kFloors.size(); ++i)
        if (kFloors[i] == Folder) return static_cast<int>(i);
    return -1;
}

struct TUpwardInclude {
    std::string File;
    int Line;
    std::string Included;
};

// Every quoted include whose first folder is a floor above the including file's floor.
std::vector<TUpwardInclude> UpwardIncludes(const std::filesystem::path& Src)
{
    const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
    std::vector<TUpwardInclude> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Src)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = entry.path().lexically_relative(Src).generic_string();
        const int own = FloorOf(relative.substr(0, relative.find('/')));
        if (own < 0) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const int theirs = FloorOf(m[1].str());
            if (theirs > own) found.push_back({relative, n, m[1].str()});
        }
    }
    return found;
}

} // namespace

TEST(IncludeFloors, NoFileIncludesAFloorAboveItsOwn)
{
    const std::filesystem::path src = std::filesystem::path(LUMADESK_SOURCE_DIR) / "src";
    ASSERT_TRUE(std::filesystem::is_directory(src / "picture")) << src;
    for (const auto& up : UpwardIncludes(src))
        ADD_FAILURE() << up.File << ":" << up.Line << " includes " << up.Included << "/";
}

TEST(IncludeFloors, TheCheckSeesAnIncludeThatClimbs)
{
    // A made-up tree with one include that climbs and one that goes down.
    const auto root = std::filesystem::temp_directory_path() /
                      ("lumadesk-floors-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "picture");
    std::ofstream(root / "picture" / "Fit.cpp") << "#include \"photo/UnitPhoto.h\"\n"
                                                   "#include \"components/Bitmap24.h\"\n";
    const auto found = UpwardIncludes(root);
    std::filesystem::remove_all(root);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].File, "picture/Fit.cpp");
    EXPECT_EQ(found[0].Line, 1);
    EXPECT_EQ(found[0].Included, "photo");
}
