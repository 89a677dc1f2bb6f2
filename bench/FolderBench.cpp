// Stepping and opening in a folder of 100 000 pictures, the decode left out of the figure by
// making every picture tiny (one small JPEG under 100 000 names, as hard links): what is left is
// the listing, the step's decision, the render of a tiny picture and the look ahead at the next
// picture that follows every step.
#include "BenchPictures.h"

#include "components/picture/JpegCodec.h"
#include "settings/PhotoSettings.h"
#include "picture/PictureLoader.h"
#include "photo/StepAhead.h"
#include "platform/RandomSource.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace lumadesk;

constexpr int kPictures = 100000;

// The folder, made once and kept in the temporary folder for later runs.
std::string Folder100k()
{
    static const std::string folder = [] {
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lumadesk_bench_100k";
        const std::filesystem::path done = dir / ".complete";
        if (std::filesystem::exists(done))
            return dir.string();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        const std::vector<std::uint8_t> bytes = EncodeJpeg(bench::MakeTestPicture(16, 12), {80});
        const std::string first = (dir / "p000000.jpg").string();
        std::ofstream(first, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        char name[32];
        for (int i = 1; i < kPictures; ++i) {
            std::snprintf(name, sizeof name, "p%06d.jpg", i);
            if (::link(first.c_str(), (dir / name).c_str()) != 0)
                std::filesystem::copy_file(first, dir / name);
        }
        std::ofstream(done.string()) << "";
        return dir.string();
    }();
    return folder;
}

TFitRequest FullScreenFit()
{
    TFitRequest fit;
    fit.Options = ResampleOptionsOf(TPhotoFields());
    fit.State.Maximised = true;
    fit.State.FullScreen.MonitorSize = QSize(1920, 1080);
    return fit;
}

// The next-picture command over the models the window keeps, then the render of what it chose
// and the look ahead at the picture after it.
void Step100k(benchmark::State& state, bool random)
{
    const std::string folder = Folder100k();
    TPictureFolder files;
    files.SetDirectory(folder);
    files.SetItemIndex(kPictures / 2);
    TShuffleBag bag;
    bool done = false;
    TStepInput in;
    in.Options.SlideshowRunning = random;
    in.Options.RandomOrder = random;
    in.FGFile = files.FileName();
    StdRandomSource numbers(7);
    const TFitRequest fit = FullScreenFit();
    for (auto _ : state) {
        const TStepResult r = NextPicture({files, bag, done}, in, numbers);
        TDecodedPicture shown = DecodeAndFit(r.File, fit);
        in.FGFile = r.File;
        benchmark::DoNotOptimize(shown.Picture.width());
        benchmark::DoNotOptimize(PeekNextPicture(files, bag, done, in, numbers));
    }
}

void step100kFolder(benchmark::State& state)
{
    Step100k(state, false);
}

void step100kFolderRandom(benchmark::State& state)
{
    Step100k(state, true);
}

// Opening a picture of the folder: the folder read and sorted, the picture selected and shown,
// and the look ahead.
void open100kFolder(benchmark::State& state)
{
    const std::string folder = Folder100k();
    const std::string file = folder + "/p050000.jpg";
    const TFitRequest fit = FullScreenFit();
    StdRandomSource numbers(7);
    for (auto _ : state) {
        TDecodedPicture shown = DecodeAndFit(file, fit);
        TPictureFolder files;
        files.SetDirectory(folder);
        files.SelectName(NameOfFile(file));
        TShuffleBag bag;
        TStepInput in;
        in.FGFile = file;
        benchmark::DoNotOptimize(shown.Picture.width());
        benchmark::DoNotOptimize(PeekNextPicture(files, bag, false, in, numbers));
    }
}

} // namespace

BENCHMARK(step100kFolder)->Name("step_100k_folder")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(step100kFolderRandom)->Name("step_100k_folder_random")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(open100kFolder)->Name("open_100k_folder")->Unit(benchmark::kMillisecond)->UseRealTime();
