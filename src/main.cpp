// Program entry.
#include "options/OptionSettings.h"
#include "options/UnitOption.h"
#include "photo/ProgramBody.h"
#include "photo/ProgramStart.h"
#include "photo/UnitPhoto.h"
#include "platform/AppPaths.h"
#include "platform/Application.h"
#include "platform/EndSignals.h"
#include "platform/Fonts.h"
#include "platform/HeapMemory.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/Translations.h"
#include "platform/TrayIcon.h"

#include <clocale>
#include <cstdlib>
#include <memory>

namespace {

// Boxes at an end nobody watches (logout, a signal, a display that went away) go to the standard
// error output instead of waiting for an answer.
lumadesk::StandardErrorMessages gUnattended;

} // namespace

int main(int argc, char** argv)
{
    using namespace lumadesk;
    KeepLargeBlocksOutOfHeaps();
    // From the first moment: a signal before the window exists ends the program as it always
    // did (nothing is open yet to save), one after it closes the window.
    InstallEndSignalHandlers();
    // Ask for X11 where there is one: window position, stay-on-top and the hot key need it.
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    TApplication app(argc, argv);
    // The music player refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Lumadesk"));
    InstallFontSubstitutes();
    InstallQtJapaneseTranslation(app);
    QApplication::setWindowIcon(DrawApplicationIcon());
    RealServices services;

    const AppPaths paths = AppPaths::Detect();
    std::string lockError;
    TProgramEntry entry = EnterProgram(paths, SingleInstance::DefaultFolder(lockError));
    if (!entry.Proceed)
        return 0;

    // The forms, in the order the others rely on: the main window first, then the options
    // dialog, which holds the lists and many live settings. The main window is shown before the
    // dialog is made, so that it reaches the screen meanwhile: its first show only posts the
    // check that reads the dialog's lists, which runs in the event loop, and nothing else
    // happens between the two.
    frmPhoto = new TfrmPhoto(paths);
    frmPhoto->FormCreate(frmPhoto);

    // The program ends when its main window closes, whatever other window is still open.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(frmPhoto, &TfrmPhoto::Closed, &app, [] { QCoreApplication::exit(0); });
    frmPhoto->show();
    FlushWindowRequests();

    TOptionSetup optionSetup;
    optionSetup.ProgramFolder = paths.ProgramFolder;
    optionSetup.Host = frmPhoto;
    optionSetup.TagLookup = MediaTagLookup();
    optionSetup.LoadSettings = OptionSettingsLoader(paths.SettingsFile());
    frmPOption = new TfrmPOption(std::move(optionSetup), frmPhoto);

    std::unique_ptr<ServicesScope> unattended;
    EndSignals endSignals([&unattended](int) {
        Services quiet = Svc();
        quiet.Messages = &gUnattended;
        unattended = std::make_unique<ServicesScope>(quiet);
        frmPhoto->CloseForEndSignal();
    });
    // Qt ends the process with exit() when the X connection breaks; what a close would write is
    // written on the way out.
    std::atexit([] {
        if (frmPhoto) {
            Svc().Messages = &gUnattended;
            frmPhoto->SaveAtAbruptEnd();
        }
    });
    const int rc = QApplication::exec();
    RemoveEndSignalHandlers();

    delete frmPOption;
    frmPOption = nullptr;
    delete frmPhoto;
    frmPhoto = nullptr;
    // Other instances may start alone from here on.
    entry.Instance.reset();
    return rc;
}
