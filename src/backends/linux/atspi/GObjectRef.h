#pragma once

#include <glib-object.h>
#include <utility>

namespace velquin {

// One owned reference to a GObject: released when the holder goes, duplicated when it is copied.
template <typename T> class GObjectRef {
public:
    GObjectRef() = default;
    // Takes over a reference the caller owns (what libatspi's getters return).
    static GObjectRef adopt(T* object) { return GObjectRef(object); }
    // Adds a reference of its own to an object someone else owns.
    static GObjectRef retain(T* object) {
        return GObjectRef(object != nullptr ? static_cast<T*>(g_object_ref(object)) : nullptr);
    }

    GObjectRef(const GObjectRef& other)
        : object_(retain(other.object_).release()) {}
    GObjectRef(GObjectRef&& other) noexcept
        : object_(other.release()) {}
    GObjectRef& operator=(GObjectRef other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~GObjectRef() {
        if (object_ != nullptr) {
            g_object_unref(object_);
        }
    }

    T* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    friend bool operator==(const GObjectRef& a, const GObjectRef& b) {
        return a.object_ == b.object_;
    }

private:
    explicit GObjectRef(T* object)
        : object_(object) {}
    T* release() { return std::exchange(object_, nullptr); }

    T* object_ = nullptr;
};

// The error out-parameter of a GLib call, freed when it goes.
class GErrorSlot {
public:
    GErrorSlot() = default;
    GErrorSlot(const GErrorSlot&) = delete;
    GErrorSlot& operator=(const GErrorSlot&) = delete;
    ~GErrorSlot() { g_clear_error(&error_); }

    GError** out() {
        g_clear_error(&error_);
        return &error_;
    }
    bool failed() const { return error_ != nullptr; }

private:
    GError* error_ = nullptr;
};

} // namespace velquin
