#pragma once

#include "backends/linux/qt/QtAnimator.h"
#include "platform/ports/InterfaceResources.h"

namespace velquin {

// The application's layouts, built in code: "PopOverViewController", the translation's content,
// with its one text field "textField".
class QtInterfaceResources final : public InterfaceResources {
public:
    explicit QtInterfaceResources(QtAnimator& animator)
        : animator_(animator) {}

    std::optional<LoadedView> loadView(const std::string& name) override;

private:
    QtAnimator& animator_;
};

} // namespace velquin
