#include "tools/saveas/SaveRules.h"

#include "components/picture/PictureError.h"

#include <algorithm>

namespace lumadesk {

std::optional<PictureFormat> SaveFormatOfFilter(int FilterIndex)
{
    switch (FilterIndex) {
    case 1: return PictureFormat::Jpeg;
    case 2: return PictureFormat::Bitmap;
    case 3: return PictureFormat::Gif;
    case 4: return PictureFormat::Png;
    }
    return std::nullopt;
}

namespace {

// The position of the extension's dot in the last path part, or npos.
std::string::size_type ExtensionDot(const std::string& Path)
{
    const std::string::size_type slash = Path.rfind('/');
    const std::string::size_type start = slash == std::string::npos ? 0 : slash + 1;
    const std::string::size_type dot = Path.rfind('.');
    if (dot == std::string::npos || dot <= start)
        return std::string::npos;
    return dot;
}

} // namespace

std::string SaveFileName(const std::string& Typed, PictureFormat Format)
{
    const std::string::size_type dot = ExtensionDot(Typed);
    const std::string stem = dot == std::string::npos ? Typed : Typed.substr(0, dot);
    return stem + PictureFormatExtension(Format);
}

std::string SaveDialogStartName(const std::string& ShownFile)
{
    const std::string::size_type dot = ExtensionDot(ShownFile);
    return dot == std::string::npos ? ShownFile : ShownFile.substr(0, dot);
}

int PngLevelOfList(int Index)
{
    switch (Index) {
    case 0: return 0;
    case 1: return 1;
    case 3: return 9;
    default: return -1;
    }
}

TSaveSettings SaveSettingsFor(PictureFormat Format, const TSaveOptionValues& Values)
{
    TSaveSettings s;
    s.Format = Format;
    switch (Format) {
    case PictureFormat::Jpeg:
        s.Jpeg.quality = std::clamp(Values.JpegQuality, 1, 100);
        s.Jpeg.grey = Values.JpegColor == 1;
        s.Jpeg.progressive = Values.JpegProgressive;
        break;
    case PictureFormat::Bitmap: break;
    case PictureFormat::Gif:
        SetGifReductionFromList(s.Gif, Values.GifReduction);
        if (Values.GifDither < 0 || Values.GifDither > 6)
            throw EPictureError("The GIF dither mode " + std::to_string(Values.GifDither) + " is unknown.");
        s.Gif.dither = static_cast<GifDither>(Values.GifDither);
        s.Gif.interlace = Values.GifInterlace;
        s.Transparent = Values.GifTransparent;
        break;
    case PictureFormat::Png:
        s.Png.level = PngLevelOfList(Values.PngCompress);
        s.Png.grey = Values.PngColor == 1;
        s.Png.interlace = Values.PngInterlace;
        s.Transparent = Values.PngTransparent;
        break;
    }
    return s;
}

} // namespace lumadesk
