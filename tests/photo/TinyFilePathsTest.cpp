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
    for (const tiny::File& f : tiny::AllFiles()) {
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
