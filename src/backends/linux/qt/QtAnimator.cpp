#include "backends/linux/qt/QtAnimator.h"

#include "backends/linux/qt/Milliseconds.h"

#include <QEasingCurve>
#include <QPointF>
#include <QTimer>
#include <memory>

namespace velquin {
namespace {

// The standard ease-in and ease-out cubic Bézier curves.
QEasingCurve easing(TimingFunction timing) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    switch (timing) {
    case TimingFunction::Linear:
        return QEasingCurve(QEasingCurve::Linear);
    case TimingFunction::EaseIn:
        curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(1.0, 1.0), QPointF(1.0, 1.0));
        return curve;
    case TimingFunction::EaseOut:
        curve.addCubicBezierSegment(QPointF(0.0, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
        return curve;
    }
    return QEasingCurve(QEasingCurve::Linear);
}

} // namespace

void QtAnimator::runAnimationGroup(const AnimationGroup& group,
                                   const std::function<void()>& changes,
                                   std::function<void()> completionHandler) {
    open_.push_back({group, {}});
    if (changes) {
        changes();
    }
    const auto animations = std::move(open_.back().animations);
    open_.pop_back();

    if (animations.empty()) {
        QTimer::singleShot(milliseconds(group.duration), &context_, [completionHandler] {
            if (completionHandler) {
                completionHandler();
            }
        });
        return;
    }
    // Stopped early or at their end, the animations tell the group; the handler runs from the
    // event loop, never inside the call that stopped the last one.
    auto remaining = std::make_shared<std::size_t>(animations.size());
    for (QVariantAnimation* animation : animations) {
        QObject::connect(animation, &QAbstractAnimation::stateChanged, &context_,
                         [this, remaining, completionHandler](QAbstractAnimation::State state) {
                             if (state == QAbstractAnimation::Stopped && --*remaining == 0 &&
                                 completionHandler) {
                                 QTimer::singleShot(0, &context_, completionHandler);
                             }
                         });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

QVariantAnimation* QtAnimator::animate(double from, double to, std::function<void(double)> apply) {
    if (open_.empty()) {
        apply(to);
        return nullptr;
    }
    const AnimationGroup& group = open_.back().group;
    auto* animation = new QVariantAnimation(&context_);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(milliseconds(group.duration));
    animation->setEasingCurve(easing(group.timingFunction));
    QObject::connect(
        animation, &QVariantAnimation::valueChanged, &context_,
        [apply = std::move(apply)](const QVariant& value) { apply(value.toDouble()); });
    open_.back().animations.push_back(animation);
    return animation;
}

} // namespace velquin
