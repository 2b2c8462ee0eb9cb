#include "backends/sim/SimWindowLayouts.h"

namespace velquin {
namespace {
constexpr Rect windowFrame{{400, 400}, {480, 200}};
} // namespace

std::optional<LoadedPanel> SimWindowLayouts::loadPanel(const std::string& name) {
    const auto layout = panelLayouts_.find(name);
    if (layout == panelLayouts_.end()) {
        return std::nullopt;
    }
    Panel made{std::make_shared<SimPanel>(layout->second.frame), {}};
    LoadedPanel loaded{made.panel, {}};
    for (const auto& [outlet, frame] : layout->second.textFields) {
        auto field = std::make_shared<SimPanelTextField>(frame);
        made.panel->addTextField(field);
        made.textFields.emplace(outlet, field);
        loaded.textFields.emplace(outlet, field);
    }
    panels_.push_back(std::move(made));
    return loaded;
}

std::optional<LoadedWindow> SimWindowLayouts::loadWindow(const std::string& name) {
    const auto layout = windowLayouts_.find(name);
    if (layout == windowLayouts_.end()) {
        return std::nullopt;
    }
    Window made{std::make_shared<SimPanel>(windowFrame), {}};
    made.window->setCanBecomeKeyWindow(true);
    LoadedWindow loaded{made.window, {}};
    for (const auto& outlet : layout->second) {
        auto recorder = std::make_shared<SimShortcutRecorder>(preferences_, log_);
        made.shortcutRecorders.emplace(outlet, recorder);
        loaded.shortcutRecorders.emplace(outlet, recorder);
    }
    windows_.push_back(std::move(made));
    return loaded;
}

} // namespace velquin
