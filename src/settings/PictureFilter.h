#pragma once
// The filter of the dialogs that pick a picture: the main window's open dialog and the options'
// folder page, which adds the folder of the picture picked.
#include <string>

namespace lumadesk {

// Entries separated by ";;", patterns by spaces; all picture types first.
std::string OpenPictureFilter();

} // namespace lumadesk
