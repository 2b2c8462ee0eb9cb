#pragma once

#include "backends/sim/SimPanel.h"
#include "backends/sim/SimPanelTextField.h"
#include "backends/sim/SimShortcutRecorder.h"
#include "platform/ports/WindowLayouts.h"

#include <map>
#include <string>
#include <vector>

namespace velquin {

// A panel layout: the panel's frame on screen and its text fields' frames by outlet name.
struct SimPanelLayout {
    Rect frame;
    std::map<std::string, Rect> textFields;
};

// Layouts a test defines. Every load builds new objects, which are kept for the test to read. A
// window layout is built as a panel, of which the product sees only the window part.
class SimWindowLayouts final : public WindowLayouts {
public:
    struct Panel {
        std::shared_ptr<SimPanel> panel;
        std::map<std::string, std::shared_ptr<SimPanelTextField>, std::less<>> textFields;
    };
    struct Window {
        std::shared_ptr<SimPanel> window;
        std::map<std::string, std::shared_ptr<SimShortcutRecorder>, std::less<>> shortcutRecorders;
    };

    SimWindowLayouts(PreferencesStore& preferences, Log& log)
        : preferences_(preferences)
        , log_(log) {}

    std::optional<LoadedPanel> loadPanel(const std::string& name) override;
    std::optional<LoadedWindow> loadWindow(const std::string& name) override;

    void definePanelLayout(const std::string& name, SimPanelLayout layout) {
        panelLayouts_.insert_or_assign(name, std::move(layout));
    }
    void defineWindowLayout(const std::string& name, std::vector<std::string> recorderOutlets) {
        windowLayouts_.insert_or_assign(name, std::move(recorderOutlets));
    }

    // Everything loaded, oldest first.
    const std::vector<Panel>& panels() const { return panels_; }
    const std::vector<Window>& windows() const { return windows_; }

private:
    PreferencesStore& preferences_;
    Log& log_;
    std::map<std::string, SimPanelLayout> panelLayouts_;
    std::map<std::string, std::vector<std::string>> windowLayouts_;
    std::vector<Panel> panels_;
    std::vector<Window> windows_;
};

} // namespace velquin
