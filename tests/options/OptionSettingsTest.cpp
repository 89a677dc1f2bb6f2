// The options dialog's keys in the settings file: defaults, clamping, radio groups, the random
// effect rows, the written order, and the file shared with the main window's writer.
#include "options/OptionSettings.h"

#include "FakeOptionHost.h"
#include "OptionsTestFiles.h"
#include "photo/UnitPhoto.h"
#include "platform/IniFile.h"
#include "support/FakePlatform.h"
#include "support/TestProgramFolder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <variant>

using namespace lumadesk;
using namespace optionstest;

namespace {

using K = TOptionKeys;
using Rows = std::array<bool, kEffectRowCount>;

IniFile Ini(const std::string& text)
{
    IniFile ini;
    ini.Parse(text);
    return ini;
}

Rows Ticked(std::initializer_list<int> rows)
{
    Rows r {};
    for (const int row : rows)
        r[static_cast<std::size_t>(row)] = true;
    return r;
}

// Every value changed from what an empty file gives, and inside the offered ranges.
K Changed()
{
    K k;
    k.Interval = 15;
    k.Unit = 1;
    k.PictureChange = 1;
    k.SlideMargin = 40;
    k.JpgQ = 70;
    k.JPGColor = 1;
    k.JPGProgressive = true;
    k.GIFReduction = 2;
    k.GIFDither = 4;
    k.GIFInterLace = true;
    k.GIFTrans = true;
    k.PNGCompress = 3;
    k.PNGColor = 1;
    k.PNGInterLace = true;
    k.PNGTrans = true;
    k.AlphaValue = 50;
    k.FrameSize = 20;
    k.StandMargin = 10;
    k.StanderdLongSize = 400;
    k.MFile = "/音楽/a.mp3";
    k.GFile = "/写真/b.jpg";
    k.BGM = true;
    k.Full = true;
    k.MusicOrder = 2;
    k.FolderOrder = 1;
    k.SlideAuto = true;
    k.TagIdx = 1;
    k.Saver = false;
    k.ChangeImageStyle = 2;
    k.FadeStep = 4;
    k.SaverIval = 30;
    k.SaverMode = 1;
    k.SaverNonBGM = true;
    k.SaverSelectStop = 0;
    k.SaverUsePWD = true;
    k.PictureOrder = 1;
    k.FilterRandom = true;
    k.Escape = 1;
    k.LimitMove = false;
    k.SolValue = 100;
    k.PosValue = 8;
    k.Mono2Value = 200;
    k.SolNega = true;
    k.CustomColor = 0x123456;
    k.Random = Ticked({17, 19});
    k.UseLabelBk = false;
    k.PWD = "$argon2id$stored";
    k.MultiBoot = true;
    return k;
}

// What a file written by the dialog alone gives back: the dialog's own keys, and the initial
// values for the keys the main window and the password dialog write.
K OwnKeysOnly(const K& k)
{
    K r = k;
    const K d;
    r.AlphaValue = d.AlphaValue;
    r.FrameSize = d.FrameSize;
    r.StandMargin = d.StandMargin;
    r.StanderdLongSize = d.StanderdLongSize;
    r.MFile = d.MFile;
    r.GFile = d.GFile;
    r.TagIdx = d.TagIdx;
    r.SaverIval = d.SaverIval;
    r.SolValue = d.SolValue;
    r.PosValue = d.PosValue;
    r.Mono2Value = d.Mono2Value;
    r.SolNega = d.SolNega;
    r.CustomColor = d.CustomColor;
    r.Random = d.Random;
    r.UseLabelBk = d.UseLabelBk;
    r.PWD = d.PWD;
    return r;
}

// The list keys come from the lists, not from the values put into the controls.
K WithLists(K k, const TfrmPOption& dialog)
{
    const K shown = OptionKeysOf(dialog);
    k.DirListCount = shown.DirListCount;
    k.DirListIndex = shown.DirListIndex;
    k.BGMListCount = shown.BGMListCount;
    k.BGMListIndex = shown.BGMListIndex;
    return k;
}

// Sections and their keys in file order.
using Layout = std::vector<std::pair<std::string, std::vector<std::string>>>;

Layout LayoutOf(const std::string& text)
{
    Layout layout;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 2;
        if (line.size() > 1 && line.front() == '[')
            layout.push_back({line.substr(1, line.size() - 2), {}});
        else if (const std::size_t eq = line.find('='); eq != std::string::npos && !layout.empty())
            layout.back().second.push_back(line.substr(0, eq));
    }
    return layout;
}

std::vector<std::string> SectionsOf(const Layout& layout)
{
    std::vector<std::string> names;
    for (const auto& [section, keys] : layout)
        names.push_back(section);
    return names;
}

std::vector<std::string> KeysOf(const Layout& layout, const std::string& section)
{
    for (const auto& [name, keys] : layout)
        if (name == section)
            return keys;
    return {};
}

class OptionSettings : public testing::Test {
protected:
    std::unique_ptr<TfrmPOption> Dialog(std::function<void(TfrmPOption&)> load = {})
    {
        TOptionSetup setup;
        setup.ProgramFolder = tmp.Path();
        setup.LoadSettings = std::move(load);
        return std::make_unique<TfrmPOption>(std::move(setup));
    }

    TempFolder tmp;
};

// ---- Defaults ----------------------------------------------------------------------------------

// The controls and what an empty file puts into them.
struct DefaultRow {
    const char* control;
    std::variant<int K::*, bool K::*, TColorRef K::*> member;
    long long value;
};

