// The picture the next step will show, decoded ahead while the current one is on screen.
#include "photo/UnitPhoto.h"

#include "photo/StepAhead.h"
#include "platform/Services.h"

namespace lumadesk {

void TfrmPhoto::PreloadNextPicture()
{
    if (FLoadedFile.empty() || FGFile != FLoadedFile) {
        FPictureLoader->Drop();
        return;
    }
    const std::string next = PeekNextPicture(FileListBox1, ListBoxTmp, FShuffleFolderDone, StepInput(false),
                                             CurrentPictureRandom());
    // The shown picture itself (a folder of one) is not decoded again by the step.
    if (next.empty() || next == FLoadedFile) {
        FPictureLoader->Drop();
        return;
    }
    FPictureLoader->Preload(next, TFitRequest{CurrentDisplayState(), ResampleOptionsOf(*this)});
}

} // namespace lumadesk
