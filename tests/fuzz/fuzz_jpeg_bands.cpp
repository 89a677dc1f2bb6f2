// libFuzzer target: any bytes given to the display's band decoder, with its fit made band by band
// on worker threads while it decodes, either decode and fit or throw EPictureError; the fit's
// threads are stopped either way.
#include "components/picture/PictureError.h"
#include "picture/OverlappedFit.h"

#include <cstddef>
#include <cstdint>
#include <thread>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    // The first two bytes pick the screen (small, so that inputs are both enlarged and reduced),
    // the stretch, the sharpening, and whether the fit is asked for before the decode or by
    // another thread while it runs.
    lumadesk::TFitRequest fit;
    fit.State.Maximised = true;
    fit.State.FullScreen.MonitorSize = QSize(1 + (data[0] & 63), 1 + (data[1] & 63));
    fit.Options.ResizeType = (data[0] >> 6) & 1;
    fit.Options.SharpenType = (data[0] >> 7) & 1;
    const bool askedWhileDecoding = (data[1] & 0x80) != 0;
    lumadesk::TOverlappedFit fitter(askedWhileDecoding ? std::nullopt : std::optional(fit));
    std::thread asker;
    if (askedWhileDecoding)
        asker = std::thread([&] { fitter.Request(fit); });
    try {
        lumadesk::Bitmap24 pixels = lumadesk::DecodeJpegWithFit({data + 2, size - 2}, fitter);
        if (asker.joinable())
            asker.join(); // Finish wants the fit decided
        fitter.Finish(pixels);
    } catch (const lumadesk::EPictureError&) {
    }
    if (asker.joinable())
        asker.join();
    return 0;
}