const DefaultRow kDefaults[] = {
    {"UpDown1", &K::Interval, 8},          {"ComboBox2", &K::Unit, 0},
    {"UpDown10", &K::SlideMargin, 0},      {"UpDown2", &K::JpgQ, 90},
    {"cbJPGColor", &K::JPGColor, 0},       {"chkJPGProgressive", &K::JPGProgressive, 0},
    {"cbGIFReduction", &K::GIFReduction, 5}, {"cbGIFDither", &K::GIFDither, 1},
    {"chkGIFInterLace", &K::GIFInterLace, 0}, {"chkGIFTrans", &K::GIFTrans, 0},
    {"cbPNGCompress", &K::PNGCompress, 2}, {"cbPNGColor", &K::PNGColor, 0},
    {"chkPNGInterLace", &K::PNGInterLace, 0}, {"chkPNGTrans", &K::PNGTrans, 0},
    {"UpDown9", &K::AlphaValue, 75},       {"udFrame", &K::FrameSize, 12},
    {"udStandMargin", &K::StandMargin, 24}, {"udLongSize", &K::StanderdLongSize, 328},
    {"CheckBox1", &K::BGM, 0},             {"CheckBox2", &K::Full, 0},
    {"CheckBox6", &K::SlideAuto, 0},       {"cbTag", &K::TagIdx, 0},
    {"CheckBox10", &K::Saver, 1},          {"cbChangeImage", &K::ChangeImageStyle, 1},
    {"cbFadeStep", &K::FadeStep, 2},       {"UpDown12", &K::SaverIval, 10},
    {"chkNonBGM", &K::SaverNonBGM, 0},     {"cbSelectStop", &K::SaverSelectStop, 2},
    {"chkUsePWD", &K::SaverUsePWD, 0},     {"CheckBox5", &K::FilterRandom, 0},
    {"cbEscape", &K::Escape, 0},           {"chkLimitMove", &K::LimitMove, 1},
    {"UpDown3", &K::SolValue, 128},        {"UpDown4", &K::PosValue, 4},
    {"UpDown5", &K::Mono2Value, 128},      {"CheckBox7", &K::SolNega, 0},
    {"pnlCustom", &K::CustomColor, 16777215}, {"chkUseLabelBk", &K::UseLabelBk, 1},
    {"chkMultiBoot", &K::MultiBoot, 0},
};

// Radio buttons: which one of each group an empty file checks.
const std::pair<const char*, bool> kDefaultRadios[] = {
    {"RadioButton10", true}, {"RadioButton11", false}, {"RadioButton1", true},  {"RadioButton2", false},
    {"RadioButton5", false}, {"RadioButton3", true},   {"RadioButton4", false}, {"RadioButton8", true},
    {"RadioButton9", false}, {"RadioButton12", true},  {"RadioButton13", false},
};

// The value a control shows; nothing when the dialog has no such control.
std::optional<long long> Shown(const TfrmPOption& dialog, const char* name)
{
    const QString n = QString::fromLatin1(name);
    if (const auto* spin = dialog.findChild<QSpinBox*>(n))
        return spin->value();
    if (const auto* combo = dialog.findChild<QComboBox*>(n))
        return combo->currentIndex();
    if (const auto* button = dialog.findChild<QAbstractButton*>(n))
        return button->isChecked() ? 1 : 0;
    if (const auto* panel = dialog.findChild<QWidget*>(n))
        return PanelColor(panel);
    return std::nullopt;
}

TEST_F(OptionSettings, EmptyFileGivesTheDefaultsInEveryControl)
{
    const auto dialog = Dialog();
    SetOptionKeys(*dialog, Changed());

    LoadOptionSettings(IniFile(), *dialog);

    const K keys = OptionKeysOf(*dialog);
    for (const DefaultRow& row : kDefaults) {
        const long long held = std::visit([&](auto member) { return static_cast<long long>(keys.*member); }, row.member);
        EXPECT_EQ(held, row.value) << row.control;
        if (const std::optional<long long> shown = Shown(*dialog, row.control)) {
            EXPECT_EQ(*shown, row.value) << row.control << " as shown";
        }
    }
    for (const auto& [button, checked] : kDefaultRadios)
        EXPECT_EQ(Shown(*dialog, button), checked ? 1 : 0) << button;
    EXPECT_EQ(RandomEffectChecks(*dialog),
              std::vector<bool>({true, false, true, true, false, true, true, true, true, true, true, false, false,
                                 false, true, false, false, false, false, false, true, true, false, true, true, true}))
        << "the default set of 15 rows";
    EXPECT_EQ(dialog->StartMFile, "");
    EXPECT_EQ(dialog->StartGFile, "");
    EXPECT_EQ(dialog->FPassword, "");
    EXPECT_EQ(keys, WithLists(K {}, *dialog));
}

TEST_F(OptionSettings, CreationReadsTheFileFirstAndKeepsTheDesignWhenItCannotBeRead)
{
    const std::string ini = tmp.At("lumadesk.ini");
    WriteRaw(ini, "[Photo]\r\nInterval=21\r\nGFile=/写真/c.jpg\r\n[Saver]\r\nPWD=stored\r\n");
    const auto dialog = Dialog(OptionSettingsLoader(ini));
    EXPECT_EQ(dialog->UpDown1->value(), 21);
    EXPECT_EQ(dialog->StartGFile, "/写真/c.jpg");
    EXPECT_EQ(dialog->FPassword, "stored");

    // A folder where the file should be cannot be read: the controls keep their design values.
    const std::string unreadable = tmp.Dir("folder.ini");
    const auto designed = Dialog([&](TfrmPOption& d) {
        d.UpDown1->setValue(33);
        std::string error;
        EXPECT_FALSE(LoadOptionSettingsFile(unreadable, d, &error));
        EXPECT_FALSE(error.empty());
    });
    EXPECT_EQ(designed->UpDown1->value(), 33);
}

