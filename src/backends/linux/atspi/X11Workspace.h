#pragma once

#include "platform/ports/Workspace.h"

#include <memory>
#include <string>

namespace velquin {

class XcbConnection;

// The applications that have windows, as the window manager lists them (_NET_CLIENT_LIST),
// one per process, named by their window class; the front one owns _NET_ACTIVE_WINDOW.
class X11Workspace final : public Workspace {
public:
    // `displayName` empty: the display DISPLAY names.
    explicit X11Workspace(const std::string& displayName);
    ~X11Workspace() override;

    std::vector<RunningApplication> runningApplications() const override;
    std::optional<RunningApplication> frontmostApplication() const override;
    bool waitUntilApplicationHasKeyboardFocus(int pid, double timeoutSeconds) override;

private:
    std::string displayName_;
    std::unique_ptr<XcbConnection> x11_;
};

} // namespace velquin
