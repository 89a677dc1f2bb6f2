#pragma once
// Colour-map optimiser: rewrites a GIF image so that all its frames share one global colour map
// of the colours they really use, most used first, and drops the frames' own maps.
//
// The colours of every map are counted over the frames that use it; unused entries are dropped,
// equal colours of different maps become one entry, and the new map takes the most used colours
// (at most 256, or 255 and a black transparent entry after them when some frame shows a
// transparent pixel). A colour that does not fit takes the nearest colour of the new map (the
// smallest sum of absolute channel differences). Sorting keeps the order of equal counts, so
// the same image always gives the same map.
#include "components/picture/GifImage.h"

#include <functional>
#include <string>

namespace lumadesk {

// Receives the warnings of the optimiser ("Color not in color table"), once per frame.
using GifWarningHandler = std::function<void(const std::string&)>;

class TColorMapOptimizer {
public:
    explicit TColorMapOptimizer(GifImage& Image, GifWarningHandler OnWarning = {});

    // Rewrites the image's colour maps and pixel indexes in place:
    // - frames keep their pixels' colours; pixel indexes beyond their map become 0 (with the
    //   warning) and then show the map's first colour;
    // - a transparent frame without any transparent pixel loses its transparency;
    // - when some frame shows transparent pixels, every transparent frame's transparent index
    //   becomes the new map's last entry (black);
    // - every frame's local map is cleared and the global map is the new one.
    void Optimize();

private:
    GifImage& FImage;
    GifWarningHandler FOnWarning;
};

} // namespace lumadesk
