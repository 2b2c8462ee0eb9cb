#include "backends/linux/x11/X11WindowElement.h"

#include "backends/linux/x11/X11PrimarySelection.h"
#include "backends/linux/x11/X11WindowProperties.h"
#include "backends/linux/x11/XcbReply.h"
#include "platform/services/Text.h"

namespace velquin {
namespace {

// Long enough for a busy terminal to answer, short enough that a hung one costs little.
constexpr std::chrono::milliseconds selectionWait(500);

std::optional<AXValue> stringValue(const std::optional<std::string>& text) {
    return text ? std::optional<AXValue>(AXValue{toUtf16(*text)}) : std::nullopt;
}

std::optional<int> processOf(const X11ClientWindow& window) {
    return window.pid != 0 ? std::optional<int>(window.pid) : std::nullopt;
}

std::u16string describe(const X11ClientWindow& window) {
    return window.pid != 0 ? toUtf16("<AXUIElement pid=" + std::to_string(window.pid) + ">")
                           : u"<AXUIElement X11 window>";
}

bool exists(const X11ClientWindow& window) {
    xcb_connection_t* connection = window.x11->get();
    return connection != nullptr &&
           replyTo(connection, xcb_get_window_attributes(connection, window.window),
                   xcb_get_window_attributes_reply) != nullptr;
}

} // namespace

X11WindowElement::X11WindowElement(X11ClientWindow window)
    : window_(std::move(window)) {}

AXUIElement X11WindowElement::handle(X11ClientWindow window) {
    return AXUIElement(std::make_shared<X11WindowElement>(std::move(window)));
}

std::optional<std::vector<std::string>> X11WindowElement::copyAttributeNames() const {
    if (!exists(window_)) {
        return std::nullopt;
    }
    return std::vector<std::string>{AXAttribute::role, AXAttribute::title, AXAttribute::parent,
                                    AXAttribute::children, AXAttribute::selectedText};
}

std::optional<AXValue> X11WindowElement::copyAttributeValue(std::string_view attribute) const {
    if (!exists(window_)) {
        return std::nullopt;
    }
    if (attribute == AXAttribute::role) {
        return AXValue{std::u16string(AXRole::window)};
    }
    if (attribute == AXAttribute::title) {
        return stringValue(windowTitle(*window_.x11, window_.window));
    }
    if (attribute == AXAttribute::parent) {
        return AXValue{X11ClientElement::handle(window_)};
    }
    if (attribute == AXAttribute::children) {
        return AXValue{AXValue::List{}};
    }
    if (attribute == AXAttribute::selectedText) {
        return stringValue(primarySelectionOfClient(*window_.x11, window_.window, selectionWait));
    }
    return std::nullopt;
}

bool X11WindowElement::isAttributeSettable(std::string_view) const {
    return false;
}

bool X11WindowElement::setAttributeValue(std::string_view, const AXValue&) const {
    return false;
}

bool X11WindowElement::performAction(std::string_view) const {
    return false;
}

std::optional<AXUIElement> X11WindowElement::copyElementAtPosition(float, float) const {
    return std::nullopt;
}

std::u16string X11WindowElement::description() const {
    return describe(window_);
}

std::optional<int> X11WindowElement::processIdentifier() const {
    return processOf(window_);
}

X11ClientElement::X11ClientElement(X11ClientWindow window)
    : window_(std::move(window)) {}

AXUIElement X11ClientElement::handle(X11ClientWindow window) {
    return AXUIElement(std::make_shared<X11ClientElement>(std::move(window)));
}

std::optional<std::vector<std::string>> X11ClientElement::copyAttributeNames() const {
    if (!exists(window_)) {
        return std::nullopt;
    }
    return std::vector<std::string>{AXAttribute::role, AXAttribute::title, AXAttribute::children};
}

std::optional<AXValue> X11ClientElement::copyAttributeValue(std::string_view attribute) const {
    if (!exists(window_)) {
        return std::nullopt;
    }
    if (attribute == AXAttribute::role) {
        return AXValue{std::u16string(AXRole::application)};
    }
    if (attribute == AXAttribute::title) {
        return stringValue(windowClass(*window_.x11, window_.window));
    }
    if (attribute == AXAttribute::children) {
        return AXValue{AXValue::List{AXValue{X11WindowElement::handle(window_)}}};
    }
    return std::nullopt;
}

bool X11ClientElement::isAttributeSettable(std::string_view) const {
    return false;
}

bool X11ClientElement::setAttributeValue(std::string_view, const AXValue&) const {
    return false;
}

bool X11ClientElement::performAction(std::string_view) const {
    return false;
}

std::optional<AXUIElement> X11ClientElement::copyElementAtPosition(float, float) const {
    return std::nullopt;
}

std::u16string X11ClientElement::description() const {
    return describe(window_);
}

std::optional<int> X11ClientElement::processIdentifier() const {
    return processOf(window_);
}

} // namespace velquin
