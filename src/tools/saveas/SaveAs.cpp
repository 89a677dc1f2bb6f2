#include "tools/saveas/SaveAs.h"

#include "components/picture/PictureError.h"
#include "settings/ListFiles.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/BackgroundWork.h"
#include "platform/Services.h"
#include "tools/saveas/PictureSave.h"
#include "tools/saveas/SaveStep.h"
#include "tools/saveas/TransDlg.h"

#include <QApplication>
#include <QLabel>

#include <filesystem>
#include <new>
#include <utility>

namespace lumadesk {

namespace {

QStringList FilterList()
{
    QStringList filters;
    for (const char* f : kSaveFilters)
        filters << QString::fromUtf8(f);
    return filters;
}

bool Exists(const std::string& Path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::path(Path), ec);
}

} // namespace

TSaveDialog::TSaveDialog(QWidget* parent)
    : QFileDialog(parent, QString::fromUtf8(kSaveDialogTitle))
{
    setObjectName(QStringLiteral("SaveDialog1"));
    setOption(QFileDialog::DontUseNativeDialog);
    // The question is ours, about the name the format really writes.
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setNameFilters(FilterList());
}

int TSaveDialog::FilterIndex() const
{
    return static_cast<int>(nameFilters().indexOf(selectedNameFilter())) + 1;
}

void TSaveDialog::SetFilterIndex(int Index)
{
    const QStringList filters = nameFilters();
    if (Index >= 1 && Index <= filters.size())
        selectNameFilter(filters[Index - 1]);
}

std::string TSaveDialog::TypedFile() const
{
    const QStringList files = selectedFiles();
    return files.isEmpty() ? std::string() : files.front().toStdString();
}

void TSaveDialog::accept()
{
    bool canClose = true;
    if (OnCanClose)
        OnCanClose(canClose);
    if (canClose)
        QFileDialog::accept();
}

// One save under way. The window fills it and reads it between steps; a step's work, on a
// worker, writes only Save, Picture, Effect, Error and Written, and the window reads them after the
// step's end.
struct TSaveAs::TJob {
    std::string File;
    TSaveSettings Settings;
    // The picture as it was when the save began (never changed while shared) and the effect
    // ticked then, with its values; the worker applies it.
    std::shared_ptr<const Bitmap24> Picture;
    std::function<Bitmap24(const Bitmap24&)> Effect;
    std::optional<TPictureSave> Save;        // the encoder's picture, made by a worker
    std::string Error;
    bool Written = false;
    // The window's own: the step under way (none while the colour dialog shows), whether that
    // step writes the file, and whether the save has been reported or dropped.
    std::shared_ptr<TSaveStep> Step;
    bool Writing = false;
    bool Over = false;
};

namespace {

std::string CannotSave(const std::string& File, const std::exception& e)
{
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return File + " を保存できません。\r" + "メモリが足りません。";
    return WithSystemText(File + " を保存できません。", e.what());
}

// The encoder's picture: for a GIF the colour reduction, the longest part of its save.
template <class Job>
bool Prepare(Job& J)
{
    if (J.Save)
        return true;
    try {
        if (J.Effect)
            J.Save.emplace(J.Effect(*J.Picture), J.Settings);
        else
            J.Save.emplace(*J.Picture, J.Settings);
    } catch (const std::exception& e) {
        J.Error = CannotSave(J.File, e);
    }
    J.Picture.reset();
    J.Effect = nullptr;
    return J.Save.has_value();
}

// The encode and the write through the temporary file; nothing leaves it as an exception.
template <class Job>
void Write(Job& J)
{
    try {
        J.Written = SaveEncoded(J.File, [&] { return J.Save->Encode(); }, &J.Error);
    } catch (const std::exception& e) {
        J.Written = false;
        J.Error = CannotSave(J.File, e);
    }
    J.Save.reset();
}

} // namespace

TSaveAs::TSaveAs(TToolHost Host)
    : host_(std::move(Host))
{
}