// ---- Reading: conversions, clamping, radio groups, random rows ---------------------------------

struct ReadCase {
    const char* text;
    std::variant<int K::*, bool K::*, TColorRef K::*> member;
    long long value;
};

TEST_F(OptionSettings, ValuesAreConvertedAndClampedToTheOfferedRanges)
{
    const ReadCase cases[] = {
        {"[Photo]\nInterval=0", &K::Interval, 1},
        {"[Photo]\nInterval=61", &K::Interval, 60},
        {"[Photo]\nInterval=abc", &K::Interval, 8},
        {"[Photo]\nInterval=0x0A", &K::Interval, 10},
        {"[photo]\ninterval= 45 ", &K::Interval, 45},
        {"[Photo]\nUnit=1", &K::Unit, 1},
        {"[Photo]\nUnit=2", &K::Unit, 0}, // no item: seconds, as the window reads it
        {"[Photo]\nUnit=-1", &K::Unit, 0},
        {"[Photo]\nSlideMargin=-5", &K::SlideMargin, 0},
        {"[Photo]\nSlideMargin=501", &K::SlideMargin, 500},
        {"[Photo]\nJpgQ=0", &K::JpgQ, 1},
        {"[Photo]\nJpgQ=101", &K::JpgQ, 100},
        {"[Photo]\nJPGColor=2", &K::JPGColor, 1},
        {"[Photo]\nGIFReduction=9", &K::GIFReduction, 8},
        {"[Photo]\nGIFDither=-3", &K::GIFDither, 0},
        {"[Photo]\nGIFDither=6", &K::GIFDither, 6},
        {"[Photo]\nPNGCompress=4", &K::PNGCompress, 3},
        {"[Photo]\nPNGColor=7", &K::PNGColor, 1},
        {"[Photo]\nAlphaValue=200", &K::AlphaValue, 95},
        {"[Photo]\nAlphaValue=0", &K::AlphaValue, 5},
        {"[Frame]\nFrameSize=26", &K::FrameSize, 25},
        {"[Photo]\nStandMargin=-1", &K::StandMargin, 0},
        {"[Photo]\nStandMargin=61", &K::StandMargin, 60},
        {"[Photo]\nStanderdLongSize=1050", &K::StanderdLongSize, 1050}, // offered on a 1080-pixel monitor
        {"[Photo]\nStanderdLongSize=100000", &K::StanderdLongSize, 8192},
        {"[Photo]\nStanderdLongSize=0", &K::StanderdLongSize, 136},
        {"[Photo]\nStanderdLongSize=150\nStandMargin=60\n[Frame]\nFrameSize=25", &K::StanderdLongSize, 234},
        {"[Photo]\nTagIdx=2", &K::TagIdx, 1},
        {"[Photo]\nChangeImageStyle=3", &K::ChangeImageStyle, 2},
        {"[Photo]\nFadeStep=5", &K::FadeStep, 4},
        {"[Photo]\nFadeStep=-1", &K::FadeStep, 0},
        {"[Saver]\nSaverIval=0", &K::SaverIval, 1},
        {"[Saver]\nSaverIval=1000", &K::SaverIval, 999},
        {"[Saver]\nSaverSelectStop=3", &K::SaverSelectStop, 2},
        {"[Photo]\nEscape=2", &K::Escape, 1},
        {"[Effect]\nSolValue=300", &K::SolValue, 255},
        {"[Effect]\nPosValue=1", &K::PosValue, 2},
        {"[Effect]\nPosValue=33", &K::PosValue, 32},
        {"[Effect]\nMono2Value=-1", &K::Mono2Value, 0},
        {"[Effect]\nCustomColor=255", &K::CustomColor, 255},
        {"[Effect]\nCustomColor=16777216", &K::CustomColor, 16777215},
        {"[Effect]\nCustomColor=-16777201", &K::CustomColor, 16777215},
        {"[Photo]\nBGM=2", &K::BGM, 1},
        {"[Photo]\nLimitMove=abc", &K::LimitMove, 1},
        {"[Photo]\nLimitMove=", &K::LimitMove, 1},
        {"[Photo]\nMultiBoot=-1", &K::MultiBoot, 1},
        {"[ColorNew]\nUseLabelBk=0", &K::UseLabelBk, 0},
    };
    for (const ReadCase& c : cases) {
        const K keys = ReadOptionKeys(Ini(c.text));
        const long long value = std::visit([&](auto member) { return static_cast<long long>(keys.*member); }, c.member);
        EXPECT_EQ(value, c.value) << c.text;
    }
}

