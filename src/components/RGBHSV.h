#pragma once
// Conversion of one colour between RGB and HSV, in single precision.
//
// H is the hue as a fraction of a turn (0 red, 1/6 yellow, 1/3 green, 1/2 cyan, 2/3 blue,
// 5/6 magenta); a negative H means "no hue" (a grey). S is the saturation 0..1. V and the RGB
// channels share the caller's scale (the program uses 0..255).
//
// Intermediate values are computed in long double and stored as float where the routine keeps
// a value, which reproduces the tint colours the effects depend on exactly.

namespace lumadesk {

// A negative (or NaN) H gives the grey V, V, V. A hue of 1 or more wraps around the circle,
// so H = 1 is red again.
void HSVToRGB(float H, float S, float V, float& R, float& G, float& B);

// A grey (all three channels equal) gives H = -1, S = 0, V = R; otherwise 0 <= H < 1.
// Equal maxima are taken in the order red, green, blue.
void RGBToHSV(float R, float G, float B, float& H, float& S, float& V);

} // namespace lumadesk
