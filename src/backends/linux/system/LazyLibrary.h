#pragma once

#include <mutex>

namespace velquin {

// A shared library that is loaded on the first call into it rather than at start. A library or
// function that cannot be found ends the process, as the dynamic loader would have at start.
class LazyLibrary {
public:
    explicit LazyLibrary(const char* soname)
        : soname_(soname) {}
    LazyLibrary(const LazyLibrary&) = delete;
    LazyLibrary& operator=(const LazyLibrary&) = delete;

    template <typename Function> Function* function(const char* name) {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name);

    const char* const soname_;
    std::once_flag loading_;
    void* handle_ = nullptr;
};

} // namespace velquin
