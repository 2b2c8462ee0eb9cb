#include "TestDesktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace velquin {
namespace {

// Long enough for any one test suite; the programs end by themselves after it.
constexpr std::chrono::seconds lifetime(180);
constexpr std::chrono::seconds startWait(15);

// A session bus that starts no service on demand: a test starts what it needs itself. The
// desktop portals a GTK application asks for at start would otherwise be started with an
// empty environment, and may stall that application for the whole D-Bus time-out.
std::string writeBusConfiguration(const std::filesystem::path& folder) {
    const auto file = folder / "session.conf";
    std::ofstream(file)
        << R"xml(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)xml";
    return file.string();
}

} // namespace

TestDisplay::TestDisplay()
    : server_({"Xvfb", "-displayfd", "{fd}", "-nolisten", "tcp", "-noreset", "-screen", "0",
               "1024x768x24"},
              {}, lifetime) {
    const auto number = server_.readLine(startWait);
    if (!number || number->empty()) {
        throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + *number;
}

TestSessionBus::TestSessionBus(const TestDisplay& display)
    : environment_(display.environment())
    , daemon_({"dbus-daemon", "--config-file=" + writeBusConfiguration(directory_.path()),
               "--nofork", "--nosyslog", "--print-address={fd}",
               "--address=unix:path=" + (directory_.path() / "bus").string()},
              {}, lifetime) {
    const auto address = daemon_.readLine(startWait);
    if (!address || address->empty()) {
        throw std::runtime_error("dbus-daemon did not start");
    }
    address_ = *address;
    const auto runtime = directory_.path() / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    environment_["DBUS_SESSION_BUS_ADDRESS"] = address_;
    environment_["XDG_RUNTIME_DIR"] = runtime.string();
    environment_["GSETTINGS_BACKEND"] = "memory";
}

bool TestSessionBus::startAccessibilityBus(bool enabled) {
    launcher_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{VELQUIN_AT_SPI_BUS_LAUNCHER, "--launch-immediately",
                                 enabled ? "--a11y=1" : "--a11y=0"},
        environment_, lifetime);
    auto bus = QDBusConnection::connectToBus(QString::fromStdString(address_), "launcher-wait");
    const auto deadline = std::chrono::steady_clock::now() + startWait;
    bool owned = false;
    while (!owned && std::chrono::steady_clock::now() < deadline) {
        owned = bus.interface()->isServiceRegistered("org.a11y.Bus").value();
        if (!owned) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    QDBusConnection::disconnectFromBus("launcher-wait");
    return owned;
}

} // namespace velquin
