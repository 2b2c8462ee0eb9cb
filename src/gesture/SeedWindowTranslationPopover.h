#pragma once

#include "gesture/PopOverViewController.h"
#include "gesture/TranslationPopover.h"
#include "platform/ports/Animator.h"
#include "platform/ports/Popover.h"
#include "platform/ports/Window.h"

#include <memory>

namespace velquin {

// The translation popover: each showing creates an invisible 1 x 1 seed window at the point,
// above every application's windows, and a transient popover anchored to it with the one
// `PopOverViewController` as its content. The application controller is one of these. Main
// thread only.
class SeedWindowTranslationPopover : public TranslationPopover {
public:
    struct Services {
        WindowFactory& windows;
        PopoverFactory& popovers;
        Animator& animator;
    };

    explicit SeedWindowTranslationPopover(Services services);

    bool hasPopover() const override { return popover != nullptr; }
    void displayPopOverWithText(const std::u16string& text, Point atPosition) override;
    void hidePopOver() override;
    void setAnimatedStringValue(const std::u16string& value) override;
    void setAnimatedAttributedStringValue(const AttributedString& value) override;

    // Set from a showing until `hidePopOver`, also after the platform closed it by itself.
    std::shared_ptr<Popover> popover;
    // The seed window of the latest showing; ordered out, not dropped, by `hidePopOver`.
    std::shared_ptr<Window> popoverSeedWindow;
    // The content of every popover, once start-up has made it; until then showings are empty
    // and texts go nowhere.
    std::unique_ptr<PopOverViewController> popOverViewController;

private:
    std::shared_ptr<TextField> textField() const;

    Services popoverServices_;
};

} // namespace velquin
