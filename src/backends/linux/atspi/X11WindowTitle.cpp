#include "X11WindowTitle.h"

#include <X11/Xutil.h>
#include <memory>

namespace velquin {
namespace {

struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
};

// Titles longer than this are cut by the window manager anyway.
constexpr long maximumTitleWords = 1024;

std::optional<std::string> netWmName(Display* display, Window window) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const bool read =
        XGetWindowProperty(display, window, name, 0, maximumTitleWords, False, utf8, &actualType,
                           &format, &count, &remaining, &data) == Success;
    const std::unique_ptr<unsigned char, XFreeDeleter> holder(data);
    if (!read || actualType != utf8 || format != 8 || data == nullptr) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(data), count);
}

std::optional<std::string> wmName(Display* display, Window window) {
    XTextProperty property{};
    if (XGetWMName(display, window, &property) == 0 || property.value == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<unsigned char, XFreeDeleter> holder(property.value);
    char** list = nullptr;
    int count = 0;
    if (Xutf8TextPropertyToTextList(display, &property, &list, &count) < Success ||
        list == nullptr) {
        return std::nullopt;
    }
    std::string title;
    for (int index = 0; index < count; ++index) {
        title += list[index];
    }
    XFreeStringList(list);
    return title;
}

} // namespace

std::optional<std::string> windowTitle(Display* display, Window window) {
    if (auto title = netWmName(display, window)) {
        return title;
    }
    return wmName(display, window);
}

} // namespace velquin
