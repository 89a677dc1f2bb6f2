#include "FakePlatform.h"

namespace lumadesk {

FakePlatform::FakePlatform()
{
    Time.SetIdle([this] { Poster.RunAll(); });
    Services s;
    s.Messages = &Messages;
    s.Modal = &Modal;
    s.Screens = &Screens;
    s.Time = &Time;
    s.Poster = &Poster;
    s.Random = &Random;
    s.PictureOrder = &PictureRandom;
    s.Windows = &Windows;
    s.HotKeys = &HotKeys;
    s.Player = &Player;
    s.Workers = &Workers;
    s.Idle = &Idle;
    s.ScreenSaver = &ScreenSaver;
    s.Desktop = &Desktop;
    s.Files = &Files;
    s.Picker = &Picker;
    scope_ = std::make_unique<ServicesScope>(s);
}

FakePlatform::~FakePlatform()
{
    scope_.reset();
    Time.SetIdle({});
}

void FakePlatform::Advance(std::int64_t ms)
{
    Time.Advance(ms);
}

} // namespace lumadesk
