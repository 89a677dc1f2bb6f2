#pragma once
// MIDI files played through FluidSynth with a General MIDI sound font. The synthesizer renders
// the file into 16-bit stereo PCM behind a WAV header, a stream the music player (libmpv) reads
// as it reads any WAV file: the position, the length, pause, stop, the end of the track and the
// sound output are those of every other track.
//
// libfluidsynth is opened at the first MIDI track rather than linked, as libmpv is: it pulls in
// the sound servers' libraries, which a start of the program without MIDI music does not need.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;
struct _fluid_player_t;

namespace lumadesk {

// The General MIDI sound fonts looked for, the fuller first.
std::vector<std::string> DefaultSoundFonts();
// The first candidate that is a readable sound font; "" when none is.
std::string FirstSoundFont(const std::vector<std::string>& candidates);
// Whether libfluidsynth could be opened.
bool MidiSynthAvailable();

inline constexpr int kMidiSampleRate = 44100;

class MidiWaveStream {
public:
    // Reads the MIDI file and loads the sound font; null with the reason in error when either fails.
    static std::unique_ptr<MidiWaveStream> Open(const std::string& midiPath, const std::string& soundFont,
                                                std::string* error);
    ~MidiWaveStream();
    MidiWaveStream(const MidiWaveStream&) = delete;
    MidiWaveStream& operator=(const MidiWaveStream&) = delete;

    // The WAV header and the samples of the file's whole length.
    std::int64_t Size() const { return kHeaderBytes + dataBytes_; }
    std::int64_t LengthMs() const { return lengthMs_; }
    // Up to count bytes from the stream position; 0 at the end.
    std::int64_t Read(char* out, std::uint64_t count);
    // Moves the stream position; a move back renders the file again from its start.
    std::int64_t Seek(std::int64_t offset);

    static constexpr std::int64_t kHeaderBytes = 44;

private:
    MidiWaveStream() = default;
    bool Restart();
    void RenderBlock();

    std::string midi_;
    std::string soundFont_;
    std::int64_t lengthMs_ = 0;
    std::int64_t dataBytes_ = 0;
    std::int64_t position_ = 0;      // stream position, header included
    std::vector<char> header_;
    std::vector<char> block_;        // rendered samples from blockStart_ (a data offset)
    std::int64_t blockStart_ = 0;
    _fluid_hashtable_t* settings_ = nullptr;
    _fluid_synth_t* synth_ = nullptr;
    _fluid_player_t* player_ = nullptr;
};

} // namespace lumadesk
