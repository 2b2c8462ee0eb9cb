#pragma once

#include "platform/ports/FieldEditor.h"
#include "platform/ports/Geometry.h"

#include <string>

namespace velquin {

// What a panel's text field tells the product, and asks of it, as the product's subclass of the
// platform's field would override it. Main thread.
class PanelTextFieldClient {
public:
    virtual ~PanelTextFieldClient() = default;
    // The user's first change after the field became the one being edited.
    virtual void textDidBeginEditing() = 0;
    virtual void textDidEndEditing() = 0;
    // Each change of the text by the user.
    virtual void textDidChange() = 0;
    // Enter (Return) in the field: its action.
    virtual void sendAction() = 0;
    // Asked by layout, which gives the field this height.
    virtual Size intrinsicContentSize() = 0;
};

// A text field of a panel, owned by the panel's view tree. Main thread only.
class PanelTextField {
public:
    virtual ~PanelTextField() = default;

    virtual std::u16string stringValue() const = 0;
    // Sets the text without telling the client of a change.
    virtual void setStringValue(const std::u16string& value) = 0;
    // In the coordinates of the panel's content view.
    virtual Rect frame() const = 0;
    // Selects the whole text and makes the field the one being edited.
    virtual void selectText() = 0;

    // Null detaches the client; the field does not own it.
    virtual void setClient(PanelTextFieldClient* client) = 0;
    // The size the platform's own field would report.
    virtual Size baseIntrinsicContentSize() const = 0;
    // Layout asks the client again, and gives the field the new height.
    virtual void invalidateIntrinsicContentSize() = 0;
    // The field editor that the field's window has for this field, without making one; null
    // when there is none, or when it is not a text view.
    virtual const FieldEditor* fieldEditor() const = 0;
};

} // namespace velquin
