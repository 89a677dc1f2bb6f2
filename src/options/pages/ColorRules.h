#pragma once
// The 27 colour items of the colour page: captions, defaults, where each one lives in the main
// window; the sheet of the preview each item is shown on; where the label panels of the
// preview sit; and the one-level undo of applying a colour.
#include "settings/PhotoSettings.h"

#include <QRect>
#include <QSize>
#include <array>
#include <optional>

namespace lumadesk {

inline constexpr int kColorItemCount = 27;

struct TColorItem {
    const char* Caption;
    TColorRef Default;
    // Exactly one of the two is set: a field of the window or a value of its controls.
    TColorRef TPhotoFields::*Field = nullptr;
    TColorRef TPhotoControlValues::*Control = nullptr;
};

const std::array<TColorItem, kColorItemCount>& ColorItems();

using TColorSet = std::array<TColorRef, kColorItemCount>;
TColorSet DefaultColors();
TColorSet ColorsOf(const TPhotoFields& fields, const TPhotoControlValues& controls);
void PutColors(const TColorSet& colors, TPhotoFields& fields, TPhotoControlValues& controls);

// The preview sheet that shows item `item`: 0 the photo stand (items 0-12), 1 full screen
// (13-24); the two items that are on neither alone (25, 26) leave `current`.
int SheetOfColorItem(int item, int current);

// The six label panels of the preview in this order: name, count, date, music title, play state,
// clock.
enum TPreviewLabel { plGname, plNum, plDate, plMnameP, plMstate, plClock, kPreviewLabelCount };
using TPanelRects = std::array<QRect, kPreviewLabelCount>;
using TPanelSizes = std::array<QSize, kPreviewLabelCount>;
// The picture group (name and count on one line, the date below) in corner `pos` (0 top left,
// 1 bottom left, 2 top right, 3 bottom right) of a W x H area and the music group (title, play
// state and clock below it) in the opposite corner, `margin` pixels from the edges.
TPanelRects ArrangeLabelPanels(int pos, QSize area, const TPanelSizes& sizes, int margin = 4);

// The size of the shown picture in the mock-up's stand (a panel of `panel`, 10 pixels clear
// around the long side) and in its thumbnail box, keeping the picture's proportions. Empty for a
// picture without pixels.
QSize StandPictureSize(QSize picture, QSize panel);
QSize ThumbPictureSize(QSize picture, QSize box);

// Applying a colour to an item with a one-level undo.
class TColorEdits {
public:
    TColorSet Colors {};
    // A colour taken by the picker or the colour dialog, waiting to be applied.
    TColorRef Chosen = 0;
    bool ColorChosen = false;
    // False, changing nothing, while no colour has been taken yet.
    bool Apply(int item);
    bool CanUndo() const { return undo_.has_value(); }
    // The item the undo went back to; nothing when there was nothing to undo.
    std::optional<int> Undo();
    void ForgetUndo() { undo_.reset(); }

private:
    struct TUndo {
        int Item;
        TColorRef Color;
    };
    std::optional<TUndo> undo_;
};

} // namespace lumadesk
