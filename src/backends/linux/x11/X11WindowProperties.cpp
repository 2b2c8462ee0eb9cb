#include "X11WindowProperties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <memory>

namespace velquin {
namespace {

struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
};

struct Property {
    std::unique_ptr<unsigned char, XFreeDeleter> data;
    unsigned long count = 0;
};

// Titles and lists longer than this are cut, as window managers do.
constexpr long maximumWords = 1 << 16;

std::optional<Property> readProperty(Display* display, Window window, const char* name, Atom type,
                                     int expectedFormat = 32) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, window, property, 0, maximumWords, False, type, &actualType,
                           &format, &count, &remaining, &data) != Success) {
        return std::nullopt;
    }
    Property result{std::unique_ptr<unsigned char, XFreeDeleter>(data), count};
    if (actualType != type || format != expectedFormat || data == nullptr) {
        return std::nullopt;
    }
    return result;
}

std::vector<Window> windowsOf(Display* display, const char* name) {
    const auto property = readProperty(display, DefaultRootWindow(display), name, XA_WINDOW);
    if (!property) {
        return {};
    }
    // Format 32 comes as longs, whatever their width.
    const auto* windows = reinterpret_cast<const unsigned long*>(property->data.get());
    return std::vector<Window>(windows, windows + property->count);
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
    const auto name = readProperty(display, window, "_NET_WM_NAME",
                                   XInternAtom(display, "UTF8_STRING", False), 8);
    if (name) {
        return std::string(reinterpret_cast<const char*>(name->data.get()), name->count);
    }
    return wmName(display, window);
}

std::optional<int> windowPid(Display* display, Window window) {
    const auto property = readProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
    if (!property || property->count == 0) {
        return std::nullopt;
    }
    return static_cast<int>(*reinterpret_cast<const unsigned long*>(property->data.get()));
}

std::optional<std::string> windowClass(Display* display, Window window) {
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint) == 0) {
        return std::nullopt;
    }
    const std::string instance = hint.res_name != nullptr ? hint.res_name : "";
    const std::string windowClassName = hint.res_class != nullptr ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    return windowClassName.empty() ? instance : windowClassName;
}

std::optional<FrameInsets> gtkFrameExtents(Display* display, Window window) {
    const auto property = readProperty(display, window, "_GTK_FRAME_EXTENTS", XA_CARDINAL);
    if (!property || property->count != 4) {
        return std::nullopt;
    }
    const auto* values = reinterpret_cast<const unsigned long*>(property->data.get());
    return FrameInsets{static_cast<double>(values[0]), static_cast<double>(values[1]),
                       static_cast<double>(values[2]), static_cast<double>(values[3])};
}

bool hasWmState(Display* display, Window window) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const Atom state = XInternAtom(display, "WM_STATE", False);
    const bool read =
        XGetWindowProperty(display, window, state, 0, 0, False, AnyPropertyType, &actualType,
                           &format, &count, &remaining, &data) == Success;
    XFree(data);
    return read && actualType != None;
}

std::vector<Window> clientList(Display* display) {
    return windowsOf(display, "_NET_CLIENT_LIST");
}

std::optional<Window> activeWindow(Display* display) {
    const auto windows = windowsOf(display, "_NET_ACTIVE_WINDOW");
    if (windows.empty() || windows.front() == None) {
        return std::nullopt;
    }
    return windows.front();
}

} // namespace velquin