// The limits of the controls the dialog has are the limits of the reader.
TEST_F(OptionSettings, OutOfRangeValuesLandOnTheEndsOfTheControls)
{
    struct Case {
        const char* section;
        const char* key;
        const char* control;
        int min;
        int max;
    };
    const Case cases[] = {
        {"Photo", "Interval", "UpDown1", 1, 60},
        {"Photo", "JpgQ", "UpDown2", 1, 100},           {"Photo", "JPGColor", "cbJPGColor", 0, 1},
        {"Photo", "GIFReduction", "cbGIFReduction", 0, 8}, {"Photo", "GIFDither", "cbGIFDither", 0, 6},
        {"Photo", "PNGCompress", "cbPNGCompress", 0, 3}, {"Photo", "PNGColor", "cbPNGColor", 0, 1},
        {"Photo", "TagIdx", "cbTag", 0, 1},             {"Saver", "SaverSelectStop", "cbSelectStop", 0, 2},
        {"Photo", "Escape", "cbEscape", 0, 1},
    };
    const auto dialog = Dialog();
    for (const Case& c : cases) {
        const std::string key = std::string("[") + c.section + "]\n" + c.key + "=";
        LoadOptionSettings(Ini(key + "-99999"), *dialog);
        EXPECT_EQ(Shown(*dialog, c.control), c.min) << c.key;
        LoadOptionSettings(Ini(key + "99999"), *dialog);
        EXPECT_EQ(Shown(*dialog, c.control), c.max) << c.key;
        if (const auto* spin = dialog->findChild<QSpinBox*>(QString::fromLatin1(c.control))) {
            EXPECT_EQ(spin->minimum(), c.min) << c.control;
            EXPECT_EQ(spin->maximum(), c.max) << c.control;
        } else {
            EXPECT_EQ(dialog->findChild<QComboBox*>(QString::fromLatin1(c.control))->count(), c.max + 1) << c.control;
        }
    }
}

// The dialog and the main window read the keys they share through one rule: whatever a key holds,
// both end with the same value, so OK with nothing changed stores what the window already uses.
TEST_F(OptionSettings, BothReadersAgreeOnEverySharedKeyWhateverItHolds)
{
    using Window = std::function<long long(const TPhotoFields&, const TPhotoControlValues&)>;
    using Dialog = std::function<long long(const K&)>;
    struct Row { const char* section; const char* key; Dialog dialog; Window window; };
    const Dialog intervalMs = [](const K& k) {
        return k.PictureChange == 0 ? (k.Unit == 1 ? k.Interval * 60LL : k.Interval) * 1000 : 0;
    };
    const Window timer = [](const TPhotoFields&, const TPhotoControlValues& c) { return c.TimerPInterval; };
#define BOTH(section, key, dialogValue, windowValue)                                                       \
    Row {section, key, [](const K& k) -> long long { return dialogValue; },                                 \
         [](const TPhotoFields& f, const TPhotoControlValues& c) -> long long { return (void)c, windowValue; }}
    const Row rows[] = {
        {"Photo", "Interval", intervalMs, timer},
        {"Photo", "Unit", intervalMs, timer},
        {"Photo", "TimeIval", intervalMs, timer},
        {"Photo", "BGMIval", intervalMs, timer},
        BOTH("Photo", "SlideMargin", k.SlideMargin, f.FSlideMargin),
        BOTH("Photo", "ChangeImageStyle", k.ChangeImageStyle, f.FChangeImageStyle),
        BOTH("Photo", "FadeStep", 8 << k.FadeStep, f.FFadeStep),
        BOTH("Photo", "Full", k.Full, f.FFull),
        BOTH("Photo", "SlideAuto", k.SlideAuto, c.SlideAuto),
        BOTH("Photo", "TagIdx", k.TagIdx, f.FTagIdx),
        BOTH("Saver", "SaverIval", k.SaverIval, f.FSaverIval),
        BOTH("Photo", "SlideRandom", k.PictureOrder, f.FSlideRandom),
        BOTH("Photo", "SlideNormal", k.PictureOrder, f.FSlideRandom),
        BOTH("Effect", "SolValue", k.SolValue, f.FSolValue),
        BOTH("Effect", "PosValue", k.PosValue, f.FPosValue),
        BOTH("Effect", "Mono2Value", k.Mono2Value, f.FMono2Value),
        BOTH("Effect", "SolNega", k.SolNega, f.FSolNega),
        BOTH("Effect", "CustomColor", k.CustomColor, f.FCustomColor),
        BOTH("Photo", "AlphaValue", k.AlphaValue, f.FAlphaValue),
        BOTH("Frame", "FrameSize", k.FrameSize, f.FFrameSize),
        BOTH("Photo", "StandMargin", k.StandMargin, f.FStandMargin),
        BOTH("Photo", "StanderdLongSize", k.StanderdLongSize, f.FStanderdLongSize),
        BOTH("ColorNew", "UseLabelBk", k.UseLabelBk, f.FUseLabelBk),
    };
#undef BOTH
    for (const Row& row : rows)
        for (const char* value : {"-2147483648", "-1", "0", "1", "2", "7", "61", "999", "16777216", "x", ""}) {
            const std::string text = std::string("[") + row.section + "]\n" + row.key + "=" + value;
            const IniFile ini = Ini(text);
            TPhotoFields f;
            TPhotoControlValues c;
            LoadSettings(ini, f, c);
            EXPECT_EQ(row.dialog(ReadOptionKeys(ini)), row.window(f, c)) << text;
        }
    // Two keys together: the interval's unit with the picture-change keys.
    for (const char* text : {"[Photo]\nUnit=2\nTimeIval=1\nBGMIval=1", "[Photo]\nTimeIval=0\nBGMIval=0\nUnit=1"}) {
        TPhotoFields f;
        TPhotoControlValues c;
        LoadSettings(Ini(text), f, c);
        EXPECT_EQ(intervalMs(ReadOptionKeys(Ini(text))), c.TimerPInterval) << text;
    }
}

