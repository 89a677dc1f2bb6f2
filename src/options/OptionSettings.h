#pragma once
// The options dialog's part of the settings file: the slideshow, music, saver, save-as and
// window-movement keys it writes, the keys of the main window it reads for its pages, and the
// transfer between those values and the dialog's controls.
//
// Creation does:   IniFile ini; ini.Load(path); LoadOptionSettings(ini, dialog);
// OK and closing:  IniFile ini; ini.Load(path); SaveOptionSettings(ini, dialog, mainWindow); ini.Save();
// (LoadOptionSettingsFile and SaveOptionSettingsFile do exactly that.) At close the options keys
// are written before the main window's, so the main window's writer has the last word.
//
// The main window shares the file. The keys the dialog only reads ([Photo] AlphaValue, [Frame]
// FrameSize, [Effect] Random0.. and the like) are written by the main window's writer; the
// password key only by the password dialog.
#include "options/UnitOption.h"
#include "settings/OptionKeys.h"

#include <functional>
#include <string>
#include <vector>

namespace lumadesk {

class IniFile;

// The controls' values (the list keys from ListBox2 and ListBox1).
TOptionKeys OptionKeysOf(const TfrmPOption& dialog);
// Puts the values into the controls (the list keys are not touched). Every value lives in its
// control, found by the control's object name.
void SetOptionKeys(TfrmPOption& dialog, const TOptionKeys& keys);

// The creation's first step: the file's values into the controls, [Photo] MFile and GFile into
// StartMFile and StartGFile, [Saver] PWD into FPassword.
void LoadOptionSettings(const IniFile& ini, TfrmPOption& dialog);
// Writes the dialog's keys into `ini` (not to disk) and, when `mainWindow` is given, sets its
// FFull (slideshows always in full screen) from CheckBox2.
void SaveOptionSettings(IniFile& ini, const TfrmPOption& dialog, TPhotoFields* mainWindow);

// The same on the settings file at `path`. Loading from a file that cannot be read changes no
// control. Saving writes the whole file atomically; a failure leaves the file as it was. On
// failure the result is false and `*error` (when given) holds the message to show.
bool LoadOptionSettingsFile(const std::string& path, TfrmPOption& dialog, std::string* error);
bool SaveOptionSettingsFile(const std::string& path, const TfrmPOption& dialog, TPhotoFields* mainWindow,
                            std::string* error);

// The creation hook of TOptionSetup for the settings file at `path`. A file that cannot be read
// leaves the design values (the main window has reported it already).
std::function<void(TfrmPOption&)> OptionSettingsLoader(std::string path);

// The ticks of CheckListBox1 row by row, as the main window's writer stores them (Random0..).
std::vector<bool> RandomEffectChecks(const TfrmPOption& dialog);

} // namespace lumadesk
