#pragma once
// The plain settings of the view, save, slideshow-effect and "others" pages: their
// "初期に戻す" buttons and the rules that enable the sharpening and fade-step controls.
#include <QObject>

namespace lumadesk {

class TfrmPOption;

class TViewPage : public QObject {
public:
    // Adds the default buttons and notes to the pages, whose other controls exist already.
    static void Build(TfrmPOption& Dialog);
    explicit TViewPage(TfrmPOption& Dialog);

    // Sharpening needs the high quality; the fade steps need the fade. Applied at every change of
    // the two combos, and by the show step, Cancel and the creation, which set them from code.
    void ApplyEnablingRules();
    void ViewDefault();
    void JpegDefault();
    void GifDefault();
    void PngDefault();
    void FadeStepDefault();
    void ClickZoneDefault();
    void HotKeyDefault();

private:
    TfrmPOption& d_;
};

} // namespace lumadesk
