// Peak resident memory of opening files under a kilobyte that claim the largest picture the
// program accepts (tests/support/TinyPictures.h: data ending before or just after the first row,
// run-length ends and jumps, GIF screens far larger than their frames). Each file is opened in a
// child of this idle process on every path that turns it into pixels (tests/support/
// DecodingPaths.h: the picture as the window opens it, the render's decode with its fit, the
// decode ahead on a worker, the thumbnail strip's loader). The figure is the largest rise above the
// idle process. A second figure shows a folder of 16 such files in one page of the thumbnail strip
// with the program's worker threads, eight of them one-bit PNGs with a transparent colour: the
// larger of two pages, one of such files claiming more than their data pays for, one of such files
// at the bound.
//
// The same figure is taken of music files of a few hundred bytes whose tags claim up to
// gigabytes, read as the program reads them for their artist and title (tests/support/
// TinyMusic.h), and of MIDI files whose header, tracks and events claim more than they hold,
// opened as the music player opens one.
//
//   lumadesk_tinyfile          prints "tiny_file_peak_mb: <value> MB",
//                              "tiny_folder_strip_peak_mb: <value> MB",
//                              "tiny_tag_file_peak_mb: <value> MB" and
//                              "tiny_midi_file_peak_mb: <value> MB"; the figures per file go to
//                              the error output
#include "components/sMediaTagReader.h"
#include "components/thumbs/ImgPanel.h"
#include "platform/BackgroundWork.h"
#include "platform/MidiSynth.h"
#include "support/DecodingPaths.h"
#include "support/PeakMemory.h"
#include "support/TinyMusic.h"
#include "support/TinyPictures.h"
#include "tools/thumbs/ImgCustomTest.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

using namespace lumadesk;
namespace tiny = lumadesk::tinypictures;
namespace tinymusic = lumadesk::tinymusic;

namespace {

// Shows the files in a strip of 4 x 4 boxes, with the program's workers, and waits until every
// thumbnail is made.
void ShowInStrip(const std::vector<std::string>& files)
{
    ThreadPoolWork workers;
    TImgCustomTest custom;
    TImgPanel panel;
    panel.SetWorkers(&workers);
    panel.SetCustomLoader(&custom);
    panel.SetCaptionHeight(12);
    panel.SetImageSize(90, 90);
    panel.resize(4 * 100, 4 * 112);
    panel.AddFiles(files);
    const auto done = [&] {
        for (int i = 0; i < panel.Count(); ++i)
            if (!panel.Thumbnail(i))
                return false;
        return true;
    };
    while (!done())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
}

} // namespace

int main(int argc, char** argv)
{
    // The application is made before the children are forked: its own memory is not counted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    char folder[] = "/tmp/lumadesk-tinyfile-XXXXXX";
    if (!::mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 1;
    }
    double peakMb = 0;
    bool ok = true;
    const auto measure = [&](const std::string& what, const std::function<void()>& work) {
        const TPeakResult r = PeakResidentGrowth([&] {
            try {
                work();
            } catch (const std::exception&) {
            }
            return 1;
        });
        if (!r.Ran) {
            std::fprintf(stderr, "%s: the measuring child did not report\n", what.c_str());
            ok = false;
            return 0.0;
        }
        const double mb = static_cast<double>(r.GrowthBytes) / (1024.0 * 1024.0);
        std::fprintf(stderr, "  %s: %.1f MB\n", what.c_str(), mb);
        return mb;
    };

    ThreadPoolWork workers;
    const std::vector<TDecodingPath> paths = DecodingPaths(workers, [&] { workers.WaitAll(); });
    std::vector<std::string> written;
    for (const tiny::File& f : tiny::AllFiles()) {
        const std::string path = std::string(folder) + "/" + f.name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(f.bytes.data()),
                                                    static_cast<std::streamsize>(f.bytes.size()));
        written.push_back(path);
        for (const TDecodingPath& p : paths) {
            const std::string what = std::string(f.name) + " (" + std::to_string(f.bytes.size()) + " bytes, " + p.Name + ")";
            peakMb = std::max(peakMb, measure(what, [&] { p.Open(path); }));
        }
    }
    std::printf("tiny_file_peak_mb: %.1f MB\n", peakMb);

    // Pages of sixteen, each file under a name of its own: eight one-bit PNGs with a transparent
    // colour (the files whose decode keeps the most bytes for each byte of data), loaded side by
    // side in the one page, and the other kinds taken in turn. One page holds such files that
    // claim more than their data pays for, the other such files at the most they may claim.
    std::vector<std::string> refused, atTheBound, others;
    for (const std::string& path : written) {
        if (path.find("-one-bit-transparent-at-the-bound") != std::string::npos)
            atTheBound.push_back(path);
        else if (path.find("-one-bit-transparent") != std::string::npos)
            refused.push_back(path);
        else
            others.push_back(path);
    }
    double stripMb = 0;
    std::vector<std::string> copies;
    const std::pair<const char*, const std::vector<std::string>*> pages[] = {
        {"claiming more", &refused}, {"at the bound", &atTheBound}};
    for (const auto& [name, oneBit] : pages) {
        std::vector<std::string> strip;
        for (int i = 0; i < 16; ++i) {
            const std::string& from = i % 2 == 0 && !oneBit->empty()
                ? (*oneBit)[static_cast<std::size_t>(i / 2) % oneBit->size()]
                : others[static_cast<std::size_t>(i / 2) % others.size()];
            const std::string to = std::string(folder) + "/strip" + std::to_string(copies.size()) + "-" +
                from.substr(from.rfind('/') + 1);
            std::ifstream in(from, std::ios::binary);
            std::ofstream(to, std::ios::binary) << in.rdbuf();
            strip.push_back(to);
            copies.push_back(to);
        }
        stripMb = std::max(stripMb, measure(std::string("folder of 16 in the thumbnail strip, one-bit PNGs ") + name,
                                            [&] { ShowInStrip(strip); }));
    }
    std::printf("tiny_folder_strip_peak_mb: %.1f MB\n", stripMb);

    const auto musicPeak = [&](const std::vector<tinymusic::File>& files, const std::function<void(const std::string&)>& open) {
        double mb = 0;
        for (const tinymusic::File& f : files) {
            const std::string path = std::string(folder) + "/" + f.name;
            std::ofstream(path, std::ios::binary) << f.bytes;
            written.push_back(path);
            mb = std::max(mb, measure(std::string(f.name) + " (" + std::to_string(f.bytes.size()) + " bytes)",
                                      [&] { open(path); }));
        }
        return mb;
    };
    std::printf("tiny_tag_file_peak_mb: %.1f MB\n", musicPeak(tinymusic::TagFiles(), [](const std::string& path) {
        TsMediaTagReader reader;
        if (reader.ReadFromFile(path)) {
            reader.GetValue("Artist");
            reader.GetValue("Title");
        }
    }));
    const std::string soundFont = FirstSoundFont(DefaultSoundFonts());
    std::printf("tiny_midi_file_peak_mb: %.1f MB\n", musicPeak(tinymusic::MidiFiles(), [&](const std::string& path) {
        std::string error;
        MidiWaveStream::Open(path, soundFont, &error);
    }));

    written.insert(written.end(), copies.begin(), copies.end());
    for (const std::string& path : written)
        ::unlink(path.c_str());
    ::rmdir(folder);
    return ok ? 0 : 1;
}
