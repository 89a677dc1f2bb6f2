// Files under a kilobyte that claim the largest picture cost the process little on every path
// that turns a file into pixels: the window's decode with its fit, the decode ahead on a worker,
// and the thumbnail strip's loader. Each file either shows what its data holds or is refused;
// neither may reserve the picture its header claims.
#include "components/thumbs/ImgUtil.h"
#include "photo/PictureLoader.h"
#include "support/FakeBackgroundWork.h"
#include "support/PeakMemory.h"
#include "support/PictureFixtures.h"
#include "support/TinyPictures.h"
#include "tools/thumbs/ImgCustomTest.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace lumadesk;
namespace tiny = lumadesk::tinypictures;

namespace {

constexpr std::int64_t kMiB = 1024 * 1024;

struct TinyFile {
    const char* name; // the file's name: its extension picks the decoder
    tiny::Bytes bytes;
};

std::vector<TinyFile> TinyFiles()
{
    using tiny::FirstRowBytes;
    using tiny::HandJpeg;
    return {
        {"baseline-cut.jpg", tiny::Jpeg(false)},
        {"progressive-cut.jpg", tiny::Jpeg(true)},
        {"baseline-grey-first-row.jpg", HandJpeg(false, 1, 1, 1, FirstRowBytes(false, 1, 1, 1))},
        {"progressive-420-first-row.jpg", HandJpeg(true, 3, 2, 2, FirstRowBytes(true, 3, 2, 2))},
        {"progressive-422-first-row.jpg", HandJpeg(true, 3, 2, 1, FirstRowBytes(true, 3, 2, 1))},
        {"progressive-444-first-row.jpg", HandJpeg(true, 3, 1, 1, FirstRowBytes(true, 3, 1, 1))},
        {"progressive-420-first-row.jpe", HandJpeg(true, 3, 2, 2, FirstRowBytes(true, 3, 2, 2))},
        {"rle8-cut.bmp", tiny::RleBmp()},
        {"rle8-ends-at-once.bmp", tiny::RleBmp({0, 1})},
        {"rle4-ends-at-once.bmp", tiny::RleBmp({0, 1}, true)},
        {"rle8-jumps.bmp", tiny::RleBmp({0, 2, 255, 255, 0, 2, 255, 255, 0, 2, 255, 255, 3, 1, 0, 1})},
        {"one-frame-cut.gif", tiny::Gif()},
        {"one-dot.gif", tiny::GifDots(1, false)},
        {"forty-dots.gif", tiny::GifDots(40, false)},
        {"forty-dots-spread.gif", tiny::GifDots(40, true)},
        {"rgba-cut.png", tiny::Png(true)},
        {"rgb-cut.png", tiny::Png(false)},
    };
}

TFitRequest FullHd()
{
    TFitRequest fit;
    fit.State.Maximised = true;
    fit.State.FullScreen.MonitorSize = QSize(1920, 1080);
    return fit;
}

struct TinyPath {
    const char* name;
    std::function<void(const std::string& path)> open;
};

const TinyPath kPaths[] = {
    {"window", [](const std::string& path) { DecodeAndFit(path, FullHd()); }},
    {"decode ahead",
     [](const std::string& path) {
         FakeBackgroundWork workers;
         TPictureLoader loader(&workers);
         loader.Preload(path, FullHd());
         workers.RunAll();
         loader.Take(path, FullHd());
     }},
    {"thumbnail",
     [](const std::string& path) {
         TImgCustomTest custom;
         TImgUtil util;
         util.CustomLoader = &custom;
         util.LoadImage(path, 90, 90);
     }},
};

} // namespace

TEST(TinyFilePaths, EveryPathPaysLittleForAHugeClaim)
{
    QTemporaryDir dir;
    for (const TinyFile& f : TinyFiles()) {
        EXPECT_LT(f.bytes.size(), 1024u) << f.name;
        const std::string path = fixtures::WriteFile(dir.path().toStdString(), f.name, f.bytes);
        for (const TinyPath& p : kPaths) {
            const TPeakResult r = PeakResidentGrowth([&] {
                p.open(path);
                return 1;
            });
            ASSERT_TRUE(r.Ran) << f.name << " (" << p.name << ")";
            EXPECT_EQ(r.Outcome, 1) << f.name << " (" << p.name << "): no exception leaves the path";
            // The claimed picture would take 750 MB and more.
            EXPECT_LT(r.GrowthBytes, 64 * kMiB) << f.name << " (" << p.name << ")";
        }
    }
}
