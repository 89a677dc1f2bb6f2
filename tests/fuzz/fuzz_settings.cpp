// libFuzzer target: any bytes as the settings file, read as the program reads it (the main
// window's keys with the start-up upgrade, and the options dialog's keys). The two readers agree
// on every key they share, and load -> save -> load is stable: the second load gives the same
// values and saving again gives the same text.
#include "options/OptionSettings.h"
#include "settings/PhotoSettings.h"
#include "platform/IniFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace lumadesk;

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "settings: %s\n", what);
        std::abort();
    }
}

struct TRead {
    TPhotoFields f;
    TPhotoControlValues c;
    TOptionKeys keys;
};

TRead Read(IniFile& ini)
{
    TRead r;
    LoadSettings(ini, r.f, r.c);
    UpgradeSettings17(ini, r.f, r.c);
    r.keys = ReadOptionKeys(ini);
    return r;
}

void CheckAgreement(const TRead& r)
{
    const TOptionKeys& k = r.keys;
    Check(k.StanderdLongSize == r.f.FStanderdLongSize, "long side");
    Check(k.GFile == r.f.FGFile && k.MFile == r.f.FMFile, "start files");
    Check(k.SlideMargin == r.f.FSlideMargin, "slide margin");
    Check(k.ChangeImageStyle == r.f.FChangeImageStyle, "change style");
    Check((8 << k.FadeStep) == r.f.FFadeStep, "fade step");
    Check(k.Full == r.f.FFull && k.SlideAuto == r.c.SlideAuto, "full screen, auto start");
    Check(k.TagIdx == r.f.FTagIdx && k.SaverIval == r.f.FSaverIval, "tag order, saver minutes");
    Check((k.PictureOrder == 1) == r.f.FSlideRandom, "picture order");
    Check(k.SolValue == r.f.FSolValue && k.PosValue == r.f.FPosValue && k.Mono2Value == r.f.FMono2Value &&
              k.SolNega == r.f.FSolNega && k.CustomColor == r.f.FCustomColor,
          "effect values");
    Check(k.AlphaValue == r.f.FAlphaValue && k.FrameSize == r.f.FFrameSize && k.StandMargin == r.f.FStandMargin,
          "style values");
    Check(k.UseLabelBk == r.f.FUseLabelBk, "label background");
    const int ms = k.PictureChange == 0 ? (k.Unit == 1 ? k.Interval * 60 : k.Interval) * 1000 : 0;
    Check(ms == r.c.TimerPInterval, "slideshow interval");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    IniFile ini;
    ini.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const TRead first = Read(ini);
    CheckAgreement(first);

    // Closing stores the options keys, then the window's.
    WriteOptionKeys(ini, first.keys);
    SaveSettings(ini, first.f, first.c, nullptr);
    const std::string saved = ini.Text();

    IniFile again;
    again.Parse(saved);
    const TRead second = Read(again);
    // Saving always writes the current version.
    Check(second.f.FVersion == 1.9, "saved version");
    TPhotoFields firstFields = first.f;
    firstFields.FVersion = second.f.FVersion;
    Check(second.f == firstFields, "window fields after load, save, load");
    Check(second.c == first.c, "window controls after load, save, load");
    Check(second.keys == first.keys, "options keys after load, save, load");
    WriteOptionKeys(again, second.keys);
    SaveSettings(again, second.f, second.c, nullptr);
    Check(again.Text() == saved, "the saved text settles");
    return 0;
}
