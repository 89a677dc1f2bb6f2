// Speed of saving as GIF: the colour reduction of a full-HD picture with the octree palette and
// with the colour cube, with and without error diffusion, and the whole save of a 24-MP picture
// (octree palette, Floyd-Steinberg, colour-map optimiser and the LZW encode).
#include "BenchPictures.h"

#include "components/BitmapUtils.h"
#include "components/gifreduce/ColorQuantizer.h"
#include "components/gifreduce/ReduceColors.h"
#include "components/picture/GifEncoder.h"

#include <benchmark/benchmark.h>

namespace {

using namespace lumadesk;

const Bitmap24& picture24mp()
{
    static const Bitmap24 picture = bench::MakeTestPicture(6000, 4000);
    return picture;
}

const Bitmap24& picture1080p()
{
    static const Bitmap24 picture = StretchBitmapAreaAverage(picture24mp(), 1920, 1080);
    return picture;
}

void reduce(benchmark::State& state, GifReduction method, GifDither mode)
{
    const Bitmap24& source = picture1080p();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReduceColors(source, method, mode, 8));
}

void octreePalette1080p(benchmark::State& state)
{
    const Bitmap24& source = picture1080p();
    for (auto _ : state)
        benchmark::DoNotOptimize(CreateOptimizedPaletteFromDIB(source, 256));
}

void encode24mp(benchmark::State& state)
{
    const Bitmap24& source = picture24mp();
    const GifEncodeOptions options{GifReduction::Quantize, 8, GifDither::FloydSteinberg, false, -1};
    for (auto _ : state)
        benchmark::DoNotOptimize(EncodeGif(source, options));
}

} // namespace

BENCHMARK(octreePalette1080p)->Name("gif_octree_palette_1080p")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(reduce, octree, GifReduction::Quantize, GifDither::Nearest)
    ->Name("gif_reduce_octree_1080p")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(reduce, octree_floyd, GifReduction::Quantize, GifDither::FloydSteinberg)
    ->Name("gif_reduce_octree_floyd_1080p")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(reduce, netscape, GifReduction::Netscape, GifDither::Nearest)
    ->Name("gif_reduce_netscape_1080p")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(reduce, netscape_dither, GifReduction::Netscape, GifDither::FloydSteinberg)
    ->Name("gif_reduce_netscape_dither_1080p")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(reduce, netscape_arce, GifReduction::Netscape, GifDither::SteveArche)
    ->Name("gif_reduce_netscape_stevearce_1080p")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(encode24mp)->Name("gif_encode_octree_floyd_24mp")->Unit(benchmark::kMillisecond)->UseRealTime();
