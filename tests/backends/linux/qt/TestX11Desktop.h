#pragma once

#include "ChildProcess.h"
#include "TestDesktop.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace velquin {

// An Xvfb display with a window manager, and this process's QApplication on it, for the whole
// test run: Qt connects to one display per process.
class TestX11Desktop final : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static const TestDisplay& display() { return *display_; }

private:
    static inline std::unique_ptr<TestDisplay> display_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::unique_ptr<QApplication> application_;
};

} // namespace velquin
