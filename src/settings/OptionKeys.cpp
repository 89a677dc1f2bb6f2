#include "settings/OptionKeys.h"

#include "platform/IniFile.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace lumadesk {

namespace {

using K = TOptionKeys;
using TKey = TOptionKey;

template <class T>
int DefaultOf(T K::*member)
{
    return static_cast<int>(K {}.*member);
}

TKey Int(const char* section, const char* name, int K::*member, const char* control, int min, int max)
{
    return TKey {{section, name, DefaultOf(member), min, max}, member, control};
}

TKey Flag(const char* section, const char* name, bool K::*member, const char* control)
{
    return TKey {{section, name, DefaultOf(member)}, member, control};
}

TKey Radio(const char* section, const char* name, int K::*group, int choice, const char* button)
{
    return TKey {{section, name}, group, button, false, choice};
}

// A radio key whose group is read as a whole by a reader the main window shares.
TKey GroupRadio(const char* section, const char* name, int K::*group, int choice, const char* button)
{
    return TKey {{section, name}, group, button, false, choice, false};
}

TKey Text(const char* section, const char* name, std::string K::*member)
{
    return TKey {{section, name}, member, nullptr, true};
}

TKey Written(const char* section, const char* name, int K::*member)
{
    return TKey {{section, name}, member, nullptr, false, -1, false};
}

// A key the main window reads too: both read it through the same rule.
template <class T>
TKey Shared(const TKeyRule& rule, T K::*member, const char* control)
{
    return TKey {rule, member, control};
}

TKey SharedText(const TKeyRule& rule, std::string K::*member)
{
    return TKey {rule, member, nullptr, true};
}

namespace R = SettingRange;
namespace S = SharedKey;

constexpr int kJpgQualityMin = 1, kJpgQualityMax = 100;

// In reading order; the Random rows are read after CustomColor.
const TKey kKeys[] = {
    Shared(S::Interval, &K::Interval, "UpDown1"),
    Shared(S::Unit, &K::Unit, "ComboBox2"),
    GroupRadio("Photo", "TimeIval", &K::PictureChange, 0, "RadioButton10"),
    GroupRadio("Photo", "BGMIval", &K::PictureChange, 1, "RadioButton11"),
    Shared(S::SlideMargin, &K::SlideMargin, "UpDown10"),
    Int("Photo", "JpgQ", &K::JpgQ, "UpDown2", kJpgQualityMin, kJpgQualityMax),
    Int("Photo", "JPGColor", &K::JPGColor, "cbJPGColor", 0, 1),
    Flag("Photo", "JPGProgressive", &K::JPGProgressive, "chkJPGProgressive"),
    Int("Photo", "GIFReduction", &K::GIFReduction, "cbGIFReduction", 0, 8),
    Int("Photo", "GIFDither", &K::GIFDither, "cbGIFDither", 0, 6),
    Flag("Photo", "GIFInterLace", &K::GIFInterLace, "chkGIFInterLace"),
    Flag("Photo", "GIFTrans", &K::GIFTrans, "chkGIFTrans"),
    Int("Photo", "PNGCompress", &K::PNGCompress, "cbPNGCompress", 0, 3),
    Int("Photo", "PNGColor", &K::PNGColor, "cbPNGColor", 0, 1),
    Flag("Photo", "PNGInterLace", &K::PNGInterLace, "chkPNGInterLace"),
    Flag("Photo", "PNGTrans", &K::PNGTrans, "chkPNGTrans"),
    Shared(S::AlphaValue, &K::AlphaValue, "UpDown9"),
    Shared(S::FrameSize, &K::FrameSize, "udFrame"),
    Shared(S::StandMargin, &K::StandMargin, "udStandMargin"),
    Shared(S::StanderdLongSize, &K::StanderdLongSize, "udLongSize"),
    SharedText(S::MFile, &K::MFile),
    SharedText(S::GFile, &K::GFile),
    Flag("Photo", "BGM", &K::BGM, "CheckBox1"),
    Shared(S::Full, &K::Full, "CheckBox2"),
    Radio("Photo", "SinglePlay", &K::MusicOrder, 0, "RadioButton1"),
    Radio("Photo", "ListPlay", &K::MusicOrder, 1, "RadioButton2"),
    Radio("Photo", "RandomPlay", &K::MusicOrder, 2, "RadioButton5"),
    Radio("Photo", "SingleDir", &K::FolderOrder, 0, "RadioButton3"),
    Radio("Photo", "ListDir", &K::FolderOrder, 1, "RadioButton4"),
    Shared(S::SlideAuto, &K::SlideAuto, "CheckBox6"),
    Shared(S::TagIdx, &K::TagIdx, "cbTag"),
    Flag("Photo", "Saver", &K::Saver, "CheckBox10"),
    Shared(S::ChangeImageStyle, &K::ChangeImageStyle, "cbChangeImage"),
    Shared(S::FadeStep, &K::FadeStep, "cbFadeStep"),
    Shared(S::SaverIval, &K::SaverIval, "UpDown12"),
    Radio("Saver", "SaverStandMode", &K::SaverMode, 0, "RadioButton8"),
    Radio("Saver", "SaverFullMode", &K::SaverMode, 1, "RadioButton9"),
    Flag("Saver", "SaverNonBGM", &K::SaverNonBGM, "chkNonBGM"),
    Int("Saver", "SaverSelectStop", &K::SaverSelectStop, "cbSelectStop", 0, 2),
    Flag("Saver", "SaverUsePWD", &K::SaverUsePWD, "chkUsePWD"),
    GroupRadio("Photo", "SlideNormal", &K::PictureOrder, 0, "RadioButton12"),
    GroupRadio("Photo", "SlideRandom", &K::PictureOrder, 1, "RadioButton13"),
    Flag("Photo", "FilterRandom", &K::FilterRandom, "CheckBox5"),
    Int("Photo", "Escape", &K::Escape, "cbEscape", 0, 1),
    Flag("Photo", "LimitMove", &K::LimitMove, "chkLimitMove"),
    Shared(S::SolValue, &K::SolValue, "UpDown3"),
    Shared(S::PosValue, &K::PosValue, "UpDown4"),
    Shared(S::Mono2Value, &K::Mono2Value, "UpDown5"),
    Shared(S::SolNega, &K::SolNega, "CheckBox7"),
    Shared(S::CustomColor, &K::CustomColor, "pnlCustom"),
    Shared(S::UseLabelBk, &K::UseLabelBk, "chkUseLabelBk"),
    Text("Saver", "PWD", &K::PWD),
    Shared(S::MultiBoot, &K::MultiBoot, "chkMultiBoot"),
    Written("Label", "DirListCount", &K::DirListCount),
    Written("Label", "DirListIndex", &K::DirListIndex),
    Written("Label", "BGMListCount", &K::BGMListCount),
    Written("Label", "BGMListIndex", &K::BGMListIndex),
};

struct TKeyName {
    const char* Section;
    const char* Name;
};

// The keys the dialog writes, in its order.
const TKeyName kWriteOrder[] = {
    {"Photo", "Interval"},      {"Photo", "Unit"},           {"Photo", "TimeIval"},
    {"Photo", "BGMIval"},       {"Photo", "SlideMargin"},    {"Photo", "ChangeImageStyle"},
    {"Photo", "FadeStep"},      {"Photo", "JpgQ"},           {"Photo", "JPGColor"},
    {"Photo", "JPGProgressive"}, {"Photo", "GIFReduction"},  {"Photo", "GIFDither"},
    {"Photo", "GIFInterLace"},  {"Photo", "GIFTrans"},       {"Photo", "PNGCompress"},
    {"Photo", "PNGColor"},      {"Photo", "PNGInterLace"},   {"Photo", "PNGTrans"},
    {"Photo", "BGM"},           {"Photo", "Full"},           {"Photo", "SinglePlay"},
    {"Photo", "ListPlay"},      {"Photo", "RandomPlay"},     {"Photo", "SingleDir"},
    {"Photo", "ListDir"},       {"Photo", "SlideAuto"},      {"Photo", "Saver"},
    {"Photo", "SlideNormal"},   {"Photo", "SlideRandom"},    {"Photo", "FilterRandom"},
    {"Saver", "SaverStandMode"}, {"Saver", "SaverFullMode"}, {"Saver", "SaverNonBGM"},
    {"Saver", "SaverSelectStop"}, {"Saver", "SaverUsePWD"},  {"Photo", "Escape"},
    {"Photo", "LimitMove"},     {"Label", "DirListCount"},   {"Label", "DirListIndex"},
    {"Label", "BGMListCount"},  {"Label", "BGMListIndex"},   {"Photo", "MultiBoot"},
};

const TKey& KeyNamed(const TKeyName& name)
{
    for (const TKey& k : kKeys)
        if (std::strcmp(k.Rule.Section, name.Section) == 0 && std::strcmp(k.Rule.Name, name.Name) == 0)
            return k;
    std::abort(); // the write order names only keys of the table
}

std::string RandomKey(int row)
{
    return "Random" + std::to_string(row);
}

void ReadKey(const IniFile& ini, const TKey& k, K& keys)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(keys.*member)>;
            if constexpr (std::is_same_v<T, bool>) {
                keys.*member = ReadBoolKey(ini, k.Rule);
            } else if constexpr (std::is_same_v<T, int>) {
                if (k.Choice >= 0) {
                    // Each true key chooses its button, so the last true one wins; none leaves the
                    // group's first button.
                    if (ini.ReadBool(k.Rule.Section, k.Rule.Name, K {}.*member == k.Choice))
                        keys.*member = k.Choice;
                } else {
                    keys.*member = ReadIntKey(ini, k.Rule);
                }
            } else if constexpr (std::is_same_v<T, TColorRef>) {
                keys.*member = ReadColorKey(ini, k.Rule);
            } else {
                keys.*member = ReadTextKey(ini, k.Rule);
            }
        },
        k.Member);
}

} // namespace

