#pragma once
// The label pages of the options dialog: a tree of nine sub-pages (layout, the seven display
// modes, contents) and a small preview of the labels of the mode being edited.
#include "options/pages/LabelPreviewRules.h"

#include <QObject>

class QCheckBox;
class QComboBox;

namespace lumadesk {

class TfrmPOption;

class TLabelPage : public QObject {
public:
    // Makes the page's controls on TabLabel.
    static void Build(TfrmPOption& Dialog);
    explicit TLabelPage(TfrmPOption& Dialog);

    // The controls of a display mode (0 photo stand .. 6 MaxBSl): its six check boxes in label
    // order (null where the mode has none) and its name combo.
    std::array<QCheckBox*, kLabelCount> ModeChecks(int Mode) const;
    QComboBox* NameCombo(int Mode) const;
    TLabelSubPage ShownSubPage() const;

    void TreeChange();
    void SetPreviewLabelTexts();
    void ShowPreviewLabels();
    void ArrangePreviewLabels();
    void ModeCheckClick(int Mode);
    void NameComboChange(int Mode);
    void ModeDefault(int Mode);
    void LayoutDefault();
    void ContentClick();
    void ContentDefault();
    void AllDefault();
    // The show step: the preview labels take the look of the main window's labels.
    void TakeLabelLook();

private:
    void ModePreview(int Mode);
    // The preview labels show these texts and flags, and are laid out again.
    void ShowPreviewTexts(const TPreviewTexts& Texts);
    TfrmPOption& d_;
    TLabelRects rects_ {};
};

} // namespace lumadesk
