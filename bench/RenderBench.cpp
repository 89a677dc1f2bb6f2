// Speed of a render that needs no decode: one zoom step of the photo-stand window on a 24-MP
// picture (target size, area-average shrink and the default weak sharpen).
#include "BenchPictures.h"

#include "photo/PhotoSettings.h"
#include "photo/Resample.h"
#include "photo/StandGeometry.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lumadesk;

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

BENCHMARK(renderZoomStep24mp)->Name("render_zoom_step_24mp")->Unit(benchmark::kMillisecond)->UseRealTime();
