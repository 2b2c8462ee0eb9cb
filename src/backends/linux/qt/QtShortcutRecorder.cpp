#include "backends/linux/qt/QtShortcutRecorder.h"

#include "backends/linux/qt/QtShortcutKeys.h"
#include "platform/services/ShortcutArchive.h"

namespace velquin {
namespace {

// The shortcut is grabbed for the whole desktop: a key typed without Control, Alt or Super
// would stop reaching every other application. Function keys type nothing, so they may stand
// alone.
bool canBeGrabbedForTheDesktop(QKeyCombination combination) {
    const auto modifiers = combination.keyboardModifiers();
    const bool withModifier =
        modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const auto key = combination.key();
    return withModifier || (key >= Qt::Key_F1 && key <= Qt::Key_F35);
}

} // namespace

QtShortcutRecorder::QtShortcutRecorder(ShortcutKeyEdit& edit, PreferencesStore& preferences,
                                       Log& log, std::function<void(const std::string&)> onStored)
    : edit_(&edit)
    , preferences_(preferences)
    , log_(log)
    , onStored_(std::move(onStored)) {
    edit.onKey([this](QKeyCombination combination) { record(combination); });
    // A recording that ended with only modifiers pressed leaves the edit empty.
    editingEnds_ = QObject::connect(&edit, &QKeySequenceEdit::editingFinished, &edit,
                                    [this] { showStored(); });
}

QtShortcutRecorder::~QtShortcutRecorder() {
    QObject::disconnect(editingEnds_);
    if (edit_) {
        edit_->onKey(nullptr);
    }
}

void QtShortcutRecorder::setAssociatedUserDefaultsKey(const std::string& key) {
    key_ = key;
    showStored();
}

void QtShortcutRecorder::showShortcutInUse(const std::optional<KeyboardShortcut>& shortcut) {
    inUse_ = shortcut;
    showStored();
}

void QtShortcutRecorder::clear() {
    if (!key_) {
        return;
    }
    preferences_.removeObjectForKey(*key_);
    inUse_.reset();
    showStored();
    onStored_(*key_);
}

void QtShortcutRecorder::record(QKeyCombination combination) {
    const auto shortcut =
        canBeGrabbedForTheDesktop(combination) ? keyboardShortcutFor(combination) : std::nullopt;
    if (key_ && shortcut) {
        preferences_.setData(*key_, archivedDataWithRootObject(*shortcut));
        inUse_.reset();
    }
    // Ends the recording, so that the next key is a new shortcut rather than a sequence.
    showStored();
    if (key_ && shortcut) {
        onStored_(*key_);
    }
}

void QtShortcutRecorder::showStored() {
    if (!edit_) {
        return;
    }
    const auto stored = key_ ? shortcutForKey(preferences_, *key_, log_) : std::nullopt;
    const auto shortcut = inUse_ ? inUse_ : stored;
    const auto combination = shortcut ? keyCombinationFor(*shortcut) : std::nullopt;
    edit_->setKeySequence(combination ? QKeySequence(*combination) : QKeySequence());
}

} // namespace velquin
