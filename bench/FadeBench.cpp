// One frame of the slideshow fade on a full screen of 1920 x 1080 and of 3840 x 2160: the
// frame's pixels made from the picture, and the frame painted onto a window-sized image (the
// window's 32-bit backing store) as the picture surface paints it.
#include "BenchPictures.h"

#include "photo/PictureSurface.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

namespace {

using namespace lumadesk;

void FadeFrameOn(benchmark::State& state, int width, int height)
{
    // The 32-bit copy of the picture is made once per fade, when its first frame is drawn.
    const QImage picture = ImageView(bench::MakeTestPicture(width, height)).convertToFormat(QImage::Format_RGB32);
    QImage frame;
    QImage window(width, height, QImage::Format_RGB32);
    int step = 0;
    for (auto _ : state) {
        FadeFrameImage(picture, step, 5, frame);
        QPainter painter(&window);
        painter.drawImage(0, 0, frame);
        painter.end();
        step = (step + 1) % 33;
        benchmark::DoNotOptimize(window.constBits());
    }
}

void fadeFrame1080p(benchmark::State& state)
{
    FadeFrameOn(state, 1920, 1080);
}

void fadeFrame4k(benchmark::State& state)
{
    FadeFrameOn(state, 3840, 2160);
}

} // namespace

BENCHMARK(fadeFrame1080p)->Name("fade_frame_1080p")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(fadeFrame4k)->Name("fade_frame_4k")->Unit(benchmark::kMillisecond)->UseRealTime();
