// Program entry.
#include "photo/ProgramBody.h"
#include "photo/UnitPhoto.h"
#include "platform/AppPaths.h"
#include "platform/Application.h"
#include "platform/Fonts.h"
#include "platform/Services.h"

#include <clocale>

int main(int argc, char** argv)
{
    // Ask for X11 where there is one: window position, stay-on-top and the hot key need it.
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    lumadesk::TApplication app(argc, argv);
    // The music player refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Lumadesk"));
    lumadesk::InstallFontSubstitutes();
    lumadesk::RealServices services;

    const lumadesk::AppPaths paths = lumadesk::AppPaths::Detect();
    std::string lockError;
    const lumadesk::TProgramEntry entry =
        lumadesk::EnterProgram(paths, lumadesk::SingleInstance::DefaultFolder(lockError));
    if (!entry.Proceed)
        return 0;

    lumadesk::frmPhoto = new lumadesk::TfrmPhoto(paths);
    lumadesk::frmPhoto->ShowLastPictureAtStart();
    lumadesk::frmPhoto->show();
    const int rc = QApplication::exec();
    delete lumadesk::frmPhoto;
    lumadesk::frmPhoto = nullptr;
    return rc;
}
