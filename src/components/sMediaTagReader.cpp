#include "components/sMediaTagReader.h"
#include "components/Utf8.h"

#include "components/FnMatch.h"

#include <taglib/apefile.h>
#include <taglib/apetag.h>
#include <taglib/asffile.h>
#include <taglib/flacfile.h>
#include <taglib/id3v1tag.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpcfile.h>
#include <taglib/mpegfile.h>
#include <taglib/vorbisfile.h>
#include <taglib/wavfile.h>

#include <iconv.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <mutex>
#include <type_traits>

namespace lumadesk {

const char* const sNestedTagNames[3] = {"ID3v2", "ID3v1", "APEtag"};

// ---- Legacy 8-bit tag text ---------------------------------------------------------------

namespace {


bool DecodeCp932(std::string_view In, std::string& Out)
{
    iconv_t cd = iconv_open("UTF-8", "CP932");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string result(In.size() * 3 + 4, '\0');
    char* inPtr = const_cast<char*>(In.data());
    std::size_t inLeft = In.size();
    char* outPtr = result.data();
    std::size_t outLeft = result.size();
    const std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (rc == static_cast<std::size_t>(-1) || inLeft != 0)
        return false;
    result.resize(result.size() - outLeft);
    Out = std::move(result);
    return true;
}

std::string Latin1ToUtf8(std::string_view In)
{
    std::string out;
    out.reserve(In.size() * 2);
    for (const char ch : In) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace

std::string DecodeLegacyTagText(std::string_view Bytes)
{
    Bytes = Bytes.substr(0, Bytes.find('\0'));
    if (IsValidUtf8(Bytes)) // ASCII included
        return std::string(Bytes);
    std::string text;
    if (DecodeCp932(Bytes, text))
        return text;
    return Latin1ToUtf8(Bytes);
}

namespace {

TagLib::String LegacyString(const TagLib::ByteVector& Data)
{
    return TagLib::String(DecodeLegacyTagText(std::string_view(Data.data(), Data.size())),
                          TagLib::String::UTF8);
}

class LegacyId3v1Handler : public TagLib::ID3v1::StringHandler {
public:
    TagLib::String parse(const TagLib::ByteVector& Data) const override
    {
        return LegacyString(Data).stripWhiteSpace();
    }
};

class LegacyId3v2Handler : public TagLib::ID3v2::Latin1StringHandler {
public:
    TagLib::String parse(const TagLib::ByteVector& Data) const override { return LegacyString(Data); }
};

// TagLib keeps one handler for the whole process; ours stay for the life of the program.
void InstallLegacyTextHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        static const LegacyId3v1Handler id3v1;
        static const LegacyId3v2Handler id3v2;
        TagLib::ID3v1::Tag::setStringHandler(&id3v1);
        TagLib::ID3v2::Tag::setLatin1StringHandler(&id3v2);
    });
}

std::string Utf8(const TagLib::String& s)
{
    return s.to8Bit(true);
}

// TagLib opens folders and devices too; only regular files are music.
bool IsRegularFile(const std::string& FileName)
{
    struct stat st {};
    return ::stat(FileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// TagLib reads any file as a Musepack stream of the oldest versions; a real one starts with
// "MP+" (SV7) or "MPCK" (SV8), after an ID3v2 tag when it has one.
bool HasMpcSignature(const std::string& FileName)
{
    std::ifstream in(FileName, std::ios::binary);
    char head[10] = {};
    if (!in.read(head, 10))
        return false;
    std::streamoff start = 0;
    if (head[0] == 'I' && head[1] == 'D' && head[2] == '3') {
        std::streamoff size = 0;
        for (int i = 6; i < 10; ++i)
            size = (size << 7) | (head[i] & 0x7F);
        start = 10 + size + ((head[5] & 0x10) ? 10 : 0);
        in.seekg(start);
        if (!in.read(head, 4))
            return false;
    }
    return std::string_view(head, 3) == "MP+" || std::string_view(head, 4) == "MPCK";
}

// ---- Readers ------------------------------------------------------------------------------

// The values of one tag, common to every tag format TagLib reads.
class TTagValues : public TsMediaTag {
public:
    TTagValues()
    {
        Publish("Title", &Title);
        Publish("Artist", &Artist);
        Publish("Album", &Album);
        Publish("Year", &Year);
        Publish("Comment", &Comment);
        Publish("Genre", &Genre);
        Publish("Track", &Track);
    }

protected:
    void AssignTag(const TagLib::Tag* Tag)
    {
        Title = Tag ? Utf8(Tag->title()) : std::string();
        Artist = Tag ? Utf8(Tag->artist()) : std::string();
        Album = Tag ? Utf8(Tag->album()) : std::string();
        Year = Tag && Tag->year() ? std::to_string(Tag->year()) : std::string();
        Comment = Tag ? Utf8(Tag->comment()) : std::string();
        Genre = Tag ? Utf8(Tag->genre()) : std::string();
        Track = Tag ? static_cast<int>(Tag->track()) : 0;
    }

    std::string Title, Artist, Album, Year, Comment, Genre;
    int Track = 0;
};

enum class NestedKind { ID3v1, ID3v2, APE };

// A nested tag object of a reader: the values of the file's ID3v1, ID3v2 or APE tag, and
// whether the file has one.
class TNestedTag : public TTagValues {
public:
    explicit TNestedTag(NestedKind Kind) : FKind(Kind) { Publish("Exists", &Exists); }

    std::string ClassName() const override
    {
        switch (FKind) {
        case NestedKind::ID3v1: return "TID3v1";
        case NestedKind::ID3v2: return "TID3v2";
        case NestedKind::APE: return "TAPEtag";
        }
        return {};
    }

    // Read on its own, the tag is looked for as in an MPEG audio file.
    bool ReadFromFile(const std::string& FileName) override
    {
        InstallLegacyTextHandlers();
        if (!IsRegularFile(FileName))
            return false;
        TagLib::MPEG::File file(FileName.c_str(), false);
        if (!file.isValid())
            return false;
        switch (FKind) {
        case NestedKind::ID3v1: Assign(file.ID3v1Tag(), file.hasID3v1Tag()); break;
        case NestedKind::ID3v2: Assign(file.ID3v2Tag(), file.hasID3v2Tag()); break;
        case NestedKind::APE: Assign(file.APETag(), file.hasAPETag()); break;
        }
        return true;
    }

    void Assign(const TagLib::Tag* Tag, bool Present)
    {
        Exists = Present && Tag;
        AssignTag(Exists ? Tag : nullptr);
    }

private:
    NestedKind FKind;
    bool Exists = false;
};

// What every stream reader tells of the audio.
class TStreamReader : public TsMediaTag {
public:
    explicit TStreamReader(std::string Class) : FClass(std::move(Class)) {}
    std::string ClassName() const override { return FClass; }

protected:
    void PublishStream()
    {
        Publish("FileSize", &FileSize);
        Publish("BitRate", &BitRate);
        Publish("SampleRate", &SampleRate);
        Publish("Channels", &Channels);
        Publish("Duration", &Duration);
    }
    void AssignStream(TagLib::File& File, const TagLib::AudioProperties* Props)
    {
        FileSize = File.length();
        BitRate = Props ? Props->bitrate() : 0;
        SampleRate = Props ? Props->sampleRate() : 0;
        Channels = Props ? Props->channels() : 0;
        Duration = Props ? Props->lengthInMilliseconds() / 1000.0 : 0.0;
    }

    std::int64_t FileSize = 0;
    int BitRate = 0, SampleRate = 0, Channels = 0;
    double Duration = 0;

private:
    std::string FClass;
};

// A reader with nested ID3v1 / ID3v2 / APE tag objects (MPEG audio, MPEGplus, Monkey's Audio).
template <class FileT> class TNestedTagReader : public TStreamReader {
public:
    TNestedTagReader(std::string Class, bool WithID3v2) : TStreamReader(std::move(Class))
    {
        if (WithID3v2) {
            FID3v2 = std::make_unique<TNestedTag>(NestedKind::ID3v2);
            Publish("ID3v2", &FID3v2);
        }
        FID3v1 = std::make_unique<TNestedTag>(NestedKind::ID3v1);
        Publish("ID3v1", &FID3v1);
        FAPEtag = std::make_unique<TNestedTag>(NestedKind::APE);
        Publish("APEtag", &FAPEtag);
        PublishStream();
    }

    bool ReadFromFile(const std::string& FileName) override
    {
        InstallLegacyTextHandlers();
        if (!IsRegularFile(FileName))
            return false;
        if constexpr (std::is_same_v<FileT, TagLib::MPC::File>)
            if (!HasMpcSignature(FileName))
                return false;
        FileT file(FileName.c_str(), true, TagLib::AudioProperties::Fast);
        if (!file.isValid())
            return false;
        const TagLib::AudioProperties* props = file.audioProperties();
        // TagLib opens any readable file as MPEG or Monkey's Audio; only a file with a stream
        // is one.
        if (!props || props->sampleRate() <= 0)
            return false;
        if constexpr (std::is_same_v<FileT, TagLib::MPEG::File>)
            Nested(FID3v2)->Assign(file.ID3v2Tag(), file.hasID3v2Tag());
        Nested(FID3v1)->Assign(file.ID3v1Tag(), file.hasID3v1Tag());
        Nested(FAPEtag)->Assign(file.APETag(), file.hasAPETag());
        AssignStream(file, props);
        return true;
    }

private:
    static TNestedTag* Nested(const std::unique_ptr<TsMediaTag>& p) { return static_cast<TNestedTag*>(p.get()); }
    std::unique_ptr<TsMediaTag> FID3v2, FID3v1, FAPEtag;
};

// A reader whose format has one tag of its own, published on the reader itself (FLAC, Ogg
// Vorbis, WAV, WMA).
template <class FileT> class TOwnTagReader : public TStreamReader {
public:
    explicit TOwnTagReader(std::string Class) : TStreamReader(std::move(Class))
    {
        Publish("Title", &Title);
        Publish("Artist", &Artist);
        Publish("Album", &Album);
        Publish("Year", &Year);
        Publish("Comment", &Comment);
        Publish("Genre", &Genre);
        Publish("Track", &Track);
        PublishStream();
    }

    bool ReadFromFile(const std::string& FileName) override
    {
        InstallLegacyTextHandlers();
        if (!IsRegularFile(FileName))
            return false;
        FileT file(FileName.c_str(), true, TagLib::AudioProperties::Fast);
        // TagLib takes some files that are not of the format (a text file as WAV); a file of
        // the format has a stream.
        if (!file.isValid() || !file.audioProperties() || file.audioProperties()->sampleRate() <= 0)
            return false;
        const TagLib::Tag* tag = file.tag();
        Title = tag ? Utf8(tag->title()) : std::string();
        Artist = tag ? Utf8(tag->artist()) : std::string();
        Album = tag ? Utf8(tag->album()) : std::string();
        Year = tag && tag->year() ? std::to_string(tag->year()) : std::string();
        Comment = tag ? Utf8(tag->comment()) : std::string();
        Genre = tag ? Utf8(tag->genre()) : std::string();
        Track = tag ? static_cast<int>(tag->track()) : 0;
        AssignStream(file, file.audioProperties());
        return true;
    }

private:
    std::string Title, Artist, Album, Year, Comment, Genre;
    int Track = 0;
};

// A format TagLib does not read: the reader exists for the tables and never reads a file.
class TUnreadable : public TsMediaTag {
public:
    explicit TUnreadable(std::string Class) : FClass(std::move(Class)) {}
    std::string ClassName() const override { return FClass; }

private:
    std::string FClass;
};

template <class R, class... A> TsMediaTagClass MakeClass(const std::string& Name, A... Args)
{
    return {Name, [Name, Args...] { return std::unique_ptr<TsMediaTag>(new R(Name, Args...)); }};
}

} // namespace

const TsReaderTable& DefaultReaderTable()
{
    static const TsReaderTable table = [] {
        const TsMediaTagClass aac = MakeClass<TUnreadable>("TAACfile");
        const TsMediaTagClass monkey = MakeClass<TNestedTagReader<TagLib::APE::File>>("TMonkey", false);
        const TsMediaTagClass cda = MakeClass<TUnreadable>("TCDAtrack");
        const TsMediaTagClass flac = MakeClass<TOwnTagReader<TagLib::FLAC::File>>("TFLACfile");
        const TsMediaTagClass ogg = MakeClass<TOwnTagReader<TagLib::Ogg::Vorbis::File>>("TOggVorbis");
        const TsMediaTagClass twinvq = MakeClass<TUnreadable>("TTwinVQ");
        const TsMediaTagClass wav = MakeClass<TOwnTagReader<TagLib::RIFF::WAV::File>>("TWAVfile");
        const TsMediaTagClass wma = MakeClass<TOwnTagReader<TagLib::ASF::File>>("TWMAfile");
        const TsMediaTagClass mpeg = MakeClass<TNestedTagReader<TagLib::MPEG::File>>("TMPEGaudio", true);
        const TsMediaTagClass mpc = MakeClass<TNestedTagReader<TagLib::MPC::File>>("TMPEGplus", false);
        TsReaderTable t;
        t.Patterns = {{"*.aac", aac},         {"*.ape", monkey}, {"*.cda", cda},
                      {"*.flac;*.fla", flac}, {"*.ogg", ogg},    {"*.vqf;*.svf", twinvq},
                      {"*.wav", wav},         {"*.asf;*.wma", wma}, {"*.mp?;*.rmp", mpeg}};
        t.Readers = {wma, mpeg, mpc, ogg, monkey, aac, flac, twinvq, wav, cda};
        return t;
    }();
    return table;
}

// ---- The facade ---------------------------------------------------------------------------

TsMediaTagReader::TsMediaTagReader() : TsMediaTagReader(DefaultReaderTable()) {}

TsMediaTagReader::TsMediaTagReader(TsReaderTable Table) : FTable(std::move(Table))
{
    InstallLegacyTextHandlers();
}

TsMediaTagReader::~TsMediaTagReader() = default;

bool TsMediaTagReader::ReadFromFile(const std::string& FileName)
{
    FReader.reset();
    const TsMediaTagClass* preferred = nullptr;
    for (const TsReaderPattern& p : FTable.Patterns) {
        if (FnMatchList(FileName, p.Masks, ";")) {
            preferred = &p.Class;
            break;
        }
    }
    std::vector<const TsMediaTagClass*> order;
    if (preferred)
        order.push_back(preferred);
    for (const TsMediaTagClass& c : FTable.Readers)
        if (!preferred || c.ClassName != preferred->ClassName)
            order.push_back(&c);

    for (const TsMediaTagClass* c : order) {
        try {
            FReader = c->Create();
            if (FReader && FReader->ReadFromFile(FileName))
                return true;
        } catch (...) {
            // A reader that cannot cope with the file is passed over like one that says no.
        }
        FReader.reset();
    }
    return false;
}

std::vector<TsMediaTag*> TsMediaTagReader::NestedTags() const
{
    std::vector<TsMediaTag*> tags;
    for (const char* name : sNestedTagNames)
        if (TsMediaTag* tag = FReader->GetObjectProperty(name))
            tags.push_back(tag);
    return tags;
}

bool TsMediaTagReader::RemoveFromFile(const std::string& FileName)
{
    if (!FReader || FileName.empty())
        return false;
    bool result = FReader->RemoveFromFile(FileName);
    for (TsMediaTag* tag : NestedTags())
        result = tag->RemoveFromFile(FileName);
    return result;
}

bool TsMediaTagReader::SaveToFile(const std::string& FileName)
{
    if (!FReader || FileName.empty())
        return false;
    bool result = FReader->SaveToFile(FileName);
    for (TsMediaTag* tag : NestedTags())
        result = tag->SaveToFile(FileName);
    return result;
}

std::optional<std::vector<std::string>> TsMediaTagReader::GetTagNames()
{
    if (!FReader)
        return std::nullopt;
    std::vector<std::string> names;
    auto add = [&names](const TsMediaTag& tag) {
        for (const std::string& n : tag.PropertyNames())
            if (std::find(names.begin(), names.end(), n) == names.end())
                names.push_back(n);
    };
    add(*FReader);
    for (TsMediaTag* tag : NestedTags())
        add(*tag);
    return names;
}

std::string TsMediaTagReader::GetValue(const std::string& Name)
{
    if (!FReader || Name.empty())
        return {};
    std::string result = FReader->GetPropertyText(Name);
    for (const char* nested : sNestedTagNames) {
        if (!result.empty())
            break;
        if (const TsMediaTag* tag = FReader->GetObjectProperty(nested))
            result = tag->GetPropertyText(Name);
    }
    return result;
}

void TsMediaTagReader::SetValue(const std::string& Name, const std::string& Value)
{
    if (!FReader)
        return;
    FReader->SetPropertyText(Name, Value);
    for (TsMediaTag* tag : NestedTags())
        tag->SetPropertyText(Name, Value);
}

} // namespace lumadesk
