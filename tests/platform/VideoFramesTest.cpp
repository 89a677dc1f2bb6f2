// A frame of a real video through libmpv: an uncompressed AVI written here, one flat colour a
// frame, so the frame that comes back tells where in the video it was taken.
#include "platform/VideoFrames.h"

#include <QColor>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace lumadesk;

using Bytes = std::vector<std::uint8_t>;

void U32(Bytes& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void U16(Bytes& b, std::uint16_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Tag(Bytes& b, const char* t)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(t[i]));
}
// A chunk: tag, size, data (padded to an even length).
void Chunk(Bytes& b, const char* tag, const Bytes& data)
{
    Tag(b, tag);
    U32(b, static_cast<std::uint32_t>(data.size()));
    for (std::uint8_t c : data)
        b.push_back(c);
    if (data.size() % 2)
        b.push_back(0);
}
Bytes List(const char* type, const Bytes& content)
{
    Bytes l;
    Tag(l, type);
    for (std::uint8_t c : content)
        l.push_back(c);
    return l;
}

// Frames of 32 × 24 pixels at 10 frames a second, 24-bit, bottom-up rows; frame i is `colours[i]`.
Bytes MakeAvi(const std::vector<QColor>& colours)
{
    const int w = 32, h = 24;
    const std::uint32_t frameSize = w * 3 * h; // rows of 96 bytes need no padding
    const auto n = static_cast<std::uint32_t>(colours.size());
    Bytes avih;
    for (std::uint32_t v : {100000u, frameSize * 10, 0u, 0x10u, n, 0u, 1u, frameSize, std::uint32_t(w), std::uint32_t(h),
                            0u, 0u, 0u, 0u})
        U32(avih, v);
    Bytes strh;
    Tag(strh, "vids");
    Tag(strh, "DIB ");
    for (std::uint32_t v : {0u, 0u, 0u, 1u, 10u, 0u, n, frameSize, 0xFFFFFFFFu, 0u})
        U32(strh, v);
    for (int v : {0, 0, w, h})
        U16(strh, static_cast<std::uint16_t>(v));
    Bytes strf;
    for (std::uint32_t v : {40u, std::uint32_t(w), std::uint32_t(h)})
        U32(strf, v);
    U16(strf, 1);
    U16(strf, 24);
    for (std::uint32_t v : {0u, frameSize, 0u, 0u, 0u, 0u})
        U32(strf, v);
    Bytes strl;
    Chunk(strl, "strh", strh);
    Chunk(strl, "strf", strf);
    Bytes hdrl;
    Chunk(hdrl, "avih", avih);
    Chunk(hdrl, "LIST", List("strl", strl));

    Bytes movi;
    Bytes idx1;
    for (std::uint32_t i = 0; i < n; ++i) {
        Bytes frame;
        for (std::uint32_t p = 0; p < frameSize / 3; ++p) {
            frame.push_back(static_cast<std::uint8_t>(colours[i].blue()));
            frame.push_back(static_cast<std::uint8_t>(colours[i].green()));
            frame.push_back(static_cast<std::uint8_t>(colours[i].red()));
        }
        Tag(idx1, "00db");
        U32(idx1, 0x10);
        U32(idx1, static_cast<std::uint32_t>(4 + movi.size())); // from the "movi" tag
        U32(idx1, frameSize);
        Chunk(movi, "00db", frame);
    }
    Bytes riff;
    Tag(riff, "AVI ");
    Chunk(riff, "LIST", List("hdrl", hdrl));
    Chunk(riff, "LIST", List("movi", movi));
    Chunk(riff, "idx1", idx1);
    Bytes file;
    Chunk(file, "RIFF", riff);
    return file;
}

std::string Write(const QTemporaryDir& dir, const std::string& name, const Bytes& bytes)
{
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(VideoFrames, TheFrameAtAPercentageOfTheLength)
{
    QTemporaryDir dir;
    std::vector<QColor> colours;
    for (int i = 0; i < 10; ++i)
        colours.emplace_back(20 * i, 200 - 15 * i, 100);
    const std::string video = Write(dir, "clip.avi", MakeAvi(colours));
    struct Case {
        int percent;
        int frame;
    } cases[] = {{0, 0}, {50, 5}};
    for (const Case& c : cases) {
        const QImage frame = GrabVideoFrame(video, c.percent);
        ASSERT_FALSE(frame.isNull()) << c.percent;
        EXPECT_EQ(frame.size(), QSize(32, 24));
        const QColor got = frame.pixelColor(16, 12);
        EXPECT_NEAR(got.red(), colours[c.frame].red(), 2) << c.percent;
        EXPECT_NEAR(got.green(), colours[c.frame].green(), 2) << c.percent;
    }
}

TEST(VideoFrames, NoFrameFromAFileThatIsNoVideo)
{
    QTemporaryDir dir;
    EXPECT_TRUE(GrabVideoFrame(Write(dir, "junk.avi", Bytes(500, 7)), 20).isNull());
    EXPECT_TRUE(GrabVideoFrame(dir.filePath("missing.avi").toStdString(), 20).isNull());
}

} // namespace
