#pragma once
// Rules of the picture surface that need no widget: the fade arithmetic and when a fade runs,
// how the current picture is drawn, the window colour of a display state, and the draw of a
// random colour effect.
#include "components/Bitmap24.h"
#include "components/picture/Picture.h"
#include "settings/PhotoSettings.h"

#include <functional>
#include <vector>

namespace lumadesk {

class RandomSource;

// ---- Fades -------------------------------------------------------------------------------------

// The shift k of a fade of FadeStep = 2^k steps: 8, 16, 32, 64, 128 give 3 .. 7. Any other count
// (the settings never give one) fades in 32 steps.
int FadeShiftOf(int FadeStep);

// The brightness steps of a fade, N = 2^Shift: fading out N, N-1, .., 0; fading in 0, 1, .., N.
// N + 1 frames each.
std::vector<int> FadeOutSteps(int Shift);
std::vector<int> FadeInSteps(int Shift);

// One frame of a fade: every byte of every pixel is (source byte x Step) >> Shift. Frame takes
// the source's size; step N gives the source back, step 0 black.
void FadeFrame(const Bitmap24& Source, int Step, int Shift, Bitmap24& Frame);

// A render fades out the old picture and fades in the new one only on a step of a running
// slideshow, with the fade change style (1), in a maximised window.
bool FadeRuns(bool SlideshowRunning, int ChangeImageStyle, bool TimerStep, bool Maximised);

// ---- Painting ----------------------------------------------------------------------------------

// How the surface draws the current picture.
enum class TPaintKind {
    DisplayBitmap,   // the displayed bitmap, centred
    AnimatedGif,     // a GIF of several frames, through the GIF animator
    TransparentGif,  // a one-frame GIF with a transparent colour, drawn once through the animator
    TransparentPng,  // a PNG with alpha or a transparent colour, through its own pixels
};

struct TPaintInputs {
    bool EffectSelected = false;   // a colour effect other than "OFF" is ticked
    bool SlideshowRunning = false;
    bool ActualSize = false;       // OriginalSizeMode
    PictureFormat Format = PictureFormat::Bitmap;
    bool PngTransparent = false;   // alpha channel or transparent colour
    int GifFrames = 0;
    bool GifTransparent = false;   // any frame has a transparent colour
};

// A colour effect always shows the displayed bitmap, and so does a slideshow outside actual
// size; otherwise GIF animation and PNG transparency are drawn from the picture itself.
TPaintKind PaintKindOf(const TPaintInputs& In);

// ---- Window colour ----------------------------------------------------------------------------

// The full-screen colour when maximised; white in the white-edge style; the photo-stand colour
// otherwise.
TColorRef BackColorOf(bool Maximised, bool WhiteFrameStyle, TColorRef FBkColor, TColorRef FBkMaxColor);

// ---- Random colour effect ---------------------------------------------------------------------

// The effect position a slideshow step switches to: drawn uniformly among the entries that are
// real effects (IsEffect) and differ from Current. When no entry qualifies Current is kept, so
// the draw always ends.
int PickRandomEffect(const std::vector<int>& Entries, int Current, const std::function<bool(int)>& IsEffect,
                     RandomSource& Random);

} // namespace lumadesk
