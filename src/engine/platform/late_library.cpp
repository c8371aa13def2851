/*
 * Opens a shared library by the first name that loads and looks up its functions, remembering
 * whether one was missing.
 */
#include "engine/platform/late_library.h"

#include <dlfcn.h>

#include <utility>

#include "engine/base/log.h"

namespace kiv {

LateLibrary::LateLibrary(std::initializer_list<const char*> names, const std::string& purpose) : purpose_(purpose) {
    for (const char* name : names) {
        if ((handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL))) return;
    }
    logInfo("%s: no library: %s", purpose_, dlerror());
}

void* LateLibrary::address(const char* name) {
    void* found = handle_ ? dlsym(handle_, name) : nullptr;
    // The exchange lets only the first missing function be logged; later ones find the flag
    // already cleared.
    if (handle_ && !found && std::exchange(complete_, false)) logInfo("%s: the library lacks %s", purpose_, name);
    complete_ = complete_ && found;
    return found;
}

}  // namespace kiv
