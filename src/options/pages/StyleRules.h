#pragma once
// How the three sizes of the photo stand limit one another, so that a picture area always
// remains inside the frame and the mat.
namespace lumadesk {

// The limits for a long side L, a frame width F and a mat width M (pixels):
//   mat maximum   = (L - ((F + 2) x 2 + 60)) div 2
//   frame maximum = (L - ((M + 2) x 2 + 60)) div 2
//   smallest long side = max((F + 2 + M) x 2 + 60, 136)
// Raw values; a long side too short for the other value gives a negative maximum.
struct TStyleLimits {
    int FrameMax = 0;
    int MatMax = 0;
    int MinLongSize = 0;
    bool operator==(const TStyleLimits&) const = default;
};
TStyleLimits LimitStyleSizes(int LongSize, int FrameSize, int StandMargin);

// The maxima the frame and mat controls take: the raw maximum, never below 0 and never above
// the design range (DesignMax), so that every value the controls offer is one the settings
// file keeps at the next start.
int ControlMaximum(int RawMax, int DesignMax);

} // namespace lumadesk
