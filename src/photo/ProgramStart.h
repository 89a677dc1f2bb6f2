#pragma once
// Rules of the program's start that need no window: where a stored window position is kept on
// its monitor, the question about list entries that vanished, and the music tags the options
// dialog names tracks by.
#include "settings/BGMNames.h"

#include <QPoint>
#include <QRect>
#include <string>

namespace lumadesk {

// The stored top-left corner kept on `monitor`: a top above the monitor or more than its
// height below its top goes to the monitor's top, and the same for the left side with the
// width. An empty monitor (none known) changes nothing.
QPoint KeepOnMonitor(QPoint topLeft, const QRect& monitor);

// The question asked after the first show when list entries were dropped at start: one line
// per list that lost entries, then the question itself. At least one count is above 0.
std::string CheckListsQuestion(int missingBGM, int missingDir);

// Artist and title from the file's tags when both are there; nothing otherwise. The returned
// lookup keeps one tag reader for all the files it is asked about.
TTagLookup MediaTagLookup();

} // namespace lumadesk
