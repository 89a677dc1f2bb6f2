#include "settings/PhotoSettings.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <type_traits>
#include <variant>

namespace lumadesk {

namespace {

using TFields = TPhotoFields;
using TControls = TPhotoControlValues;

// One plain key: where it lives, which member it fills, its default and the values it may take.
using TTarget = std::variant<bool TFields::*, int TFields::*, TColorRef TFields::*, std::string TFields::*,
                             bool TControls::*, int TControls::*, TColorRef TControls::*>;

enum class TSave { Yes, No };

struct TKey {
    TKeyRule Rule; // Booleans, integers and colours use Rule.Default; strings default to ""
    TTarget Member;
    TSave Save = TSave::Yes;
};

template <class C>
TKey Flag(const char* section, const char* name, bool C::*member, bool def, TSave save = TSave::Yes)
{
    return TKey {{section, name, def ? 1 : 0}, member, save};
}

template <class C>
TKey Int(const char* section, const char* name, int C::*member, int def, int min = INT_MIN, int max = INT_MAX,
         TSave save = TSave::Yes)
{
    return TKey {{section, name, def, min, max}, member, save};
}

template <class C>
TKey Choice(const char* section, const char* name, int C::*member, int def, bool (*names)(int))
{
    return TKey {{section, name, def, INT_MIN, INT_MAX, names}, member};
}

template <class C>
TKey Color(const char* section, const char* name, TColorRef C::*member, TColorRef def)
{
    return TKey {{section, name, static_cast<int>(def)}, member};
}

template <class C>
TKey Text(const char* section, const char* name, std::string C::*member)
{
    return TKey {{section, name}, member};
}

// A key the options dialog reads too: both read it through the same rule.
template <class C, class T>
TKey Shared(const TKeyRule& rule, T C::*member, TSave save = TSave::Yes)
{
    return TKey {rule, member, save};
}

template <class C>
C& Owner(TFields& f, TControls& c)
{
    if constexpr (std::is_same_v<C, TFields>)
        return f;
    else
        return c;
}

template <class C>
const C& Owner(const TFields& f, const TControls& c)
{
    if constexpr (std::is_same_v<C, TFields>)
        return f;
    else
        return c;
}

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};

bool IsHotKeyModifier(int bits)
{
    return bits >= 1 && bits <= 7; // some of Alt 1, Ctrl 2, Shift 4
}

bool IsHotKeyCode(int code)
{
    return (code >= 112 && code <= 123) || (code >= 'A' && code <= 'Z'); // F1..F12, A..Z
}

// Items of the effect submenu that can be checked; the others are separators and the random
// effect command.
bool IsEffectMenuRadioPosition(int position)
{
    static constexpr int kRadio[] = {0, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 21, 23, 24, 25};
    return std::find(std::begin(kRadio), std::end(kRadio), position) != std::end(kRadio);
}

namespace R = SettingRange;
namespace S = SharedKey;

// [Photo], read first and written first.
const TKey kPhotoBounds[] = {
    Shared(S::StanderdLongSize, &TFields::FStanderdLongSize),
    Shared(S::Top, &TControls::Top),
    Shared(S::Left, &TControls::Left),
    Shared(S::Height, &TControls::Height),
    Shared(S::Width, &TControls::Width),
    Shared(S::GFile, &TFields::FGFile),
};

// Read here, written by the options dialog.
const TKey kPhotoSlide[] = {
    Shared(S::SlideMargin, &TFields::FSlideMargin, TSave::No),
    Shared(S::ChangeImageStyle, &TFields::FChangeImageStyle, TSave::No),
};

const TKey kPhotoMFile[] = {
    Shared(S::MFile, &TFields::FMFile),
};

const TKey kColorNew[] = {
    Color("ColorNew", "BkColor", &TFields::FBkColor, 12965852),
    Color("ColorNew", "BkMaxColor", &TFields::FBkMaxColor, 0),
    Color("ColorNew", "GnameColor", &TControls::GnameColor, 2124031),
    Color("ColorNew", "NumColor", &TControls::NumColor, 16748320),
    Color("ColorNew", "DateColor", &TControls::DateColor, 12632256),
    Color("ColorNew", "MnamePColor", &TControls::MnamePColor, 2162575),
    Color("ColorNew", "MstateColor", &TControls::MstateColor, 12632256),
    Color("ColorNew", "ClockColor", &TControls::ClockColor, 9380095),
    Color("ColorNew", "GnameBkColor", &TControls::GnameBkColor, 2368548),
    Color("ColorNew", "NumBkColor", &TControls::NumBkColor, 2368548),
    Color("ColorNew", "DateBkColor", &TControls::DateBkColor, 2368548),
    Color("ColorNew", "MnamePBkColor", &TControls::MnamePBkColor, 2368548),
    Color("ColorNew", "MstateBkColor", &TControls::MstateBkColor, 2368548),
    Color("ColorNew", "ClockBkColor", &TControls::ClockBkColor, 2368548),
    Color("ColorNew", "DnameColor", &TControls::DnameColor, 8421504),
    Color("ColorNew", "LBDirColor", &TControls::LBDirColor, 2368548),
    Color("ColorNew", "SelDnameColor", &TFields::FSelDnameColor, 2124031),
    Color("ColorNew", "SelDnameBkColor", &TFields::FSelDnameBkColor, 2368548),
    Color("ColorNew", "MnameLColor", &TControls::MnameLColor, 8421504),
    Color("ColorNew", "LBSlideColor", &TControls::LBSlideColor, 2368548),
    Color("ColorNew", "SelMnameColor", &TFields::FSelMnameColor, 2162575),
    Color("ColorNew", "SelMnameBkColor", &TFields::FSelMnameBkColor, 2368548),
    Color("ColorNew", "TBkColor", &TControls::TBkColor, 2368548),
    Color("ColorNew", "TGnameColor", &TControls::TGnameColor, 12632256),
    Color("ColorNew", "TSelColor", &TControls::TSelColor, 9380095),
    Color("ColorNew", "BGMCtrlBkColor", &TControls::BGMCtrlBkColor, 2368548),
    Color("ColorNew", "BGMCtrlFntColor", &TControls::BGMCtrlFntColor, 2162575),
    Shared(S::UseLabelBk, &TFields::FUseLabelBk),
};

const TKey kFramePath[] = {
    Text("Frame", "Path", &TFields::FramePath),
};

const TKey kPhotoWindow[] = {
    Flag("Photo", "Front", &TControls::Front, true),
    Flag("Photo", "Fixed", &TControls::Fixed, false),
    Flag("Photo", "AlphaBlend", &TControls::AlphaBlend, false),
    Flag("Photo", "AlphaTrans", &TControls::AlphaTrans, false),
    Shared(S::SlideAuto, &TControls::SlideAuto, TSave::No),
    Shared(S::Full, &TFields::FFull, TSave::No),
};

const TKey kTagIdx[] = {
    Shared(S::TagIdx, &TFields::FTagIdx),
};

const TKey kSaver[] = {
    Shared(S::SaverIval, &TFields::FSaverIval),
};

// [Effect] after EffectMenu.
const TKey kEffect[] = {
    Shared(S::SolValue, &TFields::FSolValue),
    Shared(S::PosValue, &TFields::FPosValue),
    Shared(S::Mono2Value, &TFields::FMono2Value),
    Shared(S::SolNega, &TFields::FSolNega),
    Shared(S::CustomColor, &TFields::FCustomColor),
};

const TKey kSizes[] = {
    Shared(S::AlphaValue, &TFields::FAlphaValue),
    Shared(S::FrameSize, &TFields::FFrameSize),
    Shared(S::StandMargin, &TFields::FStandMargin),
};

const TKey kLabel[] = {
    Flag("Label", "GName", &TFields::FGName, false),
    Flag("Label", "Num", &TFields::FNum, false),
    Flag("Label", "Date", &TFields::FDate, false),
    Flag("Label", "Clock", &TFields::FClock, false),
    Flag("Label", "MaxGName", &TFields::FMaxGName, true),
    Flag("Label", "MaxNum", &TFields::FMaxNum, true),
    Flag("Label", "MaxDate", &TFields::FMaxDate, true),
    Flag("Label", "MaxClock", &TFields::FMaxClock, false),
    Flag("Label", "MaxDGName", &TFields::FMaxDGName, true),
    Flag("Label", "MaxDNum", &TFields::FMaxDNum, true),
    Flag("Label", "MaxDDate", &TFields::FMaxDDate, true),
    Flag("Label", "MaxDClock", &TFields::FMaxDClock, false),
    Flag("Label", "GNameSl", &TFields::FGNameSl, true),
    Flag("Label", "NumSl", &TFields::FNumSl, true),
    Flag("Label", "DateSl", &TFields::FDateSl, true),
    Flag("Label", "BNameSl", &TFields::FBNameSl, true),
    Flag("Label", "StateSl", &TFields::FStateSl, true),
    Flag("Label", "ClockSl", &TFields::FClockSl, true),
    Flag("Label", "MaxGNameSl", &TFields::FMaxGNameSl, true),
    Flag("Label", "MaxNumSl", &TFields::FMaxNumSl, true),
    Flag("Label", "MaxDateSl", &TFields::FMaxDateSl, true),
    Flag("Label", "MaxBNameSl", &TFields::FMaxBNameSl, true),
    Flag("Label", "MaxStateSl", &TFields::FMaxStateSl, true),
    Flag("Label", "MaxClockSl", &TFields::FMaxClockSl, true),
    Flag("Label", "MaxDGNameSl", &TFields::FMaxDGNameSl, true),
    Flag("Label", "MaxDNumSl", &TFields::FMaxDNumSl, true),
    Flag("Label", "MaxDDateSl", &TFields::FMaxDDateSl, true),
    Flag("Label", "MaxDBNameSl", &TFields::FMaxDBNameSl, true),
    Flag("Label", "MaxDStateSl", &TFields::FMaxDStateSl, true),
    Flag("Label", "MaxDClockSl", &TFields::FMaxDClockSl, true),
    Flag("Label", "MaxBGNameSl", &TFields::FMaxBGNameSl, true),
    Flag("Label", "MaxBNumSl", &TFields::FMaxBNumSl, true),
    Flag("Label", "MaxBDateSl", &TFields::FMaxBDateSl, true),
    Flag("Label", "MaxBBNameSl", &TFields::FMaxBBNameSl, false),
    Flag("Label", "MaxBStateSl", &TFields::FMaxBStateSl, false),
    Flag("Label", "MaxBClockSl", &TFields::FMaxBClockSl, true),
    Flag("Label", "FNFlag", &TFields::FFNFlag, false),
    Flag("Label", "MaxFNFlag", &TFields::FMaxFNFlag, false),
    Flag("Label", "MaxDFNFlag", &TFields::FMaxDFNFlag, true),
    Flag("Label", "FNFlagSl", &TFields::FFNFlagSl, false),
    Flag("Label", "MaxFNFlagSl", &TFields::FMaxFNFlagSl, false),
    Flag("Label", "MaxDFNFlagSl", &TFields::FMaxDFNFlagSl, true),
    Flag("Label", "MaxBFNFlagSl", &TFields::FMaxBFNFlagSl, false),
    Flag("Label", "Mark", &TFields::FMark, true),
    Flag("Label", "Index", &TFields::FIndex, true),
    Flag("Label", "Time", &TFields::FTime, true),
    Int("Label", "Pos", &TFields::FLabelPos, 1, 0, 3),
    Int("Label", "MaxMargin", &TFields::FLabelMaxMargin, 9, 0, R::LabelMarginMax),
    Int("Label", "StandMargin", &TFields::FLabelStandMargin, 2, 0, R::LabelMarginMax),
};

const TKey kPhotoLast[] = {
    Shared(S::SlideRandom, &TFields::FSlideRandom, TSave::No),
    Int("Photo", "ResizeType", &TFields::FResizeType, 1, 0, 1),
    Flag("Photo", "CanEnlarge", &TFields::FCanEnlarge, true),
    Int("Photo", "SharpenType", &TFields::FSharpenType, 1, 0, 3),
    Flag("Photo", "SharpStandOnly", &TFields::FSharpStandOnly, true),
    Choice("Photo", "Shift", &TFields::FHotKeyShift, 1, IsHotKeyModifier),
    Choice("Photo", "Key", &TFields::FHotKeyCode, 112, IsHotKeyCode),
    Int("Photo", "ClickStand", &TFields::FClickStand, 20, 0, R::ClickStandMax),
    Int("Photo", "ClickMax", &TFields::FClickMax, 40, 0, R::ClickMaxMax),
};

struct TFontGroup {
    const char* Name;
    TFontSpec TControls::*Member;
};

const TFontGroup kFonts[] = {
    {"GName", &TControls::GNameFont}, {"Num", &TControls::NumFont},     {"Date", &TControls::DateFont},
    {"BGM", &TControls::BGMFont},     {"State", &TControls::StateFont}, {"Clock", &TControls::ClockFont},
    {"Dir", &TControls::DirFont},     {"Slide", &TControls::SlideFont},
};

struct TStyleKey {
    const char* Name;
    TStandStyle Style;
    bool Default;
};

const TStyleKey kStyles[] = {
    {"MarginFit", TStandStyle::MarginFit, false},
    {"Fit", TStandStyle::Fit, true},
    {"WhiteFrame", TStandStyle::WhiteFrame, false},
    {"NonFrame", TStandStyle::NonFrame, false},
};

std::string FontKey(const char* group, const char* part)
{
    std::string key = group;
    key += '.';
    key += part;
    return key;
}

std::string RandomKey(std::size_t index)
{
    std::string key = "Random";
    key += std::to_string(index);
    return key;
}

std::string Qualified(std::string_view section, std::string_view key)
{
    std::string name = "[";
    name += section;
    name += "] ";
    name += key;
    return name;
}

template <std::size_t N>
void ReadKeys(const IniFile& ini, const TKey (&keys)[N], TFields& f, TControls& c)
{
    for (const TKey& k : keys) {
        std::visit(
            [&](auto member) {
                using Member = MemberOf<decltype(member)>;
                using T = typename Member::Type;
                auto& value = Owner<typename Member::Class>(f, c).*member;
                if constexpr (std::is_same_v<T, bool>)
                    value = ReadBoolKey(ini, k.Rule);
                else if constexpr (std::is_same_v<T, int>)
                    value = ReadIntKey(ini, k.Rule);
                else if constexpr (std::is_same_v<T, TColorRef>)
                    value = ReadColorKey(ini, k.Rule);
                else
                    value = ReadTextKey(ini, k.Rule);
            },
            k.Member);
    }
}

class TWriter {
public:
    TWriter(IniFile& ini, std::vector<std::string>* refused) : ini_(ini), refused_(refused) {}

