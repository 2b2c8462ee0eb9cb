#include "typing/SpotlightWindow.h"

namespace velquin {

SpotlightWindow::SpotlightWindow(LoadedPanel loaded)
    : loaded_(std::move(loaded)) {
    auto& window = panel();
    window.setFloatingPanel(true);
    window.setMovableByWindowBackground(true);
    window.setCanBecomeKeyWindow(true);
}

PanelTextField* SpotlightWindow::textField(std::string_view outlet) const {
    const auto found = loaded_.textFields.find(outlet);
    return found != loaded_.textFields.end() ? found->second.get() : nullptr;
}

} // namespace velquin
