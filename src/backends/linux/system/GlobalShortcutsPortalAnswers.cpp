#include "backends/linux/system/GlobalShortcutsPortalAnswers.h"

#include "backends/linux/x11/X11KeySymbols.h"
#include "platform/ports/ModifierFlags.h"

#include <X11/Xlib.h>

namespace velquin {

std::optional<std::string> portalTrigger(const KeyboardShortcut& shortcut) {
    const auto keySym = keySymForKeyCode(shortcut.keyCode);
    const char* keyName = keySym ? XKeysymToString(*keySym) : nullptr;
    if (keyName == nullptr) {
        return std::nullopt;
    }
    std::string trigger;
    const std::pair<std::uint64_t, const char*> modifiers[] = {
        {ModifierFlags::Control, "CTRL+"},
        {ModifierFlags::Option, "ALT+"},
        {ModifierFlags::Shift, "SHIFT+"},
        {ModifierFlags::Command, "LOGO+"},
    };
    for (const auto& [flag, name] : modifiers) {
        if ((shortcut.modifierFlags & flag) != 0) {
            trigger += name;
        }
    }
    return trigger + keyName;
}

ShortcutBinding portalBindingFrom(const PortalShortcutAnswers& answers) {
    ShortcutBinding binding;
    binding.storedName = answers.storedName;
    const auto name = answers.storedName.empty() ? std::string("The shortcut")
                                                 : "The shortcut " + answers.storedName;
    if (!answers.portalAnswered) {
        binding.problem = name + " could not be bound: the desktop's shortcuts portal did not " +
                          "answer (" + answers.portalError +
                          "); the command velquin --typing-panel, bound in the desktop's " +
                          "settings, opens the panel too";
        return binding;
    }
    if (!answers.otherHolders.empty()) {
        std::string holders;
        for (const auto& holder : answers.otherHolders) {
            holders += (holders.empty() ? "" : ", ") + holder;
        }
        binding.problem = name + " is taken by another program (" + holders +
                          "); choose another for Velquin in System Settings › Shortcuts";
        return binding;
    }
    if (answers.triggerDescription.empty()) {
        binding.problem = name + " is not bound: the desktop keeps no keys for Velquin's " +
                          "typing panel; give it some in System Settings › Shortcuts";
        return binding;
    }
    // The desktop's settings may have given it other keys: those are the ones that work.
    binding.bound = answers.stored;
    binding.boundName = answers.triggerDescription;
    return binding;
}

} // namespace velquin
