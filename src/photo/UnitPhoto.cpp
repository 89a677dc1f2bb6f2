#include "photo/UnitPhoto.h"

#include <QPalette>

namespace lumadesk {

TfrmPhoto* frmPhoto = nullptr;

TfrmPhoto::TfrmPhoto(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Lumadesk"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setGeometry(369, 224, 635, 477);
}

TfrmPhoto::~TfrmPhoto() = default;

} // namespace lumadesk
