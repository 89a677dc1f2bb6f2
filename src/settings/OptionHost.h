#pragma once
// What the options dialog (and the tools that stand in for it, as the about box) ask of the main
// window. The main window implements it; the dialog holds it as a pointer, so neither needs the
// other's headers.
#include "settings/PhotoSettings.h"

#include <QImage>

#include <array>
#include <optional>
#include <string>

class QColor;
class QFont;
class QObject;

namespace lumadesk {

// What the dialog's close step needs from the main window. The main window implements it.
class TOptionHost {
public:
    virtual ~TOptionHost() = default;
    // The folder the main window shows pictures from (its file list's folder); "" when none.
    virtual std::string CurrentFolder() const = 0;
    // The next-picture command; with the dialog as Sender it shows the folder selected in ListBox2.
    virtual void pmnNextPClick(QObject* Sender) = 0;
    // The thumbnail strip is on (pmnThumb checked), and its command.
    virtual bool ThumbStripOn() const = 0;
    virtual void pmnThumbClick() = 0;
    // The folder navigator panel pnlListBoxDir: shown, its command, its height, and scrolling its
    // list so that the selected entry is the top one.
    virtual bool DirNavigatorVisible() const = 0;
    virtual void pmnDirListClick() = 0;
    virtual void SetDirNavigatorHeight(int height) = 0;
    virtual void ScrollDirNavigatorToSelection() = 0;
    // Puts the main window back in the topmost layer when it is maximised or kept on top.
    virtual void RestoreTopMost() = 0;
    // Whether the tray icon's menu opens on a right click.
    virtual void SetTrayAutoPopup(bool on) = 0;
    // The effect submenu: the position of its ticked item (none when no item is ticked), setting
    // an item's tick, and clicking an item as the user does.
    virtual std::optional<int> CheckedEffectItem() const = 0;
    virtual void SetEffectItemChecked(int index, bool checked) = 0;
    virtual void ClickEffectItem(int index) = 0;
    // An information box over the main window ("\r" is a line break).
    virtual void ShowInformation(const std::string& text) = 0;

    // ---- What the show, OK and Cancel steps need ----
    // The main window's settings fields: the show step loads controls from them, OK applies the
    // controls to them, Cancel puts back the ones the pages change while the dialog is open.
    virtual TPhotoFields& PhotoFields() = 0;
    // The settings file (the password dialog writes its key there).
    virtual std::string SettingsFilePath() const = 0;
    // Writes the whole settings file, the dialog's keys and the window's, in one write; a failure
    // is reported to the user. OK calls it, so what OK applied survives however the program ends.
    virtual bool SaveSettings() = 0;
    // The height of the monitor that shows the main window: the largest standard long side.
    virtual int MonitorHeight() const = 0;
    // The slideshow timer's interval in ms; 0 never fires (pictures change per music track).
    virtual void SetSlideInterval(int ms) = 0;
    // OK has put its values into PhotoFields(): the window takes the standard size and the sizes
    // of its frame style, then redraws by the first case that holds: SizesChanged (frame, mat or
    // long side) gives the new standard size and forgets the size saved before the dialog;
    // ViewChanged (resampling, enlarging, sharpening or mat) renders again; otherwise the window
    // returns to the size saved before the dialog. Then it fits the window and its labels.
    virtual void ApplyOptions(bool SizesChanged, bool ViewChanged) = 0;
    // Cancel has put the frame, mat and long side back into PhotoFields(): the window takes
    // them again and returns to the size it had before the dialog.
    virtual void RestoreOptionsWindow() = 0;

    // ---- What the live previews of the style and effect pages need ----
    // The window is in full screen or actual size: the style page changes values, previews nothing.
    virtual bool StandMaximised() const = 0;
    // The ticked frame style.
    virtual TStandStyle StandStyle() const = 0;
    // The window works out its standard size from FStanderdLongSize, FFrameSize and FStandMargin
    // and returns the smallest long side they allow (FMinLongSize).
    virtual int RecalcStandardSize() = 0;
    // The standard-size command: the window takes its standard size.
    virtual void ShowStandardSize() = 0;
    // The frame width of the style in use takes FFrameSize (Frame) and its mat FStandMargin
    // (Mat); then the picture is rendered again, the window fitted around it and its labels laid
    // out, and the window repainted.
    virtual void RelayoutStandStyle(bool Frame, bool Mat) = 0;
    // The ticked translucent style is applied again with FAlphaValue; none ticked: nothing.
    virtual void ReapplyTranslucentStyle() = 0;
    // The desktop can show translucent windows.
    virtual bool LayeredAvailable() const = 0;
    // The font and colours of one of the six information labels (name, count, date, music,
    // state, clock), for the label page's preview.
    virtual void LabelLook(int Label, QFont& Font, QColor& Text, QColor& Back) const = 0;
    // The window's colours and fonts as its controls hold them; null when it keeps none.
    virtual TPhotoControlValues* ControlValues() { return nullptr; }
    // OK has put the colours and fonts into PhotoFields() and ControlValues(): the window, its
    // labels and its navigator lists show them.
    virtual void ApplyColorsAndFonts() {}
    // The six labels' texts for the picture and music of the moment, as the font page's
    // samples; empty texts when there is nothing to show.
    virtual std::array<std::string, 6> LabelSampleTexts() { return {}; }
    // The picture shown, for the colour page's mock-up; null when none is shown.
    virtual QImage PreviewPicture() { return {}; }
};

} // namespace lumadesk