    void String(std::string_view section, std::string_view key, std::string_view value)
    {
        if (ini_.WriteString(section, key, value))
            return;
        ok_ = false;
        if (refused_)
            refused_->push_back(Qualified(section, key));
    }
    void Integer(std::string_view section, std::string_view key, long long value)
    {
        String(section, key, std::to_string(value));
    }
    void Bool(std::string_view section, std::string_view key, bool value)
    {
        String(section, key, value ? "1" : "0");
    }

    template <std::size_t N>
    void Keys(const TKey (&keys)[N], const TFields& f, const TControls& c)
    {
        for (const TKey& k : keys) {
            if (k.Save == TSave::No)
                continue;
            std::visit(
                [&](auto member) {
                    using Member = MemberOf<decltype(member)>;
                    using T = typename Member::Type;
                    const auto& value = Owner<typename Member::Class>(f, c).*member;
                    if constexpr (std::is_same_v<T, bool>)
                        Bool(k.Rule.Section, k.Rule.Name, value);
                    else if constexpr (std::is_same_v<T, std::string>)
                        String(k.Rule.Section, k.Rule.Name, value);
                    else
                        Integer(k.Rule.Section, k.Rule.Name, value);
                },
                k.Member);
        }
    }

    void Font(const char* group, const TFontSpec& font)
    {
        Integer("Font", FontKey(group, "Style"), font.Style);
        Integer("Font", FontKey(group, "Pitch"), font.Pitch);
        String("Font", FontKey(group, "Name"), font.Name);
        Integer("Font", FontKey(group, "Size"), font.Size);
        Integer("Font", FontKey(group, "Charset"), font.Charset);
    }

