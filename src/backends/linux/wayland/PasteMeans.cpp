#include "backends/linux/wayland/PasteMeans.h"

#include <algorithm>

namespace velquin {

PasteMeans choosePasteMeans(const std::vector<std::string>& waylandInterfaces,
                            bool portalKeyboard) {
    const auto offers = [&](const char* interface) {
        return std::find(waylandInterfaces.begin(), waylandInterfaces.end(), interface) !=
               waylandInterfaces.end();
    };
    PasteMeans means;
    if (waylandInterfaces.empty()) {
        return means;
    }
    if (offers("zwlr_data_control_manager_v1")) {
        means.pasteboard = PasteboardMeans::dataControl;
    }
    if (offers("zwp_virtual_keyboard_manager_v1")) {
        means.keys = KeyPosterMeans::virtualKeyboard;
    } else if (portalKeyboard) {
        means.keys = KeyPosterMeans::remoteDesktopPortal;
    }
    return means;
}

} // namespace velquin
