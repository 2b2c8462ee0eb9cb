#include "app/LoginItemOfAnotherCopyOffer.h"

#include "platform/services/Text.h"

namespace velquin {
namespace {

// The other copy the user chose to keep at login, as its location reads.
constexpr char keptLoginItemOfAnotherCopyKey[] = "KeptLoginItemOfAnotherCopy";

bool thisCopyIsBetterAtLogin(const LoginItemOfAnotherCopy& item) {
    return !item.otherCopyExists || (item.thisCopyIsInstalled && !item.otherCopyIsInstalled);
}

Alert startThisCopyAtLoginAlert(const LoginItemOfAnotherCopy& item) {
    const std::u16string otherCopy =
        item.otherCopyExists
            ? u"Velquin starts at login from another copy of Velquin, at " + item.otherCopy + u"."
            : u"Velquin is set to start at login from " + item.otherCopy +
                  u", but there is no copy of Velquin there any more.";
    return {u"Start this copy of Velquin at login?",
            otherCopy + u"\n\nThis copy is at " + item.thisCopy + u".", u"Start this copy",
            u"Keep it as it is", std::nullopt};
}

} // namespace

void offerToStartThisCopyAtLogin(LoginItems& loginItems, Alerts& alerts,
                                 PreferencesStore& preferences) {
    const auto item = loginItems.loginItemOfAnotherCopy();
    if (!item || !thisCopyIsBetterAtLogin(*item)) {
        return;
    }
    const auto otherCopy = toUtf8(item->otherCopy);
    if (preferences.stringForKey(keptLoginItemOfAnotherCopyKey) == otherCopy) {
        return;
    }
    if (alerts.runModal(startThisCopyAtLoginAlert(*item)) == AlertResponse::Default) {
        loginItems.pointLoginItemAtThisCopy();
    } else {
        preferences.setString(keptLoginItemOfAnotherCopyKey, otherCopy);
    }
}

} // namespace velquin
