#pragma once
// A new JPEG decoded and fitted to the screen at once: while the decoder goes down the picture,
// worker threads stretch each finished band into the fitted bitmap, so the fit is ready a moment
// after the last row. The pixels are the render's own (the same stretch, the same sharpening).
#include "components/Bitmap24.h"
#include "components/picture/JpegBands.h"
#include "components/BitmapUtils.h"
#include "components/PageWarmer.h"
#include "picture/Resample.h"
#include "settings/StandGeometry.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

namespace lumadesk {

// What a render fits a new picture to.
struct TFitRequest {
    TDisplayState State;
    TResampleOptions Options;
};

// The render's fit of a picture: its target and plan, and the fitted bitmap when the plan
// changes the size (null for an Unchanged plan, or when the fit could not be made).
struct TFitResult {
    TTargetSize Target;
    TResamplePlan Plan;
    std::shared_ptr<const Bitmap24> Fitted;
};

// The render's fit of a picture already decoded (its pixels over white).
TFitResult FitDecoded(const Bitmap24& Decoded, const TFitRequest& Fit);

// The fit of one picture while it decodes. The fit may be asked for when the decode starts or
// later from another thread (a render that needs the picture while it is still decoding): the
// bands decoded by then are stretched at once and the rest as they come.
//
// The decoding thread reports rows; a few threads take bands of target rows in order, waiting
// when a band needs rows not decoded yet. At the last row the decoding thread joins in.
class TOverlappedFit : public JpegBandListener {
public:
    explicit TOverlappedFit(std::optional<TFitRequest> Fit = std::nullopt);
    ~TOverlappedFit() override;
    TOverlappedFit(const TOverlappedFit&) = delete;
    TOverlappedFit& operator=(const TOverlappedFit&) = delete;

    // Asks for this fit when none was asked for yet; any thread.
    void Request(const TFitRequest& Fit);

    // On the decoding thread, after the decode: the fit asked for (sharpened as its plan says),
    // made now when it could not be made on the way; nothing when no fit was asked for.
    std::optional<TFitResult> Finish(const Bitmap24& Decoded);

    void Started(const Bitmap24& Picture) override;
    void RowsReady(int Rows) override;
    void Abandoned() override;

private:
    void TryStart();
    void Work();
    void StopThreads();

    std::mutex lock_;
    std::condition_variable more_;
    std::optional<TFitRequest> fit_; // guarded
    bool decided_ = false;           // decoding thread: the fit was planned
    const Bitmap24* source_ = nullptr;
    TFitResult result_;
    std::optional<RowStretch> stretch_;
    Bitmap24 fitted_;
    int chunk_ = 1;
    std::vector<std::thread> threads_;
    int ready_ = 0;    // guarded: decoded rows
    int next_ = 0;     // guarded: the next target row to take
    int nextNeed_ = 0; // guarded: source rows the next band reads
    bool stop_ = false;
    bool failed_ = false;
    PageWarmer warmer_; // the decoded picture's pages, faulted in ahead of the decoder
};

// Decodes JPEG data at its full size (as DecodeJpeg does, same pixels and errors) with Fit
// listening; only decoding errors throw.
Bitmap24 DecodeJpegWithFit(std::span<const std::uint8_t> Data, TOverlappedFit& Fit);

} // namespace lumadesk
