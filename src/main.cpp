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
#include "platform/MessageDialog.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/Translations.h"
#include "platform/TrayIcon.h"

#include <clocale>
#include <cstdio>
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
    // From the first moment: an end signal waits until the program reads it (below), and a
    // second one ends the process at once.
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

    // The signals are read from here on. Until the main window shows, a box may wait for an
    // answer (the refusal of a second start, a settings error): the first signal closes it, what
    // it said goes to the standard error output, and the program ends; nothing is open yet to
    // save. Once the window shows, a signal closes the window as its menu would.
    std::unique_ptr<ServicesScope> unattended;
    auto goUnattended = [&unattended] {
        Services quiet = Svc();
        quiet.Messages = &gUnattended;
        unattended = std::make_unique<ServicesScope>(quiet);
    };
    int endedBeforeWindow = 0;
    bool windowShown = false;
    EndSignals endSignals([&](int signal) {
        goUnattended();
        if (windowShown) {
            frmPhoto->CloseForEndSignal();
            return;
        }
        endedBeforeWindow = signal;
        std::fprintf(stderr, "lumadesk: ended by signal %d before the window was shown\n", signal);
        CloseModalWindowsForEnd();
    });

    const AppPaths paths = AppPaths::Detect();
    std::string lockError;
    TProgramEntry entry = EnterProgram(paths, SingleInstance::DefaultFolder(lockError));
    if (endedBeforeWindow != 0)
        return 128 + endedBeforeWindow;
    if (!entry.Proceed)
        return 0;

    // The forms, in the order the others rely on: the main window first, then the options
    // dialog, which holds the lists and many live settings. The main window is shown before the
    // dialog is made, so that it reaches the screen meanwhile: its first show only posts the
    // check that reads the dialog's lists, which runs in the event loop, and nothing else
    // happens between the two.
    frmPhoto = new TfrmPhoto(paths);
    frmPhoto->FormCreate(frmPhoto);
    if (endedBeforeWindow != 0) {
        delete frmPhoto;
        frmPhoto = nullptr;
        return 128 + endedBeforeWindow;
    }

    // The program ends when its main window closes, whatever other window is still open.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(frmPhoto, &TfrmPhoto::Closed, &app, [] { QCoreApplication::exit(0); });
    frmPhoto->show();
    windowShown = true;
    FlushWindowRequests();

    TOptionSetup optionSetup;
    optionSetup.ProgramFolder = paths.ProgramFolder;
    optionSetup.Host = frmPhoto;
    optionSetup.TagLookup = MediaTagLookup();
    optionSetup.LoadSettings = OptionSettingsLoader(paths.SettingsFile());
    frmPOption = new TfrmPOption(std::move(optionSetup), frmPhoto);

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
