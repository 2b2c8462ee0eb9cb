#include "typing/TypingShortcutNotice.h"

#include "platform/services/Text.h"

namespace velquin {

std::optional<UserNotification> typingShortcutNotice(const ShortcutBinding& binding) {
    if (!binding.problem) {
        return std::nullopt;
    }
    const auto problem = toUtf16(*binding.problem) + u".";
    if (binding.bound) {
        return UserNotification{u"Velquin's typing panel opens with " + toUtf16(binding.boundName),
                                problem + u" You can record another shortcut in Keyboard "
                                          u"Preferences, in Velquin's menu."};
    }
    // The problem may name only the stand-in that failed too; a name is whole after a space
    // ("Ctrl+Alt+Space" does not name "Alt+Space").
    const bool namesTheStoredShortcut =
        (" " + *binding.problem).find(" " + binding.storedName) != std::string::npos;
    const auto which = binding.storedName.empty() || namesTheStoredShortcut
                           ? std::u16string()
                           : toUtf16(binding.storedName) + u" cannot open it. ";
    return UserNotification{u"Velquin's typing panel has no shortcut",
                            which + problem +
                                u" You can record one in Keyboard Preferences, in Velquin's menu."};
}

} // namespace velquin
