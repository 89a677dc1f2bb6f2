#pragma once
// The colour page's mock-up of the main window, painted from the 27 colours: sheet 0 the photo
// stand with its six labels, sheet 1 full screen with the folder and music lists, the music
// control and the thumbnail strip. A click on an element names its colour item.
#include "options/pages/ColorRules.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace lumadesk {

class TColorPreview : public QWidget {
public:
    explicit TColorPreview(QWidget* parent = nullptr);

    void SetColors(const TColorSet& colors);
    // The picture the main window shows, drawn on the stand and in the thumbnail; none: both
    // stay empty.
    void SetPicture(const QImage& picture);
    void SetSheet(int sheet);
    int Sheet() const { return sheet_; }
    // Labels on their own background panels, or drawn straight on the stand's background.
    void SetUseLabelBk(bool use);
    bool UseLabelBk() const { return useLabelBk_; }
    // Places the label panels by the label position (0 top left .. 3 bottom right).
    void ArrangeLabels(int labelPos);

    // The elements of the shown sheet, back to front, each with its colour item.
    std::vector<std::pair<int, QRect>> Elements() const;
    // The item of the front-most element at `point`; -1 where there is none.
    int ItemAt(QPoint point) const;
    // The panel of label `label` on the photo-stand sheet.
    QRect LabelPanel(int label) const { return Panels()[label]; }

    std::function<void(int item)> ElementClicked;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    TPanelSizes PanelSizes() const;
    TPanelRects Panels() const;

    TColorSet colors_ {};
    QImage picture_;
    int sheet_ = 0;
    bool useLabelBk_ = true;
    int labelPos_ = 1;
};

} // namespace lumadesk
