#include "options/DialogFit.h"

#include "settings/StandGeometry.h"

#include <QEvent>
#include <QWidget>

namespace lumadesk {

TDialogFit::TDialogFit(QWidget* dialog, QSize design)
    : QObject(dialog)
    , dialog_(dialog)
    , design_(design)
{
    dialog_->setFixedSize(design_);
    dialog_->installEventFilter(this);
}

QMargins TDialogFit::Frame() const
{
    const QRect inner = dialog_->geometry();
    const QRect outer = dialog_->frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void TDialogFit::Place(const QRect& workArea)
{
    area_ = workArea;
    placedWith_ = Frame();
    const TDialogPlace place = FittedDialogPlace(design_, placedWith_, area_);
    dialog_->setFixedSize(place.Size);
    dialog_->move(place.Position);
}

bool TDialogFit::eventFilter(QObject* watched, QEvent* event)
{
    // The frame arrives after the dialog shows; a dialog placed without it would reach past
    // the bottom of a screen it only just fits.
    if (watched == dialog_ && area_.isValid() && dialog_->isVisible() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show) &&
        Frame() != placedWith_)
        Place(area_);
    return false;
}

} // namespace lumadesk
