#include "components/gifreduce/ColorQuantizer.h"

#include <algorithm>
#include <stdexcept>

namespace lumadesk {

namespace {
constexpr std::size_t kBlockNodes = 1024;
}

TColorQuantizer::TColorQuantizer(int MaxColors, int ColorBits)
    : FMaxColors(MaxColors), FColorBits(ColorBits)
{
    if (ColorBits < 1 || ColorBits > 8)
        throw std::invalid_argument("TColorQuantizer: ColorBits must be 1..8");
    if (MaxColors < 1)
        throw std::invalid_argument("TColorQuantizer: MaxColors must be at least 1");
    FTree = NewNode(0);
}

TColorQuantizer::~TColorQuantizer() = default; // the blocks own every node

TOctreeNode* TColorQuantizer::NewNode(int Level)
{
    TOctreeNode* node;
    if (FFreeNodes) {
        node = FFreeNodes;
        FFreeNodes = node->Next;
        *node = TOctreeNode{};
    } else {
        if (FBlocks.empty() || FBlockUsed == kBlockNodes) {
            FBlocks.push_back(std::make_unique<TOctreeNode[]>(kBlockNodes));
            FBlockUsed = 0;
        }
        node = &FBlocks.back()[FBlockUsed++];
    }
    if (Level == FColorBits) {
        node->IsLeaf = true;
        ++FLeafCount;
    } else {
        node->Next = FReducibleNodes[Level];
        FReducibleNodes[Level] = node;
    }
    return node;
}

void TColorQuantizer::FreeNode(TOctreeNode* Node)
{
    Node->Next = FFreeNodes;
    FFreeNodes = Node;
}

void TColorQuantizer::AddColor(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
{
    const std::uint32_t color = Red | (Green << 8u) | (Blue << 16u);
    TOctreeNode* node;
    if (FLastLeaf && color == FLastColor) {
        node = FLastLeaf;
    } else {
        node = FTree;
        for (int level = 0; !node->IsLeaf; ++level) {
            const int shift = 7 - level;
            const unsigned index = (((Red >> shift) & 1u) << 2) | (((Green >> shift) & 1u) << 1) |
                ((Blue >> shift) & 1u);
            TOctreeNode*& child = node->Child[index];
            if (!child)
                child = NewNode(level + 1);
            node = child;
        }
        FLastLeaf = node;
        FLastColor = color;
    }
    ++node->PixelCount;
    node->RedSum += Red;
    node->GreenSum += Green;
    node->BlueSum += Blue;

    while (FLeafCount > FMaxColors)
        ReduceTree();
}

void TColorQuantizer::AddBitmap(const Bitmap24& Bitmap)
{
    for (int y = 0; y < Bitmap.height(); ++y) {
        const std::uint8_t* p = Bitmap.row(y);
        for (int x = 0; x < Bitmap.width(); ++x, p += 3)
            AddColor(p[2], p[1], p[0]);
    }
}

void TColorQuantizer::ReduceTree()
{
    int level = FColorBits - 1;
    while (level > 0 && !FReducibleNodes[level])
        --level;
    TOctreeNode* node = FReducibleNodes[level];
    if (!node)
        return; // only the root was left and it is a leaf already
    FReducibleNodes[level] = node->Next;
    node->Next = nullptr;

    int children = 0;
    for (TOctreeNode*& child : node->Child) {
        if (!child)
            continue;
        node->PixelCount += child->PixelCount;
        node->RedSum += child->RedSum;
        node->GreenSum += child->GreenSum;
        node->BlueSum += child->BlueSum;
        FreeNode(child);
        child = nullptr;
        ++children;
    }
    node->IsLeaf = true;
    FLeafCount -= children - 1;
    FLastLeaf = nullptr; // the leaf may be gone, or no longer the first leaf on its path
}

namespace {

void collectLeaves(const TOctreeNode* node, std::vector<TColorQuantizer::Leaf>& out)
{
    if (node->IsLeaf) {
        out.push_back({node->PixelCount, node->RedSum, node->GreenSum, node->BlueSum});
        return;
    }
    for (const TOctreeNode* child : node->Child)
        if (child)
            collectLeaves(child, out);
}

} // namespace

std::vector<TColorQuantizer::Leaf> TColorQuantizer::Leaves() const
{
    std::vector<Leaf> out;
    out.reserve(static_cast<std::size_t>(FLeafCount));
    collectLeaves(FTree, out);
    return out;
}

GifColorMap TColorQuantizer::Palette(int Colors) const
{
    GifColorMap palette(static_cast<std::size_t>(std::max(Colors, 0)));
    const std::vector<Leaf> leaves = Leaves();
    for (std::size_t i = 0; i < leaves.size() && i < palette.size(); ++i) {
        const Leaf& leaf = leaves[i];
        if (leaf.PixelCount == 0)
            continue;
        palette[i] = {static_cast<std::uint8_t>(leaf.RedSum / leaf.PixelCount),
                      static_cast<std::uint8_t>(leaf.GreenSum / leaf.PixelCount),
                      static_cast<std::uint8_t>(leaf.BlueSum / leaf.PixelCount)};
    }
    return palette;
}

GifColorMap CreateOptimizedPaletteFromDIB(const Bitmap24& Bitmap, int Colors, int ColorBits)
{
    TColorQuantizer quantizer(Colors, ColorBits);
    quantizer.AddBitmap(Bitmap);
    return quantizer.Palette(Colors);
}

} // namespace lumadesk
