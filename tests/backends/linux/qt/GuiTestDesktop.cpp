#include "GuiTestDesktop.h"

#include <cstdlib>

namespace velquin {
namespace {

int argc = 1;
char name[] = "velquin-desktop-tests";
char* argv[] = {name, nullptr};

[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new GuiTestDesktop);

} // namespace

void GuiTestDesktop::SetUp() {
    display_ = std::make_unique<TestDisplay>();
    setenv("DISPLAY", display_->name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    application_ = std::make_unique<QGuiApplication>(argc, argv);
}

void GuiTestDesktop::TearDown() {
    application_.reset();
    display_.reset();
}

std::map<std::string, std::string> GuiTestDesktop::environment() {
    auto environment = display_->environment();
    environment["QT_QPA_PLATFORM"] = "xcb";
    return environment;
}

} // namespace velquin
