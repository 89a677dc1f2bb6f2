#pragma once
// Writes small MP3 files for tests: a few silent MPEG-1 Layer III frames with the tags asked for.
// ID3v1 and ID3v2 tags are written byte for byte, so a test can put legacy (CP932) bytes into
// them; the APE tag is written by TagLib.
#include <string>

namespace lumadesk::fixtures {

struct Mp3Tags {
    // ID3v2.3 tag with TIT2 and TPE1 frames.
    bool Id3v2 = false;
    std::string V2Title, V2Artist;
    // true: the frames are Latin-1 frames holding the bytes as given; false: UTF-16 frames
    // holding the UTF-8 texts given.
    bool V2RawLatin1 = false;
    // ID3v1 tag; the texts are the raw bytes of the fields (cut to 30 bytes).
    bool Id3v1 = false;
    std::string V1Title, V1Artist;
    // APEv2 tag (UTF-8).
    bool Ape = false;
    std::string ApeTitle, ApeArtist;
};

// Writes the file: ID3v2 tag, Frames silent frames of 417 bytes (128 kbit/s, 44.1 kHz), ID3v1 tag.
void WriteMp3(const std::string& Path, const Mp3Tags& Tags, int Frames = 10);

} // namespace lumadesk::fixtures
