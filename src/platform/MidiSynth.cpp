#include "platform/MidiSynth.h"

#include "platform/MidiFile.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include <dlfcn.h>
#include <unistd.h>

namespace lumadesk {

namespace {

struct FluidLibrary {
    decltype(&::new_fluid_settings) new_settings;
    decltype(&::delete_fluid_settings) delete_settings;
    decltype(&::fluid_settings_setstr) settings_setstr;
    decltype(&::fluid_settings_setnum) settings_setnum;
    decltype(&::new_fluid_synth) new_synth;
    decltype(&::delete_fluid_synth) delete_synth;
    decltype(&::fluid_synth_sfload) synth_sfload;
    decltype(&::fluid_synth_write_s16) synth_write_s16;
    decltype(&::new_fluid_player) new_player;
    decltype(&::delete_fluid_player) delete_player;
    decltype(&::fluid_player_add_mem) player_add_mem;
    decltype(&::fluid_player_play) player_play;
    decltype(&::fluid_player_stop) player_stop;
    decltype(&::fluid_is_soundfont) is_soundfont;
    decltype(&::fluid_set_log_function) set_log_function;
};

template <typename F>
bool Resolve(void* handle, const char* name, F& function)
{
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

const FluidLibrary* LoadFluid()
{
    void* handle = nullptr;
    for (const char* name : {"libfluidsynth.so.3", "libfluidsynth.so"})
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr)
            break;
    if (!handle)
        return nullptr;
    static FluidLibrary library;
    FluidLibrary& l = library;
    const bool all = Resolve(handle, "new_fluid_settings", l.new_settings)
                     && Resolve(handle, "delete_fluid_settings", l.delete_settings)
                     && Resolve(handle, "fluid_settings_setstr", l.settings_setstr)
                     && Resolve(handle, "fluid_settings_setnum", l.settings_setnum)
                     && Resolve(handle, "new_fluid_synth", l.new_synth)
                     && Resolve(handle, "delete_fluid_synth", l.delete_synth)
                     && Resolve(handle, "fluid_synth_sfload", l.synth_sfload)
                     && Resolve(handle, "fluid_synth_write_s16", l.synth_write_s16)
                     && Resolve(handle, "new_fluid_player", l.new_player)
                     && Resolve(handle, "delete_fluid_player", l.delete_player)
                     && Resolve(handle, "fluid_player_add_mem", l.player_add_mem)
                     && Resolve(handle, "fluid_player_play", l.player_play)
                     && Resolve(handle, "fluid_player_stop", l.player_stop)
                     && Resolve(handle, "fluid_is_soundfont", l.is_soundfont)
                     && Resolve(handle, "fluid_set_log_function", l.set_log_function);
    if (!all)
        return nullptr;
    // Its notes on what a sound font lacks are no concern of the user's.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        l.set_log_function(level, nullptr, nullptr);
    return &library;
}

const FluidLibrary* Fluid()
{
    static const FluidLibrary* const library = LoadFluid();
    return library;
}

constexpr int kBlockFrames = 4096;
constexpr int kBytesPerFrame = 4; // 16-bit stereo

void PutLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

std::vector<char> WaveHeader(std::uint32_t dataBytes)
{
    std::vector<char> h;
    auto text = [&h](const char* s) { h.insert(h.end(), s, s + 4); };
    text("RIFF");
    PutLittleEndian(h, 36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    PutLittleEndian(h, 16, 4);
    PutLittleEndian(h, 1, 2); // PCM
    PutLittleEndian(h, 2, 2); // stereo
    PutLittleEndian(h, kMidiSampleRate, 4);
    PutLittleEndian(h, kMidiSampleRate * kBytesPerFrame, 4);
    PutLittleEndian(h, kBytesPerFrame, 2);
    PutLittleEndian(h, 16, 2);
    text("data");
    PutLittleEndian(h, dataBytes, 4);
    return h;
}

} // namespace

std::vector<std::string> DefaultSoundFonts()
{
    return {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
            "/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/soundfonts/default.sf2",
            "/usr/share/soundfonts/FluidR3_GM.sf2"};
}

std::string FirstSoundFont(const std::vector<std::string>& candidates)
{
    for (const std::string& path : candidates) {
        if (access(path.c_str(), R_OK) != 0)
            continue;
        if (!Fluid() || Fluid()->is_soundfont(path.c_str()))
            return path;
    }
    return {};
}

bool MidiSynthAvailable()
{
    return Fluid() != nullptr;
}

std::unique_ptr<MidiWaveStream> MidiWaveStream::Open(const std::string& midiPath, const std::string& soundFont,
                                                     std::string* error)
{
    const FluidLibrary* f = Fluid();
    if (!f) {
        *error = "the MIDI synthesizer (libfluidsynth) is not installed";
        return nullptr;
    }
    std::unique_ptr<MidiWaveStream> s(new MidiWaveStream);
    std::ifstream in(midiPath, std::ios::binary);
    s->midi_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const std::optional<std::int64_t> length = MidiFileLengthMs(s->midi_);
    if (!in.good() && !in.eof()) {
        *error = "cannot read the file";
        return nullptr;
    }
    if (!length) {
        *error = "not a Standard MIDI File";
        return nullptr;
    }
    s->lengthMs_ = *length;
    const std::int64_t frames = *length * kMidiSampleRate / 1000;
    s->dataBytes_ = std::min<std::int64_t>(frames * kBytesPerFrame, 0xffffffffLL - 64);
    s->header_ = WaveHeader(static_cast<std::uint32_t>(s->dataBytes_));

    s->settings_ = f->new_settings();
    if (!s->settings_) {
        *error = "the MIDI synthesizer could not start";
        return nullptr;
    }
    // The player's events are timed by the samples rendered, not by the clock.
    f->settings_setstr(s->settings_, "player.timing-source", "sample");
    f->settings_setnum(s->settings_, "synth.sample-rate", kMidiSampleRate);
    s->soundFont_ = soundFont;
    if (!s->Restart()) {
        *error = s->synth_ ? "the sound font " + soundFont + " could not be loaded"
                           : std::string("the MIDI synthesizer could not start");
        return nullptr;
    }
    return s;
}

MidiWaveStream::~MidiWaveStream()
{
    const FluidLibrary* f = Fluid();
    if (player_) {
        f->player_stop(player_);
        f->delete_player(player_);
    }
    if (synth_)
        f->delete_synth(synth_);
    if (settings_)
        f->delete_settings(settings_);
}

bool MidiWaveStream::Restart()
{
    const FluidLibrary* f = Fluid();
    if (player_) {
        f->player_stop(player_);
        f->delete_player(player_);
        player_ = nullptr;
    }
    // A new synthesizer: a reset one keeps the reverberation of the notes before it, which would
    // sound over the start of the track.
    if (synth_)
        f->delete_synth(synth_);
    block_.clear();
    blockStart_ = 0;
    synth_ = f->new_synth(settings_);
    if (!synth_ || f->synth_sfload(synth_, soundFont_.c_str(), 1) == FLUID_FAILED)
        return false;
    player_ = f->new_player(synth_);
    return player_ && f->player_add_mem(player_, midi_.data(), midi_.size()) == FLUID_OK
           && f->player_play(player_) == FLUID_OK;
}

void MidiWaveStream::RenderBlock()
{
    blockStart_ += static_cast<std::int64_t>(block_.size());
    const std::int64_t frames = std::min<std::int64_t>(kBlockFrames, (dataBytes_ - blockStart_) / kBytesPerFrame);
    block_.assign(static_cast<std::size_t>(std::max<std::int64_t>(frames, 0) * kBytesPerFrame), 0);
    if (frames > 0)
        Fluid()->synth_write_s16(synth_, static_cast<int>(frames), block_.data(), 0, 2, block_.data(), 1, 2);
}

std::int64_t MidiWaveStream::Read(char* out, std::uint64_t count)
{
    std::int64_t done = 0;
    const std::int64_t wanted = std::min<std::int64_t>(static_cast<std::int64_t>(std::min<std::uint64_t>(count, 1u << 30)),
                                                       Size() - position_);
    while (done < wanted) {
        if (position_ < kHeaderBytes) {
            const std::int64_t n = std::min(wanted - done, kHeaderBytes - position_);
            std::memcpy(out + done, header_.data() + position_, static_cast<std::size_t>(n));
            done += n;
            position_ += n;
            continue;
        }
        const std::int64_t at = position_ - kHeaderBytes;
        if (at >= blockStart_ + static_cast<std::int64_t>(block_.size())) {
            RenderBlock();
            if (block_.empty())
                break;
            continue;
        }
        const std::int64_t n = std::min(wanted - done, blockStart_ + static_cast<std::int64_t>(block_.size()) - at);
        std::memcpy(out + done, block_.data() + (at - blockStart_), static_cast<std::size_t>(n));
        done += n;
        position_ += n;
    }
    return done;
}

std::int64_t MidiWaveStream::Seek(std::int64_t offset)
{
    if (offset < 0 || offset > Size())
        return -1;
    const std::int64_t at = std::max<std::int64_t>(offset - kHeaderBytes, 0);
    // The synthesizer only goes forward: an earlier place is reached from the start again.
    if (at < blockStart_ && !Restart())
        return -1;
    while (at >= blockStart_ + static_cast<std::int64_t>(block_.size()) && blockStart_ + static_cast<std::int64_t>(block_.size()) < dataBytes_)
        RenderBlock();
    position_ = offset;
    return offset;
}

} // namespace lumadesk
