// Music files of a few hundred bytes whose tags claim up to gigabytes: the tag reader takes them
// or passes them over, paying no more than the bytes they hold.
#include "components/sMediaTagReader.h"
#include "support/PeakMemory.h"
#include "support/TinyMusic.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

using namespace lumadesk;

TEST(MediaTagClaims, TagsPayOnlyForTheBytesTheyHold)
{
    QTemporaryDir dir;
    for (const tinymusic::File& f : tinymusic::TagFiles()) {
        EXPECT_LT(f.bytes.size(), 2048u) << f.name;
        const std::string path = dir.filePath(f.name).toStdString();
        std::ofstream(path, std::ios::binary) << f.bytes;
        const TPeakResult r = PeakResidentGrowth([&] {
            TsMediaTagReader reader;
            reader.ReadFromFile(path);
            return reader.GetValue("Title").size() <= f.bytes.size() ? 1 : 0;
        });
        ASSERT_TRUE(r.Ran) << f.name;
        EXPECT_EQ(r.Outcome, 1) << f.name << ": a title no longer than the file";
        EXPECT_LT(r.GrowthBytes, 16 * 1024 * 1024) << f.name;
    }
}
