#pragma once
// Colour lookups: for an input colour, the index of the palette entry that stands for it and
// that entry's colour. The reduction of a true-colour picture to a GIF palette asks one of these
// for every pixel (through a ditherer), so the concrete lookups are final and their Lookup is
// inline: code that holds the concrete type calls it without a virtual call.
#include "components/picture/GifImage.h"

#include <array>
#include <cstdint>
#include <vector>

namespace lumadesk {

class TColorLookup {
public:
    explicit TColorLookup(int colors) : FColors(colors) {}
    virtual ~TColorLookup() = default;
    TColorLookup(const TColorLookup&) = delete;
    TColorLookup& operator=(const TColorLookup&) = delete;

    // How many palette entries the lookup serves.
    int Colors() const { return FColors; }
    // The palette index for (Red, Green, Blue); R, G, B receive the colour of that entry.
    virtual std::uint8_t Lookup(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue,
                                std::uint8_t& R, std::uint8_t& G, std::uint8_t& B) = 0;
    // The palette the indexes refer to, Colors() entries.
    virtual GifColorMap Palette() const = 0;

private:
    int FColors;
};

// Any palette of up to 256 entries. The nearest entry (smallest sum of absolute channel
// differences, the first of equal distances) is searched once per 15-bit colour cell (5 bits a
// channel) and remembered for the whole cell: every colour of a cell gets the answer of the
// first colour looked up in it. Each entry seeds the cell of its own colour beforehand, the
// first of several entries in one cell winning.
class TFastColorLookup final : public TColorLookup {
public:
    // Uses the first 256 entries of Palette. Throws std::invalid_argument for an empty palette.
    explicit TFastColorLookup(const GifColorMap& Palette);

    std::uint8_t Lookup(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue, std::uint8_t& R,
                        std::uint8_t& G, std::uint8_t& B) override
    {
        const unsigned cell = CellOf(Red, Green, Blue);
        unsigned index = FCache[cell];
        if (index == kEmptyCell) {
            index = Search(Red, Green, Blue);
            FCache[cell] = static_cast<std::uint16_t>(index);
        }
        const GifColor& c = FEntries[index];
        R = c.r;
        G = c.g;
        B = c.b;
        return static_cast<std::uint8_t>(index);
    }

    GifColorMap Palette() const override { return FEntries; }

    static unsigned CellOf(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue)
    {
        return (Red >> 3u) | ((Green >> 3u) << 5u) | ((Blue >> 3u) << 10u);
    }

private:
    static constexpr std::uint16_t kEmptyCell = 65535;
    unsigned Search(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue) const;

    GifColorMap FEntries;
    std::vector<std::uint16_t> FCache;
};

// The 6 × 6 × 6 colour cube: entry 36r + 6g + b is (51r, 51g, 51b). A channel value v falls in
// level (v + 3) div 51.
class TNetscapeColorLookup final : public TColorLookup {
public:
    TNetscapeColorLookup();

    std::uint8_t Lookup(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue, std::uint8_t& R,
                        std::uint8_t& G, std::uint8_t& B) override
    {
        R = kValue[Red];
        G = kValue[Green];
        B = kValue[Blue];
        return static_cast<std::uint8_t>(36 * kLevel[Red] + 6 * kLevel[Green] + kLevel[Blue]);
    }

    GifColorMap Palette() const override;

    static constexpr std::array<std::uint8_t, 256> kLevel = [] {
        std::array<std::uint8_t, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>((v + 3) / 51);
        return t;
    }();
    // The cube's value for v: its level times 51.
    static constexpr std::array<std::uint8_t, 256> kValue = [] {
        std::array<std::uint8_t, 256> t{};
        for (int v = 0; v < 256; ++v)
            t[static_cast<std::size_t>(v)] = static_cast<std::uint8_t>((v + 3) / 51 * 51);
        return t;
    }();
};

// 256 greys: entry i is (i, i, i); a colour maps to (77 red + 150 green + 29 blue) shr 8.
class TGrayScaleLookup final : public TColorLookup {
public:
    TGrayScaleLookup() : TColorLookup(256) {}

    std::uint8_t Lookup(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue, std::uint8_t& R,
                        std::uint8_t& G, std::uint8_t& B) override
    {
        const auto grey = static_cast<std::uint8_t>((77u * Red + 150u * Green + 29u * Blue) >> 8);
        R = G = B = grey;
        return grey;
    }

    GifColorMap Palette() const override;
};

// Black (entry 0) and white (entry 1): white when 77 red + 150 green + 29 blue exceeds 127 × 256.
class TMonochromeLookup final : public TColorLookup {
public:
    TMonochromeLookup() : TColorLookup(2) {}

    std::uint8_t Lookup(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue, std::uint8_t& R,
                        std::uint8_t& G, std::uint8_t& B) override
    {
        const bool white = 77u * Red + 150u * Green + 29u * Blue > 32512u;
        R = G = B = white ? 255 : 0;
        return white ? 1 : 0;
    }

    GifColorMap Palette() const override { return {{0, 0, 0}, {255, 255, 255}}; }
};

} // namespace lumadesk
