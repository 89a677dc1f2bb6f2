#pragma once
// Decoding pictures for the main window's render: the picture to show now, decoded and fitted
// to the display size, and the one the next step will show, decoded ahead on a worker thread
// while the current one is on screen.
//
// At most one picture is held ahead. A render of another file gives it up; a render of the same
// file uses it only when the file on disk still has the size and modification time the decode
// saw. A decode ahead that failed says nothing until a render asks for that file: the render
// then reports the failure as if it had decoded the file itself.
#include "components/Bitmap24.h"
#include "components/picture/Picture.h"
#include "picture/OverlappedFit.h"
#include "picture/Resample.h"
#include "settings/StandGeometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lumadesk {

class BackgroundWork;

// What tells a file's content apart without reading it: its size and modification time.
struct TFileStamp {
    std::uint64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    bool operator==(const TFileStamp&) const = default;
};
// Nothing when the file cannot be looked at.
std::optional<TFileStamp> StampOfFile(const std::string& Path);

// A decoded file and its fit. The fit is the render's own arithmetic (DisplayTargetSize,
// PlanResample, RunResample on the picture over white; a JPEG is fitted band by band while it
// decodes); Fitted is null when the plan keeps the picture unchanged, or when the fit could not
// be made (the render then makes it).
struct TDecodedPicture {
    std::string Path;
    std::optional<TFileStamp> Stamp; // the file as the decode found it
    TPicture Picture;
    bool Failed = false;
    std::string Error; // the decoder's reason when Failed
    TTargetSize Target;
    TResamplePlan Plan;
    std::shared_ptr<const Bitmap24> Fitted;
};

// Decodes and fits one file on the calling thread. Never throws: a failure comes back Failed.
TDecodedPicture DecodeAndFit(const std::string& Path, const TFitRequest& Fit);

class TPictureLoader {
public:
    // Without workers nothing is decoded ahead: every picture is decoded when it is taken.
    explicit TPictureLoader(BackgroundWork* Workers);
    ~TPictureLoader();
    TPictureLoader(const TPictureLoader&) = delete;
    TPictureLoader& operator=(const TPictureLoader&) = delete;

    // Starts decoding Path ahead, giving up what was held ahead for another file. A file already
    // held or being decoded ahead is left as it is. Without a fit (the display's size is not
    // known yet) the render that takes the picture asks for its fit, which is then made from
    // the rows decoded so far on.
    void Preload(const std::string& Path, std::optional<TFitRequest> Fit);
    // Gives up what is held ahead; a decode still running finishes unseen.
    void Drop();

    // The picture Path for a render now: the one decoded ahead when it is this file and the file
    // is unchanged on disk (waiting for that decode when it is still running), otherwise decoded
    // here for Fit. What was held ahead is given up either way; the result is handed over by move.
    TDecodedPicture Take(const std::string& Path, const TFitRequest& Fit);

    // The file held or being decoded ahead; "" when none.
    std::string AheadPath() const;
    // Whether the decode ahead has finished (successfully or not).
    bool AheadFinished() const;
    // How many renders were served from a decode made ahead.
    int Hits() const { return hits_; }

    struct TAheadJob;

private:
    BackgroundWork* workers_;
    std::shared_ptr<TAheadJob> ahead_;
    int hits_ = 0;
};

} // namespace lumadesk
