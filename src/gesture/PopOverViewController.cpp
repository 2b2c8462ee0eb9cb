#include "gesture/PopOverViewController.h"

namespace velquin {
namespace {
constexpr char layoutName[] = "PopOverViewController";
constexpr char textFieldOutlet[] = "textField";
} // namespace

PopOverViewController::PopOverViewController(InterfaceResources& resources)
    : resources_(resources) {}

void PopOverViewController::loadView() {
    auto loaded = resources_.loadView(layoutName);
    if (!loaded) {
        return;
    }
    view_ = std::move(loaded->view);
    if (auto field = loaded->textFields.find(textFieldOutlet); field != loaded->textFields.end()) {
        textField = field->second;
    }
}

} // namespace velquin
