#pragma once

#include "TestDesktop.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace velquin {

// An Xvfb display of its own for the whole test run, with this process's QGuiApplication on
// it: Qt connects to one display per process.
class GuiTestDesktop final : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static const TestDisplay& display() { return *display_; }
    // DISPLAY and Qt's platform, for the programs a test runs against the display.
    static std::map<std::string, std::string> environment();

private:
    static inline std::unique_ptr<TestDisplay> display_;
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace velquin
