#pragma once
// The main window as the options dialog's pages see it: fields to read and write, and a log of
// what the dialog asks of the window.
#include "options/UnitOption.h"

#include <array>
#include <string>
#include <vector>

namespace optionstest {

class FakeOptionHost : public lumadesk::TOptionHost {
public:
    std::string Folder; // the folder on display
    lumadesk::TPhotoFields Fields;
    lumadesk::TPhotoControlValues Controls;
    std::vector<std::string> Log;

    std::string CurrentFolder() const override { return Folder; }
    void pmnNextPClick(QObject*) override { Log.push_back("next"); }
    bool ThumbStripOn() const override { return false; }
    void pmnThumbClick() override {}
    bool DirNavigatorVisible() const override { return false; }
    void pmnDirListClick() override {}
    void SetDirNavigatorHeight(int) override {}
    void ScrollDirNavigatorToSelection() override {}
    void RestoreTopMost() override {}
    void SetTrayAutoPopup(bool) override {}
    std::optional<int> CheckedEffectItem() const override { return std::nullopt; }
    void SetEffectItemChecked(int, bool) override {}
    void ClickEffectItem(int) override {}
    void ShowInformation(const std::string& text) override { Log.push_back("info " + text); }
    lumadesk::TPhotoFields& PhotoFields() override { return Fields; }
    std::string SettingsFilePath() const override { return {}; }
    int MonitorHeight() const override { return 1080; }
    void SetSlideInterval(int ms) override { Log.push_back("interval " + std::to_string(ms)); }
    void ApplyOptions(bool, bool) override { Log.push_back("apply"); }
    void RestoreOptionsWindow() override { Log.push_back("restore"); }
    lumadesk::TPhotoControlValues* ControlValues() override { return &Controls; }
    void ApplyColorsAndFonts() override { Log.push_back("colours and fonts"); }
    std::array<std::string, 6> LabelTexts;
    std::array<std::string, 6> LabelSampleTexts() override { return LabelTexts; }
    QImage Picture;
    QImage PreviewPicture() override { return Picture; }
};

} // namespace optionstest
