#pragma once
// The transparent-colour dialog: the picture as it will be saved, at its own size in a scroll
// box; a click picks the picture's own pixel under the mouse, OK confirms it.
#include "components/Bitmap24.h"

#include <QDialog>
#include <QPoint>

#include <optional>

class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;

namespace lumadesk {

class TTransDlg : public QDialog {
    Q_OBJECT
public:
    explicit TTransDlg(QWidget* parent = nullptr);

    // Shows Picture in Image1 and clears the pick (FormShow).
    void SetPicture(const Bitmap24& Picture);
    // A click on Image1 at a point of the picture: Panel1 shows that pixel's colour.
    void Image1Click(QPoint PicturePos);
    // OK: confirmed with the picked point (only once a point is picked); Cancel: nothing.
    void OKBtnClick();
    void CancelBtnClick();

    // The confirmed point of the picture; nothing unless OK was pressed after a pick.
    std::optional<QPoint> Confirmed() const { return confirmed_; }

    QScrollArea* ScrollBox1 = nullptr;
    QLabel* Image1 = nullptr;
    QFrame* Panel1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    Bitmap24 picture_;
    std::optional<QPoint> picked_;
    std::optional<QPoint> confirmed_;
};

} // namespace lumadesk
