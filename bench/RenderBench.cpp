// Speed of the render: a new 24-MP JPEG shown full screen (decode, target size, resample and the
// sharpen the settings ask for), and one zoom step of the photo-stand window on a 24-MP picture
// that needs no decode (target size, area-average shrink and the default weak sharpen).
//
// The JPEG is the file named by LUMADESK_BENCH_JPEG (scripts/bench passes the one it times djpeg
// on); without it the test picture is encoded at quality 90 into a temporary file.
#include "BenchPictures.h"

#include "components/picture/JpegCodec.h"
#include "components/picture/Picture.h"
#include "photo/PhotoSettings.h"
#include "photo/Resample.h"
#include "photo/StandGeometry.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace lumadesk;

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

// What DisplayPicture does for a file it has not shown yet, in a full screen of 1920 x 1080
// without navigator or slideshow.
void RenderNewFullScreen(benchmark::State& state, bool sharpStandOnly)
{
    const std::string path = Jpeg24mp();
    TPhotoFields settings; // area average, weak sharpen
    settings.FSharpStandOnly = sharpStandOnly;
    const TResampleOptions options = ResampleOptionsOf(settings);
    TDisplayState display;
    display.Maximised = true;
    display.FullScreen.MonitorSize = QSize(1920, 1080);

    for (auto _ : state) {
        const TPicture picture = TPicture::fromFile(path);
        const std::shared_ptr<const Bitmap24> decoded = picture.bitmap();
        const TTargetSize target = DisplayTargetSize(QSize(picture.width(), picture.height()), display);
        const TResamplePlan plan = PlanResample(target, options, true);
        benchmark::DoNotOptimize(RunResample(*decoded, target, plan));
    }
}

void renderNew24mpFullScreen(benchmark::State& state)
{
    RenderNewFullScreen(state, true);
}

void renderNew24mpFullScreenSharpened(benchmark::State& state)
{
    RenderNewFullScreen(state, false);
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
BENCHMARK(renderZoomStep24mp)->Name("render_zoom_step_24mp")->Unit(benchmark::kMillisecond)->UseRealTime();