TEST_F(OptionSettings, RadioGroupTakesTheLastTrueKeyOrItsFirstButton)
{
    struct Case {
        const char* text;
        int K::*group;
        int choice;
    };
    const Case cases[] = {
        // TimeIval alone decides, as the main window reads it; BGMIval is only written.
        {"[Photo]\nTimeIval=0\nBGMIval=1", &K::PictureChange, 1},
        {"[Photo]\nTimeIval=0", &K::PictureChange, 1},
        {"[Photo]\nBGMIval=1", &K::PictureChange, 0},
        {"[Photo]\nTimeIval=1\nBGMIval=1", &K::PictureChange, 0},
        {"[Photo]\nTimeIval=0\nBGMIval=0", &K::PictureChange, 1},
        {"[Photo]\nSinglePlay=0\nRandomPlay=1", &K::MusicOrder, 2},
        {"[Photo]\nSinglePlay=0\nListPlay=1", &K::MusicOrder, 1},
        {"[Photo]\nSinglePlay=0", &K::MusicOrder, 0},
        {"[Photo]\nListDir=1", &K::FolderOrder, 1},
        {"[Saver]\nSaverStandMode=0\nSaverFullMode=0", &K::SaverMode, 0},
        {"[Saver]\nSaverStandMode=0\nSaverFullMode=1", &K::SaverMode, 1},
        {"[Photo]\nSlideNormal=0\nSlideRandom=1", &K::PictureOrder, 1},
    };
    const auto dialog = Dialog();
    for (const Case& c : cases) {
        SetOptionKeys(*dialog, Changed());
        LoadOptionSettings(Ini(c.text), *dialog);
        EXPECT_EQ(OptionKeysOf(*dialog).*c.group, c.choice) << c.text;
    }
    LoadOptionSettings(Ini("[Photo]\nSinglePlay=0\nRandomPlay=1"), *dialog);
    EXPECT_TRUE(dialog->RadioButton5->isChecked());
    EXPECT_FALSE(dialog->RadioButton1->isChecked());
    EXPECT_FALSE(dialog->RadioButton2->isChecked());
}

TEST_F(OptionSettings, RandomRowsFallBackToTheDefaultSetWhenNoneIsTicked)
{
    auto allZero = [] {
        std::string text = "[Effect]\n";
        for (int i = 0; i < kEffectRowCount; ++i)
            text += "Random" + std::to_string(i) + "=0\n";
        return text;
    };
    struct Case {
        std::string text;
        Rows rows;
        const char* what;
    };
    const Case cases[] = {
        {"", DefaultRandomEffects(), "no key"},
        {allZero(), DefaultRandomEffects(), "all stored as 0"},
        {"[Effect]\nRandom17=1", Ticked({17}), "only solarisation: the default set is not added"},
        {allZero() + "random25=1\n", DefaultRandomEffects(), "a duplicate key: the first one counts"},
        {"[Effect]\nRandom1=1\nRandom22=1", DefaultRandomEffects(), "header rows cannot be ticked"},
        {"[Effect]\nRandom4=1\nRandom11=1\nRandom16=1", Ticked({11, 16}), "a header row among real ones"},
        {"[Effect]\nRandom26=1\nRandom13=1", Ticked({13}), "beyond the last row"},
    };
    const auto dialog = Dialog();
    for (const Case& c : cases) {
        LoadOptionSettings(Ini(c.text), *dialog);
        EXPECT_EQ(OptionKeysOf(*dialog).Random, c.rows) << c.what;
    }
}

// Every value lives in its control: a load shows it there, and what the control holds is what
// the dialog's values (and, for its own keys, the file) get back.
TEST_F(OptionSettings, EveryKeyLivesInItsControl)
{
    struct Case {
        const char* section;
        const char* key;
        std::variant<int K::*, bool K::*, TColorRef K::*> member;
        const char* control;
        long long stored;
        long long changed;
        bool written; // by the dialog's own writer
    };
    const Case cases[] = {
        {"Photo", "SlideMargin", &K::SlideMargin, "UpDown10", 40, 41, true},
        {"Photo", "Full", &K::Full, "CheckBox2", 1, 0, true},
        {"Photo", "SlideAuto", &K::SlideAuto, "CheckBox6", 1, 0, true},
        {"Photo", "ChangeImageStyle", &K::ChangeImageStyle, "cbChangeImage", 2, 0, true},
        {"Photo", "FadeStep", &K::FadeStep, "cbFadeStep", 4, 1, true},
        {"Photo", "AlphaValue", &K::AlphaValue, "UpDown9", 50, 60, false},
        {"Saver", "SaverIval", &K::SaverIval, "UpDown12", 30, 31, false},
        {"Frame", "FrameSize", &K::FrameSize, "udFrame", 20, 21, false},
        {"Photo", "StandMargin", &K::StandMargin, "udStandMargin", 10, 11, false},
        {"Photo", "StanderdLongSize", &K::StanderdLongSize, "udLongSize", 400, 401, false},
        {"Effect", "SolValue", &K::SolValue, "UpDown3", 100, 101, false},
        {"Effect", "PosValue", &K::PosValue, "UpDown4", 8, 9, false},
        {"Effect", "Mono2Value", &K::Mono2Value, "UpDown5", 200, 201, false},
        {"Effect", "SolNega", &K::SolNega, "CheckBox7", 1, 0, false},
        {"Effect", "CustomColor", &K::CustomColor, "pnlCustom", 0x123456, 0x654321, false},
        {"ColorNew", "UseLabelBk", &K::UseLabelBk, "chkUseLabelBk", 0, 1, false},
    };
    const auto dialog = Dialog();
    for (const Case& c : cases) {
        LoadOptionSettings(Ini(std::string("[") + c.section + "]\n" + c.key + "=" + std::to_string(c.stored)), *dialog);
        EXPECT_EQ(Shown(*dialog, c.control), c.stored) << c.control;

        const QString name = QString::fromLatin1(c.control);
        if (auto* spin = dialog->findChild<QSpinBox*>(name))
            spin->setValue(static_cast<int>(c.changed));
        else if (auto* combo = dialog->findChild<QComboBox*>(name))
            SetComboIndex(combo, static_cast<int>(c.changed));
        else if (auto* button = dialog->findChild<QAbstractButton*>(name))
            button->setChecked(c.changed != 0);
        else
            SetPanelColor(dialog->findChild<QWidget*>(name), static_cast<TColorRef>(c.changed));
        const K keys = OptionKeysOf(*dialog);
        EXPECT_EQ(std::visit([&](auto member) { return static_cast<long long>(keys.*member); }, c.member), c.changed)
            << c.control;
        if (c.written) {
            IniFile ini;
            SaveOptionSettings(ini, *dialog, nullptr);
            EXPECT_EQ(ini.ReadInteger(c.section, c.key, -1), c.changed) << c.key;
        }
    }
}

