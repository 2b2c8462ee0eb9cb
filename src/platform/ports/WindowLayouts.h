#pragma once

#include "platform/ports/LayoutWindow.h"
#include "platform/ports/Panel.h"
#include "platform/ports/PanelTextField.h"
#include "platform/ports/ShortcutRecorder.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace velquin {

// A panel made from a layout, with its text fields by outlet name.
struct LoadedPanel {
    std::shared_ptr<Panel> panel;
    std::map<std::string, std::shared_ptr<PanelTextField>, std::less<>> textFields;
};

// A window made from a layout, with its shortcut recorders by outlet name.
struct LoadedWindow {
    std::shared_ptr<LayoutWindow> window;
    std::map<std::string, std::shared_ptr<ShortcutRecorder>, std::less<>> shortcutRecorders;
};

// The application's window layouts (interface resources), by name; each load makes a new
// window, hidden. Main thread only.
class WindowLayouts {
public:
    virtual ~WindowLayouts() = default;
    // No value when the application has no panel layout of that name.
    virtual std::optional<LoadedPanel> loadPanel(const std::string& name) = 0;
    // No value when the application has no window layout of that name.
    virtual std::optional<LoadedWindow> loadWindow(const std::string& name) = 0;
};

} // namespace velquin
