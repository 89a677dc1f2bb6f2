// Peak resident memory of opening small files that claim the largest picture the program accepts
// and whose data ends before the first row of pixels, one file per format. Each file is opened
// in a child of this idle process, as the window opens a picture (load, the bitmap it shows and,
// for a GIF, its animation's first step) and, for a JPEG, also as the window's render decodes it
// (band by band, fitted to a full screen while it decodes); the figure is the largest rise above
// the idle process.
//
//   lumadesk_tinyfile          prints "tiny_file_peak_mb: <value> MB"
#include "components/GifPainter.h"
#include "components/picture/Picture.h"
#include "photo/PictureLoader.h"
#include "support/PeakMemory.h"
#include "support/TinyPictures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

using namespace lumadesk;
namespace tiny = lumadesk::tinypictures;

int main()
{
    char folder[] = "/tmp/lumadesk-tinyfile-XXXXXX";
    if (!::mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    struct File { const char* name; tiny::Bytes bytes; };
    const File files[] = {
        {"baseline.jpg", tiny::Jpeg(false)}, {"progressive.jpg", tiny::Jpeg(true)}, {"rle.bmp", tiny::RleBmp()},
        {"cut.gif", tiny::Gif()},            {"alpha.png", tiny::Png(true)},        {"rgb.png", tiny::Png(false)},
    };
    double peakMb = 0;
    bool ok = true;
    for (const File& f : files) {
        const std::string path = std::string(folder) + "/" + f.name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.bytes.data()),
                                                    static_cast<std::streamsize>(f.bytes.size()));
        const auto measure = [&](const char* how, const std::function<int()>& open) {
            const TPeakResult r = PeakResidentGrowth(open);
            if (!r.Ran) {
                std::fprintf(stderr, "%s (%s): the measuring child did not report\n", f.name, how);
                ok = false;
                return;
            }
            const double mb = static_cast<double>(r.GrowthBytes) / (1024.0 * 1024.0);
            std::fprintf(stderr, "  %s (%zu bytes, %s): %s, %.1f MB\n", f.name, f.bytes.size(), how,
                         r.Outcome ? "shown" : "refused", mb);
            peakMb = std::max(peakMb, mb);
        };
        measure("picture", [&] {
            try {
                const TPicture picture = TPicture::fromFile(path);
                const auto shown = picture.bitmap();
                if (picture.sharedGif()) {
                    GifAnimation animation(picture.sharedGif(), 0);
                    animation.Step();
                }
                return shown ? 1 : 0;
            } catch (const std::exception&) {
                return 0;
            }
        });
        if (PictureFormatForPath(path) == PictureFormat::Jpeg) {
            measure("display", [&] {
                TFitRequest fit;
                fit.State.Maximised = true;
                fit.State.FullScreen.MonitorSize = QSize(1920, 1080);
                return DecodeAndFit(path, fit).Failed ? 0 : 1;
            });
        }
        ::unlink(path.c_str());
    }
    ::rmdir(folder);
    std::printf("tiny_file_peak_mb: %.1f MB\n", peakMb);
    return ok ? 0 : 1;
}
