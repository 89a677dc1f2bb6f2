// The play length of Standard MIDI Files, read before a MIDI track plays.
#include "platform/MidiFile.h"

#include "support/MidiFixtures.h"

#include <gtest/gtest.h>

using namespace lumadesk;
using namespace fixtures;

namespace {

std::string Notes(std::uint32_t ticks) // one note held for ticks
{
    return MidiTrack({{0, MidiNoteOn(60)}, {ticks, MidiNoteOff(60)}, {0, MidiEndOfTrack()}});
}

TEST(MidiFile, LengthFollowsTheTempoMapOfEveryTrack)
{
    struct Case {
        const char* name;
        std::string smf;
        std::optional<std::int64_t> ms;
    };
    const std::string runningStatus =
        MidiTrack({{0, MidiNoteOn(60)}, {240, std::string{'\x40', '\x64'}}, {240, std::string{'\x3c', '\x00'}},
                   {480, std::string{'\x40', '\x00'}}, {0, MidiEndOfTrack()}});
    const std::string sysex = MidiTrack({{0, std::string("\xf0\x05\x7e\x7f\x09\x01\xf7", 7)},
                                         {960, MidiNoteOn(60)}, {0, MidiEndOfTrack()}});
    const std::string complete = MidiMelody(3);
    std::string fewerTracks = MidiFile(1, 480, {Notes(480)});
    fewerTracks[11] = 2; // the header's track count
    const Case cases[] = {
        {"three quarters at 120 per minute", MidiMelody(3), 1500},
        {"no tempo: 120 per minute", MidiFile(0, 480, {Notes(960)}), 1000},
        {"tempo halves midway",
         MidiFile(0, 480, {MidiTrack({{0, MidiNoteOn(60)}, {480, MidiTempo(1000000)}, {480, MidiNoteOff(60)},
                                      {0, MidiEndOfTrack()}})}),
         1500},
        {"tempo from the first track of format 1",
         MidiFile(1, 480, {MidiTrack({{0, MidiTempo(250000)}, {0, MidiEndOfTrack()}}), Notes(960)}), 500},
        {"the longest track decides", MidiFile(1, 480, {Notes(480), Notes(1920)}), 2000},
        {"running status", MidiFile(0, 480, {runningStatus}), 1000},
        {"system exclusive skipped", MidiFile(0, 480, {sysex}), 1000},
        {"time code: 25 frames of 40 ticks", MidiFile(0, 0xE728, {Notes(1500)}), 1500},
        {"unknown chunk skipped", MidiFile(0, 480, {Notes(480)}).insert(14, "XFIH" + MidiBigEndian(2, 4) + "ab"), 500},
        {"not a MIDI file", "RIFF\x24\x00\x00\x00WAVEfmt ", std::nullopt},
        {"truncated", complete.substr(0, complete.size() - 3), std::nullopt},
        {"fewer tracks than the header says", fewerTracks, std::nullopt},
        {"data byte without a status", MidiFile(0, 480, {MidiTrack({{0, std::string{'\x3c', '\x40'}}})}), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MidiFileLengthMs(c.smf), c.ms) << c.name;
}

TEST(MidiFile, PathsTakenForMidi)
{
    const std::pair<const char*, bool> cases[] = {
        {"/m/song.mid", true}, {"/m/SONG.MID", true}, {"/m/a.midi", true}, {"/m/a.mp3", false},
        {"/m/tracks.mid/a.wav", false}, {"/m/mid", false}, {"/m/a.mid.ogg", false},
    };
    for (const auto& [path, midi] : cases)
        EXPECT_EQ(IsMidiPath(path), midi) << path;
}

} // namespace
