// Compiled into sanitizer builds of the game and into every test executable (cmake/, app/, tests/).
// The GL driver keeps a few allocations for the life of the process and unloads itself
// before the leak check runs, which leaves them unattributable. Keeping the driver mapped
// lets the check name it, and its own allocations are then not ours to report.
#include <dlfcn.h>

extern "C" const char* __lsan_default_suppressions() {
    // Under X, SDL talks to the session bus, whose library keeps a buffer for the process.
    return "leak:swrast_dri.so\nleak:libLLVM\nleak:libgallium\nleak:libdbus-1.so\n";
}

namespace {
const bool kDriverPinned = [] {
    dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    return true;
}();
}  // namespace
