#pragma once
// The music player: one track at a time, opened by path, with the four modes the music
// commands look at and the play position and length in milliseconds. The real player is libmpv;
// tests use tests/support/FakeMediaPlayer.h or libmpv with a null audio output.
//
// A track that cannot be played (missing, corrupt, unsupported) is found out only after Play:
// the mode then falls back to Stopped and Error() names the failure until the next Open.
#include <QObject>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct mpv_handle;
struct mpv_event;

namespace lumadesk {

struct MidiProtocol;

enum class TPlayerMode { Closed, Stopped, Playing, Paused };

// Error() of a track that could not play because the sound output could not start (no sound
// device, no sound server): no other track will play either.
inline constexpr const char kSoundOutputError[] = "audio output initialization failed";
// Error() of a MIDI track when no General MIDI sound font is installed: no MIDI track will play,
// other tracks will.
inline constexpr const char kNoSoundFontError[] =
    "no General MIDI sound font (install timgm6mb-soundfont or fluid-soundfont-gm)";

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Closes a track that is still open and opens path, stopped at position 0. False only when
    // the player itself is unusable; a track that cannot be played fails later (see above).
    virtual bool Open(const std::string& path) = 0;
    // Starts or resumes the open track; a track that played to its end starts from the beginning.
    virtual void Play() = 0;
    // Pause and Stop keep the position; both do nothing unless a track plays or is paused.
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    // Releases the track; the mode becomes Closed.
    virtual void Close() = 0;
    // Playing until the track ends or fails; then Stopped.
    virtual TPlayerMode Mode() = 0;
    virtual std::int64_t Position() = 0;
    // Moves the play position of an open track (0 rewinds).
    virtual void SetPosition(std::int64_t ms) = 0;
    // The open track's length; 0 until known.
    virtual std::int64_t Length() = 0;
    // Why the open track could not be played; empty while nothing failed.
    virtual std::string Error() = 0;
};

// libmpv with no video and no configuration files. Events are handled on the thread that owns
// the object: mpv's wake-up posts a call that reads them, and every query reads them too. No call
// waits for mpv: commands are sent without waiting for their end, and the mode, position and
// length are the values of the last events.
class MpvMediaPlayer : public QObject, public MediaPlayer {
    Q_OBJECT
public:
    // options: extra mpv options set before the start (for example {"ao", "null"}).
    explicit MpvMediaPlayer(std::vector<std::pair<std::string, std::string>> options = {},
                            QObject* parent = nullptr);
    // The sound fonts a MIDI track may be played with, the first readable one taken (by default
    // the General MIDI fonts the system's packages install; see MidiSynth.h).
    void SetSoundFonts(std::vector<std::string> candidates) { soundFonts_ = std::move(candidates); }
    ~MpvMediaPlayer() override;

    // Whether libmpv could be started (it needs LC_NUMERIC "C"). It is loaded and started at the
    // first track or at this question, not with the object: the program starts without it.
    bool Usable()
    {
        Start();
        return mpv_ != nullptr;
    }

    bool Open(const std::string& path) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    void Close() override;
    TPlayerMode Mode() override;
    std::int64_t Position() override;
    void SetPosition(std::int64_t ms) override;
    std::int64_t Length() override;
    std::string Error() override;

    // Waits up to timeoutSeconds for one event and handles it with any that follow; false when
    // none came. For callers without an event loop.
    bool WaitForEvents(double timeoutSeconds);

private slots:
    void HandleEventsSlot();

private:
    void HandleEvents();
    void HandleEvent(const mpv_event& event);
    void Start();
    void Load();
    void SetPause(bool pause);

    std::vector<std::pair<std::string, std::string>> options_;
    std::vector<std::string> soundFonts_;
    // Shared with the MIDI streams mpv opens on its own threads.
    std::shared_ptr<MidiProtocol> midi_;
    bool started_ = false; // Start ran (mpv_ stays null when it failed)
    mpv_handle* mpv_ = nullptr;
    std::string path_;
    std::string error_;
    TPlayerMode mode_ = TPlayerMode::Closed;
    bool loaded_ = false;       // mpv holds the track (it unloads it at the end)
    int pendingStarts_ = 0;     // loads asked for whose start has not been seen
    std::int64_t entry_ = -1;   // mpv's playlist entry of the open track
    std::int64_t position_ = 0; // last known values: mpv drops both at the end of a track
    std::int64_t length_ = 0;
};

} // namespace lumadesk
