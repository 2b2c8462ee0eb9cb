#pragma once

#include "platform/ports/AttributedString.h"
#include "platform/ports/Geometry.h"

#include <string>

namespace velquin {

// The translation popover as the translation controller drives it.
class TranslationPopover {
public:
    virtual ~TranslationPopover() = default;

    // Whether a popover is set: from `displayPopOverWithText` until `hidePopOver`, also after
    // the platform closed it by itself.
    virtual bool hasPopover() const = 0;
    virtual void displayPopOverWithText(const std::u16string& text, Point atPosition) = 0;
    virtual void hidePopOver() = 0;
    // The animated setters of the popover's text field.
    virtual void setAnimatedStringValue(const std::u16string& value) = 0;
    virtual void setAnimatedAttributedStringValue(const AttributedString& value) = 0;
};

} // namespace velquin
