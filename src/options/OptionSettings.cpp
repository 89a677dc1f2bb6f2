#include "options/OptionSettings.h"

#include "platform/IniFile.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <variant>

namespace lumadesk {

namespace {

using K = TOptionKeys;
using TKey = TOptionKey;

// The text keys live in fields of the dialog rather than in controls.
template <class Dialog> // TfrmPOption or const TfrmPOption
auto& DialogField(Dialog& dialog, std::string K::*member)
{
    if (member == &K::MFile)
        return dialog.StartMFile;
    if (member == &K::GFile)
        return dialog.StartGFile;
    if (member == &K::PWD)
        return dialog.FPassword;
    std::abort(); // the table names no other text key
}

template <class T>
T* Control(const TfrmPOption& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

void PutKey(TfrmPOption& dialog, const TKey& k, const K& keys)
{
    if (k.DialogField) {
        DialogField(dialog, std::get<std::string K::*>(k.Member)) = keys.*std::get<std::string K::*>(k.Member);
        return;
    }
    if (!k.Control)
        return;
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(keys.*member)>;
            const T value = keys.*member;
            if constexpr (std::is_same_v<T, bool>) {
                if (auto* button = Control<QAbstractButton>(dialog, k.Control))
                    button->setChecked(value);
            } else if constexpr (std::is_same_v<T, int>) {
                if (k.Choice >= 0) {
                    // Checking the chosen button unchecks the others of its group.
                    if (auto* button = Control<QAbstractButton>(dialog, k.Control); button && value == k.Choice)
                        button->setChecked(true);
                } else if (auto* spin = Control<QSpinBox>(dialog, k.Control)) {
                    spin->setValue(value);
                } else if (auto* combo = Control<QComboBox>(dialog, k.Control)) {
                    SetComboIndex(combo, value);
                }
            } else if constexpr (std::is_same_v<T, TColorRef>) {
                if (auto* panel = Control<QWidget>(dialog, k.Control))
                    SetPanelColor(panel, value);
            }
        },
        k.Member);
}

void TakeKey(const TfrmPOption& dialog, const TKey& k, K& keys)
{
    if (k.DialogField) {
        keys.*std::get<std::string K::*>(k.Member) = DialogField(dialog, std::get<std::string K::*>(k.Member));
        return;
    }
    if (!k.Control)
        return;
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(keys.*member)>;
            T& value = keys.*member;
            if constexpr (std::is_same_v<T, bool>) {
                if (auto* button = Control<QAbstractButton>(dialog, k.Control))
                    value = button->isChecked();
            } else if constexpr (std::is_same_v<T, int>) {
                if (k.Choice >= 0) {
                    if (const auto* button = Control<QAbstractButton>(dialog, k.Control); button && button->isChecked())
                        value = k.Choice;
                } else if (auto* spin = Control<QSpinBox>(dialog, k.Control)) {
                    value = spin->value();
                } else if (auto* combo = Control<QComboBox>(dialog, k.Control)) {
                    value = combo->currentIndex();
                }
            } else if constexpr (std::is_same_v<T, TColorRef>) {
                if (auto* panel = Control<QWidget>(dialog, k.Control))
                    value = PanelColor(panel);
            }
        },
        k.Member);
}

} // namespace

TOptionKeys OptionKeysOf(const TfrmPOption& dialog)
{
    K keys;
    for (const TKey& k : OptionKeyTable())
        TakeKey(dialog, k, keys);
    for (int row = 0; row < kEffectRowCount; ++row)
        keys.Random[static_cast<std::size_t>(row)] = CheckListChecked(dialog.CheckListBox1, row);
    keys.DirListCount = dialog.ListBox2->count();
    keys.DirListIndex = ListBoxItemIndex(dialog.ListBox2);
    keys.BGMListCount = dialog.ListBox1->count();
    keys.BGMListIndex = ListBoxItemIndex(dialog.ListBox1);
    return keys;
}

void SetOptionKeys(TfrmPOption& dialog, const TOptionKeys& keys)
{
    // The values land as stored, whatever order the keys come in; the dialog's creation runs the
    // music switch's handler once they are all in.
    const QSignalBlocker music(dialog.CheckBox1);
    for (const TKey& k : OptionKeyTable())
        PutKey(dialog, k, keys);
    for (int row = 0; row < kEffectRowCount; ++row)
        SetCheckListChecked(dialog.CheckListBox1, row, keys.Random[static_cast<std::size_t>(row)]);
}

void LoadOptionSettings(const IniFile& ini, TfrmPOption& dialog)
{
    SetOptionKeys(dialog, ReadOptionKeys(ini));
}

void SaveOptionSettings(IniFile& ini, const TfrmPOption& dialog, TPhotoFields* mainWindow)
{
    const TOptionKeys keys = OptionKeysOf(dialog);
    WriteOptionKeys(ini, keys);
    if (mainWindow)
        mainWindow->FFull = keys.Full;
}

bool LoadOptionSettingsFile(const std::string& path, TfrmPOption& dialog, std::string* error)
{
    IniFile ini;
    if (!ini.Load(path, error))
        return false;
    LoadOptionSettings(ini, dialog);
    return true;
}

bool SaveOptionSettingsFile(const std::string& path, const TfrmPOption& dialog, TPhotoFields* mainWindow,
                            std::string* error)
{
    IniFile ini;
    const bool loaded = ini.Load(path, error);
    // What the dialog holds applies even when the file cannot take it.
    SaveOptionSettings(ini, dialog, mainWindow);
    return loaded && ini.Save(error);
}

std::function<void(TfrmPOption&)> OptionSettingsLoader(std::string path)
{
    return [path = std::move(path)](TfrmPOption& dialog) { LoadOptionSettingsFile(path, dialog, nullptr); };
}

std::vector<bool> RandomEffectChecks(const TfrmPOption& dialog)
{
    std::vector<bool> rows;
    for (int row = 0; row < dialog.CheckListBox1->count(); ++row)
        rows.push_back(CheckListChecked(dialog.CheckListBox1, row));
    return rows;
}

} // namespace lumadesk
