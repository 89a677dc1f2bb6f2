#pragma once
// A new JPEG decoded and fitted to the screen at once: while the decoder goes down the picture,
// worker threads stretch each finished band into the fitted bitmap, so the fit is ready a moment
// after the last row. The pixels are the render's own (the same stretch, the same sharpening).
#include "components/Bitmap24.h"
#include "photo/Resample.h"
#include "photo/StandGeometry.h"

#include <cstdint>
#include <memory>
#include <span>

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

// Decodes JPEG data at its full size (as DecodeJpeg does, same pixels and errors) and fits it
// for Fit on the way. A fit that fails leaves Fit.Fitted null; only decoding errors throw.
Bitmap24 DecodeJpegAndFit(std::span<const std::uint8_t> Data, const TFitRequest& Fit, TFitResult& Result);

} // namespace lumadesk
