#include "gesture/AnimatedTextSetters.h"

#include <functional>

namespace velquin {
namespace {

constexpr AnimationGroup fadeOut{0.3, TimingFunction::EaseOut};
constexpr AnimationGroup fadeIn{0.3, TimingFunction::EaseIn};

void fadeOutChangeFadeIn(const std::shared_ptr<TextField>& field, Animator& animator,
                         std::function<void(TextField&)> change) {
    std::weak_ptr<TextField> weakField = field;
    animator.runAnimationGroup(
        fadeOut, [&field] { field->setAnimatorAlphaValue(0.0); },
        [weakField, &animator, change = std::move(change)] {
            auto held = weakField.lock();
            if (!held) {
                return;
            }
            change(*held);
            animator.runAnimationGroup(
                fadeIn, [&held] { held->setAnimatorAlphaValue(1.0); }, nullptr);
        });
}

} // namespace

void setAnimatedStringValue(const std::shared_ptr<TextField>& field, Animator& animator,
                            std::u16string value) {
    if (!field || field->stringValue() == value) {
        return;
    }
    fadeOutChangeFadeIn(field, animator, [value = std::move(value)](TextField& target) {
        target.setStringValue(value);
    });
}

void setAnimatedAttributedStringValue(const std::shared_ptr<TextField>& field, Animator& animator,
                                      AttributedString value) {
    if (!field) {
        return;
    }
    fadeOutChangeFadeIn(field, animator, [value = std::move(value)](TextField& target) {
        target.setAttributedStringValue(value);
    });
}

} // namespace velquin
