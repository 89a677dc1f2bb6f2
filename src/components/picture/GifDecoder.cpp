#include "components/picture/GifDecoder.h"

#include "components/picture/PictureError.h"
#include "components/picture/PictureLimits.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace lumadesk {
namespace {

struct MemorySource {
    std::span<const std::uint8_t> data;
    std::size_t pos = 0;
};

int readFromMemory(GifFileType* gif, GifByteType* buffer, int wanted)
{
    auto* source = static_cast<MemorySource*>(gif->UserData);
    const std::size_t left = source->data.size() - source->pos;
    const std::size_t n = std::min(left, static_cast<std::size_t>(std::max(wanted, 0)));
    if (n > 0)
        std::memcpy(buffer, source->data.data() + source->pos, n);
    source->pos += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

[[noreturn]] void fail(int errorCode)
{
    const char* text = GifErrorString(errorCode);
    throw EPictureError(std::string("The GIF file cannot be read: ") +
                        (text ? text : "unknown error") + ".");
}

GifColorMap copyMap(const ColorMapObject* map)
{
    GifColorMap out;
    if (!map || map->ColorCount <= 0 || !map->Colors)
        return out;
    out.resize(static_cast<std::size_t>(std::min(map->ColorCount, 256)));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = {map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue};
    return out;
}

// Rows of an interlaced frame arrive in four passes: every 8th row from 0, every 8th from 4,
// every 4th from 2, every 2nd from 1.
int interlacedRow(int line, int height)
{
    static constexpr int start[4] = {0, 4, 2, 1};
    static constexpr int step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        const int rows = start[pass] < height ? (height - start[pass] + step[pass] - 1) / step[pass] : 0;
        if (line < rows)
            return start[pass] + line * step[pass];
        line -= rows;
    }
    return -1;
}

struct Control {
    bool present = false;
    int disposal = 0;
    int delay = 0;
    int transparentIndex = -1;
    bool userInput = false;
};

// The logical screen clipped to what the frames cover: a screen far larger than its frames would
// cost memory (and a pass over it for every frame) for pixels no frame paints. The frames move
// with the clipped screen's corner.
void clipScreenToFrames(GifImage& image)
{
    int x0 = image.screenWidth, y0 = image.screenHeight, x1 = 0, y1 = 0;
    for (const GifFrame& f : image.frames) {
        if (f.width <= 0 || f.height <= 0)
            continue;
        x0 = std::min(x0, f.left);
        y0 = std::min(y0, f.top);
        x1 = std::max(x1, f.left + f.width);
        y1 = std::max(y1, f.top + f.height);
    }
    if (x1 <= x0 || y1 <= y0) {
        // No frame is on the screen: one pixel of background stands for it.
        image.screenWidth = image.screenHeight = 1;
        return;
    }
    image.screenWidth = x1 - x0;
    image.screenHeight = y1 - y0;
    for (GifFrame& f : image.frames) {
        if (f.width <= 0 || f.height <= 0)
            continue;
        f.left -= x0;
        f.top -= y0;
    }
}

bool isLoopApplication(const GifByteType* block)
{
    return block && block[0] == 11 &&
        (std::memcmp(block + 1, "NETSCAPE2.0", 11) == 0 ||
         std::memcmp(block + 1, "ANIMEXTS1.0", 11) == 0);
}

// The pixels the frames of the file keep on a screen of screenWidth x screenHeight, summed by
// walking the file's blocks without decoding them, so that an animation over the bound is refused
// before its frames are paid for. A frame counts as the decoder keeps it: clipped to the screen,
// and only when the rest of the file can describe it and its data is all there. The walk stops
// where the file stops making sense, as the decoder does.
std::int64_t FramePixelsInFile(std::span<const std::uint8_t> data, int screenWidth, int screenHeight)
{
    std::size_t at = 13;
    if (data.size() < at)
        return 0;
    const auto skipMap = [&](std::uint8_t flags) {
        if (flags & 0x80)
            at += 3u * (2u << (flags & 7));
    };
    const auto skipSubBlocks = [&]() {
        while (at < data.size()) {
            const std::size_t n = data[at];
            ++at;
            if (n == 0)
                return true;
            at += n;
        }
        return false;
    };
    skipMap(data[10]);
    std::int64_t total = 0;
    while (at < data.size()) {
        const std::uint8_t record = data[at++];
        if (record == 0x3B)
            break;
        if (record == 0x21) {
            ++at; // the extension's label
            if (!skipSubBlocks())
                break;
            continue;
        }
        if (record != 0x2C || data.size() - at < 9)
            break;
        const auto le16 = [&](std::size_t p) { return static_cast<int>(data[p] | data[p + 1] << 8); };
        const int left = le16(at), top = le16(at + 2), width = le16(at + 4), height = le16(at + 6);
        const std::uint8_t flags = data[at + 8];
        at += 9;
        skipMap(flags);
        ++at; // the LZW code size
        if (at > data.size() || !DataCanDescribe(width, height, data.size() - at, kGifPixelsPerByte))
            break;
        if (!skipSubBlocks())
            break;
        const std::int64_t w = std::clamp(left + width, 0, screenWidth) - std::clamp(left, 0, screenWidth);
        const std::int64_t h = std::clamp(top + height, 0, screenHeight) - std::clamp(top, 0, screenHeight);
        if (w > 0 && h > 0)
            total += w * h;
    }
    return total;
}

[[noreturn]] void refuseFrames(std::int64_t pixelBudget)
{
    throw EPictureError("The GIF animation is too large (its frames hold more than " + std::to_string(pixelBudget) +
                        " pixels in all).");
}

} // namespace

