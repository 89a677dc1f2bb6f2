#pragma once
// Plays a GIF: the frames one after the other over a canvas, each disposed of as the file says
// (leave in place, restore to background, restore to previous), each shown for its delay, and the
// whole repeated as the loop extension says.
//
// GifAnimation is the pure part: which frame comes next, what the canvas looks like, how long
// to wait. TGIFPainter drives it with a timer on the thread that owns the canvas (the UI
// thread), so nothing is ever drawn from another thread and a stop ends the wait at once.
#include "components/Bitmap24.h"
#include "components/picture/GifImage.h"

#include <QObject>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace lumadesk {

class Clock;
class TimerSlot;

// Drawing options of a painter, one bit each.
enum GifDrawOption : std::uint16_t {
    // Bit 0 asked for a painter of its own thread; every animation here runs on the timer of the
    // UI thread, so the bit is carried but not looked at.
    kGifDrawAsync = 1 << 0,
    // Transparent pixels leave what lies under them, and restore-to-background restores what lay
    // under the picture (the underlay). Without it, transparent pixels show their own colour
    // and restore-to-background fills with the GIF's background colour.
    kGifDrawTransparent = 1 << 1,
    // Go on past the first frame.
    kGifDrawAnimate = 1 << 2,
    // With kGifDrawAnimate: repeat as the loop extension says.
    kGifDrawLoop = 1 << 3,
    // Repeat for ever, whatever the loop extension says.
    kGifDrawLoopForever = 1 << 4,
    // Restore the first frame's area to the background before drawing it again.
    kGifDrawClearOnRestart = 1 << 7,
    // Repeat the picture over the painter's whole area, from its top-left corner.
    kGifDrawTile = 1 << 8,
};

// Transparent, animated, looping; bits 9 and 10 belong to the frame drawing of palette displays
// and mean nothing on a true-colour canvas.
inline constexpr std::uint16_t kGifDefaultDrawOptions = 0x060F;

// One delay unit of the file lasts 12 ms at the nominal speed (the format means 10 ms; the
// program's animations are paced at 12 on purpose, and this is the one place that says so).
inline constexpr int kGifDelayUnitMs = 12;
// A frame without a delay shows for 10 units; a delay of 1 or 2 is raised to 3.
inline constexpr int kGifDefaultDelay = 10;
inline constexpr int kGifMinimumDelay = 3;
// The wait when the pace cannot be computed: 1000 units.
inline constexpr int kGifFallbackWaitMs = 1000 * kGifDelayUnitMs;

// The delay, in units of the file, between a frame and the one after it.
int GifFrameDelay(const GifFrame& frame);

// The pace of an animation: when the last wait began and how long it was meant to last.
struct GifPace {
    std::int64_t OldTime = 0;
    std::int64_t Spent = 0;
};

// The wait in milliseconds before the next frame, `delayUnits` after the last one, at
// `speed` percent of the nominal speed; `now` on the scale of `pace`, which is updated. Half of
// the time by which the last step overran its wait is taken off. A value of 0 or below means
// "at once"; nothing means "until stopped" (speed 0).
std::optional<std::int64_t> GifWaitMs(int delayUnits, std::int64_t now, int speed, GifPace& pace);

// Repeats `picture` over `area` from its top-left corner, copy beside copy, the last row and
// column of copies cut at the right and bottom edges. An empty picture leaves `area` as it is.
void TileBitmap(const Bitmap24& picture, Bitmap24& area);

// The frames of one GIF composed onto a canvas the size of its logical screen.
class GifAnimation {
public:
    // The canvas starts as the underlay (0x00BBGGRR): what lies under the picture.
    GifAnimation(std::shared_ptr<const GifImage> image, std::uint32_t underlay,
                 std::uint16_t drawOptions = kGifDefaultDrawOptions);

    // Draws the frame that is due and moves on. Returns the delay (units of the file) before the
    // next frame, or nothing when the animation ended with this frame, which then stays on the
    // canvas. Once ended it draws nothing more.
    std::optional<int> Step();
    // Step in two halves, with room between them to choose the next frame: Draw draws the frame
    // that is due and returns its delay; JumpTo makes another frame the next one of this pass
    // (one past the last ends the pass); Advance ends the pass when it is over, starts the next
    // one or ends the animation, and says whether a frame follows. Draw is not called once ended.
    int Draw();
    void JumpTo(int frame);
    bool Advance();

