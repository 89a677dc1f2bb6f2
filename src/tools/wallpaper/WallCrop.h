#pragma once
// The arithmetic of the screen-size wallpaper dialog: the picture's preview in a 240 x 180 box,
// a crop frame of the screen's proportions over it moved and sized by three scroll bars, and the
// rectangle of the picture the frame covers. Sizes are truncated from exact quotients; every
// preview side, frame side and crop side is at least 1, so no picture divides by zero.
#include <string>

namespace lumadesk {

inline constexpr int kWallPreviewWidth = 240;
inline constexpr int kWallPreviewHeight = 180;
inline constexpr int kWallFrameMinimum = 10;

struct TWallRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    friend bool operator==(const TWallRect&, const TWallRect&) = default;
};

// The crop in picture pixels: x0, y0 inclusive, x1, y1 exclusive.
struct TWallCropArea {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    int Width() const { return X1 - X0; }
    int Height() const { return Y1 - Y0; }
    friend bool operator==(const TWallCropArea&, const TWallCropArea&) = default;
};

struct TWallBar {
    int Min = 0, Max = 0, Position = 0;
    bool Enabled = false;
    friend bool operator==(const TWallBar&, const TWallBar&) = default;
};

class TWallCrop {
public:
    // A picture of Width x Height for a screen of ScreenWidth x ScreenHeight (all at least 1).
    TWallCrop(int Width, int Height, int ScreenWidth, int ScreenHeight);

    // The picture's place in the preview box.
    const TWallRect& Preview() const { return preview_; }
    // 1: the frame spans the preview's width and moves up and down; 2: its height, left and right.
    int FrameMode() const { return mode_; }
    // The frame in preview-box coordinates.
    const TWallRect& Frame() const { return frame_; }
    const TWallBar& Bar1() const { return bar1_; } // vertical position
    const TWallBar& Bar2() const { return bar2_; } // horizontal position
    const TWallBar& Bar3() const { return bar3_; } // frame size
    // The frame is smaller than at the start.
    bool Changed() const { return bar3_.Position < bar3_.Max; }

    // The bars' changes (values are kept within each bar's range).
    void SetBar1(int Position);
    void SetBar2(int Position);
    void SetBar3(int Position);

    // The pixels under the frame of a picture of Width x Height: the picture loaded when the
    // crop is made, which a step may have changed since the dialog opened. Always within that
    // picture and at least 1 x 1.
    TWallCropArea Crop(int Width, int Height) const;
    // The same for the picture the dialog opened with.
    TWallCropArea Crop() const { return Crop(w_, h_); }

private:
    int w_ = 0, h_ = 0, sw_ = 0, sh_ = 0;
    TWallRect preview_;
    int mode_ = 1;
    int initial_ = 0; // the frame's first width (mode 1) or height (mode 2)
    TWallRect frame_;
    TWallBar bar1_, bar2_, bar3_;
};

// Width + " × " + Height.
std::string WallSizeText(int Width, int Height);

// The height of the cropped result's preview, Trunc(SH · 240 / SW), at least 1.
int WallResultPreviewHeight(int ScreenWidth, int ScreenHeight);

} // namespace lumadesk
