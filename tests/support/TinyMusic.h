#pragma once
// Music files of a few hundred bytes whose sizes claim far more than the file holds: tags whose
// frames, comments, chunks and blocks claim up to gigabytes, and MIDI files whose header, tracks
// and events claim more than there is. Every reader must pay for such a file no more than its
// bytes.
#include "support/MidiFixtures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lumadesk::tinymusic {

namespace detail {

inline std::string Le32(std::uint32_t v)
{
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
inline std::string Be32(std::uint32_t v) { return fixtures::MidiBigEndian(v, 4); }
inline std::string SyncSafe(std::uint32_t v)
{
    return {static_cast<char>((v >> 21) & 0x7f), static_cast<char>((v >> 14) & 0x7f), static_cast<char>((v >> 7) & 0x7f),
            static_cast<char>(v & 0x7f)};
}
// Three MPEG-1 layer III frames of silence: enough for a reader to find a stream.
inline std::string MpegFrames()
{
    std::string frame("\xff\xfb\x90\x64", 4);
    frame.resize(417, '\0');
    return frame + frame + frame;
}
inline std::string WaveFormat()
{
    // PCM, one channel, 8000 samples a second, 8 bits.
    return std::string("fmt ") + Le32(16) + std::string("\x01\x00\x01\x00", 4) + Le32(8000) + Le32(8000) +
        std::string("\x01\x00\x08\x00", 4);
}
inline std::string FlacStreamInfo()
{
    // Block sizes 4096, 44100 samples a second, two channels, 16 bits.
    std::string info("\x10\x00\x10\x00", 4);
    info += std::string(6, '\0');
    info += std::string("\x0a\xc4\x42\xf0", 4);
    info += std::string(20, '\0'); // the sample count and the checksum
    return std::string("fLaC") + '\0' + std::string("\x00\x00\x22", 3) + info;
}

} // namespace detail

struct File {
    const char* name; // its extension picks the reader
    std::string bytes;
};

// Audio files whose tags claim gigabytes.
inline std::vector<File> TagFiles()
{
    using namespace detail;
    using fixtures::MidiBigEndian;
    const std::string title = std::string("\0Title", 6);
    const std::string frame2GiB = "TIT2" + Be32(0x7fffffff) + std::string(2, '\0') + title;
    const std::string frameSyncSafe = "TIT2" + SyncSafe(0x0fffffff) + std::string(2, '\0') + title;
    const std::string info = "INFO" + std::string("INAM") + Le32(0xfffffff0) + "Title";
    const std::string comment = Le32(0xfffffff0) + "vendor" + Le32(0xfffffff0) + Le32(0xfffffff0) + "TITLE=Title";
    const std::string apeItem = Le32(0x7ffffff0) + Le32(0) + std::string("Title\0x", 7);
    return {
        {"id3v2-frame-claiming-2-gib.mp3", "ID3\x03" + std::string(2, '\0') + SyncSafe(static_cast<std::uint32_t>(frame2GiB.size())) + frame2GiB + MpegFrames()},
        {"id3v2-tag-claiming-256-mb.mp3", "ID3\x03" + std::string(2, '\0') + SyncSafe(0x0fffffff) + frame2GiB + MpegFrames()},
        {"id3v24-frame-claiming-256-mb.mp3", "ID3\x04" + std::string(2, '\0') + SyncSafe(static_cast<std::uint32_t>(frameSyncSafe.size())) + frameSyncSafe + MpegFrames()},
        {"ape-item-claiming-2-gib.mp3", MpegFrames() + apeItem + "APETAGEX" + Le32(2000) + Le32(static_cast<std::uint32_t>(apeItem.size()) + 32) + Le32(1) + Le32(0x80000000) + std::string(8, '\0')},
        {"riff-info-claiming-4-gib.wav", "RIFF" + Le32(0xfffffff0) + "WAVE" + WaveFormat() + "LIST" + Le32(0xfffffff0) + info},
        {"riff-info-item-claiming-4-gib.wav", "RIFF" + Le32(static_cast<std::uint32_t>(4 + 24 + 8 + info.size())) + "WAVE" + WaveFormat() + "LIST" + Le32(static_cast<std::uint32_t>(info.size())) + info},
        {"flac-comment-claiming-4-gib.flac", FlacStreamInfo() + '\x84' + MidiBigEndian(static_cast<std::uint32_t>(comment.size()), 3) + comment},
        {"flac-block-claiming-16-mb.flac", FlacStreamInfo() + '\x84' + std::string("\xff\xff\xff", 3) + comment},
        {"flac-picture-claiming-4-gib.flac", FlacStreamInfo() + '\x86' + std::string("\x00\x00\x11", 3) + Be32(3) + Be32(0xfffffff0) + "image/png"},
    };
}

// MIDI files whose header, tracks or events claim far more than they hold.
inline std::vector<File> MidiFiles()
{
    using namespace fixtures;
    const std::string notes = MidiTrack({{0, MidiNoteOn(60)}, {480, MidiNoteOff(60)}, {0, MidiEndOfTrack()}});
    std::string manyTracks = MidiFile(1, 480, {notes});
    manyTracks[10] = '\xff'; // the header's track count: 65535
    manyTracks[11] = '\xff';
    std::string hugeTrack = MidiFile(0, 480, {notes});
    hugeTrack.replace(18, 4, MidiBigEndian(0xfffffff0, 4));
    std::string hugeHeader = MidiFile(0, 480, {notes});
    hugeHeader.replace(4, 4, MidiBigEndian(0xfffffff0, 4));
    // A track claiming a thousand times the events it holds, without its end.
    std::string endless = "MTrk" + MidiBigEndian(200000, 4);
    for (int i = 0; i < 50; ++i)
        endless += MidiVariable(0) + MidiNoteOn(60 + i % 12);
    const std::string hugeMeta = MidiTrack({{0, "\xff\x01" + MidiVariable(0x0fffffff) + "text"}});
    const std::string hugeSysex = MidiTrack({{0, "\xf0" + MidiVariable(0x0fffffff) + "\x7e\x7f"}});
    return {
        {"track-count-claiming-65535.mid", manyTracks},
        {"track-claiming-4-gib.mid", hugeTrack},
        {"header-claiming-4-gib.mid", hugeHeader},
        {"track-claiming-more-events-than-bytes.mid", "MThd" + MidiBigEndian(6, 4) + MidiBigEndian(0, 2) + MidiBigEndian(1, 2) + MidiBigEndian(480, 2) + endless},
        {"meta-event-claiming-256-mb.mid", MidiFile(0, 480, {hugeMeta})},
        {"system-exclusive-claiming-256-mb.mid", MidiFile(0, 480, {hugeSysex})},
    };
}

} // namespace lumadesk::tinymusic
