#pragma once

#include "backends/linux/atspi/GObjectRef.h"
#include "platform/ports/Geometry.h"

#include <atspi/atspi.h>
#include <optional>
#include <string>
#include <vector>

namespace velquin {

using AccessibleRef = GObjectRef<AtspiAccessible>;

// Single requests to an element's application; absent when it failed or did not answer, and at
// once while its application counts as not answering (see AtspiRequests.h).
std::optional<AtspiRole> roleOf(AtspiAccessible* accessible);
std::optional<std::string> nameOf(AtspiAccessible* accessible);
std::optional<std::string> descriptionOf(AtspiAccessible* accessible);
AccessibleRef parentOf(AtspiAccessible* accessible);
std::optional<gint> childCountOf(AtspiAccessible* accessible);
// Null when there is no such child, or the request failed (then `failed` is set).
AccessibleRef childAt(AtspiAccessible* parent, gint index, bool& failed);
// No value when any of the requests failed.
std::optional<std::vector<AccessibleRef>> childrenOf(AtspiAccessible* accessible);
std::optional<bool> hasState(AtspiAccessible* accessible, AtspiStateType state);
GObjectRef<AtspiStateSet> stateSetOf(AtspiAccessible* accessible);
// Answered by the bus daemon, never by the application itself.
std::optional<int> processIdOf(AtspiAccessible* accessible);
// Whether the element has the Text or the Value interface: a request the first time, answered
// by the bus library afterwards, which keeps an element's interfaces for its life.
bool hasTextInterface(AtspiAccessible* accessible);
bool hasValueInterface(AtspiAccessible* accessible);
// The whole text of the Text interface.
std::optional<std::string> textOf(AtspiAccessible* accessible);
// The start of the Text interface's text, at most `characters` of them, and how many characters
// the whole text has. The application counts in characters (GTK) or in UTF-16 code units (Qt).
struct TextPrefix {
    std::string text;
    gint characterCount = 0;
};
std::optional<TextPrefix> textPrefixOf(AtspiAccessible* accessible, gint characters);
// The current number of the Value interface.
std::optional<double> numberOf(AtspiAccessible* accessible);
std::optional<int> actionIndex(AtspiAccessible* accessible, const char* name);
std::optional<std::string> keyBindingOf(AtspiAccessible* accessible, int action);
// Sends the press without waiting for its answer: true once it is sent.
bool doAction(AtspiAccessible* accessible, int action);
// In screen coordinates.
std::optional<Rect> extentsOf(AtspiAccessible* accessible);
AccessibleRef accessibleAtPoint(AtspiAccessible* accessible, Point point);

} // namespace velquin
