#pragma once
// Every platform service as a fake, installed in Services for as long as the object lives:
// put one in a test or fixture before creating forms or timers. On destruction the previous
// services come back and the message and dialog scripts are checked for leftovers.
#include "FakeBackgroundWork.h"
#include "FakeClock.h"
#include "FakeDesktopShell.h"
#include "FakeFileOperations.h"
#include "FakeHotKeyService.h"
#include "FakeIdleTime.h"
#include "FakeMediaPlayer.h"
#include "FakeMessageService.h"
#include "FakeModalService.h"
#include "FakeMonitors.h"
#include "FakePoster.h"
#include "FakeRandom.h"
#include "FakeScreenPicker.h"
#include "FakeScreenSaverInhibit.h"
#include "FakeWindowBackend.h"
#include "platform/Services.h"

#include <memory>

namespace lumadesk {

class FakePlatform {
public:
    FakePlatform();
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    // Moves the clock on; posted calls run before every tick and at the end.
    void Advance(std::int64_t ms);

    FakeMessageService Messages;
    FakeModalService Modal;
    FakeMonitors Screens; // one 1920 x 1080 monitor at (0, 0) until set
    FakeClock Time;
    FakePoster Poster;
    FakeRandom Random;        // music, effects
    FakeRandom PictureRandom; // the order of pictures
    FakeWindowBackend Windows;
    FakeHotKeyService HotKeys;
    FakeMediaPlayer Player;
    FakeBackgroundWork Workers;
    FakeIdleTime Idle {Time}; // idle since the clock's start until Touch
    FakeScreenSaverInhibit ScreenSaver;
    FakeDesktopShell Desktop;
    FakeFileOperations Files;
    FakeScreenPicker Picker;

private:
    std::unique_ptr<ServicesScope> scope_;
};

} // namespace lumadesk
