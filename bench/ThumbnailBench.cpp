// Thumbnail figures: one page of 12 thumbnails from 12 different 24-megapixel JPEGs, and the
// first page of a folder of 10,000 pictures, each from the moment the files are handed to the
// panel until the page's last thumbnail is in, with the program's worker threads.
//
// The JPEG files are those scripts/bench times vipsthumbnail on (LUMADESK_BENCH_THUMB_DIR);
// without it they are written into a temporary folder first.
#include "ThumbnailBench.h"

#include "BenchPictures.h"
#include "components/picture/JpegCodec.h"
#include "components/thumbs/ImgPanel.h"
#include "photo/PictureFolder.h"
#include "platform/BackgroundWork.h"

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace lumadesk::bench {

namespace fs = std::filesystem;

bool WriteThumbnailJpegs(const std::string& folder)
{
    fs::create_directories(folder);
    const Bitmap24 base = MakeTestPicture(6000, 4000);
    Bitmap24 shifted(base.width(), base.height());
    const std::size_t rowBytes = 3 * static_cast<std::size_t>(base.width());
    for (int k = 1; k <= 12; ++k) {
        // Each file the picture turned round by another amount: the same kind of content,
        // different bytes.
        const std::size_t shift = 3 * static_cast<std::size_t>(k * 457 % base.width());
        for (int y = 0; y < base.height(); ++y) {
            std::memcpy(shifted.row(y), base.row(y) + shift, rowBytes - shift);
            std::memcpy(shifted.row(y) + rowBytes - shift, base.row(y), shift);
        }
        const std::vector<std::uint8_t> bytes = EncodeJpeg(shifted, {90});
        char name[32];
        std::snprintf(name, sizeof name, "/thumb%02d.jpg", k);
        std::ofstream out(folder + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    return true;
}

namespace {

void EnsureApplication()
{
    static int argc = 1;
    static char arg0[] = "lumadesk_bench";
    static char* argv[] = {arg0, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
}

std::string ThumbFolder()
{
    static const std::string folder = [] {
        if (const char* given = std::getenv("LUMADESK_BENCH_THUMB_DIR"); given && *given && fs::exists(fs::path(given) / "thumb12.jpg"))
            return std::string(given);
        const std::string made = (fs::temp_directory_path() / "lumadesk_bench_thumbs").string();
        if (!fs::exists(fs::path(made) / "thumb12.jpg"))
            WriteThumbnailJpegs(made);
        return made;
    }();
    return folder;
}

// Lists the files, fills a panel of this size with them and waits until its first page is made.
template <typename ListFiles>
void FillFirstPage(benchmark::State& state, ListFiles listFiles, QSize size)
{
    EnsureApplication();
    ThreadPoolWork workers;
    for (auto _ : state) {
        const std::vector<std::string> files = listFiles();
        auto panel = std::make_unique<TImgPanel>();
        panel->SetWorkers(&workers);
        panel->SetCaptionHeight(12);
        panel->SetImageSize(90, 90);
        panel->resize(size);
        panel->AddFiles(files);
        const int page = std::min(panel->PageItemCount(), panel->Count());
        auto pageDone = [&] {
            for (int i = 0; i < page; ++i)
                if (!panel->Thumbnail(i))
                    return false;
            return true;
        };
        while (!pageDone())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        panel.reset(); // waits for the next page's thumbnails, which the figure leaves out
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void thumbnailPage12x24mp(benchmark::State& state)
{
    std::vector<std::string> files;
    for (int k = 1; k <= 12; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "/thumb%02d.jpg", k);
        files.push_back(ThumbFolder() + name);
    }
    // 4 × 3 boxes of 90 × 90: exactly one page of 12.
    FillFirstPage(state, [&] { return files; }, QSize(4 * 97, 3 * 109));
}

std::string TenThousandFolder()
{
    static const std::string folder = [] {
        const fs::path dir = fs::temp_directory_path() / "lumadesk_bench_10k";
        if (!fs::exists(dir / "p09999.jpg")) {
            fs::create_directories(dir);
            std::vector<fs::path> sources;
            const Bitmap24 base = MakeTestPicture(1024, 768);
            for (int k = 0; k < 16; ++k) {
                Bitmap24 picture = base;
                picture.pixel(k, 0)[0] ^= 0xFF; // sixteen different files
                const std::vector<std::uint8_t> bytes = EncodeJpeg(picture, {90});
                const fs::path path = dir / ("source" + std::to_string(k) + ".bin");
                std::ofstream(path, std::ios::binary)
                    .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                sources.push_back(path);
            }
            for (int i = 0; i < 10000; ++i) {
                char name[32];
                std::snprintf(name, sizeof name, "p%05d.jpg", i);
                std::error_code ec;
                fs::create_hard_link(sources[static_cast<std::size_t>(i % 16)], dir / name, ec);
            }
        }
        return dir.string();
    }();
    return folder;
}

std::vector<std::string> TenThousandFiles()
{
    TPictureFolder list;
    list.SetDirectory(TenThousandFolder());
    std::vector<std::string> files;
    files.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        files.push_back(list.PathOf(i));
    return files;
}

// A folder of 10,000 pictures of 1024 × 768 (hard links to 16 files), listed as the strip lists
// the shown folder, on the full-screen strip of a 1920 × 1080 monitor (16 × 9 boxes).
void thumbnailFirstPage10kFolder(benchmark::State& state)
{
    TenThousandFolder(); // made before the timing
    FillFirstPage(
        state,
        TenThousandFiles,
        QSize(1576, 998));
}

// Runs the event loop until the panel has made every thumbnail it asked for.
void WaitForThumbnails(TImgPanel& panel)
{
    while (panel.PendingLoads() > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
}

} // namespace

// The full-screen strip over the 10,000-picture folder: the resident memory after its first page
// (and the next, made ahead) is the base; the figures are the rise after paging on 40 times, and
// what is left of it once the strip closes.
int StripMemory()
{
    // An application of this mode's own: one left to the end of the program crashes in Qt's
    // clean-up.
    int argc = 1;
    char arg0[] = "lumadesk_bench";
    char* argv[] = {arg0, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::vector<std::string> files = TenThousandFiles();
    ThreadPoolWork workers;
    auto panel = std::make_unique<TImgPanel>();
    panel->SetWorkers(&workers);
    panel->SetCaptionHeight(12);
    panel->SetImageSize(90, 90);
    panel->resize(1576, 998);
    panel->show();
    panel->AddFiles(files);
    WaitForThumbnails(*panel);
    const long base = StatusKb("VmRSS");
    for (int page = 0; page < 40; ++page) {
        panel->NextPage();
        WaitForThumbnails(*panel);
    }
    const long paged = StatusKb("VmRSS");
    panel->hide();
    WaitForThumbnails(*panel);
    const long closed = StatusKb("VmRSS");
    if (base < 0 || paged < 0 || closed < 0) {
        std::fprintf(stderr, "no memory figures in /proc/self/status\n");
        return 1;
    }
    std::printf("thumbnail_40_pages_rss_growth_mb: %.1f MB\n", (paged - base) * 1024.0 / 1e6);
    std::printf("thumbnail_strip_closed_rss_growth_mb: %.1f MB\n", (closed - base) * 1024.0 / 1e6);
    return 0;
}

BENCHMARK(thumbnailPage12x24mp)->Name("thumbnail_page_12x24mp")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(thumbnailFirstPage10kFolder)
    ->Name("thumbnail_first_page_10k_folder")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace lumadesk::bench
