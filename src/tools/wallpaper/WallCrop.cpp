#include "tools/wallpaper/WallCrop.h"

#include "components/Numbers.h"

#include <algorithm>

namespace lumadesk {

namespace {

int AtLeast1(std::int64_t v)
{
    return static_cast<int>(std::max<std::int64_t>(v, 1));
}

} // namespace

TWallCrop::TWallCrop(int Width, int Height, int ScreenWidth, int ScreenHeight)
    : w_(std::max(Width, 1)), h_(std::max(Height, 1)), sw_(std::max(ScreenWidth, 1)), sh_(std::max(ScreenHeight, 1))
{
    // The preview: the picture fitted into the box.
    int w = 0, h = 0;
    if (w_ >= h_) {
        w = kWallPreviewWidth;
        h = AtLeast1(TruncMul(h_, kWallPreviewWidth, w_));
        if (h > kWallPreviewHeight) {
            h = kWallPreviewHeight;
            w = AtLeast1(TruncMul(w_, kWallPreviewHeight, h_));
        }
    } else {
        h = kWallPreviewHeight;
        w = AtLeast1(TruncMul(w_, kWallPreviewHeight, h_));
        if (w > kWallPreviewWidth) {
            w = kWallPreviewWidth;
            h = AtLeast1(TruncMul(h_, kWallPreviewWidth, w_));
        }
    }
    preview_ = {(kWallPreviewWidth - w) / 2, (kWallPreviewHeight - h) / 2, w, h};

    // The frame: the screen's proportions across the preview's full width or height.
    mode_ = std::int64_t(sw_) * h_ >= std::int64_t(w_) * sh_ ? 1 : 2;
    frame_.Left = preview_.Left;
    frame_.Top = preview_.Top;
    if (mode_ == 1) {
        frame_.Width = w;
        frame_.Height = std::min(AtLeast1(TruncMul(w, sh_, sw_)), h);
        initial_ = frame_.Width;
        bar1_ = {0, h - frame_.Height, 0, true};
        bar2_ = {0, 0, 0, false};
    } else {
        frame_.Height = h;
        frame_.Width = std::min(AtLeast1(TruncMul(h, sw_, sh_)), w);
        initial_ = frame_.Height;
        bar2_ = {0, w - frame_.Width, 0, true};
        bar1_ = {0, 0, 0, false};
    }
    bar3_.Max = initial_;
    bar3_.Min = std::min(kWallFrameMinimum, initial_);
    bar3_.Position = initial_;
    bar3_.Enabled = true;
}

void TWallCrop::SetBar1(int Position)
{
    bar1_.Position = std::clamp(Position, bar1_.Min, bar1_.Max);
    frame_.Top = preview_.Top + bar1_.Position;
}

void TWallCrop::SetBar2(int Position)
{
    bar2_.Position = std::clamp(Position, bar2_.Min, bar2_.Max);
    frame_.Left = preview_.Left + bar2_.Position;
}

void TWallCrop::SetBar3(int Position)
{
    bar3_.Position = std::clamp(Position, bar3_.Min, bar3_.Max);
    const int size = bar3_.Position;
    // The bar along the frame's long way opens up; both bars keep the frame inside the preview.
    if (mode_ == 1) {
        frame_.Width = size;
        frame_.Height = std::min(AtLeast1(TruncMul(size, sh_, sw_)), preview_.Height);
        bar2_.Enabled = true;
        bar2_.Max = bar3_.Max - size;
        bar1_.Max = preview_.Height - frame_.Height;
    } else {
        frame_.Height = size;
        frame_.Width = std::min(AtLeast1(TruncMul(size, sw_, sh_)), preview_.Width);
        bar1_.Enabled = true;
        bar1_.Max = bar3_.Max - size;
        bar2_.Max = preview_.Width - frame_.Width;
    }
    bar1_.Max = std::max(bar1_.Max, 0);
    bar2_.Max = std::max(bar2_.Max, 0);
    SetBar1(frame_.Top - preview_.Top);
    SetBar2(frame_.Left - preview_.Left);
}

TWallCropArea TWallCrop::Crop(int Width, int Height) const
{
    const int w = std::max(Width, 1), h = std::max(Height, 1);
    // Preview pixels per picture pixel: the frame's first size over the picture's side.
    const int side = mode_ == 1 ? w : h;
    const auto picture = [&](int previewPixels) { return static_cast<int>(TruncMul(previewPixels, side, initial_)); };
    TWallCropArea a;
    a.X0 = std::min(picture(frame_.Left - preview_.Left), w - 1);
    a.Y0 = std::min(picture(frame_.Top - preview_.Top), h - 1);
    a.X1 = std::max(picture(frame_.Width), 1) + a.X0;
    a.Y1 = std::max(picture(frame_.Height), 1) + a.Y0;
    // A frame at the far end may reach past the picture by a truncation, and a frame laid out
    // for another picture by more: move it back in, and cut it at the picture's edge.
    if (a.Y1 > h) {
        a.Y0 = std::max(a.Y0 - (a.Y1 - h), 0);
        a.Y1 = h;
    }
    if (a.X1 > w) {
        a.X0 = std::max(a.X0 - (a.X1 - w), 0);
        a.X1 = w;
    }
    return a;
}

std::string WallSizeText(int Width, int Height)
{
    return std::to_string(Width) + " × " + std::to_string(Height);
}

int WallResultPreviewHeight(int ScreenWidth, int ScreenHeight)
{
    return AtLeast1(TruncMul(ScreenHeight, kWallPreviewWidth, std::max(ScreenWidth, 1)));
}

} // namespace lumadesk
