#pragma once
// The thumbnail strip beside the full-screen picture (Panel2): the thumbnail panel, a row of
// small buttons (pages, pictures, placement, open, close), the hint line and the organising
// mode's selection label. The window connects the buttons to its commands.
#include "tools/thumbs/StripRules.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QLabel;
class QToolButton;

namespace lumadesk {

class TImgPanel;

class TThumbStrip : public QWidget {
public:
    explicit TThumbStrip(QWidget* parent);

    TImgPanel* ImgPanel1 = nullptr;
    QToolButton* sbtnFirstPage = nullptr;
    QToolButton* sbtnPreviousPage = nullptr;
    QToolButton* sbtnPrevG = nullptr;
    QToolButton* sbtnNextG = nullptr;
    QToolButton* sbtnNextPage = nullptr;
    QToolButton* sbtnLastPage = nullptr;
    QToolButton* sbtnThumbChange = nullptr;
    QToolButton* sbtnOpen = nullptr;
    QToolButton* sbtnThumbClose = nullptr;
    QLabel* Label13 = nullptr; // hint line (the organising mode shows it)
    QLabel* Label15 = nullptr; // selection label (organising mode)

    // The strip's colour (also behind the thumbnails) and the colour of the file names.
    void SetColors(const QColor& Back, const QColor& Names);
    // Puts the thumbnail panel at these bounds and the buttons and labels under it.
    void PlaceThumbnails(const QRect& Bounds);

    // The mouse moved over the strip's background (Panel2MouseMove).
    std::function<void()> OnMouseMove;

    // The reading of the picture list the thumbnails were filled from (its Generation); 0 while
    // the strip holds none.
    std::uint64_t FilledFrom = 0;

    // The control under the mouse when the strip's menu was asked for; the menu's opening reads
    // it once and puts it back to Nothing.
    TThumbMenuInput::Under MenuUnder = TThumbMenuInput::Under::Nothing;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QToolButton* Button(const char* Name, const QString& Text, const QString& Tip);
};

} // namespace lumadesk
