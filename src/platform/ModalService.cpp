#include "platform/ModalService.h"

namespace lumadesk {

int ModalResultOf(int dialogResult)
{
    return dialogResult == QDialog::Rejected ? mrCancel : dialogResult;
}

int QtModalService::ShowModal(QDialog& dialog)
{
    return ModalResultOf(dialog.exec());
}

} // namespace lumadesk
