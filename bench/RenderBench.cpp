// Speed of the render: a new 24-MP JPEG shown full screen on a 1920 x 1080 and a 3840 x 2160
// screen (decode, target size, resample and the sharpen the settings ask for), and one zoom step
// of the photo-stand window on a 24-MP picture that needs no decode (target size, area-average
// shrink and the default weak sharpen).
//
// The JPEG is the file named by LUMADESK_BENCH_JPEG (scripts/bench passes the one it times djpeg
// on); without it the test picture is encoded at quality 90 into a temporary file.
#include "BenchPictures.h"

#include "components/picture/JpegCodec.h"
#include "components/picture/Picture.h"
#include "settings/PhotoSettings.h"
#include "picture/PictureLoader.h"
#include "picture/Resample.h"
#include "settings/StandGeometry.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace lumadesk::bench {

std::string Jpeg24mp()
{
    if (const char* given = std::getenv("LUMADESK_BENCH_JPEG"); given && *given)
        return given;
    static const std::string made = [] {
        const std::string path = (std::filesystem::temp_directory_path() / "lumadesk_bench_24mp.jpg").string();
        const std::vector<std::uint8_t> bytes = EncodeJpeg(bench::MakeTestPicture(6000, 4000), {90});
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }();
    return made;
}

} // namespace lumadesk::bench

namespace {

using namespace lumadesk;
using bench::Jpeg24mp;

// What DisplayPicture does for a file it has not shown yet, in a full screen of the given size
// without navigator or slideshow: the decode with its fit, and the render's check of that fit.
void RenderNew(benchmark::State& state, QSize screen, bool sharpStandOnly)
{
    const std::string path = Jpeg24mp();
    TPhotoFields settings; // area average, weak sharpen
    settings.FSharpStandOnly = sharpStandOnly;
    TFitRequest fit;
    fit.Options = ResampleOptionsOf(settings);
    fit.State.Maximised = true;
    fit.State.FullScreen.MonitorSize = screen;

    for (auto _ : state) {
        TDecodedPicture loaded = DecodeAndFit(path, fit);
        if (loaded.Failed) {
            state.SkipWithError(loaded.Error.c_str());
            break;
        }
        const std::shared_ptr<const Bitmap24> decoded = loaded.Picture.bitmap();
        const TTargetSize target = DisplayTargetSize(QSize(loaded.Picture.width(), loaded.Picture.height()), fit.State);
        const TResamplePlan plan = PlanResample(target, fit.Options, true);
        if (plan.Kind != TResampleKind::Unchanged && !(loaded.Fitted && loaded.Target == target && loaded.Plan == plan))
            loaded.Fitted = std::make_shared<const Bitmap24>(RunResample(*decoded, target, plan));
        benchmark::DoNotOptimize(loaded.Fitted.get());
    }
}

void renderNew24mpFullScreen(benchmark::State& state)
{
    RenderNew(state, QSize(1920, 1080), true);
}

void renderNew24mpFullScreenSharpened(benchmark::State& state)
{
    RenderNew(state, QSize(1920, 1080), false);
}

void renderNew24mp4k(benchmark::State& state)
{
    RenderNew(state, QSize(3840, 2160), true);
}

void renderZoomStep24mp(benchmark::State& state)
{
    static const Bitmap24 picture = bench::MakeTestPicture(6000, 4000);
    const TPhotoFields settings; // frame 12, standard long side 328, area average, weak sharpen
    const TStandardSize standard =
        CalcStandardSize(settings.FStanderdLongSize, settings.FFrameSize, settings.FStandMargin);
    const TFrameStyle style = FrameStyleOf(TStandStyle::Fit, settings.FFrameSize, settings.FStandMargin);

    // The standard window shows the picture at 300 x 200; zoom in asks for 5 % more.
    TDisplayState display;
    display.Stand.FrameWidth = style.FrameWidth;
    display.Stand.StyleMargin = style.StyleMargin;
    display.Stand.StandWindowWidth = standard.StandardLongSide;
    display.Stand.StandWindowHeight = standard.StandardShortSide;
    const QSize shown = DisplayTargetSize({6000, 4000}, display).Size();
    const TWantSize want =
        ZoomIn(shown, FrameAllowance(style.FrameWidth, style.StyleMargin), QSize(1920, 1080));
    display.Stand.ZoomRequest = true;
    display.Stand.WantWidth = want.WantWidth;
    display.Stand.WantHeight = want.WantHeight;
    const TResampleOptions options = ResampleOptionsOf(settings);

    for (auto _ : state) {
        const TTargetSize target = DisplayTargetSize({6000, 4000}, display);
        benchmark::DoNotOptimize(ResampleForDisplay(picture, target, options, false));
    }
}

} // namespace

BENCHMARK(renderNew24mpFullScreen)->Name("render_new_24mp_fullscreen")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(renderNew24mpFullScreenSharpened)
    ->Name("render_new_24mp_fullscreen_sharpened")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(renderNew24mp4k)->Name("render_new_24mp_4k")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(renderZoomStep24mp)->Name("render_zoom_step_24mp")->Unit(benchmark::kMillisecond)->UseRealTime();
