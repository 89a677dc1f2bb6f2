#include "tools/saveas/SaveAs.h"

#include "components/picture/PictureError.h"
#include "settings/ListFiles.h"
#include "platform/MessageService.h"
#include "platform/ModalService.h"
#include "platform/Services.h"
#include "tools/saveas/PictureSave.h"
#include "tools/saveas/TransDlg.h"

#include <filesystem>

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

TSaveAs::TSaveAs(TToolHost Host)
    : host_(std::move(Host))
{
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
    saved_.clear();
    if (host_.ShownFile().empty() || !host_.Picture()) {
        Svc().Messages->Information(kNoPictureToSave);
        return;
    }
    host_.ReleaseTopMost();
    if (const std::optional<std::string> file = ChooseFile()) {
        if (const std::optional<PictureFormat> format = PictureFormatForPath(*file))
            Save(*file, *format, Options);
    }
    host_.RestoreTopMost();
}

void TSaveAs::Save(const std::string& File, PictureFormat Format, const TSaveOptionValues& Options)
{
    std::string error;
    std::optional<TPictureSave> job;
    try {
        const std::shared_ptr<const Bitmap24> picture = host_.PictureWithEffect();
        job.emplace(picture ? *picture : Bitmap24(), SaveSettingsFor(Format, Options));
    } catch (const std::exception& e) {
        Svc().Messages->Warning(WithSystemText(File + " を保存できません。", e.what()));
        return;
    }
    if (job->NeedsTransparentColour()) {
        TTransDlg dialog(host_.Window);
        dialog.SetPicture(job->Preview());
        Svc().Modal->ShowModal(dialog);
        const std::optional<QPoint> at = dialog.Confirmed();
        if (!at || !job->PickTransparentAt(at->x(), at->y())) {
            Svc().Messages->Information(kSaveCancelled);
            return;
        }
    }
    if (!SaveEncoded(File, [&] { return job->Encode(); }, &error)) {
        Svc().Messages->Warning(error);
        return;
    }
    saved_ = File;
    if (FolderOfFile(File) == FolderOfFile(host_.ShownFile()) && OnSavedIntoShownFolder)
        OnSavedIntoShownFolder();
}

} // namespace lumadesk
