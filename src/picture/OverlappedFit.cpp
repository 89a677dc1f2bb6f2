#include "picture/OverlappedFit.h"

#include "components/Sharpen.h"

#include <algorithm>

namespace lumadesk {

namespace {

// How many decoded rows the decoder reports at a time.
constexpr int kDecodeBandRows = 16;
// Pictures from this size on are fitted while they decode; smaller ones after, as threads would
// cost more than they save.
constexpr std::int64_t kOverlapPixels = std::int64_t{1} << 20;
// The stretch costs well under the decode, so one thread keeps up with it for a full-HD fit and
// two for a 4K one; small bands keep the work left after the last row short. More threads only
// take cores and memory bandwidth from the decoder, which sets the pace (measured on a loaded
// eight-core machine: three helpers made a full-HD render 20 % slower than one).
constexpr std::int64_t kPixelsPerHelper = std::int64_t{4} << 20;
constexpr int kMaxHelpers = 2;
constexpr int kBands = 64;

} // namespace

TFitResult FitDecoded(const Bitmap24& Decoded, const TFitRequest& Fit)
{
    TFitResult r;
    try {
        r.Target = DisplayTargetSize(QSize(Decoded.width(), Decoded.height()), Fit.State);
        r.Plan = PlanResample(r.Target, Fit.Options, Fit.State.Maximised);
        if (r.Plan.Kind != TResampleKind::Unchanged)
            r.Fitted = std::make_shared<const Bitmap24>(RunResample(Decoded, r.Target, r.Plan));
    } catch (...) {
        r.Fitted.reset(); // the render tries the fit again and reports what goes wrong then
    }
    return r;
}

TOverlappedFit::TOverlappedFit(std::optional<TFitRequest> Fit)
    : fit_(std::move(Fit))
{
}

TOverlappedFit::~TOverlappedFit()
{
    Abandoned();
}

void TOverlappedFit::Request(const TFitRequest& Fit)
{
    std::lock_guard<std::mutex> hold(lock_);
    if (!fit_)
        fit_ = Fit;
}

void TOverlappedFit::Started(const Bitmap24& Picture)
{
    source_ = &Picture;
    warmer_.Start(Picture.bits(), Picture.size());
    TryStart();
}

void TOverlappedFit::TryStart()
{
    if (decided_ || !source_)
        return;
    std::optional<TFitRequest> fit;
    {
        std::lock_guard<std::mutex> hold(lock_);
        fit = fit_;
    }
    if (!fit)
        return;
    decided_ = true;
    const Bitmap24& picture = *source_;
    try {
        result_.Target = DisplayTargetSize(QSize(picture.width(), picture.height()), fit->State);
        result_.Plan = PlanResample(result_.Target, fit->Options, fit->State.Maximised);
    } catch (...) {
        return; // fitted after the decode, where the failure shows
    }
    const TTargetSize& t = result_.Target;
    const bool smooth = result_.Plan.Kind == TResampleKind::AreaAverage || result_.Plan.Kind == TResampleKind::Bilinear;
    // The whole-picture stretches hand back the picture itself at its own size.
    if (!smooth || (std::max(t.Width, 1) == picture.width() && std::max(t.Height, 1) == picture.height())
        || static_cast<std::int64_t>(picture.width()) * picture.height() < kOverlapPixels)
        return;
    try {
        stretch_.emplace(result_.Plan.Kind == TResampleKind::AreaAverage ? RowStretchKind::AreaAverage
                                                                          : RowStretchKind::Bilinear,
                         picture.width(), picture.height(), t.Width, t.Height);
        fitted_ = Bitmap24(stretch_->Width(), stretch_->Height());
        chunk_ = std::max(1, stretch_->Height() / kBands);
        {
            std::lock_guard<std::mutex> hold(lock_);
            nextNeed_ = stretch_->SourceRowsFor(chunk_);
        }
        const std::int64_t fittedPixels = static_cast<std::int64_t>(stretch_->Width()) * stretch_->Height();
        const int wanted = static_cast<int>(std::min<std::int64_t>(kMaxHelpers, 1 + fittedPixels / kPixelsPerHelper));
        const int helpers = std::min(wanted, static_cast<int>(std::thread::hardware_concurrency()) - 1);
        for (int i = 0; i < helpers; ++i)
            threads_.emplace_back([this] { Work(); });
    } catch (...) {
        Abandoned();
        stretch_.reset(); // fitted after the decode instead
        std::lock_guard<std::mutex> hold(lock_);
        stop_ = false;
    }
}

void TOverlappedFit::RowsReady(int Rows)
{
    if (Rows >= source_->height())
        warmer_.Stop();
    TryStart();
    if (!stretch_)
        return;
    bool wake = false;
    {
        std::lock_guard<std::mutex> hold(lock_);
        ready_ = Rows;
        wake = ready_ >= nextNeed_;
    }
    // Waiting threads are woken only when a band they wait for can be made.
    if (wake)
        more_.notify_all();
    if (Rows < source_->height())
        return;
    Work();
    StopThreads();
}

void TOverlappedFit::Abandoned()
{
    warmer_.Stop();
    {
        std::lock_guard<std::mutex> hold(lock_);
        stop_ = true;
    }
    more_.notify_all();
    StopThreads();
}

std::optional<TFitResult> TOverlappedFit::Finish(const Bitmap24& Decoded)
{
    std::optional<TFitRequest> fit;
    bool failed = false;
    {
        std::lock_guard<std::mutex> hold(lock_);
        fit = fit_;
        failed = failed_;
    }
    if (!fit)
        return std::nullopt;
    if (!stretch_ || failed)
        return FitDecoded(Decoded, *fit);
    try {
        result_.Fitted = std::make_shared<const Bitmap24>(
            result_.Plan.SharpenType == 0 ? std::move(fitted_) : SharpenBitmap(fitted_, result_.Plan.SharpenType));
    } catch (...) {
        result_.Fitted.reset();
    }
    return std::move(result_);
}

void TOverlappedFit::Work()
{
    std::unique_lock<std::mutex> hold(lock_);
    const int height = stretch_->Height();
    for (;;) {
        if (stop_ || next_ >= height)
            return;
        const int end = std::min(next_ + chunk_, height);
        if (stretch_->SourceRowsFor(end) > ready_) {
            more_.wait(hold);
            continue;
        }
        const int first = next_;
        next_ = end;
        nextNeed_ = stretch_->SourceRowsFor(std::min(next_ + chunk_, height));
        hold.unlock();
        try {
            stretch_->Run(*source_, fitted_, first, end);
        } catch (...) {
            hold.lock();
            failed_ = true;
            stop_ = true;
            more_.notify_all();
            return;
        }
        hold.lock();
    }
}

void TOverlappedFit::StopThreads()
{
    for (std::thread& t : threads_)
        if (t.joinable())
            t.join();
    threads_.clear();
}

Bitmap24 DecodeJpegWithFit(std::span<const std::uint8_t> Data, TOverlappedFit& Fit)
{
    return DecodeJpegInBands(Data, 1, kDecodeBandRows, Fit);
}

} // namespace lumadesk
