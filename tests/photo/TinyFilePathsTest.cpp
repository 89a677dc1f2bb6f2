// Files under a kilobyte that claim the largest picture cost the process little on every path
// that turns a file into pixels: the picture as the window opens it, the render's decode with its
// fit, the decode ahead on a worker, and the thumbnail strip's loader. Each file either shows what its data holds or is refused;
// neither may reserve the picture its header claims.
#include "components/picture/PictureError.h"
#include "support/DecodingPaths.h"
#include "support/FakeBackgroundWork.h"
#include "support/PeakMemory.h"
#include "support/PictureFixtures.h"
#include "support/TinyPictures.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumadesk;
namespace tiny = lumadesk::tinypictures;

namespace {

constexpr std::int64_t kMiB = 1024 * 1024;

} // namespace

TEST(TinyFilePaths, EveryPathPaysLittleForAHugeClaim)
{
    QTemporaryDir dir;
    FakeBackgroundWork workers;
    const std::vector<TDecodingPath> paths = DecodingPaths(workers, [&] { workers.RunAll(); });
    for (const tiny::File& f : tiny::AllFiles()) {
        EXPECT_LT(f.bytes.size(), 1024u) << f.name;
        const std::string path = fixtures::WriteFile(dir.path().toStdString(), f.name, f.bytes);
        for (const TDecodingPath& p : paths) {
            const TPeakResult r = PeakResidentGrowth([&] {
                try {
                    p.Open(path);
                } catch (const EPictureError&) {
                    return 0; // refused, as the window says
                }
                return 1;
            });
            ASSERT_TRUE(r.Ran) << f.name << " (" << p.Name << ")";
            EXPECT_GE(r.Outcome, 0) << f.name << " (" << p.Name << "): shown or refused as a picture error";
            // The claimed picture would take 750 MB and more. Eight such files load side by side
            // in a page of the thumbnail strip, which must stay within 256 MB.
            EXPECT_LT(r.GrowthBytes, 40 * kMiB) << f.name << " (" << p.Name << ")";
        }
    }
}
