#include "backends/sim/SimWindows.h"

namespace velquin {

SimWindow::SimWindow(Rect contentRect, std::uint64_t styleMask, BackingStoreType backing,
                     bool defer) {
    properties_.contentRect = contentRect;
    properties_.styleMask = styleMask;
    properties_.backing = backing;
    properties_.defer = defer;
    contentView_.screenOrigin = contentRect.origin;
}

void SimWindow::setBackgroundColor(NamedColor color) {
    properties_.backgroundColor = color;
    calls_.emplace_back("setBackgroundColor");
}

void SimWindow::setOpaque(bool opaque) {
    properties_.opaque = opaque;
    calls_.emplace_back("setOpaque");
}

void SimWindow::setReleasedWhenClosed(bool released) {
    properties_.releasedWhenClosed = released;
    calls_.emplace_back("setReleasedWhenClosed");
}

void SimWindow::setAlphaValue(double alpha) {
    properties_.alphaValue = alpha;
    calls_.emplace_back("setAlphaValue");
}

void SimWindow::setLevel(int level) {
    properties_.level = level;
    calls_.emplace_back("setLevel");
}

void SimWindow::makeKeyAndOrderFront() {
    properties_.isKeyWindow = true;
    properties_.isVisible = true;
    calls_.emplace_back("makeKeyAndOrderFront");
}

void SimWindow::orderOut() {
    properties_.isKeyWindow = false;
    properties_.isVisible = false;
    calls_.emplace_back("orderOut");
}

std::shared_ptr<Window> SimWindows::createWindow(Rect contentRect, std::uint64_t styleMask,
                                                 BackingStoreType backing, bool defer) {
    auto window = std::make_shared<SimWindow>(contentRect, styleMask, backing, defer);
    windows_.push_back(window);
    return window;
}

} // namespace velquin
