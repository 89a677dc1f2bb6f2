#pragma once
// A decoded GIF as the animator and the colour-map tools need it: the logical screen, the
// global colour map, the loop count of the NETSCAPE2.0 extension, and every frame as colour
// indexes with its own position, map and graphic-control values. Frames are kept as they are
// in the file (not composited), so the animator can apply the disposal methods itself.
#include "components/Bitmap24.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lumadesk {

struct GifColor {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const GifColor&, const GifColor&) = default;
};

using GifColorMap = std::vector<GifColor>;

// Disposal method of a frame (bits 2-4 of the graphic control extension's packed byte).
// Values 4-7 are undefined by the format and are kept as read.
enum GifDisposal : int {
    kGifDisposalNone = 0,
    kGifDisposalLeave = 1,
    kGifDisposalRestoreBackground = 2,
    kGifDisposalRestorePrevious = 3,
};

struct GifFrame {
    // Position and size on the logical screen after clipping to it. A frame that lies wholly
    // outside the screen keeps its timing but has a 0 × 0 area and no pixels.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Colour indexes, width × height, rows top-down (interlaced frames are already in order).
    // An index may be beyond the frame's colour map: see GifImage::colorOf.
    std::vector<std::uint8_t> indexes;
    bool interlaced = false;
    GifColorMap localMap;          // empty when the frame uses the global map
    bool hasControl = false;       // a graphic control extension came before the frame
    int disposal = kGifDisposalNone;
    int delay = 0;                 // hundredths of a second, as stored (0 when none)
    int transparentIndex = -1;     // -1 when the frame has no transparent colour
    bool userInput = false;

    bool transparent() const { return transparentIndex >= 0; }
    std::uint8_t index(int x, int y) const
    {
        return indexes[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
    }
};

struct GifImage {
    // The logical screen; the decoder clips one its file cannot pay for to its frames.
    int screenWidth = 0;
    int screenHeight = 0;
    GifColorMap globalMap;         // empty when the file has no global colour map
    int backgroundIndex = 0;
    // Loop count of the NETSCAPE2.0 (or ANIMEXTS1.0) application extension: -1 when the file has
    // none (play once), 0 for forever, otherwise the number the file gives.
    int loopCount = -1;
    // The frame the loop extension came before (later passes of a loop start there); 0 when
    // the extension follows the last frame, -1 when there is no loop extension.
    int loopFrame = -1;
    std::vector<GifFrame> frames;

    const GifColorMap& mapOf(const GifFrame& frame) const
    {
        return frame.localMap.empty() ? globalMap : frame.localMap;
    }
    // The colour of an index in a frame. An index beyond the frame's map shows the map's first
    // colour (as the colour-map tools re-index such pixels to 0); without any map it is black.
    GifColor colorOf(const GifFrame& frame, std::uint8_t index) const;
    // The colour of the background index in the global map, when there is one.
    std::optional<GifColor> backgroundColor() const;
    bool anyTransparent() const;
};

// Draws a frame into a canvas laid out like the logical screen (target pixel (x, y) is screen
// pixel (x, y)), at the frame's position; pixels outside the target are skipped. With
// `transparent`, pixels of the frame's transparent index leave the target as it was.
void DrawGifFrame(const GifImage& image, std::size_t frameIndex, Bitmap24& target,
                  bool transparent = true);

// The first frame over a screen-sized canvas of one colour (0x00BBGGRR), which also shows
// through the frame's transparent pixels and wherever the frame does not cover the screen.
Bitmap24 ComposeGifFirstFrame(const GifImage& image, std::uint32_t background);

} // namespace lumadesk
