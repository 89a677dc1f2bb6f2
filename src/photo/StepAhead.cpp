#include "photo/StepAhead.h"

#include "platform/RandomSource.h"

#include <memory>

namespace lumadesk {

std::string PeekNextPicture(const TPictureFolder& Files, const TShuffleBag& Bag, bool ShuffleFolderDone,
                            const TStepInput& Input, const RandomSource& Random)
{
    const TSteppingOptions& o = Input.Options;
    if (FixedGuardBlocks(o))
        return {};
    // Name order inside the folder, the common case, needs no copy of a long list.
    if (!o.Shuffling()) {
        const int next = Files.IndexOfPath(Input.FGFile) + 1;
        if (next < Files.Count())
            return Files.PathOf(next);
        if (o.RepeatOneFolder)
            return Files.Count() > 0 ? Files.PathOf(0) : std::string();
    }
    std::unique_ptr<RandomSource> random = Random.Clone();
    if (!random) {
        if (o.Shuffling())
            return {};
        random = std::make_unique<StdRandomSource>(0); // name order never draws
    }
    TPictureFolder files = Files;
    TShuffleBag bag = Bag;
    bool done = ShuffleFolderDone;
    TStepInput input = Input;
    input.FromOptionsDialog = false;
    const TStepResult r = NextPicture({files, bag, done}, input, *random);
    return r.Action == TStepAction::Show ? r.File : std::string();
}

} // namespace lumadesk
