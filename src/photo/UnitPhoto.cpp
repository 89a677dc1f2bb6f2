#include "photo/UnitPhoto.h"

#include "photo/PictureSurface.h"
#include "photo/SkippedPictures.h"

#include "platform/MenuQt.h"
#include "platform/Services.h"
#include "platform/ShortcutDispatcher.h"
#include "platform/TTimer.h"
#include "tools/thumbs/ThumbStrip.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QPalette>

namespace lumadesk {

TfrmPhoto* frmPhoto = nullptr;

namespace {

QLabel* HintLabel(QWidget* parent, const char* name, const char* text, int top)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setTextFormat(Qt::PlainText);
    label->move(8, top);
    label->adjustSize();
    return label;
}

} // namespace

TfrmPhoto::TfrmPhoto(const AppPaths& paths, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), FPaths(paths)
{
    setWindowTitle(QStringLiteral("Lumadesk"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setGeometry(369, 224, 635, 477);
    FPictureLoader = std::make_unique<TPictureLoader>(Svc().Workers);

    CreatePhotoMenus();
    FShortcutDispatcher = new TShortcutDispatcher(this);
    FShortcutDispatcher->SetPopupMenu(this, PopupMenuPhoto);
    FShortcutDispatcher->Install(this);
    pmnCloseP->OnClick = [this](QObject* Sender) { btnCloseClick(Sender); };

    TimerP = new TTimer(this);
    CreateDisplayControls();
    // The two hints of an empty start lie on the picture area, above the picture surface.
    Label1 = HintLabel(ScrollBox1, "Label1", "右クリックでメニューを表示します。", 8);
    Label2 = HintLabel(ScrollBox1, "Label2", "「画像」→ 「読み込み」 で画像を選択してください。",
                       Label1->geometry().bottom() + 6);
    CreateFolderShower();
    CreateStepCommands();

    LoadSettings();
    UpgradeSettings17();
    UntickNotYetBuiltItems(*PopupMenuPhoto);
    // The last picture decodes on a worker while the rest of the window is made.
    // Its fit is asked for by the first render, when the window's size is settled.
    FPictureLoader->Preload(FGFile, std::nullopt);
    CreateLabels();
    AttachLabels(ScrollBox1);
    ConnectOptionCommand();
    ConnectWindowStyleCommands();
    ConnectModeCommands();
    CreateMenuRules();
    CreateTrayIcon();
    CreateMouse();
    CreateFrameMenu();
    CreateNavigator();
    CreateSaverMode();
    CreateToolCommands();
    CreateThumbStrip();
    CreateOrganiseMode();
    CreateVanishedWatch();
}

TfrmPhoto::~TfrmPhoto()
{
    // The thumbnails go first: a thumbnail still being made may use the window's loader.
    delete Panel2;
    Panel2 = nullptr;
    ImgPanel1 = nullptr;
    DestroyWindowStyle();
    DestroyToolCommands();
}

void TfrmPhoto::contextMenuEvent(QContextMenuEvent* event)
{
    // A saver-mode slideshow takes the pop-up menu away.
    if (TPopupMenu* menu = FShortcutDispatcher->PopupMenu(this))
        PopupMenuAt(*menu, event->globalPos(), this);
    event->accept();
}

} // namespace lumadesk
