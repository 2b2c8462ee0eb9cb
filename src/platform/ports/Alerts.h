#pragma once

#include <optional>
#include <string>

namespace velquin {

// A modal alert. Buttons left empty are not shown; with no button given the platform shows its
// one default button.
struct Alert {
    std::u16string messageText;
    std::u16string informativeText;
    std::optional<std::u16string> defaultButton;
    std::optional<std::u16string> alternateButton;
    std::optional<std::u16string> otherButton;
    friend bool operator==(const Alert&, const Alert&) = default;
};

// Which button dismissed an alert, with the platform's return codes.
enum class AlertResponse { Other = -1, Alternate = 0, Default = 1 };

class Alerts {
public:
    virtual ~Alerts() = default;
    // Shows `alert` and runs the platform's modal loop until the user dismisses it. Main thread.
    virtual AlertResponse runModal(const Alert& alert) = 0;
};

} // namespace velquin
