#pragma once
// The start of the program before any window exists: one instance per user unless the
// settings allow several.
#include "platform/AppPaths.h"
#include "platform/SingleInstance.h"

#include <memory>
#include <string>

namespace lumadesk {

struct TProgramEntry {
    // False: another instance runs and several are not allowed; the program ends.
    bool Proceed = true;
    // Held until the program ends. Null when the lock could not be set up (the program then
    // runs without the single-instance guard rather than not at all).
    std::unique_ptr<SingleInstance> Instance;
};

// Reads [Photo] MultiBoot, joins the instances named "Lumadesk" (lock file in lockFolder) and
// either refuses a second start with the notice box, or, when several are allowed, moves the
// stored window position 20 pixels right and 20 up for this instance.
TProgramEntry EnterProgram(const AppPaths& paths, const std::string& lockFolder);

} // namespace lumadesk