    bool Finished() const { return finished_; }
    // The frame drawn last; -1 before the first.
    int ActiveImage() const { return active_; }
    // The frame the next Step draws.
    int Due() const { return next_; }
    // The last Step ended a pass and another one follows, from Due().
    bool PassStartsAgain() const { return looped_; }
    const Bitmap24& Canvas() const { return canvas_; }
    const GifImage& Image() const { return *image_; }
    std::uint16_t DrawOptions() const { return options_; }
    // The colour restore-to-background fills with (0x00BBGGRR).
    std::uint32_t RestoreColor() const { return restore_; }

private:
    void DisposePending();
    void Fill(const GifFrame& frame, std::uint32_t color);
    void SaveArea(const GifFrame& frame);
    void RestoreArea(const GifFrame& frame);

    std::shared_ptr<const GifImage> image_;
    std::uint16_t options_;
    std::uint32_t restore_;
    Bitmap24 canvas_;
    Bitmap24 saved_;            // what lay under a restore-to-previous frame
    int next_ = 0;              // the frame due
    int active_ = -1;
    int firstFrame_ = 0;        // where the following passes start
    int loopsLeft_ = 1;         // -1: for ever
    bool loopSeen_ = false;
    int pendingFrame_ = -1;     // the frame shown, whose disposal comes before the next one
    bool finished_ = false;
    bool looped_ = false;
};

// Plays a GIF on a timer of the given clock. Not thread-safe: use it on the clock's thread.
class TGIFPainter : public QObject {
    Q_OBJECT
public:
    explicit TGIFPainter(Clock& clock, QObject* owner = nullptr);
    ~TGIFPainter() override;

    // Plays Image from its first frame over a canvas of Underlay (0x00BBGGRR); what was playing
    // stops first. The first frame is drawn at once (OnFrame is not called for it); a GIF of one
    // frame is drawn once and no timer runs. An empty image or one without frames plays nothing.
    // With kGifDrawTile the canvas is Area, the picture repeated over it; otherwise, and when
    // Area is empty, it is the picture's own size.
    void Start(std::shared_ptr<const GifImage> Image, std::uint32_t Underlay,
               std::uint16_t DrawOptions = kGifDefaultDrawOptions, int AnimationSpeed = 100,
               QSize Area = {});
    // Ends the animation at once (OnEnd follows when it had not ended yet) and lets the image
    // and canvas go.
    void Stop();

    // A following frame is due (the timer runs).
    bool Animating() const;
    // From an OnAfterPaint handler: the frame to draw next instead of the following one; at or
    // past the frame count the pass ends there (the loop goes on as the loop extension says).
    // Anywhere else it does nothing.
    void SetActiveImage(int Frame);
    // What Start was given last; null after Stop.
    const GifImage* Image() const;
    std::uint32_t Underlay() const { return underlay_; }
    // The canvas with the frame shown; null when nothing plays.
    const Bitmap24* Canvas() const;
    // The frame on the canvas; -1 when nothing plays.
    int ActiveImage() const;

    // After every frame drawn by the timer.
    std::function<void()> OnFrame;

    // The painter's events, each given the frame they concern. OnStart (frame 0) comes once, as
    // the animation begins; OnPaint just before a frame is drawn and OnAfterPaint just after it;
    // OnLoop (the frame the next pass starts from) when a pass has ended and another follows;
    // OnEnd (-1) when the animation has ended, by itself or by Stop. OnAfterPaint may choose the
    // next frame with SetActiveImage. A handler may stop or restart the painter: a stop in
    // OnPaint keeps the frame from being drawn, and nothing of the old animation follows a
    // restart.
    using TGifEvent = std::function<void(int ActiveImage)>;
    TGifEvent OnStart;
    TGifEvent OnPaint;
    TGifEvent OnAfterPaint;
    TGifEvent OnLoop;
    TGifEvent OnEnd;

private:
    void Tick();
    // Draws the frame that is due with its events around it and waits for the next one. False
    // when a handler stopped or restarted the painter.
    bool DrawDue();
    // Fires an event; false when its handler stopped or restarted the painter.
    bool Fire(const TGifEvent& event, int activeImage);
    void Schedule(int delayUnits);

    Clock& clock_;
    std::unique_ptr<TimerSlot> timer_;
    std::unique_ptr<GifAnimation> animation_;
    std::uint32_t underlay_ = 0;
    int speed_ = 100;
    GifPace pace_;
    QSize area_;              // the tiled canvas's size; empty: not tiled
    Bitmap24 tiled_;
    std::uint64_t run_ = 0;   // counts starts and stops, so a handler's restart is seen
    bool endPending_ = false; // OnEnd has yet to come
    bool inAfterPaint_ = false;
};

} // namespace lumadesk