TSaveAs::~TSaveAs()
{
    // No writer outlives the command: a file being written is finished, unreported.
    if (job_ && job_->Step) {
        if (job_->Writing)
            job_->Step->RunOrWait();
        else
            job_->Step->Drop();
        job_->Over = true;
    }
    if (busyShown_)
        QApplication::restoreOverrideCursor();
    whenWritten_ = nullptr;
}

bool TSaveAs::CanClose()
{
    if (!dialog_)
        return true;
    const std::optional<PictureFormat> format = SaveFormatOfFilter(dialog_->FilterIndex());
    const std::string typed = dialog_->TypedFile();
    if (!format || typed.empty())
        return false;
    const std::string file = SaveFileName(typed, *format);
    if (!Exists(file))
        return true;
    switch (Svc().Messages->WarningDefaultNo(file + kOverwriteQuestionTail)) {
    case MsgResult::Yes: return true;
    case MsgResult::No: return false;
    default: Svc().Messages->Plain(kAnswerYesOrNo); return false;
    }
}

std::optional<std::string> TSaveAs::ChooseFile()
{
    TSaveDialog dialog(host_.Window);
    const std::string start = SaveDialogStartName(host_.ShownFile());
    const std::string folder = FolderOfFile(start);
    if (!folder.empty())
        dialog.setDirectory(QString::fromStdString(folder));
    // Selected before the dialog shows: a selection made while it shows may be ignored.
    dialog.selectFile(QString::fromStdString(start));
    dialog.SetFilterIndex(1);
    dialog.OnCanClose = [this](bool& canClose) {
        if (OnCanClose)
            OnCanClose(canClose);
        else
            canClose = CanClose();
    };
    dialog_ = &dialog;
    const int result = Svc().Modal->ShowModal(dialog);
    dialog_ = nullptr;
    if (result != mrOk)
        return std::nullopt;
    const std::optional<PictureFormat> format = SaveFormatOfFilter(dialog.FilterIndex());
    const std::string typed = dialog.TypedFile();
    if (!format || typed.empty())
        return std::nullopt;
    return SaveFileName(typed, *format);
}

void TSaveAs::Run(const TSaveOptionValues& Options)
{
    // One save at a time: two writers must never race for one file.
    if (job_) {
        Svc().Messages->Information(kSaveStillRunning);
        return;
    }
    saved_.clear();
    if (host_.ShownFile().empty() || !host_.Picture()) {
        Svc().Messages->Information(kNoPictureToSave);
        return;
    }
    host_.ReleaseTopMost();
    if (const std::optional<std::string> file = ChooseFile()) {
        if (const std::optional<PictureFormat> format = PictureFormatForPath(*file))
            Start(*file, *format, Options);
    }
    host_.RestoreTopMost();
}

void TSaveAs::Start(const std::string& File, PictureFormat Format, const TSaveOptionValues& Options)
{
    auto job = std::make_shared<TJob>();
    job->File = File;
    try {
        job->Settings = SaveSettingsFor(Format, Options);
        // What the worker encodes is fixed here: a step, a slideshow or another effect while it
        // runs changes the window's picture, never this one. The picture is shared, not copied,
        // and the effect is applied on the worker, so the window does not wait for either.
        if (host_.FrozenEffect) {
            job->Picture = host_.ShownFile().empty() ? nullptr : host_.Picture();
            job->Effect = host_.FrozenEffect();
        } else {
            job->Picture = host_.PictureWithEffect();
        }
        if (!job->Picture)
            job->Picture = std::make_shared<const Bitmap24>();
    } catch (const std::exception& e) {
        Svc().Messages->Warning(CannotSave(File, e));
        return;
    }
    job_ = job;
    if (job->Settings.Transparent) {
        // The colour is picked on the picture as the file will hold it, so that is made first.
        Launch(job, [job] { Prepare(*job); }, &TSaveAs::AfterPrepare);
        return;
    }
    job->Writing = true;
    Launch(job,
           [job] {
               if (Prepare(*job))
                   Write(*job);
           },
           &TSaveAs::AfterWrite);
}

