// The picture-organising mode in the window: the mode's part (tools/organise) asks the strip,
// the file list, the folder list and the navigator through this host, and the window's handlers
// of the mode's names run its steps.
#include "photo/UnitPhoto.h"

#include "photo/foldershow/FolderShower.h"
#include "components/thumbs/ImgPanel.h"
#include "settings/ListFiles.h"
#include "settings/PictureNames.h"
#include "photo/PictureSurface.h"
#include "photo/navigator/Navigator.h"
#include "platform/Services.h"
#include "platform/MessageService.h"
#include "tools/organise/OrganiseCommands.h"
#include "tools/organise/OrganiseMode.h"
#include "tools/thumbs/StripRules.h"
#include "tools/thumbs/ThumbStrip.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QSessionManager>
#include <QToolButton>

namespace lumadesk {

namespace {

unsigned RgbOf(TColorRef c)
{
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

} // namespace

class TfrmPhoto::TPhotoOrganiseHost : public QObject, public TOrganiseHost {
public:
    explicit TPhotoOrganiseHost(TfrmPhoto& form)
        : QObject(&form)
        , f(form)
    {
    }

    // The navigator's unregistered-folder entry while the mode is on, and the entry the mode
    // chose (-1: that entry).
    bool UnregisteredEntry = false;
    int NavigatorEntry = -1;

    std::vector<std::string> RegisteredFolders() const override
    {
        return f.Options() ? f.Options()->FolderList() : std::vector<std::string>();
    }
    void UnregisterFolder(int index) override
    {
        TOptionState* options = f.Options();
        if (!options || index < 0 || index >= options->FolderListBox()->count())
            return;
        delete options->FolderListBox()->takeItem(index);
        StoreFolderList();
        f.OrganiseNavigatorChanged();
    }
    void RegisterFolder(const std::string& folder) override
    {
        TOptionState* options = f.Options();
        if (!options)
            return;
        AddListBoxItem(options->FolderListBox(), folder);
        SetListBoxItemIndex(options->FolderListBox(), options->FolderListBox()->count() - 1);
        // Only the list is stored: options confirmed before stay as they are.
        StoreFolderList();
        f.OrganiseNavigatorChanged();
    }
    void SelectNavigatorEntry(int index) override
    {
        // No registered folder is current while an unregistered one shows, so that a click on
        // any registered folder in the navigator shows it.
        if (TOptionState* options = f.Options())
            SetListBoxItemIndex(options->FolderListBox(), index);
        NavigatorEntry = index;
        f.OrganiseNavigatorSelect();
    }
    void AddUnregisteredEntry() override
    {
        UnregisteredEntry = true;
        f.OrganiseNavigatorChanged();
    }
    void RemoveUnregisteredEntry() override
    {
        UnregisteredEntry = false;
        f.OrganiseNavigatorChanged();
    }

    std::string ShownFolder() const override { return f.FileListBox1.Directory(); }
    int ShownCount() const override { return f.FileListBox1.Count(); }
    void ShowFolderFiles(const std::string& folder, const std::vector<std::string>& names,
        const std::string& select) override
    {
        f.FFolderShower->ShowOrganisedFolder(folder, names, select, &f);
    }
    void ClearFolderView(const std::string& folder) override
    {
        f.FFolderShower->ShowOrganisedFolder(folder, {}, {}, &f);
    }
    std::vector<std::string> SelectedNames() const override
    {
        std::vector<std::string> names;
        for (int i = 0; i < f.ImgPanel1->Count(); ++i) {
            if (f.ImgPanel1->IsSelected(i))
                names.push_back(NameOfFile(f.ImgPanel1->FileName(i)));
        }
        return names;
    }
    void EnterStripLayout() override { f.EnterOrganiseLayout(); }
    void LeaveStripLayout() override { f.LeaveOrganiseLayout(); }
    void PaintStripBackground() override { f.ApplyThumbColors(); }
    unsigned StripColor() const override { return f.Panel2->palette().color(QPalette::Window).rgb() & 0xFFFFFF; }
    unsigned SelectionColor() const override { return RgbOf(f.FControlValues.TSelColor); }
    unsigned FontColor() const override { return RgbOf(f.FControlValues.TGnameColor); }
    void SetHint(const std::string& text) override { f.Panel2->Label13->setText(QString::fromStdString(text)); }
    void CursorDefault() override { f.ScreenCursorDefault(); }
    void UpdateSelectionLabel() override
    {
        f.Panel2->Label15->setText(QString::fromStdString(SelectionLabel(f.ImgPanel1->SelCount(), f.ImgPanel1->Count())));
    }
    void ReleaseTopMost() override { f.ReleaseTopMost(); }
    void RestoreTopMost() override { f.RestoreTopMost(); }

private:
    void StoreFolderList()
    {
        const std::string report = ListSaveMessage(f.Options()->SaveFolderListFile());
        if (!report.empty())
            Svc().Messages->Error(report);
    }

