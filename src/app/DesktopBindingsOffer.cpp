#include "app/AppDelegate.h"

namespace velquin {
namespace {

std::u16string alertTitle(std::u16string menuTitle) {
    if (menuTitle.ends_with(u"...")) {
        menuTitle.resize(menuTitle.size() - 3);
    }
    return menuTitle;
}

} // namespace

void AppDelegate::offerDesktopBindings() {
    auto* bindings = appServices_.desktopBindings;
    if (bindings == nullptr) {
        return;
    }
    // Asked again at each click: the user may have added the keys meanwhile.
    const auto offer = bindings->offer();
    auto& alerts = appServices_.alerts;
    appServices_.application.activateIgnoringOtherApps(true);
    if (!offer) {
        alerts.runModal({u"Velquin's keys are in place",
                         u"The desktop already runs Velquin's commands for its keys.", std::nullopt,
                         std::nullopt, std::nullopt});
        return;
    }
    const auto title = alertTitle(offer->menuTitle);
    if (!offer->addButton) {
        alerts.runModal({title, offer->explanation, std::nullopt, std::nullopt, std::nullopt});
        return;
    }
    if (alerts.runModal({title, offer->explanation, *offer->addButton, u"Cancel", std::nullopt}) !=
        AlertResponse::Default) {
        return;
    }
    alerts.runModal({title, bindings->addBindings(), std::nullopt, std::nullopt, std::nullopt});
}

} // namespace velquin
