#pragma once
// The style page of the options dialog: frame width, mat width and standard long side of the
// photo stand, which limit one another, and the opacity of the translucent styles. Every change
// reaches the main window at once and, while the window is not maximised, is shown on it.
#include <QObject>

class QSlider;
class QSpinBox;

namespace lumadesk {

class TfrmPOption;

class TStylePage : public QObject {
public:
    // Makes the page's controls on TabStyle.
    static void Build(TfrmPOption& Dialog);
    // Links each track bar with its up-down and connects the handlers.
    explicit TStylePage(TfrmPOption& Dialog);

    // The maxima of the frame and the mat and the minimum of the long side from the values now
    // held; lowers (raises) a value beyond them, passes the frame and mat to the main window.
    void LimitStyleSizes();
    // The main window shows the sizes now held (not while it is maximised).
    void PreviewStandStyle();
    // A track bar of the three sizes moved.
    void TrackBarChange(QSlider* Bar, QSpinBox* UpDown, bool LongSide);
    void TrackBar7Change();
    void FrameDefault();
    void MatDefault();
    void LongSizeDefault();
    void OpacityDefault();
    // Gives the three sizes their design ranges, so that any stored value fits before the
    // limits are worked out again (show step, Cancel).
    void WidenLimits();

private:
    TfrmPOption& d_;
    bool limiting_ = false;
};

} // namespace lumadesk
