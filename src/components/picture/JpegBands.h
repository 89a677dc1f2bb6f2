#pragma once
// JPEG decoding that hands out the picture band by band while the decoder goes on, so that the
// rows already decoded can be worked on (scaled for the screen) at the same time.
#include "components/Bitmap24.h"

#include <cstdint>
#include <span>

namespace lumadesk {

class JpegBandListener {
public:
    virtual ~JpegBandListener() = default;
    // The size is known and Picture allocated; no row is decoded yet. Picture stays where it is
    // until the decode returns.
    virtual void Started(const Bitmap24& Picture) = 0;
    // Rows 0 .. Rows-1 are final. Called with growing counts, the last time with the height:
    // the listener finishes reading Picture there, before the decode returns it.
    virtual void RowsReady(int Rows) = 0;
    // The decode failed after Started: Picture is about to go; stop reading it before returning.
    virtual void Abandoned() = 0;
};

// DecodeJpeg (same scales, same pixels, same errors), telling Listener about the rows as they
// come, about every BandRows rows (at least 1). A listener that throws stops the decode; the
// exception goes to the caller.
Bitmap24 DecodeJpegInBands(std::span<const std::uint8_t> data, int scale, int BandRows, JpegBandListener& Listener);

} // namespace lumadesk
