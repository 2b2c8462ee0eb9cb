#pragma once

#include "platform/ports/Popover.h"

#include <optional>
#include <vector>

namespace velquin {

// A popover that records what it was given; a test can close it as the platform does when the
// user acts outside a transient popover.
class SimPopover final : public Popover {
public:
    struct Properties {
        std::optional<PopoverBehavior> behavior;
        bool animates = false;
        std::shared_ptr<View> contentView;
        std::optional<Rect> positioningRect;
        // Compared, never followed: the view may be gone.
        const View* positioningView = nullptr;
        std::optional<RectEdge> preferredEdge;
        bool isShown = false;
        bool closedByPlatform = false;
    };

    void setBehavior(PopoverBehavior behavior) override { properties_.behavior = behavior; }
    void setAnimates(bool animates) override { properties_.animates = animates; }
    void setContentView(std::shared_ptr<View> view) override {
        properties_.contentView = std::move(view);
    }
    void showRelativeToRect(Rect rect, View& ofView, RectEdge preferredEdge) override;
    void close() override { properties_.isShown = false; }

    const Properties& properties() const { return properties_; }
    // Where the arrow points, in global screen coordinates: the middle of the preferred edge,
    // when the positioning view's place on the screen is known (a simulated window's content
    // view). The simulated screen always has room.
    std::optional<Point> arrowPoint() const { return arrowPoint_; }
    // The user clicks outside a transient popover.
    void closeByPlatform();

private:
    Properties properties_;
    std::optional<Point> arrowPoint_;
};

class SimPopovers final : public PopoverFactory {
public:
    std::shared_ptr<Popover> createPopover() override;

    // Every popover created, oldest first; kept for the test to read.
    const std::vector<std::shared_ptr<SimPopover>>& popovers() const { return popovers_; }

private:
    std::vector<std::shared_ptr<SimPopover>> popovers_;
};

} // namespace velquin
