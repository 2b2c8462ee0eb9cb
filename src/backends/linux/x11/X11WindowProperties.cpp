#include "backends/linux/x11/X11WindowProperties.h"

#include "backends/linux/x11/Latin1Text.h"
#include "backends/linux/x11/X11Windows.h"
#include "backends/linux/x11/XcbReply.h"

#include <algorithm>
#include <cstring>

namespace velquin {
namespace {

// Titles and lists longer than this are cut, as window managers do.
constexpr std::uint32_t maximumWords = 1 << 16;

struct Property {
    XcbReply<xcb_get_property_reply_t> reply;

    xcb_atom_t type() const { return reply->type; }
    std::string_view bytes() const {
        return {static_cast<const char*>(xcb_get_property_value(reply.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
    }
    std::vector<std::uint32_t> words() const {
        // The value's length is counted in bytes.
        std::vector<std::uint32_t> values(
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) /
            sizeof(std::uint32_t));
        std::memcpy(values.data(), xcb_get_property_value(reply.get()),
                    values.size() * sizeof(std::uint32_t));
        return values;
    }
};

// `type` XCB_ATOM_ANY takes the property whatever its type.
std::optional<Property> readProperty(const XcbConnection& x11, xcb_window_t window,
                                     xcb_atom_t property, xcb_atom_t type, int expectedFormat) {
    xcb_connection_t* connection = x11.get();
    if (connection == nullptr || property == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    Property result{replyTo(
        connection, xcb_get_property(connection, 0, window, property, type, 0, maximumWords),
        xcb_get_property_reply)};
    if (!result.reply || result.reply->type == XCB_ATOM_NONE ||
        (type != XCB_ATOM_ANY && result.reply->type != type) ||
        result.reply->format != expectedFormat) {
        return std::nullopt;
    }
    return result;
}

std::vector<xcb_window_t> windowsOf(const XcbConnection& x11, const char* name) {
    const auto property = readProperty(x11, x11.root(), x11.atom(name), XCB_ATOM_WINDOW, 32);
    return property ? property->words() : std::vector<xcb_window_t>{};
}

// The text of a WM_NAME in the encoding its type names. Compound text without escape sequences
// is Latin-1; with them it switches to character sets no current client uses for titles.
std::optional<std::string> wmNameText(const XcbConnection& x11, const Property& name) {
    std::string text(name.bytes());
    // A text list: its items follow one another.
    std::erase(text, '\0');
    if (name.type() == x11.atom("UTF8_STRING")) {
        return text;
    }
    if (name.type() == XCB_ATOM_STRING ||
        (name.type() == x11.atom("COMPOUND_TEXT") && text.find('\x1b') == std::string::npos)) {
        return latin1ToUtf8(text);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> windowTitle(const XcbConnection& x11, xcb_window_t window) {
    if (const auto name =
            readProperty(x11, window, x11.atom("_NET_WM_NAME"), x11.atom("UTF8_STRING"), 8)) {
        return std::string(name->bytes());
    }
    const auto name = readProperty(x11, window, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 8);
    return name ? wmNameText(x11, *name) : std::nullopt;
}

std::optional<int> windowPid(const XcbConnection& x11, xcb_window_t window) {
    xcb_connection_t* connection = x11.get();
    const auto pid = connection != nullptr
                         ? velquin::windowPid(connection, window, x11.atom("_NET_WM_PID"))
                         : std::nullopt;
    return pid ? std::optional<int>(static_cast<int>(*pid)) : std::nullopt;
}

std::optional<std::string> windowClass(const XcbConnection& x11, xcb_window_t window) {
    const auto property = readProperty(x11, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8);
    if (!property) {
        return std::nullopt;
    }
    // The instance and the class, each ended by a null byte.
    const std::string_view bytes = property->bytes();
    const std::string_view instance = bytes.substr(0, bytes.find('\0'));
    std::string_view windowClassName;
    if (instance.size() < bytes.size()) {
        windowClassName = bytes.substr(instance.size() + 1);
        windowClassName = windowClassName.substr(0, windowClassName.find('\0'));
    }
    return std::string(windowClassName.empty() ? instance : windowClassName);
}

std::optional<FrameInsets> gtkFrameExtents(const XcbConnection& x11, xcb_window_t window) {
    const auto property =
        readProperty(x11, window, x11.atom("_GTK_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32);
    if (!property) {
        return std::nullopt;
    }
    const auto values = property->words();
    if (values.size() != 4) {
        return std::nullopt;
    }
    return FrameInsets{static_cast<double>(values[0]), static_cast<double>(values[1]),
                       static_cast<double>(values[2]), static_cast<double>(values[3])};
}

std::vector<xcb_window_t> clientList(const XcbConnection& x11) {
    return windowsOf(x11, "_NET_CLIENT_LIST");
}

std::optional<xcb_window_t> activeWindow(const XcbConnection& x11) {
    const auto windows = windowsOf(x11, "_NET_ACTIVE_WINDOW");
    if (windows.empty() || windows.front() == XCB_NONE) {
        return std::nullopt;
    }
    return windows.front();
}

} // namespace velquin
