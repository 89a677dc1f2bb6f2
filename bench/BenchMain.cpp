// Entry of the benchmark program. Every benchmark is named after the figure it produces; the
// reporter prints one line per benchmark, "<name>_ms: <value> ms", with the best time over the
// repetitions, so scripts/bench can pass the lines on and compute ratios from them.
//
// A new figure needs only a new benchmark: register it with Name("<figure>") and a time unit.
//
//   lumadesk_bench [benchmark flags]        run the benchmarks
//   lumadesk_bench --write-ppm=PATH         write the 6000 x 4000 test picture as a PPM
//   lumadesk_bench --write-thumbnail-jpegs=DIR  write the 12 JPEGs of the thumbnail page figure
//   lumadesk_bench --peak-rss-24mp=JPEG     print the peak memory of showing JPEG with the next
//                                           picture decoded ahead (PreloadBench.cpp)
//   lumadesk_bench --slideshow-peak-rss-24mp  the same over twenty steps of a slideshow
//   lumadesk_bench --strip-memory           print the memory the thumbnail strip holds after
//                                           paging through 40 pages of a 10,000-picture folder,
//                                           and after it closes (ThumbnailBench.cpp)
//   lumadesk_bench --save-stall-24mp        print the window thread's longest stall while a 24-MP
//                                           picture is saved as PNG at the best compression
//                                           (SaveBench.cpp)
//   lumadesk_bench --preloaded-share-with-random-music  print the share of slideshow steps that
//                                           show the picture decoded ahead, with the music in
//                                           random order (ShowBench.cpp)
//   lumadesk_bench --time-to-window CMD...  start CMD, print the milliseconds to its first
//                                           window on $DISPLAY (WindowTiming.cpp)
#include "BenchPictures.h"
#include "ThumbnailBench.h"
#include "platform/HeapMemory.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace {

class FigureReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: failed: %s\n", name.c_str(), run.error_message.c_str());
                continue;
            }
            if (!best_.count(name))
                order_.push_back(name);
            auto [it, fresh] = best_.try_emplace(name, Figure{std::numeric_limits<double>::max(), run.time_unit});
            it->second.value = std::min(it->second.value, run.GetAdjustedRealTime());
        }
    }

    void Finalize() override
    {
        for (const std::string& name : order_) {
            const Figure& f = best_[name];
            const char* unit = benchmark::GetTimeUnitString(f.unit);
            std::printf("%s_%s: %.2f %s\n", name.c_str(), unit, f.value, unit);
        }
        std::fflush(stdout);
    }

private:
    struct Figure {
        double value;
        benchmark::TimeUnit unit;
    };
    std::map<std::string, Figure> best_;
    std::vector<std::string> order_;
};

} // namespace

int main(int argc, char** argv)
{
    // The program's own use of the C library's heaps (main.cpp), so that the figures are its.
    lumadesk::KeepLargeBlocksOutOfHeaps();
    constexpr const char* kWritePpm = "--write-ppm=";
    if (argc == 2 && std::strncmp(argv[1], kWritePpm, std::strlen(kWritePpm)) == 0) {
        const std::string path = argv[1] + std::strlen(kWritePpm);
        if (!lumadesk::bench::WritePpm(lumadesk::bench::MakeTestPicture(6000, 4000), path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        return 0;
    }
    constexpr const char* kWriteThumbs = "--write-thumbnail-jpegs=";
    if (argc == 2 && std::strncmp(argv[1], kWriteThumbs, std::strlen(kWriteThumbs)) == 0)
        return lumadesk::bench::WriteThumbnailJpegs(argv[1] + std::strlen(kWriteThumbs)) ? 0 : 1;
    constexpr const char* kPeakRss = "--peak-rss-24mp=";
    if (argc == 2 && std::strncmp(argv[1], kPeakRss, std::strlen(kPeakRss)) == 0)
        return lumadesk::bench::PeakRss24mp(argv[1] + std::strlen(kPeakRss));
    if (argc == 2 && std::strcmp(argv[1], "--slideshow-peak-rss-24mp") == 0)
        return lumadesk::bench::SlideshowPeakRss24mp();
    if (argc == 2 && std::strcmp(argv[1], "--strip-memory") == 0)
        return lumadesk::bench::StripMemory();
    if (argc == 2 && std::strcmp(argv[1], "--save-stall-24mp") == 0)
        return lumadesk::bench::SaveStall24mp();
    if (argc == 2 && std::strcmp(argv[1], "--preloaded-share-with-random-music") == 0)
        return lumadesk::bench::PreloadedShareWithRandomMusic();
    if (argc >= 3 && std::strcmp(argv[1], "--time-to-window") == 0)
        return lumadesk::bench::TimeToWindow(argv + 2);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
