// A step to the next 24-MP JPEG after its decode ahead had time to finish: from the command
// taking the picture to the display bitmap ready (the render's fit check; no colour effect),
// including the release of the picture shown before. Two names of one file stand for two
// pictures of a folder.
//
// The peak memory figure is a mode of its own (`--peak-rss-24mp=JPEG`, see BenchMain.cpp): it
// shows one picture with the next one decoded ahead, steps to it and looks ahead again, and
// prints how far the resident memory rose above the idle process. The slideshow figure
// (`--slideshow-peak-rss-24mp`) does the same over twenty steps through 24-MP pictures of four
// shapes.
#include "BenchPictures.h"

#include "components/picture/JpegCodec.h"
#include "settings/PhotoSettings.h"
#include "picture/PictureLoader.h"
#include "platform/BackgroundWork.h"

#include <QSize>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lumadesk::bench {

namespace {

TFitRequest FullScreenFit()
{
    TFitRequest fit;
    fit.Options = ResampleOptionsOf(TPhotoFields());
    fit.State.Maximised = true;
    fit.State.FullScreen.MonitorSize = QSize(1920, 1080);
    return fit;
}

// The render's use of a taken picture: the fit made with the decode when it is the one asked for.
std::shared_ptr<const Bitmap24> DisplayBitmapOf(TDecodedPicture& taken, const TFitRequest& fit)
{
    const std::shared_ptr<const Bitmap24> decoded = taken.Picture.bitmap(kWhite);
    const TTargetSize target = DisplayTargetSize(QSize(taken.Picture.width(), taken.Picture.height()), fit.State);
    const TResamplePlan plan = PlanResample(target, fit.Options, true);
    if (plan.Kind == TResampleKind::Unchanged)
        return decoded;
    if (taken.Fitted && taken.Target == target && taken.Plan == plan)
        return taken.Fitted;
    return std::make_shared<const Bitmap24>(RunResample(*decoded, target, plan));
}

std::string SecondName(const std::string& path)
{
    const std::string other = (std::filesystem::temp_directory_path() / "lumadesk_bench_24mp_next.jpg").string();
    std::filesystem::copy_file(path, other, std::filesystem::copy_options::overwrite_existing);
    return other;
}

void stepNextPreloaded24mp(benchmark::State& state)
{
    const std::string first = Jpeg24mp();
    const std::string second = SecondName(first);
    const TFitRequest fit = FullScreenFit();
    ThreadPoolWork workers;
    TPictureLoader loader(&workers);
    TPicture shown = loader.Take(first, fit).Picture;
    std::shared_ptr<const Bitmap24> display;
    bool toSecond = true;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string& next = toSecond ? second : first;
        loader.Preload(next, fit);
        workers.WaitAll();
        state.ResumeTiming();
        TDecodedPicture taken = loader.Take(next, fit);
        shown = std::move(taken.Picture);
        display = DisplayBitmapOf(taken, fit);
        benchmark::DoNotOptimize(display.get());
        toSecond = !toSecond;
    }
    if (loader.Hits() == 0)
        state.SkipWithError("the step never used the picture decoded ahead");
}


// Shows the pictures in turn as a slideshow does (the taken picture, its display bitmap, and the
// next one decoded ahead meanwhile) and returns how far the resident memory rose above the idle
// process at its peak, in bytes; negative when /proc has no figures.
double PeakAboveIdle(const std::vector<std::string>& order)
{
    const TFitRequest fit = FullScreenFit();
    ThreadPoolWork workers;
    TPictureLoader loader(&workers);
    // Warm the worker threads and the library, then measure from the idle state.
    {
        TDecodedPicture warm = loader.Take(order.front(), fit);
    }
    const long idle = StatusKb("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5"; // the peak starts again from here
    TPicture shown;
    std::shared_ptr<const Bitmap24> display;
    for (std::size_t i = 0; i + 1 < order.size(); ++i) {
        TDecodedPicture taken = loader.Take(order[i], fit);
        shown = std::move(taken.Picture);
        display = DisplayBitmapOf(taken, fit);
        taken = TDecodedPicture();
        loader.Preload(order[i + 1], fit);
        workers.WaitAll();
    }
    const long peak = StatusKb("VmHWM");
    if (idle < 0 || peak < 0) {
        std::fprintf(stderr, "no memory figures in /proc/self/status\n");
        return -1;
    }
    return (peak - idle) * 1024.0;
}

constexpr double kRaw24mp = 6000.0 * 4000.0 * 3.0; // one picture's pixels

} // namespace

int PeakRss24mp(const std::string& jpeg)
{
    const std::string second = SecondName(jpeg);
    const double aboveIdle = PeakAboveIdle({jpeg, second, jpeg});
    if (aboveIdle < 0)
        return 1;
    std::printf("peak_rss_24mp_mb: %.1f MB\n", aboveIdle / 1e6);
    std::printf("peak_rss_24mp_ratio_to_raw: %.3f x\n", aboveIdle / kRaw24mp);
    return 0;
}

int SlideshowPeakRss24mp()
{
    // Twenty steps through four 24-MP pictures of different shapes (landscape, portrait, 4:3
    // either way), each decoded ahead of its step, as a slideshow over a photo folder goes.
    const QSize sizes[] = {{6000, 4000}, {4000, 6000}, {5657, 4243}, {4243, 5657}};
    std::vector<std::string> names;
    for (const QSize& size : sizes) {
        const std::string path = (std::filesystem::temp_directory_path()
                                  / ("lumadesk_bench_show_" + std::to_string(size.width()) + "x"
                                     + std::to_string(size.height()) + ".jpg"))
                                     .string();
        if (!std::filesystem::exists(path)) {
            const std::vector<std::uint8_t> bytes = EncodeJpeg(MakeTestPicture(size.width(), size.height()), {90});
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
        names.push_back(path);
    }
    std::vector<std::string> order;
    for (int step = 0; step <= 20; ++step)
        order.push_back(names[static_cast<std::size_t>(step) % names.size()]);
    const double aboveIdle = PeakAboveIdle(order);
    if (aboveIdle < 0)
        return 1;
    std::printf("slideshow_peak_rss_24mp_mb: %.1f MB\n", aboveIdle / 1e6);
    std::printf("slideshow_peak_rss_24mp_ratio_to_raw: %.3f x\n", aboveIdle / kRaw24mp);
    return 0;
}

} // namespace lumadesk::bench

BENCHMARK(lumadesk::bench::stepNextPreloaded24mp)
    ->Name("step_next_preloaded_24mp")
    ->Iterations(6) // each one waits for a whole decode ahead, outside the timing
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