    bool Ok() const { return ok_; }

private:
    IniFile& ini_;
    std::vector<std::string>* refused_;
    bool ok_ = true;
};

void ReadFont(const IniFile& ini, const char* group, TFontSpec& font)
{
    const TFontSpec defaults;
    // Style and pitch 0 keep the control's own; bits beyond the four styles mean nothing.
    const int style = ini.ReadInteger("Font", FontKey(group, "Style"), 0) & 15;
    if (style != 0)
        font.Style = style;
    const int pitch = ini.ReadInteger("Font", FontKey(group, "Pitch"), 0);
    if (pitch == 1 || pitch == 2)
        font.Pitch = pitch;
    font.Name = ini.ReadString("Font", FontKey(group, "Name"), defaults.Name);
    if (font.Name.empty())
        font.Name = defaults.Name;
    const int size = ini.ReadInteger("Font", FontKey(group, "Size"), defaults.Size);
    font.Size = (size >= SettingRange::FontSizeMin && size <= SettingRange::FontSizeMax) ? size : defaults.Size;
    const int charset = ini.ReadInteger("Font", FontKey(group, "Charset"), defaults.Charset);
    font.Charset = (charset >= 0 && charset <= 255) ? charset : defaults.Charset;
}

std::vector<std::string> ReadFolderHistory(const IniFile& ini, const char* section)
{
    std::vector<std::string> folders;
    for (int i = 1;; ++i) {
        const std::string folder = ini.ReadString(section, std::to_string(i), "");
        if (folder.empty())
            break;
        std::error_code ec;
        if (std::filesystem::is_directory(folder, ec))
            folders.push_back(folder);
    }
    return folders;
}

void WriteFolderHistory(TWriter& w, const char* section, const std::vector<std::string>& folders)
{
    for (std::size_t i = 0; i < 10; ++i)
        w.String(section, std::to_string(i + 1), i < folders.size() ? folders[i] : std::string());
}

} // namespace

