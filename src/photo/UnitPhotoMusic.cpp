// Background music of a slideshow: starting the tracks of the music list, the track-end watcher,
// the next-track, pause/play and stop commands, and the play time in the state label.
#include "photo/UnitPhoto.h"

#include "photo/ShowNotice.h"

#include "photo/navigator/Navigator.h"

#include "platform/MediaPlayer.h"
#include "platform/MessageService.h"
#include "platform/Services.h"
#include "platform/TTimer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include <filesystem>

namespace lumadesk {

namespace {

constexpr int kTrackEndMs = 200;
constexpr int kPlayTimeMs = 100;

MediaPlayer* Player()
{
    return Svc().Player;
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), ec);
}

} // namespace

void TfrmPhoto::CreateMusic()
{
    TimerBGM = new TTimer(this);
    TimerBGM->SetInterval(kTrackEndMs);
    TimerBGM->OnTimer = [this](QObject* Sender) { TimerBGMTimer(Sender); };
    TimerBGMPlayTime = new TTimer(this);
    TimerBGMPlayTime->SetInterval(kPlayTimeMs);
    TimerBGMPlayTime->OnTimer = [this](QObject* Sender) { TimerBGMPlayTimeTimer(Sender); };
    pmnBGMPause->OnClick = [this](QObject* Sender) { pmnBGMPauseClick(Sender); };
    pmnBGMStop->OnClick = [this](QObject* Sender) { pmnBGMStopClick(Sender); };
    pmnNextMusicP->OnClick = [this](QObject* Sender) { pmnNextMusicPClick(Sender); };
}

// ---- State ---------------------------------------------------------------------------------------

bool TfrmPhoto::MusicOn() const
{
    return Player() && Options() && Options()->IsOn(TOptionSwitch::UseMusic) && ListBoxItemIndex(Options()->MusicListBox()) >= 0;
}

TMusicOrder TfrmPhoto::MusicOrderOfOptions() const
{
    if (Options() && Options()->IsOn(TOptionSwitch::MusicInRandomOrder))
        return TMusicOrder::Random;
    if (Options() && Options()->IsOn(TOptionSwitch::MusicInListOrder))
        return TMusicOrder::ListOrder;
    return TMusicOrder::RepeatOne;
}

TPlayState TfrmPhoto::MusicPlayState() const
{
    if (!Player())
        return TPlayState::None;
    switch (Player()->Mode()) {
    case TPlayerMode::Playing:
        return TPlayState::Playing;
    case TPlayerMode::Paused:
        return TPlayState::Paused;
    case TPlayerMode::Stopped:
        return TPlayState::Stopped;
    case TPlayerMode::Closed:
        break;
    }
    return TPlayState::None;
}

bool TfrmPhoto::TrackPlayable(const std::string& path) const
{
    return !path.empty() && !FMusicTrouble.Failed(path) && FileExists(path);
}

void TfrmPhoto::SetPauseItemPlaying(bool playing)
{
    pmnBGMPause->SetCaption(playing ? "一時停止(&P)" : "再生(&P)");
    pmnBGMPause->SetImageIndex(playing ? 16 : 15);
}

// Both state labels: the play time and the state words of the order.
void TfrmPhoto::ShowMusicState()
{
    const std::string text = StateTextWithPlayTime(
        StateLabelText(MusicPlayState(), MusicOrderOfOptions() == TMusicOrder::Random), FPlayTimeText);
    // A play time of another length (an hour or more) needs a label of another width.
    if (FLabelRects[lkState].Visible && FPlayTimeText.size() != FLabelPlayTimeLength)
        UpdateLabels(nullptr);
    lblState->setText(QString::fromStdString(text));
    if (FChangeImageStyle == 1 && IsMaximised() && TimerP->Enabled())
        pnlState->setText(lblState->text());
    if (FNavigator)
        FNavigator->ShowMusicState(lblState->text(), MusicPlayState());
}

// ---- Starting a track ----------------------------------------------------------------------------

// Opens FMFile and plays it; the track-end watcher finds out when it ends or fails. False when
// the player could not even open it (said once per slideshow; the track is skipped from now).
bool TfrmPhoto::OpenAndPlay(bool closeFirst)
{
    MediaPlayer& player = *Player();
    if (closeFirst) {
        player.Stop();
        player.Close();
    }
    if (!player.Open(FMFile)) {
        // A player that cannot open anything fails every track alike: as with a sound output
        // that cannot start, no other track is tried, so the user's choice and start track stay.
        FMusicTrouble.SetNothingPlays(true);
        if (FMusicTrouble.FirstPlayerFailure())
            WarnMusic("player unavailable");
        MusicUnplayable();
        return false;
    }
    FMusicTrouble.SetNothingPlays(false);
    TimerBGMPlayTime->SetEnabled(true);
    player.Play();
    MusicStarted();
    return true;
}