// ---- Writing -----------------------------------------------------------------------------------

TEST_F(OptionSettings, NewFileHoldsTheKeysInTheDialogsOrder)
{
    const auto dialog = Dialog();
    SetOptionKeys(*dialog, Changed());
    IniFile ini;
    SaveOptionSettings(ini, *dialog, nullptr);

    EXPECT_EQ(ini.Text(),
              "[Photo]\r\nInterval=15\r\nUnit=1\r\nTimeIval=0\r\nBGMIval=1\r\nSlideMargin=40\r\n"
              "ChangeImageStyle=2\r\nFadeStep=4\r\nJpgQ=70\r\nJPGColor=1\r\nJPGProgressive=1\r\n"
              "GIFReduction=2\r\nGIFDither=4\r\nGIFInterLace=1\r\nGIFTrans=1\r\nPNGCompress=3\r\nPNGColor=1\r\n"
              "PNGInterLace=1\r\nPNGTrans=1\r\nBGM=1\r\nFull=1\r\nSinglePlay=0\r\nListPlay=0\r\nRandomPlay=1\r\n"
              "SingleDir=0\r\nListDir=1\r\nSlideAuto=1\r\nSaver=0\r\nSlideNormal=0\r\nSlideRandom=1\r\n"
              "FilterRandom=1\r\nEscape=1\r\nLimitMove=0\r\nMultiBoot=1\r\n"
              "[Saver]\r\nSaverStandMode=0\r\nSaverFullMode=1\r\nSaverNonBGM=1\r\nSaverSelectStop=0\r\n"
              "SaverUsePWD=1\r\n"
              "[Label]\r\nDirListCount=0\r\nDirListIndex=-1\r\nBGMListCount=0\r\nBGMListIndex=-1\r\n");
}

TEST_F(OptionSettings, ListKeysCountTheListsAndTheirSelection)
{
    struct Case {
        int folders;
        int folderIndex;
        int tracks;
        int trackIndex;
    };
    const Case cases[] = {{0, -1, 0, -1}, {3, -1, 2, 1}, {1, 0, 4, 3}};
    for (const Case& c : cases) {
        const auto dialog = Dialog();
        for (int i = 0; i < c.folders; ++i)
            AddListBoxItem(dialog->ListBox2, "/写真/" + std::to_string(i));
        SetListBoxItemIndex(dialog->ListBox2, c.folderIndex);
        for (int i = 0; i < c.tracks; ++i)
            AddListBoxItem(dialog->ListBox1, "/音楽/" + std::to_string(i) + ".mp3");
        SetListBoxItemIndex(dialog->ListBox1, c.trackIndex);
        IniFile ini;
        SaveOptionSettings(ini, *dialog, nullptr);
        EXPECT_EQ(ini.ReadInteger("Label", "DirListCount", -9), c.folders);
        EXPECT_EQ(ini.ReadInteger("Label", "DirListIndex", -9), c.folderIndex);
        EXPECT_EQ(ini.ReadInteger("Label", "BGMListCount", -9), c.tracks);
        EXPECT_EQ(ini.ReadInteger("Label", "BGMListIndex", -9), c.trackIndex);
    }
}

TEST_F(OptionSettings, WritingSetsTheMainWindowsFullScreenFlag)
{
    const auto dialog = Dialog();
    for (const bool full : {true, false}) {
        K keys;
        keys.Full = full;
        SetOptionKeys(*dialog, keys);
        TPhotoFields window;
        window.FFull = !full;
        IniFile ini;
        SaveOptionSettings(ini, *dialog, &window);
        EXPECT_EQ(window.FFull, full);
        EXPECT_EQ(ini.ReadBool("Photo", "Full", !full), full);
    }
}

