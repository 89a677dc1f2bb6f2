#include "components/picture/JpegBands.h"

#include "components/picture/JpegDecoderCore.h"

#include <algorithm>

namespace lumadesk {

Bitmap24 DecodeJpegInBands(std::span<const std::uint8_t> data, int scale, int BandRows, JpegBandListener& Listener)
{
    jpegcore::Decoder d;
    d.Start(data, scale);
    // As in DecodeJpeg, the picture is reserved only once its first row has come.
    Bitmap24 out = d.FirstRowThenPicture();
    Listener.Started(out);
    try {
        const unsigned band = static_cast<unsigned>(std::max(BandRows, 1));
        const unsigned height = d.Info().output_height;
        while (!d.Ended() && d.RowsRead() < height) {
            d.ReadRows(out, std::min(height, d.RowsRead() + band));
            if (d.RowsRead() < height)
                Listener.RowsReady(static_cast<int>(d.RowsRead()));
        }
        d.FillMissingRows(out);
        Listener.RowsReady(out.height());
    } catch (...) {
        Listener.Abandoned();
        throw;
    }
    return out;
}

} // namespace lumadesk
