#include "backends/sim/SimBooksReader.h"

namespace velquin {

SimBooksReader::SimBooksReader(SimKeyEventPoster& poster, SimRunLoop& runLoop,
                               SimPasteboard& pasteboard, int pid)
    : poster_(poster)
    , runLoop_(runLoop)
    , pasteboard_(pasteboard)
    , pid_(pid) {
    poster_.listen(pid_, [this](const KeyEvent& event) { receive(event); });
}

SimBooksReader::~SimBooksReader() {
    poster_.stopListening(pid_);
}

void SimBooksReader::receive(const KeyEvent& event) {
    if (event.type != KeyEventType::KeyDown) {
        return;
    }
    keyDowns.push_back(event);
    const bool commandC =
        event.keyCode == KeyCode::C && (event.modifierFlags & ModifierFlags::Command) != 0;
    if (!commandC || !copiedText) {
        return;
    }
    runLoop_.scheduleTimer(copyDelay, [this, text = *copiedText] {
        pasteboard_.writeAsAnotherApplication({SimPasteboard::stringItem(text)});
    });
}

} // namespace velquin
