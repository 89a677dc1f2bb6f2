// The saver page's password button.
#include "options/UnitOption.h"

#include "tools/password/PasswordSetDlg.h"
#include "platform/AppPaths.h"
#include "platform/ModalService.h"
#include "platform/Services.h"

namespace lumadesk {

void TfrmPOption::Button17Click()
{
    if (!Svc().Modal)
        return;
    const std::string settingsFile =
        setup_.Host ? setup_.Host->SettingsFilePath() : AppPaths::Join(setup_.ProgramFolder, "lumadesk.ini");
    TPasswordSetDlg dialog(settingsFile, this);
    Svc().Modal->ShowModal(dialog);
    // Only a password that reached the settings file counts.
    if (!dialog.FStored.empty())
        FPassword = dialog.FStored;
}

} // namespace lumadesk
