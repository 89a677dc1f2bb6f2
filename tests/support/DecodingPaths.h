#pragma once
// Every path on which the program turns a picture file into pixels, each as one call on a file,
// for measures that must hold on all of them (the memory a tiny file may cost).
#include "components/GifPainter.h"
#include "components/picture/Picture.h"
#include "components/thumbs/ImgUtil.h"
#include "picture/PictureLoader.h"
#include "platform/BackgroundWork.h"
#include "tools/thumbs/ImgCustomTest.h"

#include <functional>
#include <string>
#include <vector>

namespace lumadesk {

struct TDecodingPath {
    const char* Name;
    std::function<void(const std::string& Path)> Open; // may throw what the decoders throw
};

// The window's render fits to a full-HD screen.
inline TFitRequest FullHdFit()
{
    TFitRequest fit;
    fit.State.Maximised = true;
    fit.State.FullScreen.MonitorSize = QSize(1920, 1080);
    return fit;
}

// The paths: the picture as the window opens it (the bitmap it shows and, for a GIF, its
// animation's first step), the render's decode with its fit, the decode ahead on Workers (which
// FinishWork runs to the end) taken by the next step, and the thumbnail strip's loader.
inline std::vector<TDecodingPath> DecodingPaths(BackgroundWork& Workers, std::function<void()> FinishWork)
{
    return {
        {"picture",
         [](const std::string& path) {
             const TPicture picture = TPicture::fromFile(path);
             picture.bitmap();
             if (picture.sharedGif()) {
                 GifAnimation animation(picture.sharedGif(), 0);
                 animation.Step();
             }
         }},
        {"window", [](const std::string& path) { DecodeAndFit(path, FullHdFit()); }},
        {"decode ahead",
         [&Workers, FinishWork](const std::string& path) {
             TPictureLoader loader(&Workers);
             loader.Preload(path, FullHdFit());
             FinishWork();
             loader.Take(path, FullHdFit());
         }},
        {"thumbnail",
         [](const std::string& path) {
             TImgCustomTest custom;
             TImgUtil util;
             util.CustomLoader = &custom;
             util.LoadImage(path, 90, 90);
         }},
    };
}

} // namespace lumadesk