GifImage DecodeGif(std::span<const std::uint8_t> data, std::int64_t pixelBudget)
{
    MemorySource source{data};
    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(DGifOpen(&source, readFromMemory, &error));
    if (!gif)
        fail(error);

    GifImage image;
    CheckPictureSize(gif->SWidth, gif->SHeight, "GIF picture");
    image.screenWidth = gif->SWidth;
    image.screenHeight = gif->SHeight;
    image.globalMap = copyMap(gif->SColorMap);
    image.backgroundIndex = gif->SBackGroundColor;
    if (FramePixelsInFile(data, image.screenWidth, image.screenHeight) > pixelBudget)
        refuseFrames(pixelBudget);

    Control control;
    std::int64_t pixelsKept = 0;
    std::vector<GifPixelType> line;

    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
            // Many files in the wild end without the trailer byte; a file cut short between
            // frames keeps the frames it has.
            if (!image.frames.empty())
                break;
            fail(gif->Error);
        }
        if (record == TERMINATE_RECORD_TYPE)
            break;

        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) {
                if (!image.frames.empty())
                    break;
                fail(gif->Error);
            }
            const bool loopApp = code == APPLICATION_EXT_FUNC_CODE && isLoopApplication(block);
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4) {
                control.present = true;
                control.userInput = (block[1] & 0x02) != 0;
                control.disposal = (block[1] >> 2) & 0x07;
                control.delay = block[2] | (block[3] << 8);
                control.transparentIndex = (block[1] & 0x01) ? block[4] : -1;
            }
            bool loopSeen = false;
            bool cut = false;
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
                    if (image.frames.empty())
                        fail(gif->Error);
                    cut = true;
                    break;
                }
                if (loopApp && !loopSeen && block && block[0] >= 3 && block[1] == 1) {
                    loopSeen = true;
                    image.loopCount = block[2] | (block[3] << 8);
                    image.loopFrame = static_cast<int>(image.frames.size());
                }
            }
            if (cut)
                break;
            continue;
        }

        if (record != IMAGE_DESC_RECORD_TYPE)
            continue;
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
            if (!image.frames.empty())
                break;
            fail(gif->Error);
        }
        const GifImageDesc& desc = gif->Image;
        CheckPictureSize(desc.Width, desc.Height, "GIF frame");

        GifFrame frame;
        frame.interlaced = desc.Interlace;
        frame.localMap = copyMap(desc.ColorMap);
        frame.hasControl = control.present;
        frame.disposal = control.disposal;
        frame.delay = control.delay;
        frame.transparentIndex = control.transparentIndex;
        frame.userInput = control.userInput;
        control = Control{};

        // giflib does not check frames against the screen: keep only the part on it.
        const int x0 = std::clamp(desc.Left, 0, image.screenWidth);
        const int y0 = std::clamp(desc.Top, 0, image.screenHeight);
        const int x1 = std::clamp(desc.Left + desc.Width, 0, image.screenWidth);
        const int y1 = std::clamp(desc.Top + desc.Height, 0, image.screenHeight);
        if (x1 > x0 && y1 > y0) {
            frame.left = x0;
            frame.top = y0;
            frame.width = x1 - x0;
            frame.height = y1 - y0;
        }
        // A frame whose pixels cannot all be in what is left of the file is cut short: it is
        // known before its memory is reserved.
        if (!DataCanDescribe(desc.Width, desc.Height, data.size() - source.pos, kGifPixelsPerByte)) {
            if (!image.frames.empty())
                break;
            throw EPictureError("The GIF file cannot be read: the file ends before the picture's pixels.");
        }
        pixelsKept += static_cast<std::int64_t>(frame.width) * frame.height;
        if (pixelsKept > pixelBudget)
            refuseFrames(pixelBudget);
        frame.indexes.assign(static_cast<std::size_t>(frame.width) * frame.height, 0);

        line.resize(static_cast<std::size_t>(desc.Width));
        bool complete = true;
        for (int i = 0; i < desc.Height; ++i) {
            if (DGifGetLine(gif.get(), line.data(), desc.Width) == GIF_ERROR) {
                complete = false;
                break;
            }
            const int row = (desc.Interlace ? interlacedRow(i, desc.Height) : i) + desc.Top;
            if (row < frame.top || row >= frame.top + frame.height)
                continue;
            std::memcpy(frame.indexes.data() +
                            static_cast<std::size_t>(row - frame.top) * frame.width,
                        line.data() + (frame.left - desc.Left), static_cast<std::size_t>(frame.width));
        }
        if (!complete) {
            if (!image.frames.empty())
                break;
            fail(gif->Error);
        }
        image.frames.push_back(std::move(frame));
    }

    if (image.frames.empty())
        throw EPictureError("The GIF file holds no picture.");
    if (image.loopFrame >= static_cast<int>(image.frames.size()))
        image.loopFrame = 0;
    // A screen larger than the file can pay for is clipped to its frames; frames spread over it
    // may still cover more than that.
    if (!DataCanDescribe(image.screenWidth, image.screenHeight, data.size(), kGifPixelsPerByte)) {
        clipScreenToFrames(image);
        CheckPictureData(image.screenWidth, image.screenHeight, data.size(), kGifPixelsPerByte, "GIF file");
    }
    return image;
}

} // namespace lumadesk
