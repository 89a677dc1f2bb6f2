#include "platform/Services.h"

#include "platform/BackgroundWork.h"
#include "platform/Clock.h"
#include "platform/FileOperations.h"
#include "platform/HotKeyService.h"
#include "platform/IdleTime.h"
#include "platform/MediaPlayer.h"
#include "platform/MessageDialog.h"
#include "platform/ModalService.h"
#include "platform/Monitors.h"
#include "platform/Posting.h"
#include "platform/RandomSource.h"
#include "platform/ScreenPicker.h"
#include "platform/ScreenSaverInhibit.h"
#include "platform/WindowBackend.h"
#include "platform/XdgDesktopShell.h"

namespace lumadesk {

Services& Svc()
{
    static Services services;
    return services;
}

ServicesScope::ServicesScope(const Services& services)
    : previous_(Svc())
{
    Svc() = services;
}

ServicesScope::~ServicesScope()
{
    Svc() = previous_;
}

struct RealServices::Backends {
    QtMessageService messages;
    QtModalService modal;
    QtMonitors monitors;
    QtClock clock;
    QtCallPoster poster;
    StdRandomSource random;
    StdRandomSource pictureOrder;
    QtWindowBackend windows;
    X11HotKeyService hotKeys;
    MpvMediaPlayer player;
    X11IdleTime idle;
    DesktopScreenSaverInhibit screenSaver;
    XdgDesktopShell desktop;
    PosixFileOperations files;
    X11ScreenPicker picker;
    ThreadPoolWork workers; // last: its jobs finish before the other backends go
};

RealServices::RealServices()
    : backends_(std::make_unique<Backends>())
{
    Services s;
    s.Messages = &backends_->messages;
    s.Modal = &backends_->modal;
    s.Screens = &backends_->monitors;
    s.Time = &backends_->clock;
    s.Poster = &backends_->poster;
    s.Random = &backends_->random;
    s.PictureOrder = &backends_->pictureOrder;
    s.Windows = &backends_->windows;
    s.HotKeys = &backends_->hotKeys;
    s.Player = &backends_->player;
    s.Workers = &backends_->workers;
    s.Idle = &backends_->idle;
    s.ScreenSaver = &backends_->screenSaver;
    s.Desktop = &backends_->desktop;
    s.Files = &backends_->files;
    s.Picker = &backends_->picker;
    scope_ = std::make_unique<ServicesScope>(s);
}

RealServices::~RealServices() = default;

RandomSource& CurrentRandom()
{
    if (Svc().Random)
        return *Svc().Random;
    static StdRandomSource fallback;
    return fallback;
}

RandomSource& CurrentPictureRandom()
{
    if (Svc().PictureOrder)
        return *Svc().PictureOrder;
    static StdRandomSource fallback;
    return fallback;
}

} // namespace lumadesk
