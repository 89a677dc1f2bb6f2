#pragma once
// Standard MIDI Files: what the music player needs to know of one before it is played.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumadesk {

// Whether the player takes this path for a MIDI file (".mid", ".midi", any letter case).
bool IsMidiPath(const std::string& path);

// The play length of a Standard MIDI File in milliseconds: the time of its last event (the end of
// its longest track), with the tempo changes of every track applied. Nothing for bytes that are
// not a complete Standard MIDI File.
std::optional<std::int64_t> MidiFileLengthMs(std::string_view smf);

} // namespace lumadesk
