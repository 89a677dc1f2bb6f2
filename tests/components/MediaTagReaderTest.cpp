#include "components/sMediaTagReader.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace lumadesk;

namespace {

// A reader with a script: which files it reads, whether it throws, and the values it publishes.
struct Script {
    std::vector<std::string> tried;                  // class names in the order tried
    std::map<std::string, std::string> reads;        // class name -> reads files matching this suffix
    std::string throwsIn;                            // class whose ReadFromFile throws
    std::string failsToConstruct;                    // class whose constructor throws
    std::vector<std::string> calls;                  // Save/Remove calls: "<class or tag>:<op>"
    bool readerHasArtist = false;                    // readers publish an Artist of their own
};

class FakeTag : public TsMediaTag {
public:
    FakeTag(std::string Name, Script& S, bool Result) : FName(std::move(Name)), FScript(S), FResult(Result)
    {
        Publish("Artist", &Artist);
        Publish("Title", &Title);
        Publish("Track", &Track);
    }
    std::string ClassName() const override { return FName; }
    bool RemoveFromFile(const std::string&) override { FScript.calls.push_back(FName + ":remove"); return FResult; }
    bool SaveToFile(const std::string&) override { FScript.calls.push_back(FName + ":save"); return FResult; }

    std::string Artist, Title;
    int Track = 0;

private:
    std::string FName;
    Script& FScript;
    bool FResult;
};

class FakeReader : public TsMediaTag {
public:
    FakeReader(std::string Name, Script& S) : FName(std::move(Name)), FScript(S)
    {
        if (S.readerHasArtist)
            Publish("Artist", &Artist);
        Publish("Duration", &Duration);
        Publish("Valid", &Valid);
        Publish("ID3v1", &ID3v1);
        Publish("ID3v2", &ID3v2);
        Publish("APEtag", &APEtag);
    }
    std::string ClassName() const override { return FName; }
    bool ReadFromFile(const std::string& FileName) override
    {
        FScript.tried.push_back(FName);
        if (FName == FScript.throwsIn)
            throw std::runtime_error("damaged file");
        const auto it = FScript.reads.find(FName);
        return it != FScript.reads.end() && FileName.ends_with(it->second);
    }
    bool RemoveFromFile(const std::string&) override { FScript.calls.push_back(FName + ":remove"); return true; }
    bool SaveToFile(const std::string&) override { FScript.calls.push_back(FName + ":save"); return true; }

    std::string Artist;
    double Duration = 1.5;
    bool Valid = true;
    std::unique_ptr<TsMediaTag> ID3v1, ID3v2, APEtag;

private:
    std::string FName;
    Script& FScript;
};

// The program's tables with every class replaced by a scripted fake of the same name.
TsReaderTable FakeTable(Script& S)
{
    auto fake = [&S](const TsMediaTagClass& real) {
        return TsMediaTagClass{real.ClassName, [&S, name = real.ClassName]() -> std::unique_ptr<TsMediaTag> {
            if (name == S.failsToConstruct)
                throw std::runtime_error("cannot construct");
            return std::make_unique<FakeReader>(name, S);
        }};
    };
    TsReaderTable t;
    for (const TsReaderPattern& p : DefaultReaderTable().Patterns)
        t.Patterns.push_back({p.Masks, fake(p.Class)});
    for (const TsMediaTagClass& c : DefaultReaderTable().Readers)
        t.Readers.push_back(fake(c));
    return t;
}

const std::vector<std::string> kFixedOrder = {"TWMAfile", "TMPEGaudio", "TMPEGplus", "TOggVorbis", "TMonkey",
                                              "TAACfile", "TFLACfile", "TTwinVQ", "TWAVfile", "TCDAtrack"};

std::vector<std::string> Without(std::vector<std::string> v, const std::string& name)
{
    std::erase(v, name);
    return v;
}

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

FakeReader* Fake(const TsMediaTagReader& r) { return dynamic_cast<FakeReader*>(r.Reader()); }

} // namespace

TEST(MediaTagReader, TheProgramsTables)
{
    const TsReaderTable& t = DefaultReaderTable();
    const std::vector<std::pair<std::string, std::string>> patterns = {
        {"*.aac", "TAACfile"},       {"*.ape", "TMonkey"},  {"*.cda", "TCDAtrack"},
        {"*.flac;*.fla", "TFLACfile"}, {"*.ogg", "TOggVorbis"}, {"*.vqf;*.svf", "TTwinVQ"},
        {"*.wav", "TWAVfile"},       {"*.asf;*.wma", "TWMAfile"}, {"*.mp?;*.rmp", "TMPEGaudio"}};
    ASSERT_EQ(t.Patterns.size(), patterns.size());
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        EXPECT_EQ(t.Patterns[i].Masks, patterns[i].first);
        EXPECT_EQ(t.Patterns[i].Class.ClassName, patterns[i].second);
        EXPECT_EQ(t.Patterns[i].Class.Create()->ClassName(), patterns[i].second);
    }
    std::vector<std::string> fixed;
    for (const TsMediaTagClass& c : t.Readers)
        fixed.push_back(c.Create()->ClassName());
    EXPECT_EQ(fixed, kFixedOrder);
}

