#pragma once
// Save as: the save dialog with its four formats, the one question about an existing file, the
// transparent colour for GIF and PNG, and the write that never destroys the file it replaces.
// The encode and the write run on a worker thread from a copy of the picture taken when the save
// begins, so the window keeps painting and stepping while a large picture is written.
#include "tools/ToolHost.h"
#include "tools/saveas/SaveRules.h"

#include <QFileDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QLabel;

namespace lumadesk {

inline constexpr const char kSaving[] = "保存しています…";
inline constexpr const char kSaveStillRunning[] =
    "別名で保存しています。保存が終わってからもう一度お試しください。";

// The save dialog: Qt's own dialog (a native one cannot keep itself open on the overwrite
// question), whose OK asks OnCanClose first.
class TSaveDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TSaveDialog(QWidget* parent = nullptr);
    // The filter chosen, 1..4 (JPEG, bitmap, GIF, PNG).
    int FilterIndex() const;
    void SetFilterIndex(int Index);
    // The name as typed (joined with the dialog's folder).
    std::string TypedFile() const;
    // Asked when OK is pressed; leaving CanClose false keeps the dialog open.
    std::function<void(bool& CanClose)> OnCanClose;

public slots:
    void accept() override;
};

class TSaveAs {
public:
    explicit TSaveAs(TToolHost Host);
    // A file being written is finished first; a save still waiting for its transparent colour
    // is dropped.
    ~TSaveAs();
    TSaveAs(const TSaveAs&) = delete;
    TSaveAs& operator=(const TSaveAs&) = delete;

    // The save command. Options: the save page as it stands. Returns once the work is handed to
    // a worker; while it runs, a second save is refused with a message.
    void Run(const TSaveOptionValues& Options);
    // The dialog's OK: the file the format will write is asked about when it exists; Yes lets
    // the dialog close, No keeps it open, any other answer says so and keeps it open.
    bool CanClose();
    // The dialog's CanClose step: set to the main window's SaveDialog1CanClose.
    std::function<void(bool& CanClose)> OnCanClose;
    // A file was saved into the shown picture's folder.
    std::function<void()> OnSavedIntoShownFolder;

    // A save is under way (being prepared, waiting for its colour, or being written).
    bool Busy() const { return job_ != nullptr; }
    // A file is being written, on a worker or waiting for one.
    bool Writing() const;
    // Then runs once, after the file being written is in place or its failure reported, or at
    // once when none is being written.
    void WhenWritten(std::function<void()> Then);
    // For the end of the program: a file being written is written to its end (on this thread
    // when no worker has taken it yet) and reported, so the window never goes with a save
    // half done; a save still being prepared wrote nothing and is dropped.
    void FinishBeforeExit();

    // The file the last save wrote ("" when it wrote none).
    const std::string& SavedFile() const { return saved_; }

private:
    struct TJob;
    std::optional<std::string> ChooseFile();
    void Start(const std::string& File, PictureFormat Format, const TSaveOptionValues& Options);
    void Launch(const std::shared_ptr<TJob>& Job, std::function<void()> Work, void (TSaveAs::*Done)(const std::shared_ptr<TJob>&));
    void AfterPrepare(const std::shared_ptr<TJob>& Job);
    void AfterWrite(const std::shared_ptr<TJob>& Job);
    void Report(const std::shared_ptr<TJob>& Job);
    void ShowBusy(bool On);
    void WrittenOrDropped();

    TToolHost host_;
    TSaveDialog* dialog_ = nullptr; // while it shows
    std::string saved_;
    std::shared_ptr<TJob> job_;      // the save under way
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QPointer<QLabel> notice_;        // "saving", on the window
    bool busyShown_ = false;
    std::function<void()> whenWritten_;
};

} // namespace lumadesk
