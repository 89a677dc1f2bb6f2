#pragma once
// The main menu's icons by image index: the frame textures of the frame menu and the music
// commands at their design places, and icons added at run time (the custom-colour frame's).
#include "components/Bitmap24.h"
#include "platform/MenuQt.h"

#include <QIcon>

#include <map>

namespace lumadesk {

class TMenuImageList : public TMenuImages {
public:
    TMenuImageList();
    QIcon Icon(int index) const override;
    // Adds a picture (no mask) and returns its index; -1 for an empty picture.
    int Add(const Bitmap24& Picture);
    // Removes the icon at an index added before; the other indexes stay.
    void Delete(int index);
    int Count() const { return static_cast<int>(FIcons.size()); }

private:
    std::map<int, QIcon> FIcons;
    int FNext = 0;
};

} // namespace lumadesk
