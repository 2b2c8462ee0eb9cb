#include "backends/linux/wayland/KWinWindowsScript.h"

#include <algorithm>

namespace velquin {
namespace {

bool isUniqueBusName(std::string_view name) {
    return name.size() >= 2 && name.size() <= 255 && name.front() == ':' &&
           std::all_of(name.begin() + 1, name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// KWin 5 lists clients, KWin 6 windows; KWin 6 has no `desktop` number, so a window there counts
// as on the current desktop. Sizes and positions are logical pixels, the pointer included.
constexpr std::string_view scriptBody = R"js(
var path = "@PATH@";
var iface = "@INTERFACE@";
var method = "@METHOD@";

function rect(r) {
    return [r.x, r.y, r.width, r.height];
}

function shown(w) {
    if (w.minimized || w.deleted || w.hidden) {
        return false;
    }
    return w.onAllDesktops || typeof w.desktop !== "number" ||
        w.desktop === workspace.currentDesktop;
}

function scene(request) {
    var list = workspace.windowList ? workspace.windowList() : workspace.clientList();
    var windows = [];
    for (var i = 0; i < list.length; ++i) {
        if (shown(list[i])) {
            windows.push(list[i]);
        }
    }
    windows.sort(function (a, b) { return b.stackingOrder - a.stackingOrder; });
    var cursor = workspace.cursorPos;
    return JSON.stringify({
        request: request,
        pointer: [cursor.x, cursor.y],
        windows: windows.map(function (w) {
            return {
                pid: w.pid > 0 ? w.pid : 0,
                frame: rect(w.frameGeometry),
                buffer: rect(w.bufferGeometry),
                active: w.active === true,
                x11: w.windowId > 0
            };
        })
    });
}

function answer(text) {
    callDBus(service, path, iface, method, text, function (request) {
        if (request === 0) {
            answer("");
        } else if (request > 0) {
            answer(scene(request));
        }
    });
}

answer("");
)js";

void replaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

} // namespace

std::optional<std::string> kwinWindowsScript(std::string_view serviceName) {
    if (!isUniqueBusName(serviceName)) {
        return std::nullopt;
    }
    std::string script = "var service = \"" + std::string(serviceName) + "\";";
    script += scriptBody;
    replaceAll(script, "@PATH@", kwinAnswerPath);
    replaceAll(script, "@INTERFACE@", kwinAnswerInterface);
    replaceAll(script, "@METHOD@", kwinAnswerMethod);
    return script;
}

} // namespace velquin
