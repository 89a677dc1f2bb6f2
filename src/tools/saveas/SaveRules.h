#pragma once
// The rules of saving the shown picture under another name: the format of each filter of the
// save dialog, the name the file really gets, the encoder settings of the options dialog's save
// page, and whether a saved file lands in the folder on show.
#include "components/picture/GifEncoder.h"
#include "components/picture/JpegCodec.h"
#include "components/picture/Picture.h"
#include "components/picture/PngCodec.h"
#include "settings/OptionValues.h"

#include <optional>
#include <string>

namespace lumadesk {

inline constexpr const char kSaveDialogTitle[] =
    "画像を別名で保存 - ファイルの種類で保存形式を選択してください。拡張子は自動で付きます。";
// The four filters, in filter-index order 1..4 (JPEG, bitmap, GIF, PNG).
inline constexpr const char* kSaveFilters[4] = {"JPEG保存 (*.jpg)", "ビットマップ保存 (*.bmp)", "GIF保存(*.gif)",
                                                "PNG保存(*.png)"};
inline constexpr const char kSaveCancelled[] = "保存を中止しました。";
inline constexpr const char kOverwriteQuestionTail[] = " は既に存在します。上書きしますか？";
inline constexpr const char kAnswerYesOrNo[] = "「はい」か「いいえ」でお答えください。";
inline constexpr const char kNoPictureToSave[] = "保存する画像が表示されていません。";

// The format of a filter index 1..4; nothing for any other index.
std::optional<PictureFormat> SaveFormatOfFilter(int FilterIndex);

// The name a file is saved under: the typed name with the extension of its last path part
// (from its last dot, unless that dot begins the name) replaced by the format's own; a name
// without one gets it appended. "trip.2004.jpg" as PNG is "trip.2004.png", "summer." is
// "summer.png", ".hidden" is ".hidden.png", "Summer.JPG" as JPEG is "Summer.jpg".
std::string SaveFileName(const std::string& Typed, PictureFormat Format);

// The name the save dialog opens with: the shown picture's path without its extension.
std::string SaveDialogStartName(const std::string& ShownFile);

// The zlib level of a position in the PNG compression list: 0, 1, -1 (default), 9.
int PngLevelOfList(int Index);

// What the encoders get for a format. The transparent colour is not part of it: it comes from
// the picture when the user has picked it.
struct TSaveSettings {
    PictureFormat Format = PictureFormat::Jpeg;
    JpegEncodeOptions Jpeg;
    PngEncodeOptions Png;
    GifEncodeOptions Gif;
    bool Transparent = false; // GIF or PNG with a transparent colour to pick
};
// Throws EPictureError for list positions the encoders do not know.
TSaveSettings SaveSettingsFor(PictureFormat Format, const TSaveOptionValues& Values);

} // namespace lumadesk
