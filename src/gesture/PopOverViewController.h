#pragma once

#include "platform/ports/InterfaceResources.h"

#include <memory>

namespace velquin {

// The content of the translation popover: the view of the interface resource
// "PopOverViewController", with the one text field that shows the text. One instance serves
// every popover for the life of the process, so the field keeps its text between gestures.
class PopOverViewController {
public:
    explicit PopOverViewController(InterfaceResources& resources);

    // Builds the view from the resource. Without the resource, or without its field, the view
    // or the field stays empty.
    void loadView();
    const std::shared_ptr<View>& view() const { return view_; }

    // Owned by the view.
    std::weak_ptr<TextField> textField;

private:
    InterfaceResources& resources_;
    std::shared_ptr<View> view_;
};

} // namespace velquin