void TSaveAs::Launch(const std::shared_ptr<TJob>& Job, std::function<void()> Work,
                     void (TSaveAs::*Done)(const std::shared_ptr<TJob>&))
{
    auto step = std::make_shared<TSaveStep>(std::move(Work));
    Job->Step = step;
    ShowBusy(true);
    BackgroundWork* workers = Svc().Workers;
    if (!workers) {
        step->RunOrWait();
        (this->*Done)(Job);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    workers->Run(
        host_.Window, [step] { step->RunOrWait(); },
        [this, alive, Job, step, Done] {
            // Finished already at the program's end, or the command is gone.
            if (alive.expired() || Job->Over || Job->Step != step)
                return;
            (this->*Done)(Job);
        });
}

void TSaveAs::AfterPrepare(const std::shared_ptr<TJob>& Job)
{
    Job->Step.reset();
    ShowBusy(false);
    if (!Job->Save) {
        Report(Job);
        return;
    }
    host_.ReleaseTopMost();
    TTransDlg dialog(host_.Window);
    dialog.SetPicture(Job->Save->Preview());
    Svc().Modal->ShowModal(dialog);
    const std::optional<QPoint> at = dialog.Confirmed();
    const bool picked = at && Job->Save->PickTransparentAt(at->x(), at->y());
    if (!picked) {
        Job->Over = true;
        if (job_ == Job)
            job_.reset();
        host_.RestoreTopMost();
        Svc().Messages->Information(kSaveCancelled);
        return;
    }
    host_.RestoreTopMost();
    Job->Writing = true;
    Launch(Job,
           [Job] { Write(*Job); },
           &TSaveAs::AfterWrite);
}

void TSaveAs::AfterWrite(const std::shared_ptr<TJob>& Job)
{
    Job->Step.reset();
    Report(Job);
}

void TSaveAs::Report(const std::shared_ptr<TJob>& Job)
{
    Job->Over = true;
    if (job_ == Job)
        job_.reset();
    ShowBusy(false);
    if (!Job->Written) {
        Svc().Messages->Warning(Job->Error);
    } else {
        saved_ = Job->File;
        // The folder shown now: the window may have stepped elsewhere while the file was written.
        if (FolderOfFile(Job->File) == FolderOfFile(host_.ShownFile()) && OnSavedIntoShownFolder)
            OnSavedIntoShownFolder();
    }
    WrittenOrDropped();
}

bool TSaveAs::Writing() const
{
    return job_ && job_->Writing && job_->Step;
}

void TSaveAs::WhenWritten(std::function<void()> Then)
{
    whenWritten_ = std::move(Then);
    if (!Writing())
        WrittenOrDropped();
}

void TSaveAs::WrittenOrDropped()
{
    if (std::function<void()> then = std::exchange(whenWritten_, nullptr))
        then();
}

void TSaveAs::FinishBeforeExit()
{
    const std::shared_ptr<TJob> job = job_;
    // While the colour dialog shows nothing is being written; its answer comes back later.
    if (!job || !job->Step)
        return;
    if (!job->Writing) {
        // Only the picture for the colour dialog was being made: nothing is written, nothing lost.
        job->Step->Drop();
        job->Over = true;
        job_.reset();
        ShowBusy(false);
        WrittenOrDropped();
        return;
    }
    job->Step->RunOrWait();
    AfterWrite(job);
}

void TSaveAs::ShowBusy(bool On)
{
    if (On == busyShown_)
        return;
    busyShown_ = On;
    // The busy cursor with its arrow: the window can still be used while the save runs.
    if (On)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
    if (!host_.Window)
        return;
    if (!notice_) {
        notice_ = new QLabel(QString::fromUtf8(kSaving), host_.Window);
        notice_->setObjectName(QStringLiteral("lblSaving"));
        notice_->setFrameShape(QFrame::Box);
        notice_->setMargin(6);
        notice_->setAutoFillBackground(true);
        notice_->setBackgroundRole(QPalette::ToolTipBase);
        notice_->setForegroundRole(QPalette::ToolTipText);
    }
    if (!On) {
        notice_->hide();
        return;
    }
    notice_->adjustSize();
    notice_->move(8, std::max(0, host_.Window->height() - notice_->height() - 8));
    notice_->raise();
    notice_->show();
}

} // namespace lumadesk