TEST(MediaTagReader, ReaderOrder)
{
    struct Case {
        const char* file;
        std::map<std::string, std::string> reads;
        std::vector<std::string> tried;
        const char* reader; // "" when none reads the file
    };
    const Case cases[] = {
        {"/m/Song.MP3", {}, Concat({"TMPEGaudio"}, Without(kFixedOrder, "TMPEGaudio")), ""},
        {"/m/Song.MP3", {{"TMPEGaudio", ".MP3"}}, {"TMPEGaudio"}, "TMPEGaudio"},
        {"/m/Song.mp3", {{"TWAVfile", ".mp3"}},
         {"TMPEGaudio", "TWMAfile", "TMPEGplus", "TOggVorbis", "TMonkey", "TAACfile", "TFLACfile", "TTwinVQ", "TWAVfile"},
         "TWAVfile"},
        {"/m/tune.xyz", {{"TMPEGaudio", ".xyz"}}, {"TWMAfile", "TMPEGaudio"}, "TMPEGaudio"},
        {"/m/x.mpc", {{"TMPEGplus", ".mpc"}}, {"TMPEGaudio", "TWMAfile", "TMPEGplus"}, "TMPEGplus"},
        {"/m/a.mp3.wav", {{"TWAVfile", ".wav"}}, {"TWAVfile"}, "TWAVfile"},
        {"/m/a.FLA", {{"TFLACfile", ".FLA"}}, {"TFLACfile"}, "TFLACfile"},
        {"/m/a.wma", {}, Concat({"TWMAfile"}, Without(kFixedOrder, "TWMAfile")), ""},
        {"", {}, kFixedOrder, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Script s;
        s.reads = c.reads;
        TsMediaTagReader r(FakeTable(s));
        EXPECT_EQ(r.ReadFromFile(c.file), *c.reader != 0);
        EXPECT_EQ(s.tried, c.tried);
        EXPECT_EQ(r.Reader() ? r.Reader()->ClassName() : "", c.reader);
    }
}

TEST(MediaTagReader, NothingCarriesOverFromTheFileBefore)
{
    Script s;
    s.reads = {{"TOggVorbis", ".ogg"}};
    TsMediaTagReader r(FakeTable(s));
    ASSERT_TRUE(r.ReadFromFile("/m/a.ogg"));
    EXPECT_EQ(s.tried, std::vector<std::string>{"TOggVorbis"});
    s.tried.clear();
    EXPECT_FALSE(r.ReadFromFile("/m/tune.xyz"));
    EXPECT_EQ(s.tried, kFixedOrder);
    EXPECT_EQ(r.Reader(), nullptr);
    EXPECT_EQ(r.GetValue("Duration"), "");
}

TEST(MediaTagReader, ReadersThatThrowArePassedOver)
{
    Script s;
    s.throwsIn = "TWAVfile";
    s.failsToConstruct = "TWMAfile";
    s.reads = {{"TWAVfile", ".wav"}, {"TWMAfile", ".wav"}, {"TMPEGaudio", ".wav"}};
    TsMediaTagReader r(FakeTable(s));
    EXPECT_TRUE(r.ReadFromFile("/m/a.wav"));
    EXPECT_EQ(s.tried, (std::vector<std::string>{"TWAVfile", "TMPEGaudio"}));
    EXPECT_EQ(r.Reader()->ClassName(), "TMPEGaudio");
}

TEST(MediaTagReader, GetValueAsksTheReaderThenID3v2ThenID3v1ThenAPE)
{
    struct Case {
        const char* name;
        const char* own;             // the reader's own Artist, nullptr: no such property
        const char* v2;              // nullptr: no ID3v2 object
        const char* v1;
        const char* ape;
        const char* expected;
    };
    const Case cases[] = {
        {"own value first", "Own", "V2", "V1", "APE", "Own"},
        {"ID3v2 when the reader has no value", "", "V2", "V1", "APE", "V2"},
        {"ID3v2 when the reader has no such property", nullptr, "V2", "V1", "APE", "V2"},
        {"ID3v1 when ID3v2 is empty", nullptr, "", "V1", "APE", "V1"},
        {"ID3v1 when there is no ID3v2 object", nullptr, nullptr, "V1", nullptr, "V1"},
        {"APE last", nullptr, nullptr, "", "APE", "APE"},
        {"nothing", nullptr, "", "", "", ""},
        {"no nested objects at all", nullptr, nullptr, nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script s;
        s.reads = {{"TMPEGaudio", ".mp3"}};
        s.readerHasArtist = c.own != nullptr;
        TsMediaTagReader r(FakeTable(s));
        ASSERT_TRUE(r.ReadFromFile("/m/a.mp3"));
        FakeReader* reader = Fake(r);
        if (c.own)
            reader->Artist = c.own;
        auto nested = [&s](const char* value, const char* name) -> std::unique_ptr<TsMediaTag> {
            if (!value)
                return nullptr;
            auto t = std::make_unique<FakeTag>(name, s, true);
            t->Artist = value;
            return t;
        };
        reader->ID3v2 = nested(c.v2, "ID3v2");
        reader->ID3v1 = nested(c.v1, "ID3v1");
        reader->APEtag = nested(c.ape, "APEtag");
        EXPECT_EQ(r.GetValue("Artist"), c.expected);
    }
}

TEST(MediaTagReader, ValuesWithoutAReaderOrNameAreEmpty)
{
    Script s;
    TsMediaTagReader r(FakeTable(s));
    EXPECT_EQ(r.GetValue("Artist"), "");
    EXPECT_FALSE(r.GetTagNames().has_value());
    EXPECT_FALSE(r.SaveToFile("/m/a.mp3"));
    EXPECT_FALSE(r.RemoveFromFile("/m/a.mp3"));
    r.SetValue("Artist", "x"); // nothing to set, nothing happens
    s.reads = {{"TMPEGaudio", ".mp3"}};
    ASSERT_TRUE(r.ReadFromFile("/m/a.mp3"));
    EXPECT_EQ(r.GetValue(""), "");
    EXPECT_FALSE(r.SaveToFile(""));
    EXPECT_TRUE(s.calls.empty());
}

TEST(MediaTagReader, PropertyTextsByKind)
{
    Script s;
    s.reads = {{"TMPEGaudio", ".mp3"}};
    TsMediaTagReader r(FakeTable(s));
    ASSERT_TRUE(r.ReadFromFile("/m/a.mp3"));
    auto tag = std::make_unique<FakeTag>("ID3v1", s, true);
    tag->Track = 7;
    Fake(r)->ID3v1 = std::move(tag);
    EXPECT_EQ(r.GetValue("Duration"), "1.5");
    EXPECT_EQ(r.GetValue("Valid"), "True");
    EXPECT_EQ(r.GetValue("Track"), "7");
    EXPECT_EQ(r.GetValue("ID3v1"), ""); // an object property has no text
    EXPECT_EQ(r.GetValue("Nothing"), "");
}

TEST(MediaTagReader, TagNamesOfTheReaderThenOfEachPresentNestedTag)
{
    Script s;
    s.reads = {{"TMPEGaudio", ".mp3"}};
    TsMediaTagReader r(FakeTable(s));
    ASSERT_TRUE(r.ReadFromFile("/m/a.mp3"));
    Fake(r)->ID3v1 = std::make_unique<FakeTag>("ID3v1", s, true); // ID3v2 stays null
    const auto names = r.GetTagNames();
    ASSERT_TRUE(names.has_value());
    EXPECT_EQ(*names, (std::vector<std::string>{"Duration", "Valid", "ID3v1", "ID3v2", "APEtag", "Artist",
                                                "Title", "Track"}));
}

TEST(MediaTagReader, SetValueSetsTheReaderAndEveryPresentNestedTag)
{
    Script s;
    s.reads = {{"TMPEGaudio", ".mp3"}};
    TsMediaTagReader r(FakeTable(s));
    ASSERT_TRUE(r.ReadFromFile("/m/a.mp3"));
    FakeReader* reader = Fake(r);
    reader->ID3v2 = std::make_unique<FakeTag>("ID3v2", s, true);
    reader->APEtag = std::make_unique<FakeTag>("APEtag", s, true);
    r.SetValue("Title", "New");
    r.SetValue("Duration", "2.25");
    r.SetValue("Track", "12");
    r.SetValue("Track", "twelve"); // not a number: the value stays
    EXPECT_EQ(static_cast<FakeTag*>(reader->ID3v2.get())->Title, "New");
    EXPECT_EQ(static_cast<FakeTag*>(reader->APEtag.get())->Title, "New");
    EXPECT_EQ(static_cast<FakeTag*>(reader->APEtag.get())->Track, 12);
    EXPECT_EQ(reader->Duration, 2.25);
}

TEST(MediaTagReader, SaveAndRemoveGoToTheReaderThenToEachPresentNestedTag)
{
    Script s;
    s.reads = {{"TMPEGaudio", ".mp3"}};
    TsMediaTagReader r(FakeTable(s));
    ASSERT_TRUE(r.ReadFromFile("/m/a.mp3"));
    FakeReader* reader = Fake(r);
    reader->ID3v1 = std::make_unique<FakeTag>("ID3v1", s, true);
    reader->APEtag = std::make_unique<FakeTag>("APEtag", s, false);
    EXPECT_FALSE(r.SaveToFile("/m/a.mp3")); // the last call, the APE tag's, says no
    reader->APEtag.reset();
    EXPECT_TRUE(r.RemoveFromFile("/m/a.mp3"));
    EXPECT_EQ(s.calls, (std::vector<std::string>{"TMPEGaudio:save", "ID3v1:save", "APEtag:save",
                                                 "TMPEGaudio:remove", "ID3v1:remove"}));
}