void LoadSettings(const IniFile& ini, TPhotoFields& f, TPhotoControlValues& c)
{
    // [Photo], first group.
    f.FVersion = ini.ReadFloat("Photo", "Ver", 0);
    ReadKeys(ini, kPhotoBounds, f, c);
    c.TimerPInterval = ReadSlideIntervalMs(ini);
    ReadKeys(ini, kPhotoSlide, f, c);
    f.FFadeStep = 8 << ReadIntKey(ini, SharedKey::FadeStep);
    ReadKeys(ini, kPhotoMFile, f, c);

    // [Style]: each True checks its radio item, so the last True wins.
    for (const TStyleKey& s : kStyles) {
        if (ini.ReadBool("Style", s.Name, s.Default))
            c.Style = s.Style;
    }

    for (const TFontGroup& g : kFonts)
        ReadFont(ini, g.Name, c.*g.Member);

    ReadKeys(ini, kColorNew, f, c);
    ReadKeys(ini, kFramePath, f, c);
    ReadKeys(ini, kPhotoWindow, f, c);
    ReadKeys(ini, kTagIdx, f, c);
    ReadKeys(ini, kSaver, f, c);

    c.DirFrom = ReadFolderHistory(ini, "DirFrom");
    c.DirTo = ReadFolderHistory(ini, "DirTo");

    const int effect = ini.ReadInteger("Effect", "EffectMenu", 0);
    c.EffectMenu = IsEffectMenuRadioPosition(effect) ? effect : 0;
    ReadKeys(ini, kEffect, f, c);

    ReadKeys(ini, kSizes, f, c);
    // The long side must leave room for the frame and the mat, as the options dialog ensures.
    f.FStanderdLongSize = ReadStandLongSize(ini);

    ReadKeys(ini, kLabel, f, c);
    c.pmnNameP = f.FGName;
    c.pmnNum = f.FNum;
    c.pmnDate = f.FDate;
    c.pmnClockP = f.FClock;

    ReadKeys(ini, kPhotoLast, f, c);
}

