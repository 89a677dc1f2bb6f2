#include "photo/UnitPhoto.h"

#include "platform/MenuQt.h"
#include "platform/ShortcutDispatcher.h"
#include "platform/TTimer.h"

#include <QContextMenuEvent>
#include <QPalette>

namespace lumadesk {

TfrmPhoto* frmPhoto = nullptr;

TfrmPhoto::TfrmPhoto(const AppPaths& paths, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), FPaths(paths)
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

    TimerP = new TTimer(this);
    CreateDisplayControls();

    LoadSettings();
    UpgradeSettings17();
}

TfrmPhoto::~TfrmPhoto() = default;

void TfrmPhoto::contextMenuEvent(QContextMenuEvent* event)
{
    PopupMenuAt(*PopupMenuPhoto, event->globalPos(), this);
    event->accept();
}

} // namespace lumadesk
