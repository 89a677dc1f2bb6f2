#include "components/picture/GifEncoder.h"

#include "components/gifreduce/ColorMapOptimizer.h"
#include "components/picture/PictureError.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace lumadesk {
namespace {

struct Output {
    std::vector<std::uint8_t>* bytes = nullptr;
    bool failed = false;
};

// giflib is C: nothing may be thrown through it, so a failed append is reported as a short
// write and remembered.
int writeToMemory(GifFileType* gif, const GifByteType* data, int length)
{
    auto* out = static_cast<Output*>(gif->UserData);
    try {
        out->bytes->insert(out->bytes->end(), data, data + length);
        return length;
    } catch (...) {
        out->failed = true;
        return 0;
    }
}

struct MapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};
using MapObject = std::unique_ptr<ColorMapObject, MapFree>;

// The map as the format stores it: 2, 4, ... 256 entries, filled up with black.
MapObject makeMap(const GifColorMap& colors, bool sorted)
{
    int size = 2;
    while (size < static_cast<int>(colors.size()) && size < 256)
        size *= 2;
    std::vector<GifColorType> entries(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colors.size() && i < entries.size(); ++i)
        entries[i] = {colors[i].r, colors[i].g, colors[i].b};
    MapObject map(GifMakeMapObject(size, entries.data()));
    if (!map)
        throw EPictureError("The GIF file cannot be written: out of memory.");
    map->SortFlag = sorted;
    return map;
}

class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& bytes)
    {
        output_.bytes = &bytes;
        int error = 0;
        gif_ = EGifOpen(&output_, writeToMemory, &error);
        if (!gif_)
            fail(error);
    }
    ~Writer()
    {
        if (gif_)
            EGifCloseFile(gif_, nullptr);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    GifFileType* gif() const { return gif_; }

    // Checks the result of a library call.
    void check(int result) const
    {
        if (output_.failed)
            throw EPictureError("The GIF file cannot be written: out of memory.");
        if (result == GIF_ERROR)
            fail(gif_->Error);
    }

    void close()
    {
        int error = 0;
        const int result = EGifCloseFile(gif_, &error);
        gif_ = nullptr;
        if (output_.failed)
            throw EPictureError("The GIF file cannot be written: out of memory.");
        if (result == GIF_ERROR)
            fail(error);
    }

private:
    [[noreturn]] static void fail(int error)
    {
        const char* text = GifErrorString(error);
        throw EPictureError(std::string("The GIF file cannot be written: ") + (text ? text : "unknown error") +
                            ".");
    }

    Output output_;
    GifFileType* gif_ = nullptr;
};

void putLoopExtension(const Writer& w, int loopCount)
{
    static const GifByteType application[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType loop[] = {1, static_cast<GifByteType>(loopCount & 0xff),
                                static_cast<GifByteType>((loopCount >> 8) & 0xff)};
    w.check(EGifPutExtensionLeader(w.gif(), APPLICATION_EXT_FUNC_CODE));
    w.check(EGifPutExtensionBlock(w.gif(), sizeof application, application));
    w.check(EGifPutExtensionBlock(w.gif(), sizeof loop, loop));
    w.check(EGifPutExtensionTrailer(w.gif()));
}

void putControl(const Writer& w, const GifFrame& frame)
{
    GraphicsControlBlock control{};
    control.DisposalMode = frame.disposal & 0x07;
    control.UserInputFlag = frame.userInput;
    control.DelayTime = frame.delay;
    control.TransparentColor = frame.transparentIndex >= 0 ? frame.transparentIndex : NO_TRANSPARENT_COLOR;
    GifByteType bytes[4];
    const std::size_t length = EGifGCBToExtension(&control, bytes);
    w.check(EGifPutExtension(w.gif(), GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), bytes));
}

void putPixels(const Writer& w, const GifFrame& frame)
{
    auto* pixels = const_cast<GifPixelType*>(frame.indexes.data());
    auto putRow = [&](int y) {
        w.check(EGifPutLine(w.gif(), pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width),
                            frame.width));
    };
    if (!frame.interlaced) {
        for (int y = 0; y < frame.height; ++y)
            putRow(y);
        return;
    }
    // Four passes: every 8th row from 0, every 8th from 4, every 4th from 2, every 2nd from 1.
    static constexpr int start[4] = {0, 4, 2, 1};
    static constexpr int step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < frame.height; y += step[pass])
            putRow(y);
}