bool SaveSettings(IniFile& ini, const TPhotoFields& f, const TPhotoControlValues& c,
                  std::vector<std::string>* refused)
{
    TWriter w(ini, refused);
    // Always this text, whatever the locale, so that a later start never upgrades again.
    w.String("Photo", "Ver", "1.9");
    w.Keys(kPhotoBounds, f, c);
    w.Keys(kPhotoMFile, f, c);
    for (const TStyleKey& s : kStyles)
        w.Bool("Style", s.Name, c.Style == s.Style);
    for (const TFontGroup& g : kFonts)
        w.Font(g.Name, c.*g.Member);
    w.Keys(kColorNew, f, c);
    w.Keys(kFramePath, f, c);
    w.Keys(kPhotoWindow, f, c);
    WriteFolderHistory(w, "DirFrom", c.DirFrom);
    WriteFolderHistory(w, "DirTo", c.DirTo);
    if (c.EffectMenu >= 0)
        w.Integer("Effect", "EffectMenu", c.EffectMenu);
    w.Keys(kEffect, f, c);
    for (std::size_t i = 0; i < c.Random.size(); ++i)
        w.Bool("Effect", RandomKey(i), c.Random[i]);
    w.Keys(kSizes, f, c);
    w.Keys(kLabel, f, c);
    w.Keys(kTagIdx, f, c);
    w.Keys(kSaver, f, c);
    w.Keys(kPhotoLast, f, c);
    return w.Ok();
}

bool UpgradeSettings17(IniFile& ini, TPhotoFields& f, TPhotoControlValues& c)
{
    if (f.FVersion > 1.7)
        return false;
    ini.WriteInteger("Photo", "Interval", 8);
    ini.WriteInteger("Photo", "Unit", 0);
    ini.WriteBool("Photo", "TimeIval", true);
    ini.WriteBool("Photo", "BGMIval", false);

    c.ClockFont = TFontSpec {};
    TWriter w(ini, nullptr);
    w.Font("Clock", c.ClockFont);

    for (const TKey& k : kColorNew) {
        if (std::holds_alternative<bool TFields::*>(k.Member))
            ini.WriteBool(k.Rule.Section, k.Rule.Name, k.Rule.Default != 0); // UseLabelBk
        else
            ini.WriteInteger(k.Rule.Section, k.Rule.Name, k.Rule.Default);
    }
    ini.WriteInteger("Frame", "FrameSize", 12);

    LoadSettings(ini, f, c);
    return true;
}

} // namespace lumadesk
