#pragma once

#include "platform/ports/Application.h"

#include <functional>
#include <string>
#include <vector>

namespace velquin {

// Records what the application tells its delegate, and runs `onLaunch` once launched.
struct RecordingDelegate : ApplicationDelegate {
    std::vector<std::string> calls;
    std::function<void()> onLaunch;

    void applicationDidFinishLaunching() override {
        calls.push_back("launched");
        if (onLaunch) {
            onLaunch();
        }
    }
    void applicationWillTerminate() override { calls.push_back("terminating"); }
    bool applicationShouldTerminateAfterLastWindowClosed() override { return false; }
};

} // namespace velquin
