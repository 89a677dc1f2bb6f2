#pragma once
// The main window as the options dialog sees it, for the dialog's tests.
#include "options/UnitOption.h"
#include "settings/StandGeometry.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace optionstest {

using namespace lumadesk;

// The main window as the dialog sees it: answers from fields, commands into a log.
class FakeHost : public TOptionHost {
public:
    std::string Folder;
    bool ThumbOn = false;
    bool NavigatorVisible = false;
    std::optional<int> CheckedEffect;
    std::vector<std::string> Log;
    std::vector<std::string> Messages;
    QObject* NextSender = nullptr;

    std::string CurrentFolder() const override { return Folder; }
    void pmnNextPClick(QObject* Sender) override
    {
        NextSender = Sender;
        Log.push_back("next");
    }
    bool ThumbStripOn() const override { return ThumbOn; }
    void pmnThumbClick() override { Log.push_back("thumb"); }
    bool DirNavigatorVisible() const override { return NavigatorVisible; }
    void pmnDirListClick() override { Log.push_back("dirlist"); }
    void SetDirNavigatorHeight(int height) override { Log.push_back("height " + std::to_string(height)); }
    void ScrollDirNavigatorToSelection() override { Log.push_back("scroll"); }
    void RestoreTopMost() override { Log.push_back("topmost"); }
    void SetTrayAutoPopup(bool on) override { Log.push_back(on ? "tray on" : "tray off"); }
    std::optional<int> CheckedEffectItem() const override { return CheckedEffect; }
    void SetEffectItemChecked(int index, bool checked) override
    {
        Log.push_back((checked ? "tick " : "untick ") + std::to_string(index));
        CheckedEffect = checked ? std::optional<int>(index) : std::nullopt;
    }
    void ClickEffectItem(int index) override
    {
        Log.push_back("click " + std::to_string(index));
        CheckedEffect = index;
    }
    void ShowInformation(const std::string& text) override { Messages.push_back(text); }

    // The window's part of OK and Cancel, kept apart from the close step's log.
    TPhotoFields Fields;
    std::vector<std::string> WindowLog;
    TPhotoFields& PhotoFields() override { return Fields; }
    std::string SettingsFilePath() const override { return {}; }
    bool SaveSettings() override
    {
        WindowLog.push_back("save");
        return true;
    }
    int Monitor = 1080; // the height of the monitor showing the window
    int MonitorHeight() const override { return Monitor; }
    void SetSlideInterval(int ms) override { WindowLog.push_back("interval " + std::to_string(ms)); }
    void ApplyOptions(bool SizesChanged, bool ViewChanged) override { WindowLog.push_back("apply"); }
    void RestoreOptionsWindow() override { WindowLog.push_back("restore"); }

    // The previews of the style, opacity and effect pages, into the window's log.
    bool Maximised = false;
    TStandStyle Style = TStandStyle::MarginFit;
    bool Layered = true;
    bool StandMaximised() const override { return Maximised; }
    TStandStyle StandStyle() const override { return Style; }
    int RecalcStandardSize() override
    {
        WindowLog.push_back("calc");
        return CalcStandardSize(Fields.FStanderdLongSize, Fields.FFrameSize, Fields.FStandMargin).FMinLongSize;
    }
    void ShowStandardSize() override { WindowLog.push_back("standard " + std::to_string(Fields.FStanderdLongSize)); }
    void RelayoutStandStyle(bool Frame, bool Mat) override
    {
        WindowLog.push_back(std::string("relayout") + (Frame ? " frame " + std::to_string(Fields.FFrameSize) : "") +
                            (Mat ? " mat " + std::to_string(Fields.FStandMargin) : ""));
    }
    void ReapplyTranslucentStyle() override { WindowLog.push_back("alpha " + std::to_string(Fields.FAlphaValue)); }
    bool LayeredAvailable() const override { return Layered; }
    void LabelLook(int Label, QFont& Font, QColor& Text, QColor& Back) const override {}

    // The colours, fonts and samples of the colour and font pages.
    TPhotoControlValues Controls;
    std::array<std::string, 6> LabelTexts;
    QImage Picture;
    TPhotoControlValues* ControlValues() override { return &Controls; }
    void ApplyColorsAndFonts() override { WindowLog.push_back("colours and fonts"); }
    std::array<std::string, 6> LabelSampleTexts() override { return LabelTexts; }
    QImage PreviewPicture() override { return Picture; }
};

} // namespace optionstest
