#include "photo/SlideshowCore.h"

#include "platform/Clock.h"

namespace lumadesk {

int SlideInterval(bool byTime, int upDownPosition, int unitIndex)
{
    if (!byTime)
        return 0;
    return upDownPosition * (unitIndex == 1 ? 60 : 1) * 1000;
}

TSlideToggle SlideToggle(bool running, int pictureCount)
{
    if (running)
        return TSlideToggle::Stop;
    return pictureCount > 0 ? TSlideToggle::Start : TSlideToggle::Nothing;
}

bool MaximisedDuringSlideshow(const TSlideshowStart& start)
{
    return start.Maximised || start.Full || start.SaverMode;
}

TSlideshowSwitches StartSwitches(const TSlideshowSwitches& before, const TSlideshowStart& start)
{
    TSlideshowSwitches s = before;
    if (start.SaverMode && start.NonBGM) {
        s.CheckBox1 = false;
        s.RadioButton10 = true;
        s.RadioButton11 = false;
    }
    s.RandomEfectEnabled = true;
    s.RandomEfectVisible = true;
    s.RandomEfectChecked = start.RandomEffect;
    s.MusicListShortCut = TShortCut(Qt::Key_B, Qt::ControlModifier);
    s.DirListShortCut = TShortCut(Qt::Key_D, Qt::ControlModifier);
    s.SlidePCaption = kSlideStopCaption;
    s.SlidePHint = kSlideStopHint;
    if (start.SaverMode) {
        s.PopupMenuRemoved = true;
        s.InputFilterInstalled = true;
    }
    if (MaximisedDuringSlideshow(start))
        s.CursorHidden = true;
    if (start.NoScreenSaver)
        s.ScreenSaverInhibited = true;
    return s;
}

namespace {

template <typename T>
void GiveBack(T& value, const T& before, const T& started)
{
    if (!(before == started))
        value = before;
}

} // namespace

TSlideshowSwitches StopSwitches(const TSlideshowSwitches& current, const TSlideshowSwitches& before,
                                const TSlideshowSwitches& started)
{
    TSlideshowSwitches s = current;
    GiveBack(s.CheckBox1, before.CheckBox1, started.CheckBox1);
    GiveBack(s.RadioButton10, before.RadioButton10, started.RadioButton10);
    GiveBack(s.RadioButton11, before.RadioButton11, started.RadioButton11);
    GiveBack(s.RandomEfectEnabled, before.RandomEfectEnabled, started.RandomEfectEnabled);
    GiveBack(s.RandomEfectVisible, before.RandomEfectVisible, started.RandomEfectVisible);
    GiveBack(s.RandomEfectChecked, before.RandomEfectChecked, started.RandomEfectChecked);
    GiveBack(s.MusicListShortCut, before.MusicListShortCut, started.MusicListShortCut);
    GiveBack(s.DirListShortCut, before.DirListShortCut, started.DirListShortCut);
    GiveBack(s.SlidePCaption, before.SlidePCaption, started.SlidePCaption);
    GiveBack(s.SlidePHint, before.SlidePHint, started.SlidePHint);
    GiveBack(s.PopupMenuRemoved, before.PopupMenuRemoved, started.PopupMenuRemoved);
    GiveBack(s.InputFilterInstalled, before.InputFilterInstalled, started.InputFilterInstalled);
    GiveBack(s.CursorHidden, before.CursorHidden, started.CursorHidden);
    GiveBack(s.ScreenSaverInhibited, before.ScreenSaverInhibited, started.ScreenSaverInhibited);
    return s;
}

TSlideshowTicker::TSlideshowTicker(Clock& clock, Hooks hooks)
    : hooks_(std::move(hooks))
    , showSlot_(clock.CreateSlot([this] { ShowNow(); }))
{
}

TSlideshowTicker::~TSlideshowTicker() = default;

void TSlideshowTicker::Step(const Tick& tick)
{
    NextPicture(tick);
    if (tick.Maximised && tick.SaverMode && !tick.PasswordShowing && hooks_.BringToFront)
        hooks_.BringToFront();
}

void TSlideshowTicker::TrackChange(const Tick& tick)
{
    NextPicture(tick);
}

void TSlideshowTicker::NextPicture(const Tick& tick)
{
    // A step while the surface is still hidden (a second step within 500 ms) shows it first.
    ShowNow();
    if (tick.ChangeImageStyle == kHidePictureStyle && tick.Maximised) {
        hidden_ = true;
        if (hooks_.HidePicture)
            hooks_.HidePicture();
        if (hooks_.NextPicture)
            hooks_.NextPicture();
        showSlot_->Start(kHidePictureMs);
    } else if (hooks_.NextPicture) {
        hooks_.NextPicture();
    }
}

void TSlideshowTicker::ShowNow()
{
    showSlot_->Stop();
    if (!hidden_)
        return;
    hidden_ = false;
    if (hooks_.ShowPicture)
        hooks_.ShowPicture();
}

} // namespace lumadesk
