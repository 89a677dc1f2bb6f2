#include "photo/ProgramBody.h"

#include "settings/SettingKeys.h"
#include "platform/IniFile.h"
#include "platform/MessageService.h"
#include "platform/Services.h"

#include <cstdio>

namespace lumadesk {

namespace {

const char kInstanceName[] = "Lumadesk";
const char kAlreadyRunning[] =
    "Lumadesk はすでに起動しています。\r二重起動することはできません。\r\r"
    "※ 二重起動の許可は[オプション]で設定できます。";

} // namespace

TProgramEntry EnterProgram(const AppPaths& paths, const std::string& lockFolder)
{
    TProgramEntry entry;
    // An unreadable settings file is reported by the main window when it reads its keys;
    // here it only means that several instances are not allowed.
    IniFile ini;
    const bool readable = ini.Load(paths.SettingsFile());
    const bool multiBoot = readable && ReadBoolKey(ini, SharedKey::MultiBoot);

    std::string error;
    entry.Instance = SingleInstance::Join(kInstanceName, lockFolder, error);
    if (!entry.Instance) {
        std::fprintf(stderr, "lumadesk: no single-instance guard: %s\n", error.c_str());
        return entry;
    }
    if (!entry.Instance->OtherWasRunning())
        return entry;

    if (!multiBoot) {
        if (Svc().Messages)
            Svc().Messages->Show({MsgKind::Plain, "情報", kAlreadyRunning, MsgButtons::OK});
        entry.Proceed = false;
        entry.Instance.reset();
        return entry;
    }

    // This instance's window starts beside the one stored last, so the two do not cover
    // each other exactly.
    // A missing position counts as 0; a stored one keeps to the range the window reads it in, so
    // the move cannot overflow.
    const TKeyRule left {"Photo", "Left", 0, SettingRange::PositionMin, SettingRange::PositionMax};
    const TKeyRule top {"Photo", "Top", 0, SettingRange::PositionMin, SettingRange::PositionMax};
    ini.WriteInteger("Photo", "Left", ReadIntKey(ini, left) + 20);
    ini.WriteInteger("Photo", "Top", ReadIntKey(ini, top) - 20);
    if (!ini.Save(&error) && Svc().Messages)
        Svc().Messages->Error(error);
    return entry;
}

} // namespace lumadesk
