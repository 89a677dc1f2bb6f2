#include "platform/IniFile.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using lumadesk::IniFile;
using lumadesk::ParseIniFloat;
using lumadesk::ParseIniInteger;
namespace fs = std::filesystem;
using lumadesk::testfiles::ReadAll;

namespace {

IniFile FromText(std::string_view text)
{
    IniFile ini;
    ini.Parse(text);
    return ini;
}

std::string KeyName(std::size_t i)
{
    std::string key = "K";
    key += std::to_string(i);
    return key;
}

} // namespace

TEST(IniCodec, Integers)
{
    struct Case { const char* text; std::optional<int> value; };
    const Case cases[] = {
        {"12", 12}, {"-3", -3}, {"+7", 7}, {"0", 0}, {"007", 7},
        {"0x71", 113}, {"0X71", 113}, {"0x00ff", 255}, {"0xFFFFFFFF", -1}, {"0x7FFFFFFF", INT_MAX},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt}, {"0x100000000", std::nullopt}, {"0x", std::nullopt},
        {"0x7g", std::nullopt}, {"-0x10", std::nullopt}, {"12abc", std::nullopt}, {"1.5", std::nullopt},
        {"", std::nullopt}, {"abc", std::nullopt}, {"+", std::nullopt}, {"--1", std::nullopt},
        {"1 2", std::nullopt}, {"true", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseIniInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(IniCodec, Floats)
{
    struct Case { const char* text; std::optional<double> value; };
    const Case cases[] = {
        {"1.9", 1.9}, {"1,9", 1.9}, {"1.7", 1.7}, {"-0.5", -0.5}, {"+2", 2.0}, {"2", 2.0},
        {".5", 0.5}, {"1.", 1.0}, {"1e3", 1000.0}, {"1,5E-1", 0.15},
        {"abc", std::nullopt}, {"", std::nullopt}, {".", std::nullopt}, {"1.9.1", std::nullopt},
        {"1,9,1", std::nullopt}, {"1e", std::nullopt}, {"inf", std::nullopt}, {"nan", std::nullopt},
        {"0x1p3", std::nullopt}, {"1e999", std::nullopt}, {"1.9x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseIniFloat(c.text), c.value) << '"' << c.text << '"';
}

TEST(IniFile, ValueReadersFallBackToTheirDefault)
{
    const IniFile ini = FromText("[S]\nOne=1\nZero=0\nTwo=2\nMinus=-1\nHex=0x71\nWord=true\nEmpty=\n"
                                 "Junk=abc\nPadded=  5  \nComma=1,9\nDot=1.9\n");
    struct Case { const char* key; bool asBool; int asInt; double asFloat; };
    // Read with defaults: bool true, integer 42, float 7.5.
    const Case cases[] = {
        {"One", true, 1, 1.0},     {"Zero", false, 0, 0.0},   {"Two", true, 2, 2.0},
        {"Minus", true, -1, -1.0}, {"Hex", true, 113, 7.5},   {"Word", true, 42, 7.5},
        {"Empty", true, 42, 7.5},  {"Junk", true, 42, 7.5},   {"Padded", true, 5, 5.0},
        {"Comma", true, 42, 1.9},  {"Dot", true, 42, 1.9},    {"Absent", true, 42, 7.5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ini.ReadBool("S", c.key, true), c.asBool) << c.key;
        EXPECT_EQ(ini.ReadInteger("S", c.key, 42), c.asInt) << c.key;
        EXPECT_EQ(ini.ReadFloat("S", c.key, 7.5), c.asFloat) << c.key;
    }
    EXPECT_FALSE(ini.ReadBool("S", "Zero", true));
    EXPECT_FALSE(ini.ReadBool("S", "Word", false));
    EXPECT_EQ(ini.ReadString("S", "Empty", "def"), "");
    EXPECT_EQ(ini.ReadString("S", "Absent", "def"), "def");
}

TEST(IniFile, NamesIgnoreCaseValuesAreTrimmedAndTheFirstDuplicateWins)
{
    const IniFile ini = FromText("; a comment = not a key\n"
                                 "Orphan=before any section\n"
                                 "  [ Photo ]  \n"
                                 "  Ver = 1.9  \n"
                                 "GFILE=/pics/first.jpg\n"
                                 "gfile=/pics/second.jpg\n"
                                 "a line without an equals sign\n"
                                 "Eq=a=b\n"
                                 "Quoted=\" padded \"\n"
                                 "Half=\"open\n"
                                 "=no name\n"
                                 "[photo]\n"
                                 "Late=1\n"
                                 "[Other]\n"
                                 "Key=x\n");
    EXPECT_EQ(ini.ReadString("photo", "VER", ""), "1.9");
    EXPECT_EQ(ini.ReadString("PHOTO", "GFile", ""), "/pics/first.jpg");
    EXPECT_EQ(ini.ReadString("Photo", "Eq", ""), "a=b");
    EXPECT_EQ(ini.ReadString("Photo", "Quoted", ""), " padded ");
    EXPECT_EQ(ini.ReadString("Photo", "Half", ""), "\"open");
    EXPECT_EQ(ini.ReadString("Photo", "Late", "absent"), "absent"); // only the first [Photo] counts
    EXPECT_EQ(ini.ReadString("other", "key", ""), "x");
    EXPECT_FALSE(ini.ValueExists("Photo", "a line without an equals sign"));
    EXPECT_FALSE(ini.ValueExists("Photo", ""));
    EXPECT_FALSE(ini.SectionExists(""));
    EXPECT_TRUE(ini.SectionExists("OTHER"));
}

TEST(IniFile, AnyLineEndingReadsTheSameAndTheTextKeepsEveryLine)
{
    const std::string lines[] = {"; kept comment", "[Photo]", "  Ver = 1.9  ", "junk line", "", "[Style]", "Fit=1"};
    struct Case { const char* name; const char* eol; };
    for (const Case& c : {Case {"CR LF", "\r\n"}, Case {"LF", "\n"}, Case {"CR", "\r"}}) {
        std::string text = "\xEF\xBB\xBF"; // a byte-order mark is skipped
        std::string expected;
        for (const std::string& l : lines) {
            text += l + c.eol;
            expected += l + "\r\n";
        }
        const IniFile ini = FromText(text);
        EXPECT_EQ(ini.ReadString("Photo", "Ver", ""), "1.9") << c.name;
        EXPECT_TRUE(ini.ReadBool("Style", "Fit", false)) << c.name;
        EXPECT_EQ(ini.Text(), expected) << c.name;
    }
    EXPECT_EQ(FromText("[A]\r\nk=v").Text(), "[A]\r\nk=v\r\n"); // no final line break
    EXPECT_EQ(FromText("").Text(), "");
}

TEST(IniFile, EveryLeadingByteOrderMarkIsDroppedAndLoadSaveLoadSettles)
{
    const std::string bom = "\xEF\xBB\xBF";
    for (int marks = 1; marks <= 3; ++marks) {
        std::string text;
        for (int i = 0; i < marks; ++i)
            text += bom;
        text += "[Photo]\r\nLeft=7\r\n[Label]\r\nPos=2\r\n";
        IniFile ini = FromText(text);
        EXPECT_EQ(ini.ReadInteger("Photo", "Left", -1), 7) << marks << " marks";
        ASSERT_TRUE(ini.WriteInteger("Photo", "Top", 5));
        const std::string saved = ini.Text();
        EXPECT_EQ(saved, "[Photo]\r\nLeft=7\r\nTop=5\r\n[Label]\r\nPos=2\r\n") << marks << " marks";
        IniFile again = FromText(saved);
        ASSERT_TRUE(again.WriteInteger("Photo", "Top", 5));
        EXPECT_EQ(again.Text(), saved) << marks << " marks";
    }
    // A mark after the start is text like any other.
    EXPECT_EQ(FromText("[A]\r\n" + bom + "k=v\r\n").ReadString("A", bom + "k", ""), "v");
}

TEST(IniFile, WritesReplaceInPlaceAndAppendAtTheEndOfTheirSection)
{
    IniFile ini = FromText("; head\r\n"
                           "[Photo]\r\n"
                           "Ver=1.7\r\n"
                           "; note\r\n"
                           "Top=5\r\n"
                           "\r\n"
                           "[photo]\r\n"
                           "Top=9\r\n"
                           "[Style]\r\n"
                           "Fit=1\r\n");
    EXPECT_TRUE(ini.WriteFloat("PHOTO", "ver", 1.9));   // in place, original spelling kept
    EXPECT_TRUE(ini.WriteInteger("Photo", "Left", -3)); // new key: after the last non-blank line
    EXPECT_TRUE(ini.WriteBool("Style", "NonFrame", false));
    EXPECT_TRUE(ini.WriteString("Frame", "Path", "/t/wood.bmp")); // new section: end of the file
    EXPECT_TRUE(ini.WriteString("frame", "PATH", "/t/stone.bmp"));
    EXPECT_EQ(ini.Text(), "; head\r\n"
                          "[Photo]\r\n"
                          "Ver=1.9\r\n"
                          "; note\r\n"
                          "Top=5\r\n"
                          "Left=-3\r\n"
                          "\r\n"
                          "[photo]\r\n"
                          "Top=9\r\n"
                          "[Style]\r\n"
                          "Fit=1\r\n"
                          "NonFrame=0\r\n"
                          "[Frame]\r\n"
                          "Path=/t/stone.bmp\r\n");
    EXPECT_EQ(ini.ReadInteger("Photo", "Left", 0), -3);
}

TEST(IniFile, StringsReadBackExactly)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("lumadesk.ini").toStdString();
    const std::string values[] = {"", " lead", "trail ", "\t", "\"quoted\"", "\"", "a=b", "; not a comment",
                                  "[not a section]", "/写真/ＭＳ Ｐゴシック.jpg", "0x71"};
    IniFile out;
    ASSERT_TRUE(out.Load(path));
    for (std::size_t i = 0; i < std::size(values); ++i)
        ASSERT_TRUE(out.WriteString("S", KeyName(i), values[i])) << i;
    std::string error;
    ASSERT_TRUE(out.Save(&error)) << error;

    IniFile in;
    ASSERT_TRUE(in.Load(path));
    for (std::size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(in.ReadString("S", KeyName(i), "absent"), values[i]) << i;
}

TEST(IniFile, WritesThatCouldNotBeReadBackAreRefused)
{
    const std::string original = "[S]\r\nK=old\r\n";
    IniFile ini = FromText(original);
    struct Case { const char* section; const char* key; const char* value; };
    const Case cases[] = {
        {"S", "K", "line\nbreak"}, {"S", "K", "line\rbreak"}, {"S", "K", "ends\r\n"}, {"S", "New", "\n"},
        {"S", "", "v"}, {"S", "a=b", "v"}, {"S", " K", "v"}, {"S", "[K", "v"}, {"S", ";K", "v"}, {"S", "K\n", "v"},
        {"", "K", "v"}, {"a]b", "K", "v"}, {"S\r", "K", "v"}, {" S", "K", "v"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value)) << c.section << '/' << c.key;
        EXPECT_EQ(ini.Text(), original);
    }
    EXPECT_FALSE(ini.WriteFloat("S", "K", std::nan("")));
    EXPECT_FALSE(ini.WriteFloat("S", "K", INFINITY));
    EXPECT_EQ(ini.Text(), original);
}

TEST(IniFile, MissingFileIsEmptyAndSaveCreatesIt)
{
    QTemporaryDir dir;
    const fs::path path = fs::path(dir.path().toStdString()) / "lumadesk.ini";
    IniFile ini;
    std::string error;
    ASSERT_TRUE(ini.Load(path.string(), &error)) << error;
    EXPECT_EQ(ini.Text(), "");
    EXPECT_EQ(ini.ReadInteger("Photo", "Top", 224), 224);
    ini.WriteString("Photo", "GFile", "/a.jpg");
    ASSERT_TRUE(ini.Save(&error)) << error;
    EXPECT_EQ(ReadAll(path), "[Photo]\r\nGFile=/a.jpg\r\n");
}

TEST(IniFile, FileThatCannotBeReadIsNeverOverwritten)
{
    QTemporaryDir dir;
    const fs::path path = fs::path(dir.path().toStdString()) / "lumadesk.ini";
    fs::create_directory(path); // exists, but reading it fails
    IniFile ini;
    std::string error;
    EXPECT_FALSE(ini.Load(path.string(), &error));
    EXPECT_NE(error.find(path.string()), std::string::npos);
    ini.WriteString("Photo", "GFile", "/a.jpg");
    error.clear();
    EXPECT_FALSE(ini.Save(&error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(path));

    IniFile unnamed;
    EXPECT_FALSE(unnamed.Save(&error));
}

TEST(IniFile, SaveOfAnUnwritableFolderFailsAndReportsIt)
{
    QTemporaryDir dir;
    const fs::path plain = fs::path(dir.path().toStdString()) / "plain";
    std::ofstream(plain) << "x";
    IniFile ini;
    ASSERT_TRUE(ini.Load((plain / "lumadesk.ini").string())); // missing, since its folder is a file
    ini.WriteString("Photo", "GFile", "/a.jpg");
    std::string error;
    EXPECT_FALSE(ini.Save(&error));
    EXPECT_NE(error.find("に書き込めません"), std::string::npos);
}

TEST(IniFile, ValuesAndNamesHoldingANulByteAreNotTaken)
{
    // Values are paths for the C library, which would read them only up to the NUL.
    using namespace std::string_literals;
    IniFile ini = FromText("[Photo]\r\nGFile=/\0junk\r\nMFile=/ok.mp3\r\n[Frame]\r\nPath=\0\r\n"s);
    EXPECT_EQ(ini.ReadString("Photo", "GFile", "def"), "def");
    EXPECT_EQ(ini.ReadString("Frame", "Path", "def"), "def");
    EXPECT_EQ(ini.ReadString("Photo", "MFile", "def"), "/ok.mp3");

    const std::string before = ini.Text();
    EXPECT_FALSE(ini.WriteString("Photo", "MFile", "/a\0b"s));
    EXPECT_FALSE(ini.WriteString("Photo", "K\0"s, "v"));
    EXPECT_FALSE(ini.WriteString("P\0"s, "K", "v"));
    EXPECT_EQ(ini.Text(), before);
}

TEST(IniFile, LookupsHoldTheRulesOverManySectionsAndWrites)
{
    // Sections "S0" .. "S2999", each "K=<n>", with a later "[s1500]" that must not count.
    std::string text;
    for (int i = 0; i < 3000; ++i)
        text += "[S" + std::to_string(i) + "]\r\nK=" + std::to_string(i) + "\r\n";
    text += "[s1500]\r\nK=late\r\nOnlyLate=1\r\n[Tail]\r\nA=1\r\n\r\n\r\n";
    IniFile ini = FromText(text);
    EXPECT_EQ(ini.ReadString("s2999", "k", ""), "2999");
    EXPECT_EQ(ini.ReadString("S1500", "K", ""), "1500");
    EXPECT_FALSE(ini.ValueExists("S1500", "OnlyLate"));
    EXPECT_FALSE(ini.SectionExists("S3000"));

    // Two new keys before the blank lines of a section; the keys around them keep their values.
    EXPECT_TRUE(ini.WriteString("tail", "B", "2"));
    EXPECT_TRUE(ini.WriteString("TAIL", "C", "3"));
    EXPECT_TRUE(ini.WriteString("Tail", "b", "4"));
    EXPECT_TRUE(ini.WriteString("s1500", "OnlyLate", "first"));
    EXPECT_EQ(ini.ReadString("Tail", "A", ""), "1");
    EXPECT_EQ(ini.ReadString("Tail", "B", ""), "4");
    EXPECT_EQ(ini.ReadString("Tail", "C", ""), "3");
    EXPECT_EQ(ini.ReadString("S1500", "ONLYLATE", ""), "first");
    const std::string written = ini.Text();
    EXPECT_NE(written.find("[S1500]\r\nK=1500\r\nOnlyLate=first\r\n"), std::string::npos);
    EXPECT_TRUE(written.ends_with("[Tail]\r\nA=1\r\nB=4\r\nC=3\r\n\r\n\r\n"));

    // New sections, each at the end, found again in any case.
    IniFile fresh;
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(fresh.WriteInteger("N" + std::to_string(i), "V", i));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(fresh.ReadInteger("n" + std::to_string(i), "v", -1), i);
    EXPECT_TRUE(fresh.Text().ends_with("[N99]\r\nV=99\r\n"));

    // Another text replaces what was indexed.
    ini.Parse("[Other]\r\nK=1\r\n");
    EXPECT_FALSE(ini.SectionExists("S1"));
    EXPECT_EQ(ini.ReadString("other", "k", ""), "1");
}
