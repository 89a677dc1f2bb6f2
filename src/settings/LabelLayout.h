#pragma once
// Which information labels show in which display mode, and where: the display mode found from
// the window's state, the visibility flags of each mode, the margin and room the labels have,
// and their sizes and places as a plain function of their measured texts.
#include "settings/LabelTexts.h"
#include "settings/PhotoSettings.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace lumadesk {

// The seven display modes the labels are chosen for, named by the suffix of their settings keys.
enum class TLabelMode { Stand, Max, MaxD, Sl, MaxSl, MaxDSl, MaxBSl };
inline constexpr int kLabelModeCount = 7;

bool IsSlideshowMode(TLabelMode mode);

// What the labels need to know of the window.
struct TLabelContext {
    bool Slideshow = false;      // the slideshow timer runs
    bool Maximised = false;      // full screen or actual size
    bool Navigator = false;      // the navigator is switched on
    bool DirListShown = false;   // the folder list panel shows
    bool MusicListShown = false; // the music list panel shows
    int DirListWidth = 0;
    int DirListLeft = 0;
    int MusicListWidth = 0;
    bool ThumbStrip = false;     // the thumbnail strip is on
    int ThumbLayout = 1;         // its layout
    bool GifAnimating = false;   // the picture is painted as a GIF animation
    int ClientWidth = 0;         // the picture area the labels float over
    int ClientHeight = 0;
    TListPosition Pictures;      // the shown picture among the pictures of its folder
    int PicturesInBag = 0;       // pictures left in the random order's bag
    TPlayState PlayState = TPlayState::None;
};

// The display mode. In a full-screen slideshow with the navigator on, the folder list wins when
// both lists show; when neither shows, the navigator counts as off.
TLabelMode ResolveLabelMode(const TLabelContext& context);

// One visibility flag: the field of the main window and its settings key.
struct TLabelFlag {
    TLabelMode Mode;
    int Label; // TLabelKind
    bool TPhotoFields::*Field;
    const char* Key;
};

// The flag of a label in a mode; nullptr for the music and state labels outside slideshows.
const TLabelFlag* FindLabelFlag(TLabelMode mode, int label);
// The name flag of a mode (true: the name label shows the file name).
const TLabelFlag& NameFileFlag(TLabelMode mode);

// The label menu's checks in a mode: each label's flag; the music item unchecked where the mode
// has no music flag, the state item as it was.
std::array<bool, kLabelCount> LabelChecksFor(const TPhotoFields& fields, TLabelMode mode,
                                             const std::array<bool, kLabelCount>& previous);

// Margin, room for a line of labels, and the right and bottom edges they are placed against.
struct TLabelArea {
    int Margin = 0;
    int Available = 0; // never negative
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TLabelArea&) const = default;
};
TLabelArea LabelArea(const TLabelContext& context, int standMargin, int maxMargin);

// The thumbnail strip in its layout 1 takes the picture labels to the bottom right and the clock
// beside the folder list.
bool StripLayout1(const TLabelContext& context);

struct TTextSize {
    int Width = 0;
    int Height = 0;
};

// Measures a text in the font of one label.
class TTextMeasurer {
public:
    virtual ~TTextMeasurer() = default;
    virtual TTextSize Measure(int label, const std::string& text) const = 0;
};

// The texts a label is sized by, the widest of them winning. The clock, the play time and the
// play state change while their labels show, and digits need not be equally wide in a
// proportional font: besides its own text, such a label is measured with every digit of its
// time (and every "-" of the play time's placeholder) replaced by one digit, for each of the ten
// digits; the state label with each of the three state words as well, and with `playTime` in
// place of the placeholder, as the play-time timer will show it.
std::vector<std::string> LabelSizingTexts(int label, const std::string& text, const std::string& playTime);

// What a label of LabelWidth pixels shows of Text: all of it when it fits (its width + 8), else
// the label's width of its start, so that the number and the beginning of a long name stay
// readable. Cut between characters, with no mark added; "" when not one character fits.
std::string FitLabelText(int label, const std::string& Text, int LabelWidth, const TTextMeasurer& measurer);

struct TLabelRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool Visible = false;
    bool operator==(const TLabelRect&) const = default;
};
using TLabelRects = std::array<TLabelRect, kLabelCount>;

struct TLabelLayoutInput {
    std::array<std::optional<std::string>, kLabelCount> Texts; // nothing: the label is hidden
    TLabelArea Area;
    int Corner = 1;            // of the picture labels: 0 top left, 1 bottom left, 2 top right, 3 bottom right
    bool StripLayout1 = false;
    int DirListLeft = 0;
    std::string PlayTime;      // what the state label shows in place of "--:--/--:--"
};

// Sizes and places the six labels. A shown label is its text's width + 8 by its height + 4
// (the width of the widest of LabelSizingTexts),
// never wider than the room; a hidden one is 0 x 0. A name and count line (or state and clock
// line) wider than the room shortens the name (the state). The picture labels (name and count
// on one line, ending on the same row, the date below) sit in the corner, the music labels
// (music, then state and clock on one line) in the opposite one. A corner outside 0..3 places
// nothing: every label keeps its place from `previous`, as the music and state labels do beside
// the thumbnail strip's layout 1.
TLabelRects LayoutLabels(const TLabelLayoutInput& input, const TLabelRects& previous, const TTextMeasurer& measurer);

} // namespace lumadesk
