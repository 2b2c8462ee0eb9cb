#pragma once

#include "backends/sim/SimAnimator.h"
#include "platform/ports/TextField.h"

#include <memory>

namespace velquin {

class SimTextField final : public TextField, public std::enable_shared_from_this<SimTextField> {
public:
    explicit SimTextField(SimAnimator& animator)
        : animator_(animator) {}

    std::u16string stringValue() const override { return value_.string; }
    void setStringValue(const std::u16string& value) override { value_ = {value, std::nullopt}; }
    AttributedString attributedStringValue() const override { return value_; }
    void setAttributedStringValue(const AttributedString& value) override { value_ = value; }
    double alphaValue() const override { return alpha_; }
    void setAnimatorAlphaValue(double alpha) override;

private:
    SimAnimator& animator_;
    AttributedString value_;
    double alpha_ = 1.0;
};

} // namespace velquin
