#pragma once
// The look shared by the program's one-line input boxes (renaming a file or a folder).
class QInputDialog;

namespace lumadesk {

// Room for a path-sized name, and for the whole caption in the title bar: left to itself the box
// is as narrow as its prompt, and the window manager cuts the caption short.
void SizeInputBox(QInputDialog& box);

} // namespace lumadesk
