#include "platform/MediaPlayer.h"

#include <QMetaObject>
#include <QPointer>

#include "platform/MidiFile.h"
#include "platform/MidiSynth.h"
#include "platform/MpvLibrary.h"

#include <cmath>
#include <mutex>
#include <string_view>

namespace lumadesk {

namespace {

void WakeUp(void* context)
{
    // Runs on one of mpv's threads: the events are read on the owner's thread.
    auto* player = static_cast<QObject*>(context);
    QMetaObject::invokeMethod(player, "HandleEventsSlot", Qt::QueuedConnection);
}

// mpv's answers to the requests this player sends without waiting: the loads carry one tag, the
// length asked for at a track's opening carries the track's playlist entry (mpv counts from 1).
constexpr std::uint64_t kLoadReply = ~std::uint64_t {0};

// Seconds as mpv reports them, in milliseconds; -1 for no value.
std::int64_t Milliseconds(const void* data, mpv_format format)
{
    if (format != MPV_FORMAT_DOUBLE || !data)
        return -1;
    const double seconds = *static_cast<const double*>(data);
    if (!std::isfinite(seconds) || seconds < 0)
        return -1;
    return static_cast<std::int64_t>(seconds * 1000.0);
}

// MIDI tracks are loaded by this protocol: mpv reads them as the WAV streams the synthesizer
// renders (MidiSynth.h), on its own threads.
constexpr char kMidiProtocol[] = "lumadesk-midi";
constexpr std::string_view kMidiPrefix = "lumadesk-midi://";

} // namespace

// The sound font the next MIDI stream is rendered with, set by the player's thread.
struct MidiProtocol {
    std::mutex Lock;
    std::string SoundFont;

