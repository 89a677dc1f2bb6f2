#pragma once
// Standard MIDI Files written by the tests: header and track chunks from event bytes.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fixtures {

// A variable-length quantity.
inline std::string MidiVariable(std::uint32_t value)
{
    std::string bytes(1, static_cast<char>(value & 0x7f));
    while ((value >>= 7) != 0)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7f)));
    return bytes;
}

inline std::string MidiBigEndian(std::uint32_t value, int count)
{
    std::string bytes;
    for (int i = count - 1; i >= 0; --i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    return bytes;
}

// One event: its delta time in ticks and its bytes after the delta.
struct MidiEvent {
    std::uint32_t Delta;
    std::string Bytes;
};

inline std::string MidiTrack(const std::vector<MidiEvent>& events)
{
    std::string body;
    for (const MidiEvent& e : events)
        body += MidiVariable(e.Delta) + e.Bytes;
    return "MTrk" + MidiBigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

inline std::string MidiFile(int format, std::uint32_t division, const std::vector<std::string>& tracks)
{
    std::string smf = "MThd" + MidiBigEndian(6, 4) + MidiBigEndian(format, 2)
                      + MidiBigEndian(static_cast<std::uint32_t>(tracks.size()), 2) + MidiBigEndian(division, 2);
    for (const std::string& t : tracks)
        smf += t;
    return smf;
}

inline std::string MidiTempo(std::uint32_t microsecondsPerQuarter)
{
    return std::string("\xff\x51\x03", 3) + MidiBigEndian(microsecondsPerQuarter, 3);
}
inline std::string MidiEndOfTrack() { return std::string("\xff\x2f\x00", 3); }
inline std::string MidiNoteOn(int key) { return std::string{'\x90', static_cast<char>(key), '\x64'}; }
inline std::string MidiNoteOff(int key) { return std::string{'\x80', static_cast<char>(key), '\x00'}; }

// A piano melody of `notes` quarter notes at 120 per minute (480 ticks a quarter): notes / 2 s.
inline std::string MidiMelody(int notes)
{
    std::vector<MidiEvent> events {{0, MidiTempo(500000)}, {0, std::string{'\xc0', '\x00'}}};
    for (int i = 0; i < notes; ++i) {
        events.push_back({0, MidiNoteOn(60 + 2 * i)});
        events.push_back({480, MidiNoteOff(60 + 2 * i)});
    }
    events.push_back({0, MidiEndOfTrack()});
    return MidiFile(0, 480, {MidiTrack(events)});
}

} // namespace fixtures
