#include "backends/linux/wayland/SwayCompositorWindows.h"

#include "backends/linux/wayland/SwayIpc.h"
#include "backends/linux/wayland/SwayTree.h"

#include <unistd.h>

namespace velquin {

SwayCompositorWindows::SwayCompositorWindows(std::string socketPath,
                                             std::chrono::milliseconds answerBound)
    : socketPath_(std::move(socketPath))
    , answerBound_(answerBound) {}

std::string_view SwayCompositorWindows::name() const {
    return "sway";
}

bool SwayCompositorWindows::tellsPointer() const {
    return false;
}

std::chrono::milliseconds SwayCompositorWindows::answerBound() const {
    return answerBound_;
}

CompositorAnswer SwayCompositorWindows::scene() {
    const auto deadline = std::chrono::steady_clock::now() + answerBound_;
    const int socket = swayConnect(socketPath_);
    if (socket < 0) {
        return CompositorFailure::unavailable;
    }
    const auto tree = swayExchange(socket, swayGetTree, deadline, maxSwayTreeBytes);
    ::close(socket);
    if (!tree) {
        return std::chrono::steady_clock::now() >= deadline ? CompositorFailure::timedOut
                                                            : CompositorFailure::rejected;
    }
    auto scene = sceneFromSwayTree(*tree);
    if (!scene) {
        return CompositorFailure::rejected;
    }
    return *std::move(scene);
}

} // namespace velquin