    static int OpenStream(void* userData, char* uri, mpv_stream_cb_info* info)
    {
        auto* protocol = static_cast<MidiProtocol*>(userData);
        std::string soundFont;
        {
            const std::lock_guard<std::mutex> lock(protocol->Lock);
            soundFont = protocol->SoundFont;
        }
        const std::string_view name(uri);
        if (name.substr(0, kMidiPrefix.size()) != kMidiPrefix)
            return MPV_ERROR_LOADING_FAILED;
        std::string error;
        std::unique_ptr<MidiWaveStream> stream =
            MidiWaveStream::Open(std::string(name.substr(kMidiPrefix.size())), soundFont, &error);
        if (!stream)
            return MPV_ERROR_LOADING_FAILED;
        info->cookie = stream.release();
        info->read_fn = [](void* cookie, char* buffer, std::uint64_t count) {
            return static_cast<MidiWaveStream*>(cookie)->Read(buffer, count);
        };
        info->seek_fn = [](void* cookie, std::int64_t offset) -> std::int64_t {
            const std::int64_t at = static_cast<MidiWaveStream*>(cookie)->Seek(offset);
            return at < 0 ? static_cast<std::int64_t>(MPV_ERROR_GENERIC) : at;
        };
        info->size_fn = [](void* cookie) { return static_cast<MidiWaveStream*>(cookie)->Size(); };
        info->close_fn = [](void* cookie) { delete static_cast<MidiWaveStream*>(cookie); };
        return 0;
    }
};

MpvMediaPlayer::MpvMediaPlayer(std::vector<std::pair<std::string, std::string>> options, QObject* parent)
    : QObject(parent), options_(std::move(options)), soundFonts_(DefaultSoundFonts()),
      midi_(std::make_shared<MidiProtocol>())
{
}

void MpvMediaPlayer::Start()
{
    if (started_)
        return;
    started_ = true;
    mpv_ = Mpv() ? Mpv()->create() : nullptr;
    if (!mpv_)
        return;
    std::vector<std::pair<std::string, std::string>> all {
        {"config", "no"}, {"terminal", "no"}, {"vo", "null"}, {"vid", "no"}, {"idle", "yes"},
        {"keep-open", "no"}, {"input-default-bindings", "no"}, {"osc", "no"}, {"ytdl", "no"}};
    all.insert(all.end(), options_.begin(), options_.end());
    for (const auto& [name, value] : all)
        Mpv()->set_option_string(mpv_, name.c_str(), value.c_str());
    if (Mpv()->initialize(mpv_) < 0) {
        Mpv()->terminate_destroy(mpv_);
        mpv_ = nullptr;
        return;
    }
    // The position and the length arrive with the events, and every question is answered from
    // them: a question put to mpv itself waits for its core, which waits for the sound output
    // (seconds, when a sound server hangs). A short track can also end before anyone asks, and
    // mpv forgets both values once the track has ended.
    Mpv()->observe_property(mpv_, 0, "time-pos", MPV_FORMAT_DOUBLE);
    Mpv()->observe_property(mpv_, 0, "duration", MPV_FORMAT_DOUBLE);
    // The length of a track of the same length as the one before is not reported again, and
    // a short track can end before mpv gets round to reporting it: it is asked for while mpv
    // holds the opened track for this player (see MPV_EVENT_HOOK).
    Mpv()->hook_add(mpv_, 0, "on_preloaded", 0);
    Mpv()->stream_cb_add_ro(mpv_, kMidiProtocol, midi_.get(), &MidiProtocol::OpenStream);
    Mpv()->set_wakeup_callback(mpv_, WakeUp, static_cast<QObject*>(this));
}

MpvMediaPlayer::~MpvMediaPlayer()
{
    if (mpv_) {
        Mpv()->set_wakeup_callback(mpv_, nullptr, nullptr);
        Mpv()->terminate_destroy(mpv_);
    }
}

void MpvMediaPlayer::HandleEventsSlot()
{
    HandleEvents();
}

void MpvMediaPlayer::HandleEvents()
{
    if (!mpv_)
        return;
    for (;;) {
        const mpv_event* event = Mpv()->wait_event(mpv_, 0);
        if (event->event_id == MPV_EVENT_NONE)
            break;
        HandleEvent(*event);
    }
}

bool MpvMediaPlayer::WaitForEvents(double timeoutSeconds)
{
    if (!mpv_)
        return false;
    const mpv_event* event = Mpv()->wait_event(mpv_, timeoutSeconds);
    if (event->event_id == MPV_EVENT_NONE)
        return false;
    HandleEvent(*event);
    HandleEvents();
    return true;
}

void MpvMediaPlayer::HandleEvent(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_START_FILE:
        if (pendingStarts_ > 0) {
            --pendingStarts_;
            entry_ = static_cast<const mpv_event_start_file*>(event.data)->playlist_entry_id;
        }
        break;
    case MPV_EVENT_HOOK:
        // mpv waits until the hook is let go; the question put before that is answered while
        // the track is surely still there, and comes back as an event.
        if (pendingStarts_ == 0 && entry_ > 0)
            Mpv()->get_property_async(mpv_, static_cast<std::uint64_t>(entry_), "duration", MPV_FORMAT_DOUBLE);
        Mpv()->hook_continue(mpv_, static_cast<const mpv_event_hook*>(event.data)->id);
        break;
    case MPV_EVENT_GET_PROPERTY_REPLY: {
        // Kept after the track's end as well: the answer may come after it.
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        const std::int64_t ms = Milliseconds(property->data, property->format);
        if (pendingStarts_ == 0 && mode_ != TPlayerMode::Closed && event.reply_userdata == static_cast<std::uint64_t>(entry_)
            && ms >= 0)
            length_ = ms;
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        const std::int64_t ms = Milliseconds(property->data, property->format);
        if (pendingStarts_ > 0 || !loaded_ || ms < 0)
            break;
        const std::string_view name(property->name);
        if (name == "duration")
            length_ = ms;
        else if (name == "time-pos")
            position_ = ms;
        break;
    }
    case MPV_EVENT_COMMAND_REPLY:
        // A load that mpv refused starts nothing.
        if (event.reply_userdata == kLoadReply && event.error < 0 && pendingStarts_ > 0) {
            if (--pendingStarts_ == 0) {
                loaded_ = false;
                error_ = "loadfile";
                if (mode_ != TPlayerMode::Closed)
                    mode_ = TPlayerMode::Stopped;
            }
        }
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(event.data);
        // Only the end of the track this object opened last counts; ends of tracks replaced or
        // stopped on purpose are past news.
        if (pendingStarts_ > 0 || end->playlist_entry_id != entry_)
            break;
        loaded_ = false;
        if (end->reason == MPV_END_FILE_REASON_EOF) {
            position_ = length_;
            if (mode_ != TPlayerMode::Closed)
                mode_ = TPlayerMode::Stopped;
        } else if (end->reason == MPV_END_FILE_REASON_ERROR) {
            error_ = end->error == MPV_ERROR_AO_INIT_FAILED ? kSoundOutputError : Mpv()->error_string(end->error);
            if (mode_ != TPlayerMode::Closed)
                mode_ = TPlayerMode::Stopped;
        }
        break;
    }
    default:
        break;
    }
}

