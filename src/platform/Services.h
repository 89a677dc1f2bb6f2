#pragma once
// The one access point to the platform services. main() fills it with the real backends;
// tests fill it with fakes (tests/support/FakePlatform.h).
#include <memory>

namespace lumadesk {

class BackgroundWork;
class CallPoster;
class Clock;
class DesktopShell;
class FileOperations;
class HotKeyService;
class IdleTime;
class MediaPlayer;
class MessageService;
class ModalService;
class Monitors;
class RandomSource;
class ScreenSaverInhibit;
class ScreenPicker;
class WindowBackend;

struct Services {
    MessageService* Messages = nullptr;
    ModalService* Modal = nullptr;
    Monitors* Screens = nullptr;
    Clock* Time = nullptr; // time and timers
    CallPoster* Poster = nullptr;
    RandomSource* Random = nullptr;
    // The order of pictures draws from a source of its own: the picture decoded ahead is drawn
    // from a copy of it, and a draw of anything else (a music track, an effect) in between
    // must not change which picture the step then takes.
    RandomSource* PictureOrder = nullptr;
    WindowBackend* Windows = nullptr; // stay-on-top, translucency, minimising
    HotKeyService* HotKeys = nullptr; // the system-wide hot key
    MediaPlayer* Player = nullptr;    // the background music
    BackgroundWork* Workers = nullptr; // decoding and thumbnails away from the UI thread
    IdleTime* Idle = nullptr;          // the user's idle time, for the saver mode
    ScreenSaverInhibit* ScreenSaver = nullptr; // keeping the desktop's screen saver off
    DesktopShell* Desktop = nullptr;   // wallpaper, show desktop, clipboard, autostart folders
    FileOperations* Files = nullptr;   // copy, move, rename, trash and new folders
    ScreenPicker* Picker = nullptr;    // screen colours for the colour picker
};

// The services in use.
Services& Svc();

// The random source in use; a fixed process-wide one when none is installed.
RandomSource& CurrentRandom();
// The same for the order of pictures (Services::PictureOrder).
RandomSource& CurrentPictureRandom();

// Puts a set of services in place and gives the previous set back when it ends.
class ServicesScope {
public:
    explicit ServicesScope(const Services& services);
    ~ServicesScope();
    ServicesScope(const ServicesScope&) = delete;
    ServicesScope& operator=(const ServicesScope&) = delete;

private:
    Services previous_;
};

// Owns the real backends and installs them for as long as it lives. Needs the application
// object.
class RealServices {
public:
    RealServices();
    ~RealServices();
    RealServices(const RealServices&) = delete;
    RealServices& operator=(const RealServices&) = delete;

private:
    struct Backends;
    std::unique_ptr<Backends> backends_;
    std::unique_ptr<ServicesScope> scope_;
};

} // namespace lumadesk
