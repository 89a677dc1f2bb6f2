// Showing another folder: the work is done by TFolderShower, which reaches the window through
// TPhotoFolderShowHost.
#include "photo/UnitPhoto.h"

#include "photo/PictureSurface.h"
#include "photo/foldershow/FolderShowHost.h"
#include "photo/foldershow/FolderShower.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/TTimer.h"
#include "settings/ListBoxItems.h"

#include <QLabel>
#include <QListWidget>

namespace lumadesk {

// What the folder path reads from the window and asks of it. It holds the part, and goes with
// the window as its child.
class TfrmPhoto::TPhotoFolderShowHost : public QObject, public TFolderShowHost {
public:
    explicit TPhotoFolderShowHost(TfrmPhoto& form) : QObject(&form), f(form) {}

    TFolderShower Shower{*this};

    TPictureFolder& PictureList() override { return f.FileListBox1; }
    TShuffleBag& PictureBag() override { return f.ListBoxTmp; }
    bool& ShuffleFolderDone() override { return f.FShuffleFolderDone; }
    int FolderIndex() const override { return f.Options() ? ListBoxItemIndex(f.Options()->FolderListBox()) : -1; }
    int FolderCount() const override { return f.Options() ? f.Options()->FolderListBox()->count() : 0; }
    void SetFolderIndex(int Index) override
    {
        if (f.Options())
            SetListBoxItemIndex(f.Options()->FolderListBox(), Index);
    }

    bool SlideshowRunning() const override { return f.TimerP->Enabled(); }
    bool OrganiseChecked() const override { return f.pmnFileEdit->Checked(); }
    bool RandomOrder() const override { return f.Options() && f.Options()->IsOn(TOptionSwitch::RandomOrder); }

    bool ShowPictureFile(const std::string& File, std::string& Reason) override
    {
        f.FGFile = File;
        return f.RenderPicture(false, &Reason);
    }
    void ShownFileBackToLoaded() override { f.FGFile = f.FLoadedFile; }
    void ShowNoPicture() override { f.ShowNoPicture(); }
    bool ShowStep(const TStepResult& Result, QObject* Sender) override { return f.ShowStep(Result, Sender); }
    void StepTail(QObject* Sender, bool FolderMoved) override { f.StepTail(Sender, FolderMoved); }
    void ShownFolderChanged(QObject* Sender, bool FolderMoved) override { f.ShownFolderChanged(Sender, FolderMoved); }

    void OrganiseShowFolderFromList(const std::string& Folder) override { f.OrganiseShowFolderFromList(Folder); }
    void DrawFromFreshBag() override
    {
        lumadesk::DrawFromFreshBag(f.StepModels(), f.Options()->IsOn(TOptionSwitch::ThroughFolderList),
                                   CurrentPictureRandom());
    }

    void ReportUndecodablePicture(const std::string& File, const std::string& Reason) override
    {
        f.ReportUndecodablePicture(File, Reason);
    }
    void ShowError(const std::string& Text) override
    {
        if (Svc().Messages)
            Svc().Messages->Error(Text);
    }
    void TellUnreadableFolders(const std::vector<std::string>& Folders) override { f.FVanished->TellUnreadable(Folders); }

private:
    TfrmPhoto& f;
};

void TfrmPhoto::CreateFolderShower() { FFolderShower = &(new TPhotoFolderShowHost(*this))->Shower; }

void TfrmPhoto::ShowNoPicture()
{
    ClearPicture();
    for (QLabel* label : {lblGName, lblNum, lblDate}) {
        label->clear();
        label->hide();
    }
    // The picture that was on screen is no longer the window's: nothing redraws or checks it.
    FGFile.clear();
    FLoadedFile.clear();
    ScrollBox1->update();
}

} // namespace lumadesk
