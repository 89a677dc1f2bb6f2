// The window thread's longest stall while a 24-MP photo is saved as PNG at the best compression
// through the save command as the menu runs it: a 5 ms timer on the window's thread notes the
// longest gap between its turns, from just before the command until the file is in place and
// the command is idle. The save dialog is answered by a script; everything else is the program's
// own (its workers, its encoder, its temporary file).
#include "BenchPictures.h"
#include "BenchWindowApp.h"

#include "picture/ColorEffects.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Services.h"
#include "tools/saveas/SaveAs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace lumadesk::bench {

namespace {

// Types the name into the save dialog with the PNG filter and presses OK.
class TypingModal : public ModalService {
public:
    explicit TypingModal(std::string name) : name_(std::move(name)) {}
    int ShowModal(QDialog& dialog) override
    {
        auto* save = qobject_cast<TSaveDialog*>(&dialog);
        if (!save)
            return mrCancel;
        // A modal dialog runs its own event loop: the window's timers and paints go on in it.
        dialog.show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        save->SetFilterIndex(4);
        save->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(name_));
        save->accept();
        return save->result() == QDialog::Accepted ? mrOk : mrCancel;
    }

private:
    std::string name_;
};

// A box would wait for a click nobody gives: its text goes to stderr.
class PrintedMessages : public MessageService {
protected:
    MsgResult DoShow(const MessageBoxSpec& box) override
    {
        std::fprintf(stderr, "message: %s\n", box.Text.c_str());
        failed = true;
        return MsgResult::OK;
    }

public:
    bool failed = false;
};

std::size_t FilesIn(const std::string& folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
        ++n;
    return n;
}

} // namespace

int SaveStall24mp()
{
    BenchWindowApp app;
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string target = folder + "/saved.png";

    TypingModal modal(target);
    PrintedMessages messages;
    Services services = Svc();
    services.Modal = &modal;
    services.Messages = &messages;
    ServicesScope scope(services);

    QWidget window;
    window.resize(1280, 800);
    window.show();
    const auto picture = std::make_shared<const Bitmap24>(MakeTestPicture(6000, 4000));
    TToolHost host;
    host.Window = &window;
    host.ShownFile = [folder] { return folder + "/shown.jpg"; };
    host.Picture = [picture] { return picture; };
    host.Effect = [](const Bitmap24& b) { return EffectNone(b); };
    host.FrozenEffect = [] { return std::function<Bitmap24(const Bitmap24&)>(); }; // effect OFF
    host.ReleaseTopMost = [] {};
    host.RestoreTopMost = [] {};
    TSaveAs saveAs(host);
    TSaveOptionValues options;
    options.PngCompress = 3; // best

    QElapsedTimer clock;
    clock.start();
    qint64 last = -1;
    qint64 longest = 0;
    bool started = false;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (last >= 0)
            longest = std::max(longest, now - last);
        last = now;
        // Done when the file is in place alone (no temporary beside it) and the command is idle.
        if (started && !saveAs.Busy() && FilesIn(folder) == 1 && std::filesystem::exists(target))
            QApplication::quit();
    });
    QTimer::singleShot(100, [&] {
        // As a click on the menu item: the command runs in one turn of the event loop.
        started = true;
        saveAs.Run(options);
    });
    QTimer::singleShot(120000, [&] { QApplication::exit(1); });
    tick.start();
    const int rc = QApplication::exec();
    if (rc != 0 || messages.failed) {
        std::fprintf(stderr, "the save did not finish\n");
        return 1;
    }
    std::printf("save_png_best_24mp_ui_longest_stall_ms: %.1f ms\n", longest / 1e6);
    std::fflush(stdout);
    return 0;
}

} // namespace lumadesk::bench
