#include "photo/OverlappedFit.h"

#include "components/BitmapUtils.h"
#include "components/Sharpen.h"
#include "components/picture/JpegBands.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lumadesk {

namespace {

// How many decoded rows the decoder reports at a time.
constexpr int kDecodeBandRows = 16;
// Pictures from this size on are fitted while they decode.
constexpr std::int64_t kOverlapPixels = std::int64_t{1} << 20;

// Stretches target rows as soon as the source rows they read are decoded. The decoding thread
// reports rows; worker threads take bands of target rows in order, waiting when a band needs
// rows not decoded yet. At the last rows the decoding thread joins in and waits for the rest.
class TBandFitter : public JpegBandListener {
public:
    explicit TBandFitter(const TFitRequest& fit)
        : fit_(fit)
    {
    }

    ~TBandFitter() override { Abandoned(); }

    void Started(const Bitmap24& picture) override
    {
        source_ = &picture;
        result_.Target = DisplayTargetSize(QSize(picture.width(), picture.height()), fit_.State);
        result_.Plan = PlanResample(result_.Target, fit_.Options, fit_.State.Maximised);
        const TTargetSize& t = result_.Target;
        const bool smooth = result_.Plan.Kind == TResampleKind::AreaAverage || result_.Plan.Kind == TResampleKind::Bilinear;
        // The whole-picture stretches hand back the picture itself at its own size; a small
        // picture is fitted after its decode, as threads would cost more than they save.
        if (!smooth || (std::max(t.Width, 1) == picture.width() && std::max(t.Height, 1) == picture.height())
            || static_cast<std::int64_t>(picture.width()) * picture.height() < kOverlapPixels)
            return;
        try {
            stretch_.emplace(result_.Plan.Kind == TResampleKind::AreaAverage ? RowStretchKind::AreaAverage
                                                                              : RowStretchKind::Bilinear,
                             picture.width(), picture.height(), t.Width, t.Height);
            fitted_ = Bitmap24(stretch_->Width(), stretch_->Height());
            const int helpers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) - 1;
            chunk_ = std::max(1, stretch_->Height() / std::max(8 * std::max(helpers, 1), 1));
            for (int i = 0; i < helpers; ++i)
                threads_.emplace_back([this] { Work(); });
        } catch (...) {
            StopThreads();
            stretch_.reset(); // fitted after the decode instead
        }
    }

    void RowsReady(int rows) override
    {
        if (!stretch_)
            return;
        {
            std::lock_guard<std::mutex> hold(lock_);
            ready_ = rows;
        }
        more_.notify_all();
        if (rows < source_->height())
            return;
        Work();
        StopThreads();
    }

    void Abandoned() override
    {
        {
            std::lock_guard<std::mutex> hold(lock_);
            stop_ = true;
        }
        more_.notify_all();
        StopThreads();
    }

    // After a decode that returned: the fit, sharpened as the plan asks.
    TFitResult Finish(const Bitmap24& decoded)
    {
        try {
            if (stretch_ && !failed_) {
                result_.Fitted = std::make_shared<const Bitmap24>(
                    result_.Plan.SharpenType == 0 ? std::move(fitted_) : SharpenBitmap(fitted_, result_.Plan.SharpenType));
            } else if (result_.Plan.Kind != TResampleKind::Unchanged) {
                result_.Fitted = std::make_shared<const Bitmap24>(RunResample(decoded, result_.Target, result_.Plan));
            }
        } catch (...) {
            result_.Fitted.reset();
        }
        return std::move(result_);
    }

private:
    void Work()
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

    void StopThreads()
    {
        for (std::thread& t : threads_)
            if (t.joinable())
                t.join();
        threads_.clear();
    }

    const TFitRequest& fit_;
    const Bitmap24* source_ = nullptr;
    TFitResult result_;
    std::optional<RowStretch> stretch_;
    Bitmap24 fitted_;
    int chunk_ = 1;
    std::vector<std::thread> threads_;
    std::mutex lock_;
    std::condition_variable more_;
    int ready_ = 0;
    int next_ = 0;
    bool stop_ = false;
    bool failed_ = false;
};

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

Bitmap24 DecodeJpegAndFit(std::span<const std::uint8_t> Data, const TFitRequest& Fit, TFitResult& Result)
{
    TBandFitter fitter(Fit);
    Bitmap24 decoded = DecodeJpegInBands(Data, 1, kDecodeBandRows, fitter);
    Result = fitter.Finish(decoded);
    return decoded;
}

} // namespace lumadesk
