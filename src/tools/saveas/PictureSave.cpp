#include "tools/saveas/PictureSave.h"

#include "components/picture/BmpCodec.h"
#include "components/picture/PictureError.h"
#include "platform/AtomicFile.h"
#include "platform/MessageService.h"

#include <new>
#include <string_view>

namespace lumadesk {

namespace {

Bitmap24 GreyPicture(const Bitmap24& Picture)
{
    Bitmap24 grey(Picture.width(), Picture.height());
    for (int y = 0; y < Picture.height(); ++y)
        for (int x = 0; x < Picture.width(); ++x) {
            const std::uint8_t* s = Picture.pixel(x, y);
            std::uint8_t* d = grey.pixel(x, y);
            d[0] = d[1] = d[2] = GreyOf(s[2], s[1], s[0]);
        }
    return grey;
}

std::int32_t ColourOf(const std::uint8_t* BGR)
{
    return static_cast<std::int32_t>(BGR[2] | (BGR[1] << 8) | (BGR[0] << 16));
}

} // namespace

TPictureSave::TPictureSave(Bitmap24 Picture, const TSaveSettings& Settings)
    : settings_(Settings), picture_(std::move(Picture))
{
    if (picture_.empty())
        throw EPictureError("An empty picture cannot be saved.");
    switch (settings_.Format) {
    case PictureFormat::Gif: {
        GifEncodeOptions options = settings_.Gif;
        options.transparentColor = -1;
        gif_ = MakeGifImage(picture_, options);
        preview_ = ComposeGifFirstFrame(gif_, kWhite);
        break;
    }
    case PictureFormat::Png:
        preview_ = settings_.Png.grey ? GreyPicture(picture_) : picture_;
        break;
    default: preview_ = picture_; break;
    }
}

bool TPictureSave::PickTransparentAt(int X, int Y)
{
    if (X < 0 || Y < 0 || X >= picture_.width() || Y >= picture_.height())
        return false;
    if (settings_.Format == PictureFormat::Gif) {
        const GifFrame& frame = gif_.frames.front();
        transparentIndex_ = frame.index(X, Y);
        const GifColor c = gif_.colorOf(frame, static_cast<std::uint8_t>(transparentIndex_));
        transparentColour_ = static_cast<std::int32_t>(c.r | (c.g << 8) | (c.b << 16));
    } else {
        // The colour pixel: a grey PNG turns it grey with the formula its pixels went through.
        transparentColour_ = ColourOf(picture_.pixel(X, Y));
    }
    return true;
}

std::vector<std::uint8_t> TPictureSave::Encode() const
{
    switch (settings_.Format) {
    case PictureFormat::Jpeg: return EncodeJpeg(picture_, settings_.Jpeg);
    case PictureFormat::Bitmap: return EncodeBmp(picture_);
    case PictureFormat::Png: {
        PngEncodeOptions options = settings_.Png;
        options.transparentColor = settings_.Transparent ? transparentColour_ : -1;
        return EncodePng(picture_, options);
    }
    case PictureFormat::Gif: {
        GifImage image = gif_;
        GifFrame& frame = image.frames.front();
        if (settings_.Transparent && transparentIndex_ >= 0) {
            frame.hasControl = true;
            frame.transparentIndex = transparentIndex_;
        }
        return WriteGif(image, true);
    }
    }
    throw EPictureError("Unknown picture format.");
}

bool SaveEncoded(const std::string& Path, const std::function<std::vector<std::uint8_t>()>& Encode,
                 std::string* Error)
{
    std::vector<std::uint8_t> bytes;
    try {
        bytes = Encode();
    } catch (const std::bad_alloc&) {
        if (Error)
            *Error = Path + " を保存できません。\r" + "メモリが足りません。";
        return false;
    } catch (const std::exception& e) {
        if (Error)
            *Error = WithSystemText(Path + " を保存できません。", e.what());
        return false;
    }
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return WriteFileAtomically(Path, view, Error);
}

} // namespace lumadesk
