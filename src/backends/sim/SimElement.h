#pragma once

#include "platform/ports/Accessibility.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velquin {

class SimElement;

// Where the characters of an element's "AXValue" text lie, counted in UTF-16 code units. The
// sentences and lines are the toolkit's; one with no ranges cannot be told.
struct SimTextLayout {
    std::function<std::optional<std::int64_t>(Point)> indexAtPoint;
    std::vector<AXRange> sentences;
    std::vector<AXRange> lines;
};

// What the elements of one application were asked: every query counts, also one that fails.
struct SimQueries {
    std::uint64_t total = 0;
    // How often each attribute of each element had its names or value read; names are counted
    // under "(names)", a value read only in part under "AXValue (prefix)".
    std::map<std::pair<const SimElement*, std::string>, int> reads;
    // UTF-16 code units of the texts handed out as "AXValue", whole or in part.
    std::uint64_t valueUnitsRead = 0;
};

// The process behind a simulated application's elements: once it has quit, none answers.
struct SimProcess {
    int pid = 0;
    bool running = true;
    SimQueries queries;
};

// One element of a simulated application's tree. The tree owns its elements; handles hold them
// weakly, so a handle that outlives its tree finds a dead element. "AXParent" and "AXChildren"
// come from the tree unless set explicitly; every element lists "AXChildren", every element
// below the top lists "AXParent", and each attribute set is listed as well.
class SimElement : public std::enable_shared_from_this<SimElement> {
public:
    SimElement(std::shared_ptr<SimProcess> process, std::weak_ptr<SimElement> parent,
               std::u16string role);

    SimElement& addChild(std::u16string role);
    SimElement& set(const std::string& attribute, AXValue value);
    // An attribute whose value is read anew at each query, as a live document's is.
    SimElement& setComputed(const std::string& attribute,
                            std::function<std::optional<AXValue>()> value);
    SimElement& remove(const std::string& attribute);
    // In the accessibility interface's coordinates; elements without a frame are never hit.
    SimElement& setFrame(Rect frame);
    SimElement& setTextLayout(SimTextLayout layout);
    // Runs on "AXPress", also when the element is disabled, as the interface does.
    SimElement& onPress(std::function<void()> handler);
    // Makes `attribute` settable: the handler takes each value set and says whether it took it.
    SimElement& onSet(const std::string& attribute, std::function<bool(const AXValue&)> handler);

    // A new handle to this element.
    AXUIElement element();
    // The element a handle of this backend refers to, or null for a dead or foreign one.
    static std::shared_ptr<SimElement> of(const AXUIElement& element);

    const std::vector<std::shared_ptr<SimElement>>& children() const { return children_; }
    int pressCount() const { return pressCount_; }
    // The deepest element with a frame that holds `point`, later children first.
    std::shared_ptr<SimElement> hitTest(Point point);

    // The answers to the queries of the accessibility interface; empty when the process quit.
    // Each is counted in the process's queries.
    std::optional<std::vector<std::string>> attributeNames() const;
    std::optional<AXValue> attributeValue(std::string_view attribute) const;
    // "AXValue", of which a text longer than `units` is handed out only that far.
    std::optional<AXValuePrefix> valuePrefix(std::size_t units) const;
    bool isAttributeSettable(std::string_view attribute) const;
    bool setAttributeValue(std::string_view attribute, const AXValue& value);
    bool performAction(std::string_view action);
    std::optional<std::int64_t> characterIndexAtPosition(Point point) const;
    std::optional<std::u16string> textUnitAtIndex(AXTextUnit unit, std::int64_t index) const;
    std::u16string description() const;
    std::optional<int> processIdentifier() const;

private:
    void noteQuery(std::string_view attribute) const;
    std::optional<AXValue> answer(std::string_view attribute) const;

    std::shared_ptr<SimProcess> process_;
    std::weak_ptr<SimElement> parent_;
    std::vector<std::shared_ptr<SimElement>> children_;
    std::map<std::string, AXValue, std::less<>> attributes_;
    std::map<std::string, std::function<std::optional<AXValue>()>, std::less<>> computed_;
    std::optional<Rect> frame_;
    std::optional<SimTextLayout> textLayout_;
    std::function<void()> pressHandler_;
    std::map<std::string, std::function<bool(const AXValue&)>, std::less<>> setHandlers_;
    int pressCount_ = 0;
};

} // namespace velquin
