#include "photo/UnitPhoto.h"

#include "platform/MenuQt.h"
#include "platform/ShortcutDispatcher.h"

#include <QContextMenuEvent>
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

    CreatePhotoMenus();
    FShortcutDispatcher = new TShortcutDispatcher(this);
    FShortcutDispatcher->SetPopupMenu(this, PopupMenuPhoto);
    FShortcutDispatcher->Install(this);
}

TfrmPhoto::~TfrmPhoto() = default;

void TfrmPhoto::contextMenuEvent(QContextMenuEvent* event)
{
    PopupMenuAt(*PopupMenuPhoto, event->globalPos(), this);
    event->accept();
}

} // namespace lumadesk
