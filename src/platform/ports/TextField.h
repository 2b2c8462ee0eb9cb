#pragma once

#include "platform/ports/AttributedString.h"

#include <string>

namespace velquin {

// A text field of a loaded view. Main thread only.
class TextField {
public:
    virtual ~TextField() = default;

    virtual std::u16string stringValue() const = 0;
    // Plain text: drops the attributes an earlier attributed value left.
    virtual void setStringValue(const std::u16string& value) = 0;
    virtual AttributedString attributedStringValue() const = 0;
    virtual void setAttributedStringValue(const AttributedString& value) = 0;

    // 0.0 (transparent) to 1.0.
    virtual double alphaValue() const = 0;
    // Through the field's animator proxy: inside an animation group (`Animator`) the change
    // runs with the group; outside one it takes effect at once.
    virtual void setAnimatorAlphaValue(double alpha) = 0;
};

} // namespace velquin
