#pragma once
// Octree colour quantiser: the palette of at most MaxColors colours for a GIF of a true-colour
// picture. Each pixel walks down the tree by one bit of each channel per level; leaves gather
// the pixel count and channel sums of their colours. Whenever there are more leaves than
// MaxColors, the most recently created inner node of the deepest level that has any is folded
// into a leaf, so the tree stays small whatever the picture's size.
#include "components/Bitmap24.h"
#include "components/picture/GifImage.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace lumadesk {

struct TOctreeNode {
    bool IsLeaf = false;
    // Sums are 64-bit: a 24-megapixel picture of one light colour overflows 32 bits.
    std::uint64_t PixelCount = 0;
    std::uint64_t RedSum = 0;
    std::uint64_t GreenSum = 0;
    std::uint64_t BlueSum = 0;
    TOctreeNode* Next = nullptr; // the next reducible node of the same level
    TOctreeNode* Child[8] = {};
};

class TColorQuantizer {
public:
    // ColorBits: tree depth, 1..8 (leaves sit at level ColorBits; 8 for the GIF reduction).
    // MaxColors at least 1. Throws std::invalid_argument otherwise.
    TColorQuantizer(int MaxColors, int ColorBits = 8);
    ~TColorQuantizer();
    TColorQuantizer(const TColorQuantizer&) = delete;
    TColorQuantizer& operator=(const TColorQuantizer&) = delete;

    // Adds one pixel, then reduces the tree while it has more than MaxColors leaves.
    void AddColor(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue);
    // Adds every pixel of the bitmap, row by row from the top, each row from the left.
    void AddBitmap(const Bitmap24& Bitmap);

    int LeafCount() const { return FLeafCount; }

    struct Leaf {
        std::uint64_t PixelCount, RedSum, GreenSum, BlueSum;
        friend bool operator==(const Leaf&, const Leaf&) = default;
    };
    // The leaves depth first, children 0 to 7 in order.
    std::vector<Leaf> Leaves() const;
    // Colors entries: entry i is the i-th leaf (each channel its sum div its pixel count),
    // entries beyond the leaves are black.
    GifColorMap Palette(int Colors) const;

private:
    TOctreeNode* NewNode(int Level);
    void FreeNode(TOctreeNode* Node);
    void ReduceTree();

    int FMaxColors;
    int FColorBits;
    int FLeafCount = 0;
    TOctreeNode* FTree = nullptr;
    TOctreeNode* FReducibleNodes[9] = {};
    // Nodes come from blocks owned here; freed nodes are chained through Next for reuse.
    std::vector<std::unique_ptr<TOctreeNode[]>> FBlocks;
    std::size_t FBlockUsed = 0;
    TOctreeNode* FFreeNodes = nullptr;
    // The leaf the last pixel reached. While no reduction happens a pixel of the same colour
    // reaches the same leaf, so a run of one colour skips the walk down the tree.
    TOctreeNode* FLastLeaf = nullptr;
    std::uint32_t FLastColor = 0;
};

// The octree palette of a 24-bit bitmap: Colors entries (see TColorQuantizer::Palette).
GifColorMap CreateOptimizedPaletteFromDIB(const Bitmap24& Bitmap, int Colors, int ColorBits = 8);

} // namespace lumadesk