TEST_F(OptionSettings, LoadSaveLoadIsStable)
{
    const auto first = Dialog();
    SetOptionKeys(*first, Changed());
    IniFile ini;
    SaveOptionSettings(ini, *first, nullptr);
    const std::string text = ini.Text();

    const auto second = Dialog();
    LoadOptionSettings(ini, *second);
    EXPECT_EQ(OptionKeysOf(*second), WithLists(OwnKeysOnly(Changed()), *second));
    SaveOptionSettings(ini, *second, nullptr);
    EXPECT_EQ(ini.Text(), text);

    // What the main window and the password dialog store comes back as it was put.
    struct Stored {
        const char* section;
        const char* key;
        const char* value;
    };
    const Stored others[] = {
        {"Photo", "AlphaValue", "50"},      {"Photo", "StandMargin", "10"},     {"Photo", "StanderdLongSize", "400"},
        {"Photo", "MFile", "/音楽/a.mp3"},  {"Photo", "GFile", "/写真/b.jpg"}, {"Photo", "TagIdx", "1"},
        {"Frame", "FrameSize", "20"},       {"Saver", "SaverIval", "30"},       {"Saver", "PWD", "$argon2id$stored"},
        {"Effect", "SolValue", "100"},      {"Effect", "PosValue", "8"},        {"Effect", "Mono2Value", "200"},
        {"Effect", "SolNega", "1"},         {"Effect", "CustomColor", "1193046"}, {"Effect", "Random17", "1"},
        {"Effect", "Random19", "1"},        {"ColorNew", "UseLabelBk", "0"},
    };
    IniFile full = Ini(text);
    for (const Stored& other : others)
        ASSERT_TRUE(full.WriteString(other.section, other.key, other.value));
    const auto third = Dialog();
    LoadOptionSettings(full, *third);
    EXPECT_EQ(OptionKeysOf(*third), WithLists(Changed(), *third));
    EXPECT_EQ(third->StartMFile, "/音楽/a.mp3");
    EXPECT_EQ(third->StartGFile, "/写真/b.jpg");
    EXPECT_EQ(third->FPassword, "$argon2id$stored");
}

// ---- Together with the main window's writer ------------------------------------------------------

TEST_F(OptionSettings, BothWritersShareOneFileAndTheMainWindowHasTheLastWord)
{
    const auto dialog = Dialog();
    SetOptionKeys(*dialog, Changed());
    AddListBoxItem(dialog->ListBox2, "/写真");
    SetListBoxItemIndex(dialog->ListBox2, 0);
    // The main window's values of the keys it stores differ from the dialog's copies.
    TPhotoFields window;
    TPhotoControlValues controls;
    window.FFrameSize = 7;
    window.FAlphaValue = 60;
    window.FStanderdLongSize = 500;
    window.FTagIdx = 0;
    window.FSaverIval = 45;
    window.FUseLabelBk = true;
    window.FCustomColor = 0x00FF00;
    window.FGFile = "/写真/shown.jpg";
    controls.Random = RandomEffectChecks(*dialog);

    // A new file: the dialog's writer first, then the main window's, as closing does.
    IniFile ini;
    SaveOptionSettings(ini, *dialog, &window);
    SaveSettings(ini, window, controls, nullptr);
    const std::string text = ini.Text();

    const Layout layout = LayoutOf(text);
    EXPECT_EQ(SectionsOf(layout), (std::vector<std::string> {"Photo", "Saver", "Label", "Style", "Font", "ColorNew",
                                                               "Frame", "DirFrom", "DirTo", "Effect"}));
    const std::vector<std::string> photo = KeysOf(layout, "Photo");
    ASSERT_GE(photo.size(), 34u);
    EXPECT_EQ(photo[0], "Interval");
    EXPECT_EQ(photo[31], "LimitMove");
    EXPECT_EQ(photo[32], "MultiBoot");
    EXPECT_EQ(photo[33], "Ver") << "the main window's keys follow the dialog's";
    EXPECT_EQ(KeysOf(layout, "Saver"), (std::vector<std::string> {"SaverStandMode", "SaverFullMode", "SaverNonBGM",
                                                                    "SaverSelectStop", "SaverUsePWD", "SaverIval"}));
    const std::vector<std::string> label = KeysOf(layout, "Label");
    ASSERT_GE(label.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(label.begin(), label.begin() + 5),
              (std::vector<std::string> {"DirListCount", "DirListIndex", "BGMListCount", "BGMListIndex", "GName"}));

    // Both readers on the file: the keys the main window stores hold its values.
    TPhotoFields window2;
    TPhotoControlValues controls2;
    LoadSettings(ini, window2, controls2);
    const auto dialog2 = Dialog();
    LoadOptionSettings(ini, *dialog2);
    AddListBoxItem(dialog2->ListBox2, "/写真");
    SetListBoxItemIndex(dialog2->ListBox2, 0);
    const K shared = OptionKeysOf(*dialog2);
    EXPECT_EQ(shared.FrameSize, 7);
    EXPECT_EQ(shared.AlphaValue, 60);
    EXPECT_EQ(shared.StanderdLongSize, 500);
    EXPECT_EQ(shared.TagIdx, 0);
    EXPECT_EQ(shared.SaverIval, 45);
    EXPECT_TRUE(shared.UseLabelBk);
    EXPECT_EQ(shared.CustomColor, 0x00FF00u);
    EXPECT_EQ(shared.Random, Changed().Random);
    EXPECT_EQ(dialog2->StartGFile, "/写真/shown.jpg");
    EXPECT_TRUE(window2.FFull) << "set by the dialog's writer, read back by the main window";

    // A second round changes nothing.
    controls2.Random = RandomEffectChecks(*dialog2);
    SaveOptionSettings(ini, *dialog2, &window2);
    SaveSettings(ini, window2, controls2, nullptr);
    EXPECT_EQ(ini.Text(), text);
}

// ---- The settings file on disk -------------------------------------------------------------------

