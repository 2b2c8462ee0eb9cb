#pragma once

#include "platform/ports/Geometry.h"

#include <chrono>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace velquin {

// A top-level window as the compositor places it. Rectangles and points here are in the
// compositor's global logical coordinates: origin at the top left of its output layout, y
// downwards, in logical pixels (an output at scale 2 counts half its device pixels). They are not
// the seam's coordinates.
struct CompositorWindow {
    // The client's process; 0 where the compositor names none.
    int pid = 0;
    // The window as the user sees it, without the shadow a client draws around itself. GTK 4
    // counts its window-relative extents from this origin.
    Rect frame;
    // The client's whole surface, its shadow included: GTK 3 and Qt count window-relative extents
    // from this origin (a GTK 3 window's frame lies 26,23 px inside it). Equal to the frame where
    // the client draws no shadow.
    Rect buffer;
    // Whether it has the keyboard focus.
    bool active = false;
    // An X client through XWayland, whose own SCREEN extents are right.
    bool xwayland = false;
    friend bool operator==(const CompositorWindow&, const CompositorWindow&) = default;
};

// The pointer and the windows on the current desktop, as the compositor told them at one moment.
struct CompositorScene {
    // None where the compositor cannot tell the pointer (sway).
    std::optional<Point> pointer;
    // The windows that show (not minimised, on the current desktop), top first.
    std::vector<CompositorWindow> windows;
    friend bool operator==(const CompositorScene&, const CompositorScene&) = default;
};

// Why a scene could not be had.
enum class CompositorFailure {
    // The compositor's service is not there: not running, or its extension not enabled.
    unavailable,
    // No answer within `answerBound()`.
    timedOut,
    // An answer that was malformed, too large, or came from another than the compositor.
    rejected,
};

using CompositorAnswer = std::variant<CompositorScene, CompositorFailure>;

// Where the pointer is and where every window lies, from the compositor of a Wayland session.
// Main thread only. Each call asks the compositor afresh; a failure costs nothing later: the
// next call asks again.
class CompositorWindows {
public:
    virtual ~CompositorWindows() = default;
    // The compositor that answers, for the log: "KWin", "GNOME Shell", "sway".
    virtual std::string_view name() const = 0;
    // Whether its scenes can hold the pointer at all (sway's never do).
    virtual bool tellsPointer() const = 0;
    // The scene now. Returns within `answerBound()`, with a failure when the compositor did not
    // answer rightly by then. A source whose answer comes as a D-Bus call to this process (KWin)
    // runs a nested event loop while it waits, as capture's waits do; the others block.
    virtual CompositorAnswer scene() = 0;
    // The longest `scene()` waits.
    virtual std::chrono::milliseconds answerBound() const = 0;
};

// The text a failure is logged as.
std::string_view describe(CompositorFailure failure);

} // namespace velquin
