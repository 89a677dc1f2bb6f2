#pragma once
// The folder browser of the organising mode and the new-folder dialog: folders only, shown
// through the modal service so that tests can pick for the user.
#include <string>

class QWidget;

namespace lumadesk {

// The chosen folder without a trailing "/" (the root stays "/"), or "" when the user cancelled.
// The browser is named "FolderBrowser" and starts in `start` when that is a folder.
std::string BrowseForFolder(QWidget* parent, const std::string& title, const std::string& start);

} // namespace lumadesk