TEST_F(OptionSettings, FailedWriteLeavesTheFileAndSaysWhy)
{
    const std::string path = tmp.At("lumadesk.ini");
    WriteRaw(path, "[Photo]\r\nInterval=9\r\n");
    const auto dialog = Dialog();
    SetOptionKeys(*dialog, Changed());
    TPhotoFields window;
    std::string error;
    {
        FileSizeLimit limit(16);
        EXPECT_FALSE(SaveOptionSettingsFile(path, *dialog, &window, &error));
    }
    EXPECT_EQ(error, path + " に書き込めません\r(write: " + std::strerror(EFBIG) + ")");
    EXPECT_EQ(ReadAll(path), "[Photo]\r\nInterval=9\r\n");
    EXPECT_TRUE(window.FFull) << "the dialog's setting applies even when the file cannot take it";

    error.clear();
    EXPECT_TRUE(SaveOptionSettingsFile(path, *dialog, &window, &error));
    EXPECT_EQ(error, "");
    const auto reread = Dialog(OptionSettingsLoader(path));
    EXPECT_EQ(reread->UpDown1->value(), 15);
}

// The program as the program body makes it: closing writes the dialog's keys, then the window's.
class OptionSettingsAtClose : public testing::Test {
protected:
    ~OptionSettingsAtClose() override { frmPOption = nullptr; }

    void Start()
    {
        form = std::make_unique<TfrmPhoto>(folder.Paths);
        form->FormCreate(form.get());
        TOptionSetup setup;
        setup.ProgramFolder = folder.Paths.ProgramFolder;
        setup.Host = form.get();
        setup.LoadSettings = OptionSettingsLoader(folder.Paths.SettingsFile());
        options = std::make_unique<TfrmPOption>(std::move(setup));
        frmPOption = options.get();
        form->show();
        platform.Poster.RunAll();
    }
    void Stop()
    {
        frmPOption = nullptr;
        options.reset();
        form.reset();
    }

    FakePlatform platform;
    TestProgramFolder folder;
    std::unique_ptr<TfrmPhoto> form;
    std::unique_ptr<TfrmPOption> options;
};

TEST_F(OptionSettingsAtClose, ClosingStoresTheDialogsKeysAndTheNextStartReadsThem)
{
    Start();
    options->UpDown1->setValue(25);
    options->RadioButton13->setChecked(true);
    for (int row = 0; row < kEffectRowCount; ++row)
        SetCheckListChecked(options->CheckListBox1, row, row == 21 || row == 24);
    ASSERT_TRUE(form->close());
    const std::string text = folder.Read("lumadesk.ini");
    Stop();

    Start();
    EXPECT_EQ(options->UpDown1->value(), 25);
    EXPECT_TRUE(options->RadioButton13->isChecked());
    EXPECT_EQ(OptionKeysOf(*options).Random, Ticked({21, 24})) << "stored by the main window's writer";
    ASSERT_TRUE(form->close());
    EXPECT_EQ(folder.Read("lumadesk.ini"), text) << "a second round changes nothing";
}

TEST_F(OptionSettingsAtClose, FailedWriteIsReportedOnceAndClosingGoesOn)
{
    Start();
    const std::string before = folder.Read("lumadesk.ini");
    options->UpDown1->setValue(25);
    form->setGeometry(10, 20, 300, 200);

    platform.Messages.ExpectError(folder.Path("lumadesk.ini") + " に書き込めません\r(write: " + std::strerror(EFBIG) + ")");
    {
        FileSizeLimit limit(16);
        EXPECT_TRUE(form->close());
    }
    EXPECT_EQ(platform.Messages.Shown().size(), 1u);
    EXPECT_EQ(folder.Read("lumadesk.ini"), before);
}

} // namespace

// Every number the dialog offers survives a restart: each up-down in turn at its smallest and at
// its largest value, OK, the dialog's and the window's writers, then both readers and the next
// showing give the same value back.
TEST_F(OptionSettings, EveryNumberTheDialogOffersSurvivesARestart)
{
    FakePlatform platform;
    const auto open = [this](FakeHost& host, const IniFile* ini) {
        TOptionSetup setup;
        setup.ProgramFolder = tmp.Path();
        setup.Host = &host;
        if (ini)
            setup.LoadSettings = [ini](TfrmPOption& d) { LoadOptionSettings(*ini, d); };
        auto dialog = std::make_unique<TfrmPOption>(std::move(setup));
        dialog->FormShow();
        return dialog;
    };
    std::vector<QString> names;
    {
        FakeHost host;
        const auto dialog = open(host, nullptr);
        for (const QSpinBox* spin : dialog->findChildren<QSpinBox*>())
            names.push_back(spin->objectName());
    }
    ASSERT_GE(names.size(), 10u);
    for (const QString& name : names) {
        for (const bool largest : {false, true}) {
            SCOPED_TRACE(name.toStdString() + (largest ? " at its largest" : " at its smallest"));
            FakeHost before;
            const auto dialog = open(before, nullptr);
            QSpinBox* spin = dialog->findChild<QSpinBox*>(name);
            const int value = largest ? spin->maximum() : spin->minimum();
            spin->setValue(value);
            QTest::mouseClick(dialog->btnOKP, Qt::LeftButton);
            IniFile ini;
            SaveOptionSettings(ini, *dialog, nullptr);
            ASSERT_TRUE(SaveSettings(ini, before.Fields, before.Controls, nullptr));

            FakeHost after;
            LoadSettings(ini, after.Fields, after.Controls);
            EXPECT_EQ(open(after, &ini)->findChild<QSpinBox*>(name)->value(), value);
        }
    }
}
