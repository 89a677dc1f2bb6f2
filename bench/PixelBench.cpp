// Speed of the pixel routines on the sizes the display pipeline meets.
#include "BenchPictures.h"

#include "components/BitmapUtils.h"
#include "components/Sharpen.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lumadesk;

const Bitmap24& picture24mp()
{
    static const Bitmap24 picture = bench::MakeTestPicture(6000, 4000);
    return picture;
}

void stretchArea24mpTo1080p(benchmark::State& state)
{
    const Bitmap24& source = picture24mp();
    for (auto _ : state)
        benchmark::DoNotOptimize(StretchBitmapAreaAverage(source, 1920, 1080));
}

void stretchBilinear640x480To1920x1440(benchmark::State& state)
{
    const Bitmap24 source = StretchBitmapAreaAverage(picture24mp(), 640, 480);
    for (auto _ : state)
        benchmark::DoNotOptimize(StretchBitmapBilinear(source, 1920, 1440));
}

void sharpenWeak1080p(benchmark::State& state)
{
    const Bitmap24 source = StretchBitmapAreaAverage(picture24mp(), 1920, 1080);
    for (auto _ : state)
        benchmark::DoNotOptimize(SharpenBitmap(source, 1));
}

// The same sharpen through the generic per-pixel callback on one thread, for comparison.
void sharpenWeakCallback1080p(benchmark::State& state)
{
    const Bitmap24 source = StretchBitmapAreaAverage(picture24mp(), 1920, 1080);
    for (auto _ : state)
        benchmark::DoNotOptimize(FilterBitmap(source, SharpenPixelWeak, 0));
}

} // namespace

BENCHMARK(stretchArea24mpTo1080p)->Name("stretch_area_24mp_to_1080p")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(stretchBilinear640x480To1920x1440)
    ->Name("stretch_bilinear_640x480_to_1920x1440")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(sharpenWeak1080p)->Name("sharpen_weak_1080p")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(sharpenWeakCallback1080p)
    ->Name("sharpen_weak_callback_1080p")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
