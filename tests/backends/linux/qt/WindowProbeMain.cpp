// Velquin's translation popover and typing panel, driven line by line on standard input by a
// desktop test that reads the compositor's side of things itself:
//   show X Y     the popover at that pointer (Qt's global coordinates); answers
//                "popover X Y WIDTH HEIGHT TIPX TIPY MS": where the X server shows it, where its
//                arrow points, and how long it took to be shown
//   hide         answers "hidden"
//   open         the typing panel; answers "panel key" once it has the keyboard, else
//                "panel not-key"
//   text         answers "text " and what was typed into the panel
//   close        answers "panel closed"
// Anything else, or the end of the input, ends it.
#include "QtWait.h"
#include "backends/linux/qt/QtAnimator.h"
#include "backends/linux/qt/QtInterfaceResources.h"
#include "backends/linux/qt/QtPanel.h"
#include "backends/linux/qt/QtPopovers.h"
#include "backends/linux/qt/QtWindowLayouts.h"
#include "backends/linux/qt/QtWindows.h"
#include "backends/linux/qt/ScreenCoordinates.h"
#include "backends/linux/qt/WindowingKind.h"
#include "backends/linux/x11/XcbReply.h"
#include "backends/sim/SimLog.h"
#include "gesture/SeedWindowTranslationPopover.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/Text.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace velquin;

namespace {

// The window's place as the X server has it: where an override-redirect window shows.
std::optional<QRect> serverFrame(WId window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window);
    const XcbReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr));
    const XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || !geometry) {
        return std::nullopt;
    }
    const XcbReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    if (!origin) {
        return std::nullopt;
    }
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

class Probe {
public:
    Probe()
        : windowing_(windowingKindOf(true, QGuiApplication::platformName().toStdString()))
        , popovers_(windowing_) {
        translation_.popOverViewController = std::make_unique<PopOverViewController>(resources_);
        translation_.popOverViewController->loadView();
        panel_.setFloatingPanel(true);
        panel_.setCanBecomeKeyWindow(true);
    }

    // False when the probe is to end.
    bool answer(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "show") {
            int x = 0;
            int y = 0;
            words >> x >> y;
            show({x, y});
        } else if (command == "hide") {
            translation_.hidePopOver();
            std::cout << "hidden" << std::endl;
        } else if (command == "open") {
            input_.selectText();
            panel_.makeKeyAndOrderFront();
            const bool key = waitUntil([&] { return panel_.isKeyWindow(); }, 5000);
            std::cout << (key ? "panel key" : "panel not-key") << std::endl;
        } else if (command == "text") {
            std::cout << "text " << toUtf8(input_.stringValue()) << std::endl;
        } else if (command == "close") {
            panel_.close();
            std::cout << "panel closed" << std::endl;
        } else {
            return false;
        }
        return true;
    }

private:
    void show(QPoint pointer) {
        QElapsedTimer shown;
        shown.start();
        translation_.displayPopOverWithText(u"Hello", seamPoint(pointer, mainScreenGeometry()));
        auto& popover = dynamic_cast<QtPopover&>(*translation_.popover);
        std::optional<QRect> frame;
        const bool viewable = waitUntil(
            [&] { return (frame = serverFrame(popover.frame().winId())).has_value(); }, 5000);
        // Qt on Wayland has no X server to ask: where Qt believes it is.
        if (!viewable && windowing_ == WindowingKind::wayland && popover.isShown()) {
            frame = popover.frame().geometry();
        }
        if (!frame) {
            std::cout << "popover none" << std::endl;
            return;
        }
        std::cout << "popover " << frame->x() << ' ' << frame->y() << ' ' << frame->width() << ' '
                  << frame->height() << ' ' << popover.arrowTip().x() << ' '
                  << popover.arrowTip().y() << ' '
                  << static_cast<double>(shown.nsecsElapsed()) / 1e6 << std::endl;
    }

    WindowingKind windowing_;
    QtAnimator animator_;
    QtInterfaceResources resources_{animator_};
    QtWindows windows_;
    QtPopovers popovers_;
    SeedWindowTranslationPopover translation_{{windows_, popovers_, animator_}};
    SimLog log_;
    PreferencesStore preferences_{log_, std::nullopt};
    QtWindowLayouts layouts_{preferences_, log_};
    LoadedPanel loaded_ = layouts_.loadPanel("SpotlightWindowController").value();
    QtPanel& panel_ = dynamic_cast<QtPanel&>(*loaded_.panel);
    PanelTextField& input_ = *loaded_.textFields.at("inputTextField");
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Probe probe;
    std::cout << "ready " << QGuiApplication::platformName().toStdString() << std::endl;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        // The answers wait in nested event loops, which must not read the next line.
        input.setEnabled(false);
        char bytes[256];
        const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            QApplication::quit();
            return;
        }
        pending.append(bytes, static_cast<std::size_t>(count));
        for (auto end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!probe.answer(line)) {
                QApplication::quit();
                return;
            }
        }
        input.setEnabled(true);
    });
    return QApplication::exec();
}
