#include "components/GifPainter.h"

#include "platform/Clock.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace lumadesk {

namespace {

// a × b / c rounded to the nearest whole number, halves away from zero; nothing when c is 0 or
// the result does not fit in 32 bits.
std::optional<std::int64_t> MulDivRounded(std::int64_t a, std::int64_t b, std::int64_t c)
{
    if (c == 0)
        return std::nullopt;
    if (c < 0) {
        a = -a;
        c = -c;
    }
    const __int128 product = static_cast<__int128>(a) * b;
    const __int128 half = c / 2;
    const __int128 q = product >= 0 ? (product + half) / c : (product - half) / c;
    if (q > INT32_MAX || q < -static_cast<__int128>(INT32_MAX))
        return std::nullopt;
    return static_cast<std::int64_t>(q);
}

std::uint32_t ColorRefOf(const GifColor& c)
{
    return std::uint32_t(c.r) | (std::uint32_t(c.g) << 8) | (std::uint32_t(c.b) << 16);
}

// The window colour of a desktop without a colour of its own.
constexpr std::uint32_t kWindowColor = 0x00FFFFFF;

struct Area {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// A frame's area on the canvas.
Area AreaOf(const GifFrame& frame, const Bitmap24& canvas)
{
    return {std::max(frame.left, 0), std::max(frame.top, 0),
            std::min(frame.left + frame.width, canvas.width()),
            std::min(frame.top + frame.height, canvas.height())};
}

} // namespace

int GifFrameDelay(const GifFrame& frame)
{
    if (frame.hasControl && frame.delay > 0)
        return std::max(frame.delay, kGifMinimumDelay);
    return kGifDefaultDelay;
}

std::optional<std::int64_t> GifWaitMs(int delayUnits, std::int64_t now, int speed, GifPace& pace)
{
    if (speed <= 0) {
        // Speed 0 holds the frame until the animation is stopped; a negative speed does not wait.
        pace.OldTime = now;
        if (speed == 0)
            return std::nullopt;
        return -1;
    }
    const std::int64_t overrun = now - pace.OldTime - pace.Spent;
    const std::int64_t nominal = std::int64_t(delayUnits) * kGifDelayUnitMs - overrun / 2;
    std::int64_t wait;
    if (const auto scaled = MulDivRounded(nominal, 100, speed)) {
        wait = *scaled;
        pace.Spent = wait;
    } else {
        wait = kGifFallbackWaitMs;
        pace.Spent = 0;
    }
    pace.OldTime = now;
    return wait;
}

void TileBitmap(const Bitmap24& picture, Bitmap24& area)
{
    if (picture.empty())
        return;
    const std::size_t rowBytes = 3 * std::size_t(area.width());
    const std::size_t pictureRow = 3 * std::size_t(picture.width());
    for (int y = 0; y < area.height(); ++y) {
        const std::uint8_t* source = picture.row(y % picture.height());
        std::uint8_t* target = area.row(y);
        for (std::size_t x = 0; x < rowBytes; x += pictureRow)
            std::memcpy(target + x, source, std::min(pictureRow, rowBytes - x));
    }
}

// ---- GifAnimation ------------------------------------------------------------------------------

GifAnimation::GifAnimation(std::shared_ptr<const GifImage> image, std::uint32_t underlay,
                           std::uint16_t drawOptions)
    : image_(image ? std::move(image) : std::make_shared<const GifImage>())
    , options_(drawOptions)
{
    if (options_ & kGifDrawTransparent) {
        // What lay under the picture before it was drawn.
        restore_ = underlay;
    } else {
        const auto background = image_->backgroundColor();
        restore_ = background ? ColorRefOf(*background) : kWindowColor;
    }
    canvas_.allocate(std::max(image_->screenWidth, 0), std::max(image_->screenHeight, 0));
    canvas_.fill(std::uint8_t(underlay >> 16), std::uint8_t(underlay >> 8), std::uint8_t(underlay));
    finished_ = image_->frames.empty();
}

std::optional<int> GifAnimation::Step()
{
    if (finished_)
        return std::nullopt;
    const int delay = Draw();
    if (!Advance())
        return std::nullopt;
    return delay;
}

int GifAnimation::Draw()
{
    looped_ = false;
    const int index = next_;
    const GifFrame& frame = image_->frames[static_cast<std::size_t>(index)];

    // The loop extension counts from the first time it is met; later passes start at its frame.
    if (!loopSeen_ && image_->loopFrame == index) {
        loopSeen_ = true;
        loopsLeft_ = image_->loopCount;
        if (image_->loopCount == 0 || (options_ & kGifDrawLoopForever))
            loopsLeft_ = -1;
        firstFrame_ = index;
    }

    DisposePending();
    if ((options_ & kGifDrawClearOnRestart) && index == 0)
        Fill(frame, restore_);
    if (frame.disposal == kGifDisposalRestorePrevious)
        SaveArea(frame);
    DrawGifFrame(*image_, static_cast<std::size_t>(index), canvas_, (options_ & kGifDrawTransparent) != 0);
    pendingFrame_ = index;
    active_ = index;
    next_ = index + 1;
    return GifFrameDelay(frame);
}

void GifAnimation::JumpTo(int frame)
{
    next_ = std::max(frame, 0);
}

bool GifAnimation::Advance()
{
    if (!(options_ & kGifDrawAnimate)) {
        finished_ = true;
        return false;
    }
    if (static_cast<std::size_t>(next_) < image_->frames.size())
        return true;

    // The pass is over.
    if (loopsLeft_ > 0)
        --loopsLeft_;
    const bool again = (options_ & kGifDrawLoop) && (loopsLeft_ != 0 || (options_ & kGifDrawLoopForever));
    if (!again) {
        finished_ = true;
        return false;
    }
    next_ = firstFrame_;
    looped_ = true;
    return true;
}

// The frame shown goes as its disposal method says, just before the next one is drawn. Methods
// 0 and 1 leave it in place, and so do the values the format leaves undefined (4 to 7).
void GifAnimation::DisposePending()
{
    if (pendingFrame_ < 0)
        return;
    const GifFrame& frame = image_->frames[static_cast<std::size_t>(pendingFrame_)];
    if (frame.disposal == kGifDisposalRestoreBackground)
        Fill(frame, restore_);
    else if (frame.disposal == kGifDisposalRestorePrevious)
        RestoreArea(frame);
    pendingFrame_ = -1;
}

void GifAnimation::Fill(const GifFrame& frame, std::uint32_t color)
{
    const Area a = AreaOf(frame, canvas_);
    const std::uint8_t b = std::uint8_t(color >> 16), g = std::uint8_t(color >> 8), r = std::uint8_t(color);
    for (int y = a.y0; y < a.y1; ++y) {
        std::uint8_t* p = canvas_.pixel(a.x0, y);
        for (int x = a.x0; x < a.x1; ++x, p += 3) {
            p[0] = b;
            p[1] = g;
            p[2] = r;
        }
    }
}

void GifAnimation::SaveArea(const GifFrame& frame)
{
    const Area a = AreaOf(frame, canvas_);
    if (a.empty()) {
        saved_ = Bitmap24();
        return;
    }
    saved_.allocate(a.x1 - a.x0, a.y1 - a.y0);
    for (int y = a.y0; y < a.y1; ++y)
        std::memcpy(saved_.row(y - a.y0), canvas_.pixel(a.x0, y), 3 * std::size_t(a.x1 - a.x0));
}

void GifAnimation::RestoreArea(const GifFrame& frame)
{
    const Area a = AreaOf(frame, canvas_);
    if (a.empty() || saved_.width() != a.x1 - a.x0 || saved_.height() != a.y1 - a.y0)
        return;
    for (int y = a.y0; y < a.y1; ++y)
        std::memcpy(canvas_.pixel(a.x0, y), saved_.row(y - a.y0), 3 * std::size_t(a.x1 - a.x0));
}

// ---- TGIFPainter -------------------------------------------------------------------------------

TGIFPainter::TGIFPainter(Clock& clock, QObject* owner)
    : QObject(owner)
    , clock_(clock)
    , timer_(clock.CreateSlot([this] { Tick(); }))
{
}

TGIFPainter::~TGIFPainter() = default;

void TGIFPainter::Start(std::shared_ptr<const GifImage> Image, std::uint32_t Underlay,
                        std::uint16_t DrawOptions, int AnimationSpeed, QSize Area)
{
    Stop();
    if (!Image || Image->frames.empty() || Image->screenWidth <= 0 || Image->screenHeight <= 0)
        return;
    // A single frame is drawn once.
    if (Image->frames.size() == 1)
        DrawOptions &= std::uint16_t(~(kGifDrawAsync | kGifDrawAnimate));
    animation_ = std::make_unique<GifAnimation>(std::move(Image), Underlay, DrawOptions);
    underlay_ = Underlay;
    speed_ = AnimationSpeed;
    area_ = (DrawOptions & kGifDrawTile) && !Area.isEmpty() ? Area : QSize();
    if (!area_.isEmpty())
        tiled_.allocate(area_.width(), area_.height());
    pace_ = GifPace{clock_.NowMs(), 0};
    endPending_ = true;
    ++run_;
    if (Fire(OnStart, 0))
        DrawDue();
}

void TGIFPainter::Stop()
{
    timer_->Stop();
    const bool wasPlaying = animation_ && endPending_;
    animation_.reset();
    tiled_ = Bitmap24();
    area_ = QSize();
    endPending_ = false;
    ++run_;
    if (wasPlaying)
        Fire(OnEnd, -1);
}

bool TGIFPainter::Animating() const
{
    return animation_ && timer_->IsActive();
}

const GifImage* TGIFPainter::Image() const
{
    return animation_ ? &animation_->Image() : nullptr;
}

const Bitmap24* TGIFPainter::Canvas() const
{
    if (!animation_)
        return nullptr;
    return area_.isEmpty() ? &animation_->Canvas() : &tiled_;
}

int TGIFPainter::ActiveImage() const
{
    return animation_ ? animation_->ActiveImage() : -1;
}

void TGIFPainter::Tick()
{
    timer_->Stop();
    if (!animation_)
        return;
    if (!DrawDue())
        return;
    // Last: the handler may stop or restart the painter.
    if (auto handler = OnFrame)
        handler();
}

bool TGIFPainter::Fire(const TGifEvent& event, int activeImage)
{
    const std::uint64_t run = run_;
    // A copy: the handler may assign the event anew.
    if (auto handler = event)
        handler(activeImage);
    return run == run_;
}

void TGIFPainter::SetActiveImage(int Frame)
{
    if (animation_ && inAfterPaint_)
        animation_->JumpTo(Frame);
}

bool TGIFPainter::DrawDue()
{
    if (!Fire(OnPaint, animation_->Due()))
        return false;
    const int delay = animation_->Draw();
    if (!area_.isEmpty())
        TileBitmap(animation_->Canvas(), tiled_);
    inAfterPaint_ = true;
    const bool going = Fire(OnAfterPaint, animation_->ActiveImage());
    inAfterPaint_ = false;
    if (!going)
        return false;
    if (!animation_->Advance()) {
        // Ended: the last frame stays on the canvas.
        endPending_ = false;
        return Fire(OnEnd, -1);
    }
    if (animation_->PassStartsAgain() && !Fire(OnLoop, animation_->Due()))
        return false;
    Schedule(delay);
    return true;
}

void TGIFPainter::Schedule(int delayUnits)
{
    const auto wait = GifWaitMs(delayUnits, clock_.NowMs(), speed_, pace_);
    if (!wait)
        return; // held until stopped
    // A timer cannot fire at once: "no wait" is the shortest period.
    timer_->Start(int(std::clamp<std::int64_t>(*wait, 1, INT_MAX)));
}

} // namespace lumadesk
