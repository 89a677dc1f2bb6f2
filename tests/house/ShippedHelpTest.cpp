// The help shipped beside the program tells what the menus really offer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadHelp()
{
    const std::filesystem::path file =
        std::filesystem::path(LUMADESK_SOURCE_DIR) / "resources" / std::filesystem::u8path("Lumadeskヘルプ.html");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The saver section, from its heading to the next one.
std::string Section(const std::string& help, const std::string& id)
{
    const std::size_t start = help.find("<h2 id=\"" + id + "\">");
    if (start == std::string::npos)
        return {};
    return help.substr(start, help.find("<h2", start + 1) - start);
}

} // namespace

// The saver item is hidden while multiple starts are allowed: the section that sends the user to
// it says so, and where that setting is.
TEST(ShippedHelp, TheSaverSectionSaysWhenItsMenuItemIsHidden)
{
    const std::string saver = Section(ReadHelp(), "saver");
    ASSERT_NE(saver.find("メニューの「セーバーモード」"), std::string::npos) << saver;
    EXPECT_NE(saver.find("「二重起動を許可する」"), std::string::npos) << saver;
    EXPECT_NE(saver.find("その他 &gt; 起動/キー、マウス関連"), std::string::npos) << saver;
}