// The colour of the map nearest to `color` (0x00BBGGRR).
int nearestIndex(const GifColorMap& map, std::int32_t color)
{
    const int r = color & 0xff, g = (color >> 8) & 0xff, b = (color >> 16) & 0xff;
    int best = 0;
    int bestDistance = 3 * 255 + 1;
    for (std::size_t i = 0; i < map.size(); ++i) {
        const int d = std::abs(map[i].r - r) + std::abs(map[i].g - g) + std::abs(map[i].b - b);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace

void SetGifReductionFromList(GifEncodeOptions& options, int listIndex)
{
    if (listIndex >= 0 && listIndex <= 5) {
        options.reduction = GifReduction::Quantize;
        options.reductionBits = listIndex + 3;
        return;
    }
    switch (listIndex) {
    case 6: options.reduction = GifReduction::Netscape; return;
    case 7: options.reduction = GifReduction::Monochrome; return;
    case 8: options.reduction = GifReduction::GrayScale; return;
    }
    throw EPictureError("The GIF colour reduction " + std::to_string(listIndex) + " is unknown.");
}

GifImage MakeGifImage(const Bitmap24& bitmap, const GifEncodeOptions& options)
{
    if (bitmap.empty())
        throw EPictureError("An empty picture cannot be saved as GIF.");
    IndexedBitmap reduced = ReduceColors(bitmap, options.reduction, options.dither, options.reductionBits);

    GifImage image;
    image.screenWidth = reduced.width;
    image.screenHeight = reduced.height;
    GifFrame frame;
    frame.width = reduced.width;
    frame.height = reduced.height;
    frame.indexes = std::move(reduced.indexes);
    frame.localMap = std::move(reduced.palette);
    image.frames.push_back(std::move(frame));
    TColorMapOptimizer(image).Optimize();

    GifFrame& written = image.frames.front();
    written.interlaced = options.interlace;
    if (options.transparentColor >= 0) {
        written.hasControl = true;
        written.transparentIndex = nearestIndex(image.globalMap, options.transparentColor);
    }
    return image;
}

std::vector<std::uint8_t> WriteGif(const GifImage& image, bool globalMapSorted)
{
    // The format stores sizes and positions in 16 bits.
    auto fits = [](int v) { return v >= 0 && v <= 65535; };
    if (!fits(image.screenWidth) || !fits(image.screenHeight))
        throw EPictureError("The GIF file cannot be written: the picture is too large for the format.");
    bool needsGlobalMap = !image.globalMap.empty();
    bool gif89 = image.loopCount >= 0;
    for (const GifFrame& frame : image.frames) {
        if (!fits(frame.left) || !fits(frame.top) || !fits(frame.width) || !fits(frame.height))
            throw EPictureError("The GIF file cannot be written: a frame is too large for the format.");
        if (frame.indexes.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height))
            throw EPictureError("The GIF file cannot be written: a frame's pixels do not match its size.");
        needsGlobalMap |= frame.localMap.empty() && !frame.indexes.empty();
        gif89 |= frame.hasControl;
    }

    std::vector<std::uint8_t> bytes;
    Writer w(bytes);
    EGifSetGifVersion(w.gif(), gif89);
    MapObject global;
    if (needsGlobalMap)
        global = makeMap(image.globalMap, globalMapSorted);
    w.check(EGifPutScreenDesc(w.gif(), image.screenWidth, image.screenHeight, 8, image.backgroundIndex,
                              global.get()));

    const int loopFrame = image.loopCount >= 0 ? std::max(image.loopFrame, 0) : -1;
    for (std::size_t i = 0; i < image.frames.size(); ++i) {
        const GifFrame& frame = image.frames[i];
        if (static_cast<int>(i) == loopFrame)
            putLoopExtension(w, image.loopCount);
        if (frame.indexes.empty())
            continue; // the format has no frame without pixels
        if (frame.hasControl)
            putControl(w, frame);
        MapObject local;
        if (!frame.localMap.empty())
            local = makeMap(frame.localMap, false);
        // giflib keeps a copy of the last local map and drops it unfreed when a frame without
        // one follows; free it here.
        if (w.gif()->Image.ColorMap) {
            GifFreeMapObject(w.gif()->Image.ColorMap);
            w.gif()->Image.ColorMap = nullptr;
        }
        w.check(EGifPutImageDesc(w.gif(), frame.left, frame.top, frame.width, frame.height, frame.interlaced,
                                 local.get()));
        putPixels(w, frame);
    }
    if (loopFrame >= static_cast<int>(image.frames.size()))
        putLoopExtension(w, image.loopCount);
    w.close();
    return bytes;
}

std::vector<std::uint8_t> EncodeGif(const Bitmap24& bitmap, const GifEncodeOptions& options)
{
    return WriteGif(MakeGifImage(bitmap, options), true);
}

} // namespace lumadesk
