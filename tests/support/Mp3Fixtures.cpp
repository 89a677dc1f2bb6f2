#include "support/Mp3Fixtures.h"

#include <taglib/apetag.h>
#include <taglib/mpegfile.h>

#include <QString>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace lumadesk::fixtures {

namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }

void AppendBigEndian32(Bytes& b, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        b.push_back(static_cast<std::uint8_t>(v >> shift));
}

// An ID3v2.3 text frame: encoding 0 with the bytes as given, or encoding 1 (UTF-16 with a
// byte-order mark) holding the UTF-8 text.
Bytes TextFrame(const std::string& Id, const std::string& Text, bool RawLatin1)
{
    Bytes body;
    if (RawLatin1) {
        body.push_back(0);
        Append(body, Text);
    } else {
        body.push_back(1);
        body.push_back(0xFF);
        body.push_back(0xFE);
        const QString s = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
        for (const QChar c : s) {
            body.push_back(static_cast<std::uint8_t>(c.unicode() & 0xFF));
            body.push_back(static_cast<std::uint8_t>(c.unicode() >> 8));
        }
    }
    Bytes frame;
    Append(frame, Id);
    AppendBigEndian32(frame, static_cast<std::uint32_t>(body.size()));
    frame.push_back(0);
    frame.push_back(0);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

Bytes Id3v2Tag(const Mp3Tags& t)
{
    Bytes frames;
    for (const auto& [id, text] : {std::pair{"TIT2", t.V2Title}, std::pair{"TPE1", t.V2Artist}}) {
        if (text.empty())
            continue;
        const Bytes f = TextFrame(id, text, t.V2RawLatin1);
        frames.insert(frames.end(), f.begin(), f.end());
    }
    const auto size = static_cast<std::uint32_t>(frames.size());
    Bytes tag = {'I', 'D', '3', 3, 0, 0};
    for (int shift = 21; shift >= 0; shift -= 7) // the tag size is stored in 7-bit groups
        tag.push_back(static_cast<std::uint8_t>((size >> shift) & 0x7F));
    tag.insert(tag.end(), frames.begin(), frames.end());
    return tag;
}

Bytes Id3v1Tag(const Mp3Tags& t)
{
    Bytes tag(128, 0);
    tag[0] = 'T', tag[1] = 'A', tag[2] = 'G';
    auto field = [&tag](std::size_t at, const std::string& s) {
        for (std::size_t i = 0; i < s.size() && i < 30; ++i)
            tag[at + i] = static_cast<std::uint8_t>(s[i]);
    };
    field(3, t.V1Title);
    field(33, t.V1Artist);
    tag[127] = 255; // no genre
    return tag;
}

} // namespace

void WriteMp3(const std::string& Path, const Mp3Tags& Tags, int Frames)
{
    Bytes file;
    if (Tags.Id3v2)
        file = Id3v2Tag(Tags);
    // MPEG-1 Layer III, no CRC, 128 kbit/s, 44.1 kHz, joint stereo: 417 bytes a frame. Zero side
    // information and main data decode as silence.
    for (int i = 0; i < Frames; ++i) {
        const Bytes header = {0xFF, 0xFB, 0x90, 0x64};
        file.insert(file.end(), header.begin(), header.end());
        file.insert(file.end(), 417 - 4, 0);
    }
    if (Tags.Id3v1) {
        const Bytes v1 = Id3v1Tag(Tags);
        file.insert(file.end(), v1.begin(), v1.end());
    }
    {
        std::ofstream out(Path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        if (!out)
            throw std::runtime_error("cannot write " + Path);
    }
    if (Tags.Ape) {
        TagLib::MPEG::File f(Path.c_str(), false);
        TagLib::APE::Tag* ape = f.APETag(true);
        ape->setTitle(TagLib::String(Tags.ApeTitle, TagLib::String::UTF8));
        ape->setArtist(TagLib::String(Tags.ApeArtist, TagLib::String::UTF8));
        if (!f.save(TagLib::MPEG::File::APE, TagLib::File::StripNone, TagLib::ID3v2::v4,
                    TagLib::File::DoNotDuplicate))
            throw std::runtime_error("cannot write the APE tag of " + Path);
    }
}

} // namespace lumadesk::fixtures
