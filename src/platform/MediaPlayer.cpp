#include "platform/MediaPlayer.h"

#include <QMetaObject>
#include <QPointer>

#include "platform/MpvLibrary.h"

#include <cmath>
#include <string_view>

namespace lumadesk {

namespace {

void WakeUp(void* context)
{
    // Runs on one of mpv's threads: the events are read on the owner's thread.
    auto* player = static_cast<QObject*>(context);
    QMetaObject::invokeMethod(player, "HandleEventsSlot", Qt::QueuedConnection);
}

std::int64_t Milliseconds(mpv_handle* mpv, const char* property, std::int64_t fallback)
{
    double seconds = 0;
    if (Mpv()->get_property(mpv, property, MPV_FORMAT_DOUBLE, &seconds) < 0 || !std::isfinite(seconds) || seconds < 0)
        return fallback;
    return static_cast<std::int64_t>(seconds * 1000.0);
}

} // namespace

MpvMediaPlayer::MpvMediaPlayer(std::vector<std::pair<std::string, std::string>> options, QObject* parent)
    : QObject(parent), options_(std::move(options))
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
    // The length arrives with the events, in order: a short track can end before anyone asks,
    // and mpv forgets the length once the track has ended.
    Mpv()->observe_property(mpv_, 0, "duration", MPV_FORMAT_DOUBLE);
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
    case MPV_EVENT_FILE_LOADED:
        if (pendingStarts_ == 0)
            length_ = Milliseconds(mpv_, "duration", length_);
        break;
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* property = static_cast<const mpv_event_property*>(event.data);
        if (pendingStarts_ == 0 && loaded_ && property->format == MPV_FORMAT_DOUBLE && property->data &&
            std::string_view(property->name) == "duration") {
            const double seconds = *static_cast<const double*>(property->data);
            if (std::isfinite(seconds) && seconds >= 0)
                length_ = static_cast<std::int64_t>(seconds * 1000.0);
        }
        break;
    }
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
    Mpv()->set_property(mpv_, "pause", MPV_FORMAT_FLAG, &flag);
}

void MpvMediaPlayer::Load()
{
    const char* command[] = {"loadfile", path_.c_str(), "replace", nullptr};
    if (Mpv()->command(mpv_, command) >= 0) {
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
    position_ = Milliseconds(mpv_, "time-pos", position_);
    mode_ = TPlayerMode::Paused;
}

void MpvMediaPlayer::Stop()
{
    const TPlayerMode mode = Mode();
    if (mode != TPlayerMode::Playing && mode != TPlayerMode::Paused)
        return;
    SetPause(true);
    position_ = Milliseconds(mpv_, "time-pos", position_);
    mode_ = TPlayerMode::Stopped;
}

void MpvMediaPlayer::Close()
{
    HandleEvents();
    if (!mpv_ || mode_ == TPlayerMode::Closed)
        return;
    const char* command[] = {"stop", nullptr};
    Mpv()->command(mpv_, command);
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
    if (mpv_ && loaded_ && pendingStarts_ == 0)
        position_ = Milliseconds(mpv_, "time-pos", position_);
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
        Mpv()->command(mpv_, command);
    }
}

std::int64_t MpvMediaPlayer::Length()
{
    HandleEvents();
    if (mpv_ && loaded_ && pendingStarts_ == 0)
        length_ = Milliseconds(mpv_, "duration", length_);
    return length_;
}

std::string MpvMediaPlayer::Error()
{
    HandleEvents();
    return error_;
}

} // namespace lumadesk