void MpvMediaPlayer::SetPause(bool pause)
{
    int flag = pause ? 1 : 0;
    Mpv()->set_property_async(mpv_, 0, "pause", MPV_FORMAT_FLAG, &flag);
}

void MpvMediaPlayer::Load()
{
    std::string url = path_;
    if (IsMidiPath(path_)) {
        // Without a synthesizer or a sound font no MIDI track plays; said before mpv tries.
        const std::string soundFont = MidiSynthAvailable() ? FirstSoundFont(soundFonts_) : std::string();
        if (soundFont.empty()) {
            loaded_ = false;
            error_ = MidiSynthAvailable() ? kNoSoundFontError : "the MIDI synthesizer (libfluidsynth) is not installed";
            mode_ = TPlayerMode::Stopped;
            return;
        }
        {
            const std::lock_guard<std::mutex> lock(midi_->Lock);
            midi_->SoundFont = soundFont;
        }
        url = std::string(kMidiPrefix) + path_;
    }
    const char* command[] = {"loadfile", url.c_str(), "replace", nullptr};
    if (Mpv()->command_async(mpv_, kLoadReply, command) >= 0) {
        ++pendingStarts_;
        loaded_ = true;
    } else {
        error_ = "loadfile";
        mode_ = TPlayerMode::Stopped;
    }
}

bool MpvMediaPlayer::Open(const std::string& path)
{
    Start();
    if (!mpv_)
        return false;
    HandleEvents();
    path_ = path;
    error_.clear();
    position_ = 0;
    length_ = 0;
    mode_ = TPlayerMode::Stopped;
    // Loaded paused, so that Open alone plays nothing.
    SetPause(true);
    Load();
    return true;
}

void MpvMediaPlayer::Play()
{
    HandleEvents();
    if (!mpv_ || mode_ == TPlayerMode::Closed || mode_ == TPlayerMode::Playing)
        return;
    SetPause(false);
    if (!loaded_) {
        // Played to the end (or failed): from the beginning again.
        error_.clear();
        position_ = 0;
        Load();
        if (!error_.empty())
            return;
    }
    mode_ = TPlayerMode::Playing;
}

void MpvMediaPlayer::Pause()
{
    if (Mode() != TPlayerMode::Playing)
        return;
    SetPause(true);
    mode_ = TPlayerMode::Paused;
}

void MpvMediaPlayer::Stop()
{
    const TPlayerMode mode = Mode();
    if (mode != TPlayerMode::Playing && mode != TPlayerMode::Paused)
        return;
    SetPause(true);
    mode_ = TPlayerMode::Stopped;
}

void MpvMediaPlayer::Close()
{
    HandleEvents();
    if (!mpv_ || mode_ == TPlayerMode::Closed)
        return;
    const char* command[] = {"stop", nullptr};
    Mpv()->command_async(mpv_, 0, command);
    loaded_ = false;
    path_.clear();
    error_.clear();
    position_ = 0;
    length_ = 0;
    mode_ = TPlayerMode::Closed;
}

TPlayerMode MpvMediaPlayer::Mode()
{
    HandleEvents();
    return mode_;
}

std::int64_t MpvMediaPlayer::Position()
{
    HandleEvents();
    return position_;
}

void MpvMediaPlayer::SetPosition(std::int64_t ms)
{
    HandleEvents();
    if (!mpv_ || mode_ == TPlayerMode::Closed)
        return;
    position_ = ms;
    if (loaded_) {
        const std::string seconds = std::to_string(static_cast<double>(ms) / 1000.0);
        const char* command[] = {"seek", seconds.c_str(), "absolute", nullptr};
        Mpv()->command_async(mpv_, 0, command);
    }
}

std::int64_t MpvMediaPlayer::Length()
{
    HandleEvents();
    return length_;
}

std::string MpvMediaPlayer::Error()
{
    HandleEvents();
    return error_;
}

} // namespace lumadesk
