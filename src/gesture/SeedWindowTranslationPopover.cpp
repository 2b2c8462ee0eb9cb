#include "gesture/SeedWindowTranslationPopover.h"

#include "gesture/AnimatedTextSetters.h"

namespace velquin {
namespace {
constexpr Size seedWindowSize{1, 1};
// In the seed window's content view, which is unflipped: its bottom edge lies at the point, so
// the arrow points 50 points to the right of it and the popover hangs below.
constexpr Rect positioningRect{{0, 0}, {100, 100}};
} // namespace

SeedWindowTranslationPopover::SeedWindowTranslationPopover(Services services)
    : popoverServices_(services) {}

std::shared_ptr<TextField> SeedWindowTranslationPopover::textField() const {
    return popOverViewController ? popOverViewController->textField.lock() : nullptr;
}

void SeedWindowTranslationPopover::displayPopOverWithText(const std::u16string& text,
                                                          Point atPosition) {
    if (auto field = textField()) {
        field->setStringValue(text);
    }

    popoverSeedWindow = popoverServices_.windows.createWindow(Rect{atPosition, seedWindowSize},
                                                              WindowStyleMask::TexturedBackground,
                                                              BackingStoreType::Retained, false);
    if (!popoverSeedWindow) {
        return;
    }
    popoverSeedWindow->setBackgroundColor(NamedColor::Clear);
    popoverSeedWindow->setOpaque(false);
    popoverSeedWindow->setReleasedWhenClosed(true);
    popoverSeedWindow->setAlphaValue(0.0);
    popoverSeedWindow->setLevel(WindowLevel::ScreenSaver);
    popoverSeedWindow->makeKeyAndOrderFront();

    popover = popoverServices_.popovers.createPopover();
    if (!popover) {
        return;
    }
    popover->setBehavior(PopoverBehavior::Transient);
    popover->setAnimates(true);
    popover->setContentView(popOverViewController ? popOverViewController->view() : nullptr);
    popover->showRelativeToRect(positioningRect, popoverSeedWindow->contentView(), RectEdge::MinY);
}

void SeedWindowTranslationPopover::hidePopOver() {
    if (popover) {
        popover->close();
    }
    popover.reset();
    if (popoverSeedWindow) {
        popoverSeedWindow->orderOut();
    }
}

void SeedWindowTranslationPopover::setAnimatedStringValue(const std::u16string& value) {
    velquin::setAnimatedStringValue(textField(), popoverServices_.animator, value);
}

void SeedWindowTranslationPopover::setAnimatedAttributedStringValue(const AttributedString& value) {
    velquin::setAnimatedAttributedStringValue(textField(), popoverServices_.animator, value);
}

} // namespace velquin
