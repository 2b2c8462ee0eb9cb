#pragma once

#include "backends/sim/SimView.h"
#include "platform/ports/Window.h"

#include <optional>
#include <string>
#include <vector>

namespace velquin {

// A window that records what it was given, in order.
class SimWindow final : public Window {
public:
    struct Properties {
        Rect contentRect;
        std::uint64_t styleMask = 0;
        BackingStoreType backing = BackingStoreType::Buffered;
        bool defer = true;
        std::optional<NamedColor> backgroundColor;
        bool opaque = true;
        bool releasedWhenClosed = true;
        double alphaValue = 1.0;
        int level = 0;
        bool isKeyWindow = false;
        bool isVisible = false;
    };

    SimWindow(Rect contentRect, std::uint64_t styleMask, BackingStoreType backing, bool defer);

    void setBackgroundColor(NamedColor color) override;
    void setOpaque(bool opaque) override;
    void setReleasedWhenClosed(bool released) override;
    void setAlphaValue(double alpha) override;
    void setLevel(int level) override;
    void makeKeyAndOrderFront() override;
    void orderOut() override;
    View& contentView() override { return contentView_; }

    const Properties& properties() const { return properties_; }
    // The calls made on the window after its creation, by name.
    const std::vector<std::string>& calls() const { return calls_; }

private:
    Properties properties_;
    std::vector<std::string> calls_;
    SimView contentView_;
};

class SimWindows final : public WindowFactory {
public:
    std::shared_ptr<Window> createWindow(Rect contentRect, std::uint64_t styleMask,
                                         BackingStoreType backing, bool defer) override;

    // Every window created, oldest first; kept for the test to read.
    const std::vector<std::shared_ptr<SimWindow>>& windows() const { return windows_; }

private:
    std::vector<std::shared_ptr<SimWindow>> windows_;
};

} // namespace velquin
