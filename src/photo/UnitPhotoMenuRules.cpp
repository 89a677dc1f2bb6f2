// What the main menu offers each time it opens, the tray menu's restore and minimise, and the
// help and ReadMe files beside the program.
#include "photo/UnitPhoto.h"

#include "photo/navigator/Navigator.h"

#include "platform/MediaPlayer.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/TTimer.h"
#include "platform/WindowBackend.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QUrl>

#include <filesystem>

namespace lumadesk {

namespace {

const char kHelpFile[] = "Lumadeskヘルプ.chm";
// The help this program ships: HTML opens on every desktop.
const char kHelpHtmlFile[] = "Lumadeskヘルプ.html";
const char kReadMeFile[] = "ReadMe.txt";

bool OptionChecked(const TOptionState* Options, TOptionSwitch Switch)
{
    return Options && Options->IsOn(Switch);
}

bool Minimised(const QWidget& Window)
{
    return Svc().Windows && Svc().Windows->IsMinimised(Window);
}

} // namespace

void TfrmPhoto::CreateMenuRules()
{
    PopupMenuPhoto->OnPopup = [this](QObject* Sender) { PopupMenuPhotoPopup(Sender); };
    // A key meets the items as an opening at that moment would leave them. A step key that found
    // the shown picture gone and showed another in its place has done its work: it was meant to
    // move on from the picture that went. Any other key still does its own.
    PopupMenuPhoto->OnShortCutKey = [this](QObject* Sender, const TMenuItem* Item) {
        const bool replaced = PopupMenuPhotoPopup(Sender);
        const bool step = Item == pmnNextP || Item == pmnLastP || Item == pmnNextDir || Item == pmnLastDir;
        return !(replaced && step);
    };
    PopupMenuTaskTray->OnPopup = [this](QObject* Sender) { PopupMenuTaskTrayPopup(Sender); };
    pmnHelpdocP->OnClick = [this](QObject* Sender) { pmnHelpdocPClick(Sender); };
    ReadMeP->OnClick = [this](QObject* Sender) { ReadMePClick(Sender); };
    FOpenDocument = [](const std::string& Path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(Path)));
    };
}

bool TfrmPhoto::MusicPlayerStopped() const
{
    if (!Svc().Player)
        return true;
    const TPlayerMode mode = Svc().Player->Mode();
    return mode == TPlayerMode::Stopped || mode == TPlayerMode::Closed;
}

TMenuRuleInput TfrmPhoto::MenuRuleInput() const
{
    std::error_code ec;
    const bool noPicture = FGFile.empty() || !std::filesystem::exists(std::filesystem::path(FGFile), ec);
    TMenuRuleInput in;
    in.State = ChooseMenuState(TimerP->Enabled(), IsMaximised() || OriginalSizeMode, noPicture, OriginalSizeMode);
    in.MultiInstance = OptionChecked(Options(), TOptionSwitch::MultiInstance);
    in.Organising = pmnFileEdit->Checked();
    in.RandomEffect = OptionChecked(Options(), TOptionSwitch::RandomEffect);
    in.Music = OptionChecked(Options(), TOptionSwitch::UseMusic);
    in.PlayerStopped = MusicPlayerStopped();
    in.PhotoStyle = pmnStyleWhiteFrame->Checked() || pmnStyleNonFrame->Checked();
    in.Layered = FLayeredAvailable;
    in.Minimised = Minimised(*this);
    in.NaviChecked = pmnNaviP->Checked();
    in.ThumbChecked = pmnThumb->Checked();
    in.SaverChecked = pmnLSaverMode->Checked();
    in.ClickThroughChecked = pmnAlphaTrans->Checked();
    in.SlidePanelVisible = FNavigator && FNavigator->MusicShown();
    in.DirPanelVisible = DirNavigatorVisible();
    in.NoPicture = noPicture;
    return in;
}

void TfrmPhoto::ApplyMenuRules(const TMenuRuleResult& Result)
{
    ApplyMenuRuleResult(*PopupMenuPhoto, Result);
}

bool TfrmPhoto::PopupMenuPhotoPopup(QObject* Sender)
{
    const bool replaced = FVanished->CheckShownPicture(this);
    ApplyMenuRules(MainMenuRules(MenuRuleInput()));
    return replaced;
}

void TfrmPhoto::PopupMenuTaskTrayPopup(QObject* Sender)
{
    pmnTTRestore->SetEnabled(Minimised(*this));
    pmnTTMinimize->SetEnabled(!pmnTTRestore->Enabled());
}

void TfrmPhoto::OpenProgramDocument(const std::string& Name)
{
    const std::string path = FPaths.FindShippedFile(Name);
    if (path.empty()) {
        if (Svc().Messages)
            Svc().Messages->Information("「" + Name + "」が見つかりません。");
        return;
    }
    OpenDocumentAt(path, Name);
}

void TfrmPhoto::OpenDocumentAt(const std::string& Path, const std::string& Name)
{
    // Without a program for it the file can still be opened by hand: the message names where.
    if (FOpenDocument && !FOpenDocument(Path) && Svc().Messages)
        Svc().Messages->Information("「" + Name + "」を開くプログラムが見つかりません。\r\rファイルの場所：\r" + Path);
}

std::string TfrmPhoto::HelpAddress() const
{
    const std::string path = FPaths.FindShippedFile(kHelpHtmlFile);
    return path.empty() ? std::string() : QUrl::fromLocalFile(QString::fromStdString(path)).toString().toStdString();
}

void TfrmPhoto::OpenHelpAddress(const std::string& Address)
{
    const QString path = QUrl(QString::fromStdString(Address)).toLocalFile();
    const std::string name = std::filesystem::path(path.toStdString()).filename().string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path.toStdString(), ec)) {
        if (Svc().Messages)
            Svc().Messages->Information("「" + name + "」が見つかりません。");
        return;
    }
    OpenDocumentAt(path.toStdString(), name);
}

void TfrmPhoto::pmnHelpdocPClick(QObject* Sender)
{
    OpenProgramDocument(FPaths.FindShippedFile(kHelpFile).empty() ? kHelpHtmlFile : kHelpFile);
}

void TfrmPhoto::ReadMePClick(QObject* Sender)
{
    OpenProgramDocument(kReadMeFile);
}

} // namespace lumadesk
