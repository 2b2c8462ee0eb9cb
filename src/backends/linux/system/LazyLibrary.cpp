#include "backends/linux/system/LazyLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace velquin {

void* LazyLibrary::symbol(const char* name) {
    std::call_once(loading_, [this] {
        handle_ = dlopen(soname_, RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            std::fprintf(stderr, "velquin: %s\n", dlerror());
            std::abort();
        }
    });
    void* found = dlsym(handle_, name);
    if (found == nullptr) {
        std::fprintf(stderr, "velquin: %s has no %s\n", soname_, name);
        std::abort();
    }
    return found;
}

} // namespace velquin
