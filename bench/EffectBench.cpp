// Speed of every colour effect on a full-HD fitted picture and on a 24-megapixel one (the actual
// size of a large photo). Each figure includes the allocation of the result bitmap, as the
// window pays it.
#include "BenchPictures.h"

#include "picture/ColorEffects.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace lumadesk;

const Bitmap24& picture1080p()
{
    static const Bitmap24 picture = bench::MakeTestPicture(1920, 1080);
    return picture;
}

const Bitmap24& picture24mp()
{
    static const Bitmap24 picture = bench::MakeTestPicture(6000, 4000);
    return picture;
}

TEffectValues benchValues()
{
    TEffectValues values;
    values.FCustomColor = 0x3080E0; // an orange: red E0, green 80, blue 30
    const TTint tint = RandomColorTint(200, 40);
    values.FRandomTintR = tint.R;
    values.FRandomTintG = tint.G;
    values.FRandomTintB = tint.B;
    values.FPosValue = 6;
    return values;
}

struct Effect {
    const char* name;
    int index;
};

constexpr Effect kEffects[] = {
    {"off", kEffectNone},
    {"grey", kEffectGrayScale},
    {"sepia", kEffectSepia},
    {"red", kEffectRedFilter},
    {"yellow", kEffectYellowFilter},
    {"green", kEffectGreenFilter},
    {"cyan", kEffectCyanFilter},
    {"blue", kEffectBlueFilter},
    {"magenta", kEffectMagentaFilter},
    {"quarter1", kEffectQuarter1},
    {"quarter2", kEffectQuarter2},
    {"custom", kEffectCustomColor},
    {"random", kEffectRandomColor},
    {"negative", kEffectNegaPosi},
    {"solarize", kEffectSolarize},
    {"mono2", kEffectWhiteBlack},
    {"mono4", kEffectWhiteBlack4},
    {"posterize", kEffectPosterize},
    {"swap_rg", kEffectSwapRG},
    {"swap_gb", kEffectSwapGB},
    {"swap_br", kEffectSwapBR},
};

void runEffect(benchmark::State& state, int index, const Bitmap24& (*picture)())
{
    const Bitmap24& source = picture();
    const TEffectValues values = benchValues();
    for (auto _ : state)
        benchmark::DoNotOptimize(ApplyColorEffectByIndex(index, source, values));
}

// Registers effect_<name>_1080p and effect_<name>_24mp for every effect.
const bool registered = [] {
    for (const Effect& e : kEffects) {
        const int index = e.index;
        benchmark::RegisterBenchmark((std::string("effect_") + e.name + "_1080p").c_str(),
                                     [index](benchmark::State& s) { runEffect(s, index, picture1080p); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.2);
        benchmark::RegisterBenchmark((std::string("effect_") + e.name + "_24mp").c_str(),
                                     [index](benchmark::State& s) { runEffect(s, index, picture24mp); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(0.2);
    }
    return true;
}();

} // namespace
