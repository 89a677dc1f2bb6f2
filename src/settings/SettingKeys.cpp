#include "settings/SettingKeys.h"

#include "settings/PhotoSettings.h"
#include "platform/IniFile.h"

#include <algorithm>

namespace lumadesk {

int ReadIntKey(const IniFile& ini, const TKeyRule& rule)
{
    const int v = ini.ReadInteger(rule.Section, rule.Name, rule.Default);
    if (rule.Names)
        return rule.Names(v) ? v : rule.Default;
    return std::clamp(v, rule.Min, rule.Max);
}

bool ReadBoolKey(const IniFile& ini, const TKeyRule& rule)
{
    return ini.ReadBool(rule.Section, rule.Name, rule.Default != 0);
}

TColorRef ReadColorKey(const IniFile& ini, const TKeyRule& rule)
{
    const int v = ini.ReadInteger(rule.Section, rule.Name, rule.Default);
    return static_cast<TColorRef>((v >= 0 && v <= 0xFFFFFF) ? v : rule.Default);
}

std::string ReadTextKey(const IniFile& ini, const TKeyRule& rule)
{
    return ini.ReadString(rule.Section, rule.Name, "");
}

namespace {

namespace R = SettingRange;

bool IsIntervalUnit(int unit)
{
    return unit == 0 || unit == 1; // the combo box's items: seconds, minutes
}

} // namespace

namespace SharedKey {
const TKeyRule StanderdLongSize {"Photo", "StanderdLongSize", 328, R::LongSizeMin, R::LongSizeMax};
const TKeyRule GFile {"Photo", "GFile"};
const TKeyRule MFile {"Photo", "MFile"};
const TKeyRule Interval {"Photo", "Interval", 8, R::IntervalMin, R::IntervalMax};
// Anything but minutes means seconds, as the window has always read it.
const TKeyRule Unit {"Photo", "Unit", 0, INT_MIN, INT_MAX, IsIntervalUnit};
const TKeyRule TimeIval {"Photo", "TimeIval", 1};
const TKeyRule SlideMargin {"Photo", "SlideMargin", 0, 0, R::SlideMarginMax};
const TKeyRule ChangeImageStyle {"Photo", "ChangeImageStyle", 1, 0, 2};
// The index of the step count 8, 16, 32, 64 or 128.
const TKeyRule FadeStep {"Photo", "FadeStep", 2, 0, 4};
const TKeyRule Full {"Photo", "Full", 0};
const TKeyRule SlideAuto {"Photo", "SlideAuto", 0};
const TKeyRule TagIdx {"Photo", "TagIdx", 0, 0, 1};
const TKeyRule SaverIval {"Saver", "SaverIval", 10, R::SaverIvalMin, R::SaverIvalMax};
const TKeyRule SlideRandom {"Photo", "SlideRandom", 0};
const TKeyRule SolValue {"Effect", "SolValue", 128, 0, R::ThresholdMax};
const TKeyRule PosValue {"Effect", "PosValue", 4, R::PosValueMin, R::PosValueMax};
const TKeyRule Mono2Value {"Effect", "Mono2Value", 128, 0, R::ThresholdMax};
const TKeyRule SolNega {"Effect", "SolNega", 0};
const TKeyRule CustomColor {"Effect", "CustomColor", 16777215};
const TKeyRule AlphaValue {"Photo", "AlphaValue", 75, R::AlphaValueMin, R::AlphaValueMax};
const TKeyRule FrameSize {"Frame", "FrameSize", 12, 0, R::FrameSizeMax};
const TKeyRule StandMargin {"Photo", "StandMargin", 24, 0, R::StandMarginMax};
const TKeyRule UseLabelBk {"ColorNew", "UseLabelBk", 1};
const TKeyRule Left {"Photo", "Left", 369, R::PositionMin, R::PositionMax};
const TKeyRule Top {"Photo", "Top", 224, R::PositionMin, R::PositionMax};
const TKeyRule Width {"Photo", "Width", 635, R::SizeMin, R::SizeMax};
const TKeyRule Height {"Photo", "Height", 477, R::SizeMin, R::SizeMax};
const TKeyRule MultiBoot {"Photo", "MultiBoot", 0};
const TKeyRule DirListCount {"Label", "DirListCount", 1, 0, R::ListCountMax};
const TKeyRule DirListIndex {"Label", "DirListIndex", 0, -1, R::ListCountMax - 1};
} // namespace SharedKey

int MinStandLongSize(int frameSize, int standMargin)
{
    return std::max((frameSize + 2 + standMargin) * 2 + 60, 136);
}

int MaxStandLongSize(int monitorHeight)
{
    return std::clamp(monitorHeight, R::LongSizeMin, R::LongSizeMax);
}

int ReadStandLongSize(const IniFile& ini)
{
    return std::max(ReadIntKey(ini, SharedKey::StanderdLongSize),
                    MinStandLongSize(ReadIntKey(ini, SharedKey::FrameSize), ReadIntKey(ini, SharedKey::StandMargin)));
}

TPictureChange ReadPictureChange(const IniFile& ini)
{
    return ReadBoolKey(ini, SharedKey::TimeIval) ? TPictureChange::ByTime : TPictureChange::PerTrack;
}

int ReadSlideIntervalMs(const IniFile& ini)
{
    if (ReadPictureChange(ini) != TPictureChange::ByTime)
        return 0;
    const int interval = ReadIntKey(ini, SharedKey::Interval);
    return (ReadIntKey(ini, SharedKey::Unit) == 1 ? interval * 60 : interval) * 1000;
}

TStoredListPosition ReadStoredFolderPosition(const IniFile& ini)
{
    TStoredListPosition p;
    p.Count = ReadIntKey(ini, SharedKey::DirListCount);
    p.Index = std::clamp(ReadIntKey(ini, SharedKey::DirListIndex), -1, p.Count - 1);
    return p;
}

} // namespace lumadesk
