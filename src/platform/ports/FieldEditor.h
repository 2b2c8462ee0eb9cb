#pragma once

namespace velquin {

// The text view that edits a text field while the field is being edited. Main thread.
class FieldEditor {
public:
    virtual ~FieldEditor() = default;
    // The height, in points, of the used rectangle of its text container as its layout manager
    // has laid the text out.
    virtual double usedRectHeight() const = 0;
};

} // namespace velquin