// A track started: pictures that change per track wait for the next track end again.
void TfrmPhoto::MusicStarted()
{
    if (Options() && Options()->IsOn(TOptionSwitch::ChangePerTrack) && TimerP->Enabled() && TimerP->Interval() != 0)
        TimerP->SetInterval(0);
    SetPauseItemPlaying(true);
}

// No track of the list can play: pictures that change per track would stand still, so they
// change by the options' time until a track plays again.
void TfrmPhoto::MusicUnplayable()
{
    const TOptionState* const o = Options();
    if (o && o->IsOn(TOptionSwitch::ChangePerTrack) && TimerP->Enabled() && TimerP->Interval() == 0)
        TimerP->SetInterval(SlideInterval(true, o->IntervalValue(), o->IntervalUnit()));
}

// The open track failed in the player: one message per track, and the track is skipped from now.
void TfrmPhoto::ReportFailedTrack()
{
    const std::string error = Player()->Error();
    if (error.empty() || FMFile.empty() || FMusicTrouble.Failed(FMFile))
        return;
    // The title of a track that does not play stands still, as after a stop.
    FNavigator->MusicStopped();
    if (error == kSoundOutputError) {
        // Not the track's fault, and every other track would meet the same: told once per
        // slideshow, without a box that waits, and no other track is tried (trying each in
        // turn would move the user's selection and start track to the end of the list).
        FMusicTrouble.SetNothingPlays(true);
        if (Svc().Messages && FMusicTrouble.FirstPlayerFailure())
            FShowNotice->Tell(
                WithSystemText("音声出力を開始できないため、このスライドショーではBGMを再生できません。", error));
        return;
    }
    FMusicTrouble.TrackFailed(FMFile);
    if (error == kNoSoundFontError) {
        // Every MIDI track meets the same; the other tracks of the list still play.
        if (Svc().Messages && FMusicTrouble.FirstMissingSoundFont()) {
            const std::string text = WithSystemText(
                "MIDIの音色ファイル（サウンドフォント）が見つからないため、MIDIファイルのBGMは再生できません。", error);
            if (TimerP->Enabled())
                FShowNotice->Tell(text);
            else
                Svc().Messages->Notice(text);
        }
        return;
    }
    WarnMusic(error);
}

void TfrmPhoto::WarnMusic(const std::string& error)
{
    // Over a running show the warning leaves by itself, as every notice there does, instead of
    // covering an unattended show until someone clicks it.
    if (TimerP->Enabled()) {
        FShowNotice->Tell(WithSystemText("BGMを再生できません。\r" + FMFile, error));
        return;
    }
    // The timers go on while the box shows; they must not report or start anything meanwhile.
    FReportingTrack = true;
    Svc().Messages->Warning(WithSystemText("BGMを再生できません。\r" + FMFile, error));
    FReportingTrack = false;
}

// ---- Slideshow start and stop ------------------------------------------------------------------

void TfrmPhoto::StartSlideshowMusic()
{
    if (MusicOn()) {
        QListWidget* list = Options()->MusicListBox();
        const int count = list->count();
        const TMusicOrder order = MusicOrderOfOptions();
        if (order != TMusicOrder::RepeatOne && BGMIndex >= 0 && BGMIndex < count)
            SetListBoxItemIndex(list, BGMIndex);
        const int current = ListBoxItemIndex(list);
        FMFile = ListBoxItem(list, current);
        if (TrackPlayable(FMFile) && OpenAndPlay(false)) {
            if (order != TMusicOrder::RepeatOne)
                BGMIndex = FollowingTrack(order, current, count, ListBoxBGMTmp, CurrentRandom());
            FNavigator->TrackStarted(current, true);
        }
        ShowMusicState();
    }
    SetPauseItemPlaying(true);
    TimerBGM->SetEnabled(true);
}

void TfrmPhoto::StopSlideshowMusic()
{
    TimerBGM->SetEnabled(false);
    TimerBGMPlayTime->SetEnabled(false);
    if (MediaPlayer* player = Player()) {
        player->Stop();
        if (player->Mode() != TPlayerMode::Closed)
            player->Close();
    }
    BGMIndex = -1;
    ListBoxBGMTmp.Clear();
    FMusicTrouble.ShowEnded();
}

// ---- Commands and timers -----------------------------------------------------------------------

