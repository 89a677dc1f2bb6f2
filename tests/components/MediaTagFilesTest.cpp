#include "components/sMediaTagReader.h"
#include "support/Mp3Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace lumadesk;
using namespace lumadesk::fixtures;

namespace {

// "フォト" and "写真" in CP932.
const std::string kPhotoCp932 = "\x83\x74\x83\x48\x83\x67";
const std::string kShashinCp932 = "\x8e\xca\x90\x5e";

class MediaTagFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "mediatag-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        FDir = tmpl;
    }
    void TearDown() override { std::filesystem::remove_all(FDir); }

    // A PCM WAV file of a tenth of a second of silence, without tags.
    std::string WriteWav(const std::string& Name)
    {
        const std::string path = FDir + "/" + Name;
        std::string data(8820, '\0');
        auto le32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
        auto le16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
        const std::string fmt = le16(1) + le16(1) + le32(44100) + le32(88200) + le16(2) + le16(16);
        const std::string body = "WAVE" + std::string("fmt ") + le32(16) + fmt + "data" + le32(8820) + data;
        std::ofstream(path, std::ios::binary) << "RIFF" << le32(static_cast<std::uint32_t>(body.size())) << body;
        return path;
    }

    std::string FDir;
};

} // namespace

TEST_F(MediaTagFilesTest, Mp3ArtistAndTitle)
{
    struct Case {
        const char* name;
        Mp3Tags tags;
        std::string artist, title;
    };
    Mp3Tags v2;
    v2.Id3v2 = true, v2.V2Artist = "アーティスト", v2.V2Title = "タイトル";
    Mp3Tags v1;
    v1.Id3v1 = true, v1.V1Artist = "Plain Artist", v1.V1Title = "Plain Title";
    Mp3Tags both = v2;
    both.Id3v1 = true, both.V1Artist = "V1 Artist", both.V1Title = "V1 Title";
    Mp3Tags v2TitleOnly = both;
    v2TitleOnly.V2Artist.clear();
    Mp3Tags cp932v1;
    cp932v1.Id3v1 = true, cp932v1.V1Artist = kPhotoCp932, cp932v1.V1Title = kShashinCp932;
    Mp3Tags cp932v2;
    cp932v2.Id3v2 = true, cp932v2.V2RawLatin1 = true, cp932v2.V2Artist = kPhotoCp932, cp932v2.V2Title = "Song";
    Mp3Tags latin1v1;
    latin1v1.Id3v1 = true, latin1v1.V1Artist = "Beyonc\xe9", latin1v1.V1Title = "Caf\xc3\xa9"; // Latin-1, UTF-8
    Mp3Tags ape;
    ape.Ape = true, ape.ApeArtist = "写真家", ape.ApeTitle = "APE title";
    Mp3Tags none;

    const Case cases[] = {
        {"ID3v2 only", v2, "アーティスト", "タイトル"},
        {"ID3v1 only", v1, "Plain Artist", "Plain Title"},
        {"both: ID3v2 first", both, "アーティスト", "タイトル"},
        {"both: ID3v1 fills what ID3v2 lacks", v2TitleOnly, "V1 Artist", "タイトル"},
        {"CP932 ID3v1", cp932v1, "フォト", "写真"},
        {"CP932 bytes in a Latin-1 ID3v2 frame", cp932v2, "フォト", "Song"},
        {"Latin-1 and UTF-8 bytes in ID3v1", latin1v1, "Beyoncé", "Café"},
        {"APE only", ape, "写真家", "APE title"},
        {"no tags", none, "", ""},
    };
    TsMediaTagReader reader; // one facade for the whole list, as the options dialog uses it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = FDir + "/Song.MP3";
        WriteMp3(path, c.tags);
        ASSERT_TRUE(reader.ReadFromFile(path));
        EXPECT_EQ(reader.Reader()->ClassName(), "TMPEGaudio");
        EXPECT_EQ(reader.GetValue("Artist"), c.artist);
        EXPECT_EQ(reader.GetValue("Title"), c.title);
    }
}

TEST_F(MediaTagFilesTest, Mp3ReaderPublishesStreamValuesAndNestedTags)
{
    Mp3Tags tags;
    tags.Id3v2 = true, tags.V2Artist = "A", tags.V2Title = "T";
    const std::string path = FDir + "/a.mp3";
    WriteMp3(path, tags, 20);
    TsMediaTagReader reader;
    ASSERT_TRUE(reader.ReadFromFile(path));
    EXPECT_EQ(reader.GetValue("SampleRate"), "44100");
    EXPECT_EQ(reader.GetValue("BitRate"), "128");
    EXPECT_EQ(reader.GetValue("Exists"), "True"); // the ID3v2 tag's
    const auto names = reader.GetTagNames();
    ASSERT_TRUE(names.has_value());
    for (const char* n : {"ID3v2", "ID3v1", "APEtag", "SampleRate", "Artist", "Title", "Exists"})
        EXPECT_NE(std::find(names->begin(), names->end(), n), names->end()) << n;
    // The readers only read.
    EXPECT_FALSE(reader.SaveToFile(path));
    EXPECT_FALSE(reader.RemoveFromFile(path));
}

TEST_F(MediaTagFilesTest, FilesNoReaderReads)
{
    const std::string text = FDir + "/notes.mp3";
    std::ofstream(text) << "not music at all\n";
    const std::string empty = FDir + "/empty.mp3";
    std::ofstream(empty).flush();
    TsMediaTagReader reader;
    for (const std::string& path : {text, empty, FDir + "/missing.mp3", FDir}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(reader.ReadFromFile(path));
        EXPECT_EQ(reader.Reader(), nullptr);
        EXPECT_EQ(reader.GetValue("Artist"), "");
    }
}

TEST_F(MediaTagFilesTest, WavIsReadByTheWavReaderWhateverItsName)
{
    TsMediaTagReader reader;
    for (const char* name : {"a.wav", "a.xyz"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(reader.ReadFromFile(WriteWav(name)));
        EXPECT_EQ(reader.Reader()->ClassName(), "TWAVfile");
        EXPECT_EQ(reader.GetValue("SampleRate"), "44100");
        EXPECT_EQ(reader.GetValue("Artist"), "");
    }
}

TEST(LegacyTagText, Table)
{
    struct Case { std::string bytes, text; };
    const Case cases[] = {
        {"Plain", "Plain"},
        {"\xe3\x83\x95\xe3\x82\xa9\xe3\x83\x88", "フォト"}, // valid UTF-8 stays
        {kPhotoCp932, "フォト"},
        {"Beyonc\xe9", "Beyoncé"},                          // not CP932 either: Latin-1
        {std::string("ab\0cd", 5), "ab"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeLegacyTagText(c.bytes), c.text) << c.text;
}
