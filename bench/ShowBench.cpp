// The share of slideshow steps that show the picture decoded ahead while the music plays in
// random order (goal 1.0): the main window itself, over a folder of small pictures in random
// order, on a clock of its own so that a hundred steps take no real time. Between two steps a
// track ends and the next one is drawn at random; the decode ahead has finished before each
// step, so every step could use it. The player makes no sound; everything else is the program's
// own (its window, its options dialog, its loader and its random numbers).
#include "BenchPictures.h"
#include "BenchWindowApp.h"

#include "components/picture/BmpCodec.h"
#include "options/UnitOption.h"
#include "photo/UnitPhoto.h"
#include "platform/BackgroundWork.h"
#include "platform/MessageService.h"
#include "platform/Posting.h"
#include "platform/Services.h"
#include "settings/ListBoxItems.h"
#include "support/FakeClock.h"
#include "support/FakeMediaPlayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstdio>
#include <deque>
#include <fstream>

namespace lumadesk::bench {

namespace {

// Posted calls and background jobs wait in one queue and run when the clock is idle, in order,
// on this thread: the job's decode, then its completion, as the event loop would deliver it.
class QueuedCalls : public CallPoster, public BackgroundWork {
public:
    void Post(QObject* context, std::function<void()> call) override { Add(context, std::move(call)); }
    void Run(QObject* context, std::function<void()> job, std::function<void()> done) override
    {
        Add(context, [job = std::move(job), done = std::move(done)] {
            job();
            if (done)
                done();
        });
    }
    void WaitAll() override { RunAll(); }
    void RunAll()
    {
        for (int ran = 0; !queue_.empty() && ran < 100000; ++ran) {
            Call call = std::move(queue_.front());
            queue_.pop_front();
            if (!call.HasContext || call.Context)
                call.Fn();
        }
    }

private:
    struct Call {
        bool HasContext;
        QPointer<QObject> Context;
        std::function<void()> Fn;
    };
    void Add(QObject* context, std::function<void()> fn)
    {
        queue_.push_back({context != nullptr, QPointer<QObject>(context), std::move(fn)});
    }
    std::deque<Call> queue_;
};

// A box would wait for a click nobody gives: its text goes to stderr and the figure fails.
class NoBoxes : public MessageService {
public:
    bool shown = false;

protected:
    MsgResult DoShow(const MessageBoxSpec& box) override
    {
        std::fprintf(stderr, "message: %s\n", box.Text.c_str());
        shown = true;
        return MsgResult::OK;
    }
};

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int PreloadedShareWithRandomMusic()
{
    BenchWindowApp app;
    FakeClock clock;
    QueuedCalls calls;
    clock.SetIdle([&calls] { calls.RunAll(); });
    FakeMediaPlayer player;
    NoBoxes messages;
    Services services = Svc();
    services.Time = &clock;
    services.Poster = &calls;
    services.Workers = &calls;
    services.Player = &player;
    services.Messages = &messages;
    ServicesScope scope(services);

    QTemporaryDir dir;
    AppPaths paths;
    paths.ProgramFolder = dir.path().toStdString();
    paths.ExecutableName = "lumadesk";
    paths.DataFolder = paths.ProgramFolder;
    const std::string pictures = paths.ProgramFolder + "/pictures";
    const std::string music = paths.ProgramFolder + "/music";
    std::filesystem::create_directories(pictures);
    std::filesystem::create_directories(music);
    for (int i = 0; i < 40; ++i)
        WriteBytes(pictures + "/" + std::to_string(100 + i) + ".bmp", EncodeBmp(MakeTestPicture(64 + i, 48)));
    std::vector<std::string> tracks;
    for (const char* track : {"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3"}) {
        tracks.push_back(music + "/" + track);
        WriteBytes(tracks.back(), {'I', 'D', '3'});
    }
    std::ofstream(paths.ProgramFolder + "/lumadesk.ini", std::ios::binary)
        << "[Photo]\r\nVer=1.9\r\nGFile=" << pictures << "/100.bmp\r\n";

    int decodes = 0, hits = 0;
    {
        TfrmPhoto form(paths);
        form.FormCreate(&form);
        TOptionSetup setup;
        setup.ProgramFolder = paths.ProgramFolder;
        setup.Host = &form;
        TfrmPOption options(std::move(setup));
        frmPOption = &options;
        SetListBoxItems(options.ListBox2, {pictures});
        SetListBoxItemIndex(options.ListBox2, 0);
        SetListBoxItems(options.ListBox1, tracks);
        SetListBoxItemIndex(options.ListBox1, 0);
        options.CheckBox1->setChecked(true);     // music
        options.RadioButton5->setChecked(true);  // music in random order
        options.RadioButton3->setChecked(true);  // one folder
        options.RadioButton13->setChecked(true); // pictures in random order
        options.UpDown1->setValue(2);
        SetComboIndex(options.ComboBox2, 0);     // seconds
        options.RadioButton10->setChecked(true); // pictures change by time

        form.pmnSlideP->Click();
        clock.Advance(100);
        const int decodesBefore = form.FDecodeCount;
        const int hitsBefore = form.FPictureLoader->Hits();
        for (int step = 0; step < 200; ++step) {
            calls.RunAll();    // the decode ahead has finished
            player.Finish();   // a track ends: the next one is drawn at random
            clock.Advance(2000);
        }
        decodes = form.FDecodeCount - decodesBefore;
        hits = form.FPictureLoader->Hits() - hitsBefore;
        form.pmnSlideP->Click();
        frmPOption = nullptr;
    }
    if (messages.shown || decodes == 0) {
        std::fprintf(stderr, "the slideshow did not step through its pictures\n");
        return 1;
    }
    std::printf("preloaded_share_with_random_music: %.3f share\n", static_cast<double>(hits) / decodes);
    std::fflush(stdout);
    return 0;
}

} // namespace lumadesk::bench
