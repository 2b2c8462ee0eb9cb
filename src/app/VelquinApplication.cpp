#include "app/VelquinApplication.h"

namespace velquin {
namespace {

AppDelegate::Services controllerServices(const Desktop& desktop, ProgramParts parts) {
    return {desktop.system.runLoop,
            desktop.system.clock,
            desktop.system.log,
            parts.preferences,
            desktop.system.pointer,
            desktop.system.workspace,
            desktop.system.keyEvents,
            desktop.system.http,
            desktop.shell.statusBar,
            desktop.shell.images,
            desktop.shell.interfaceResources,
            desktop.shell.windows,
            desktop.shell.popovers,
            desktop.shell.animator,
            desktop.shell.alerts,
            desktop.shell.application,
            desktop.shell.loginItems,
            desktop.shell.updater,
            desktop.shell.appMover,
            desktop.shell.locale,
            desktop.shell.processTrust,
            parts.capture,
            parts.analytics,
            std::move(parts.makeTypingMode),
            std::move(parts.makePreferencesWindowController),
            std::move(parts.settings),
            std::move(parts.makeTranslationEngine)};
}

} // namespace

VelquinApplication::VelquinApplication(const Desktop& desktop, ProgramParts parts)
    : settings_(parts.settings)
    , platform_(desktop.system.platform(&settings_))
    , installation_(platform_)
    , application_(desktop.shell.application)
    , appDelegate_(controllerServices(desktop, std::move(parts))) {}

void VelquinApplication::run() {
    application_.run(appDelegate_);
}

} // namespace velquin