void TfrmPhoto::pmnNextMusicPClick(QObject*)
{
    if (!TimerP->Enabled() || !MusicOn())
        return;
    QListWidget* list = Options()->MusicListBox();
    const int count = list->count();
    const bool random = MusicOrderOfOptions() == TMusicOrder::Random;
    for (int tries = 0; tries < count; ++tries) {
        const int current = ListBoxItemIndex(list);
        if (random && (BGMIndex < 0 || BGMIndex >= count))
            BGMIndex = DrawNextTrack(ListBoxBGMTmp, count, current, CurrentRandom());
        const int i = random ? BGMIndex : NextInList(current, count);
        SetListBoxItemIndex(list, i);
        FMFile = ListBoxItem(list, i);
        const bool playable = TrackPlayable(FMFile);
        if (random)
            BGMIndex = DrawNextTrack(ListBoxBGMTmp, count, i, CurrentRandom());
        else if (BGMIndex != -1)
            BGMIndex = NextInList(i, count);
        if (playable && OpenAndPlay(true)) {
            UpdateLabels(pmnNextMusicP);
            FNavigator->TrackStarted(i, FNavigator->MusicShown() && pmnScroll->Checked());
            if (!TimerBGM->Enabled())
                TimerBGM->SetEnabled(true);
            ShowMusicState();
            return;
        }
        if (FMusicTrouble.NothingPlays())
            break;
    }
    MusicUnplayable();
}

void TfrmPhoto::TimerBGMTimer(QObject*)
{
    MediaPlayer* const player = Player();
    if (FReportingTrack || !player)
        return;
    const TPlayerMode mode = player->Mode();
    if (mode == TPlayerMode::Playing || mode == TPlayerMode::Paused)
        return;
    if (!MusicOn())
        return;
    if (FMusicTrouble.NothingPlays())
        return;
    ReportFailedTrack();
    if (FMusicTrouble.NothingPlays()) {
        MusicUnplayable();
        return;
    }

    QListWidget* list = Options()->MusicListBox();
    const int count = list->count();
    const TMusicOrder order = MusicOrderOfOptions();
    if (order == TMusicOrder::RepeatOne) {
        if (!TrackPlayable(FMFile)) {
            MusicUnplayable();
            return;
        }
        if (!OpenAndPlay(true))
            return;
        UpdateLabels(TimerBGM);
        FNavigator->TrackStarted(ListBoxItemIndex(list), FNavigator->MusicShown() && pmnScroll->Checked());
        ShowMusicState();
        if (Options()->IsOn(TOptionSwitch::ChangePerTrack))
            ChangePictureForTrack();
        return;
    }
    for (int tries = 0; tries < count; ++tries) {
        if (BGMIndex >= count)
            BGMIndex = order == TMusicOrder::Random ? -1 : 0; // the list lost entries meanwhile
        if (BGMIndex != -1)
            SetListBoxItemIndex(list, BGMIndex);
        const int idx = ListBoxItemIndex(list);
        FMFile = ListBoxItem(list, idx);
        const bool playable = TrackPlayable(FMFile);
        BGMIndex = FollowingTrack(order, idx, count, ListBoxBGMTmp, CurrentRandom());
        if (playable && OpenAndPlay(true)) {
            UpdateLabels(TimerBGM);
            FNavigator->TrackStarted(idx, FNavigator->MusicShown() && pmnScroll->Checked());
            ShowMusicState();
            if (Options()->IsOn(TOptionSwitch::ChangePerTrack))
                ChangePictureForTrack();
            return;
        }
    }
    MusicUnplayable();
}

void TfrmPhoto::pmnBGMPauseClick(QObject* Sender)
{
    MediaPlayer* const player = Player();
    if (!player)
        return;
    switch (player->Mode()) {
    case TPlayerMode::Playing:
        if (Sender && Sender == FNavigator->sbtnBGMPlay)
            return;
        TimerBGM->SetEnabled(false);
        player->Pause();
        FNavigator->MusicPaused();
        SetPauseItemPlaying(false);
        break;
    case TPlayerMode::Paused:
    case TPlayerMode::Stopped:
        if (Sender && Sender == FNavigator->sbtnBGMPause)
            return;
        FMusicTrouble.SetNothingPlays(false); // the user asks again: the output may be there now
        player->Play();
        TimerBGM->SetEnabled(true);
        FNavigator->MusicResumed();
        SetPauseItemPlaying(true);
        break;
    case TPlayerMode::Closed:
        return;
    }
    ShowMusicState();
}

void TfrmPhoto::pmnBGMStopClick(QObject*)
{
    MediaPlayer* const player = Player();
    if (!player)
        return;
    const TPlayerMode mode = player->Mode();
    if (mode == TPlayerMode::Stopped || mode == TPlayerMode::Closed)
        return;
    TimerBGM->SetEnabled(false);
    player->Stop();
    player->SetPosition(0);
    FNavigator->MusicStopped();
    SetPauseItemPlaying(false);
    ShowMusicState();
}

void TfrmPhoto::TimerBGMPlayTimeTimer(QObject*)
{
    MediaPlayer* const player = Player();
    if (!player)
        return;
    FPlayTimeText = PlayTimeText(player->Position(), player->Length());
    if (MusicPlayState() != TPlayState::None)
        ShowMusicState();
}

} // namespace lumadesk