    TfrmPhoto& f;
};

void TfrmPhoto::CreateOrganiseMode()
{
    FOrganiseHost = new TPhotoOrganiseHost(*this);
    FOrganise = new TOrganiseMode(*FOrganiseHost, ScrollBox1);
    FOrganise->pnlFileEditBtn->setParent(Panel2);
    FOrganise->SetHistories(FControlValues.DirFrom, FControlValues.DirTo);
    FOrganise->OnExit = [this] { sbtnExitClick(this); };

    pmnFileEdit->OnClick = [this](QObject* Sender) { pmnFileEditClick(Sender); };
    pmnEditCopy->OnClick = [this](QObject* Sender) { sbtnCopyClick(Sender); };
    pmnEditMove->OnClick = [this](QObject* Sender) { sbtnMoveClick(Sender); };
    pmnEditDelete->OnClick = [this](QObject* Sender) { sbtnDeleteClick(Sender); };
    pmnEditRename->OnClick = [this](QObject* Sender) { sbtnRenameClick(Sender); };
    pmnEditProperty->OnClick = [this](QObject* Sender) { pmnGFilePropertyClick(Sender); };
    ImgPanel1->OnMouseMove = [this] {
        if (pmnFileEdit->Checked())
            Panel2->Label13->setText(QString::fromUtf8(kHintMultiSelect));
    };

    // At the end of the desktop session the window closes without the mode's refusal.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { SessionEnding(); });
}

void TfrmPhoto::SessionEnding()
{
    FSessionEnding = true;
    close();
}

// ---- Entering and leaving ------------------------------------------------------------------

void TfrmPhoto::pmnFileEditClick(QObject* Sender)
{
    if (pmnFileEdit->Checked()) {
        FOrganise->Enter();
        PlaceOrganisePanels(); // again, now that the button row shows in its final font
    } else if (!FOrganise->Leave()) {
        pmnFileEdit->SetChecked(true); // the mode stays on; the user was told why
    }
}

void TfrmPhoto::sbtnExitClick(QObject* Sender)
{
    pmnFileEdit->SetChecked(false);
    pmnFileEditClick(Sender);
}

void TfrmPhoto::EnterOrganiseLayout()
{
    for (QToolButton* b : {Panel2->sbtnThumbChange, Panel2->sbtnOpen, Panel2->sbtnThumbClose})
        b->hide();
    if (!pmnThumb->Checked()) {
        pmnThumb->SetChecked(true);
        pmnThumbClick();
    } else if (FThumbLayout == 0) {
        pmnChangeClick(this);
    } else {
        PlaceThumbStrip();
        if (ImgPanel1->LastSelected() >= 0)
            ImgPanel1->MakeVisible(ImgPanel1->LastSelected());
    }
    DisplayPicture();
    PaintBox1->show();
    PlaceOrganisePanels();
    ImgPanel1->SetMultiSelect(true);
    const bool narrow = MonitorBounds().width() < 1024;
    Panel2->Label13->show();
    Panel2->Label15->setVisible(!narrow);
}

void TfrmPhoto::PlaceOrganisePanels()
{
    const QRect strip = Panel2->geometry();
    FOrganise->pnlFileEdit->setGeometry(strip.left(), strip.bottom() + 1 + 4, strip.width(), 110);
    FOrganise->pnlFileEdit->raise();
    // The button row takes the place of the strip's last three buttons, the selection label
    // follows it.
    const QRect thumbs = ImgPanel1->geometry();
    const QRect first = Panel2->sbtnThumbChange->geometry();
    FOrganise->pnlFileEditBtn->ensurePolished();
    FOrganise->pnlFileEditBtn->adjustSize();
    FOrganise->pnlFileEditBtn->move(first.left() + 8, first.top() - 2);
    FOrganise->pnlFileEditBtn->raise();
    const int labelLeft = FOrganise->pnlFileEditBtn->geometry().right() + 20;
    Panel2->Label15->setGeometry(labelLeft, first.top(), std::max(0, thumbs.right() - labelLeft), first.height());
}

void TfrmPhoto::LeaveOrganiseLayout()
{
    ImgPanel1->SetMultiSelect(false);
    PlaceThumbStrip();
    ImgPanel1->ClearSelection();
    const int index = FileListBox1.ItemIndex() >= 0 ? ImgPanel1->IndexOf(FileListBox1.FileName()) : -1;
    if (index >= 0) {
        ImgPanel1->Select(index, true);
        ImgPanel1->MakeVisible(index);
    }
    for (QToolButton* b : {Panel2->sbtnThumbChange, Panel2->sbtnOpen, Panel2->sbtnThumbClose})
        b->show();
    Panel2->Label13->hide();
    Panel2->Label15->hide();
}

void TfrmPhoto::OrganiseNavigatorChanged()
{
    if (!FNavigator)
        return;
    FNavigator->RebuildDirEntries();
    OrganiseNavigatorSelect();
}

bool TfrmPhoto::OrganiseUnregisteredEntryListed() const
{
    return FOrganiseHost && FOrganiseHost->UnregisteredEntry;
}

void TfrmPhoto::OrganiseNavigatorSelect()
{
    if (!FNavigator)
        return;
    if (FOrganiseHost && FOrganiseHost->UnregisteredEntry && FOrganiseHost->NavigatorEntry < 0)
        FNavigator->SelectUnregisteredEntry();
    else
        FNavigator->SelectCurrentFolder(true);
}

void TfrmPhoto::OrganiseShowFolderFromList(const std::string& Folder)
{
    FOrganise->ShowFolderFromList(Folder);
}

bool TfrmPhoto::LeaveOrganiseForMode(bool askToRegister)
{
    if (!pmnFileEdit->Checked())
        return true;
    const std::string folder = FileListBox1.Directory();
    const bool registered = Options() && FindFolderEntry(Options()->FolderList(), folder) >= 0;
    if (!registered && askToRegister) {
        ReleaseTopMost();
        const MsgResult answer = Svc().Messages->Confirmation(RegisterForActualSizeText(folder));
        if (answer == MsgResult::Yes)
            sbtnAddListClick(this);
        RestoreTopMost();
        if (answer != MsgResult::Yes)
            return false;
    }
    sbtnExitClick(this);
    return !pmnFileEdit->Checked();
}

// ---- The mode's buttons ----------------------------------------------------------------------

void TfrmPhoto::sbtnHomeClick(QObject* Sender)
{
    FOrganise->sbtnHomeClick(Sender == FOrganise->sbtnHome);
}

void TfrmPhoto::sbtnTargetClick(QObject* Sender)
{
    FOrganise->sbtnTargetClick(Sender == FOrganise->sbtnTarget);
}

void TfrmPhoto::sbtnDirChangeClick(QObject* Sender)
{
    FOrganise->sbtnDirChangeClick();
}

void TfrmPhoto::sbtnAddListClick(QObject* Sender)
{
    FOrganise->sbtnAddListClick();
}

void TfrmPhoto::sbtnCopyClick(QObject* Sender)
{
    FOrganise->sbtnCopyClick();
}

void TfrmPhoto::sbtnMoveClick(QObject* Sender)
{
    FOrganise->sbtnMoveClick();
}

void TfrmPhoto::sbtnDeleteClick(QObject* Sender)
{
    FOrganise->sbtnDeleteClick();
}

void TfrmPhoto::sbtnRenameClick(QObject* Sender)
{
    FOrganise->sbtnRenameClick();
}

} // namespace lumadesk