bool IsEffectHeaderRow(int row)
{
    return row == 1 || row == 4 || row == 15 || row == 18 || row == 22;
}

std::span<const TOptionKey> OptionKeyTable()
{
    return kKeys;
}

std::array<bool, kEffectRowCount> DefaultRandomEffects()
{
    std::array<bool, kEffectRowCount> rows {};
    for (const int row : {0, 2, 3, 5, 6, 7, 8, 9, 10, 14, 20, 21, 23, 24, 25})
        rows[static_cast<std::size_t>(row)] = true;
    return rows;
}

TOptionKeys ReadOptionKeys(const IniFile& ini)
{
    K keys;
    for (const TKey& k : kKeys)
        if (k.Read)
            ReadKey(ini, k, keys);
    // Read with the main window's readers, so both see the same choice and the same long side.
    keys.PictureChange = static_cast<int>(ReadPictureChange(ini));
    keys.PictureOrder = ReadBoolKey(ini, SharedKey::SlideRandom) ? 1 : 0;
    keys.StanderdLongSize = ReadStandLongSize(ini);

    // A header row names no effect and cannot be ticked; with no row ticked the random effect
    // would have nothing to draw from, so the default set stands in.
    bool any = false;
    for (int row = 0; row < kEffectRowCount; ++row) {
        const bool ticked = !IsEffectHeaderRow(row) && ini.ReadBool("Effect", RandomKey(row), false);
        keys.Random[static_cast<std::size_t>(row)] = ticked;
        any = any || ticked;
    }
    if (!any)
        keys.Random = DefaultRandomEffects();
    return keys;
}

void WriteOptionKeys(IniFile& ini, const TOptionKeys& keys)
{
    for (const TKeyName& name : kWriteOrder) {
        const TKey& k = KeyNamed(name);
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(keys.*member)>;
                if constexpr (std::is_same_v<T, bool>)
                    ini.WriteBool(k.Rule.Section, k.Rule.Name, keys.*member);
                else if constexpr (std::is_same_v<T, int>)
                    k.Choice >= 0 ? ini.WriteBool(k.Rule.Section, k.Rule.Name, keys.*member == k.Choice)
                                  : ini.WriteInteger(k.Rule.Section, k.Rule.Name, keys.*member);
            },
            k.Member);
    }
}

} // namespace lumadesk
