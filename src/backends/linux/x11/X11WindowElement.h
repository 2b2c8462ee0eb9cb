#pragma once

#include "backends/linux/x11/XcbConnection.h"
#include "platform/ports/Accessibility.h"

#include <memory>

namespace velquin {

// A top-level window of an X client that is not on the accessibility bus (a terminal such as
// xterm), and the client itself as its application.
struct X11ClientWindow {
    std::shared_ptr<const XcbConnection> x11;
    xcb_window_t window = XCB_NONE;
    // 0 when the window names no process.
    int pid = 0;
};

// The window as an element: its title from X, its application as parent, and as selected text
// what its client holds in the PRIMARY selection. Nothing about it can be set or pressed.
class X11WindowElement final : public AccessibilityElement {
public:
    explicit X11WindowElement(X11ClientWindow window);
    static AXUIElement handle(X11ClientWindow window);

    std::optional<std::vector<std::string>> copyAttributeNames() const override;
    std::optional<AXValue> copyAttributeValue(std::string_view attribute) const override;
    bool isAttributeSettable(std::string_view attribute) const override;
    bool setAttributeValue(std::string_view attribute, const AXValue& value) const override;
    bool performAction(std::string_view action) const override;
    std::optional<AXUIElement> copyElementAtPosition(float x, float y) const override;
    std::u16string description() const override;
    std::optional<int> processIdentifier() const override;

private:
    X11ClientWindow window_;
};

// The X client of a window not on the accessibility bus, as an application: its class as its
// title and that one window as its only child (it has no menu bar to offer).
class X11ClientElement final : public AccessibilityElement {
public:
    explicit X11ClientElement(X11ClientWindow window);
    static AXUIElement handle(X11ClientWindow window);

    std::optional<std::vector<std::string>> copyAttributeNames() const override;
    std::optional<AXValue> copyAttributeValue(std::string_view attribute) const override;
    bool isAttributeSettable(std::string_view attribute) const override;
    bool setAttributeValue(std::string_view attribute, const AXValue& value) const override;
    bool performAction(std::string_view action) const override;
    std::optional<AXUIElement> copyElementAtPosition(float x, float y) const override;
    std::u16string description() const override;
    std::optional<int> processIdentifier() const override;

private:
    X11ClientWindow window_;
};

} // namespace velquin
