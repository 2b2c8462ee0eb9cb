#pragma once

#include "backends/sim/SimKeyEventPoster.h"
#include "backends/sim/SimPasteboard.h"
#include "backends/sim/SimRunLoop.h"

#include <optional>
#include <string>

namespace velquin {

// The Books reader as key events posted to its pid reach it: a Command-C key-down puts
// `copiedText` on the pasteboard `copyDelay` seconds later, if there is one. Every key-down is
// kept in `keyDowns`.
class SimBooksReader {
public:
    SimBooksReader(SimKeyEventPoster& poster, SimRunLoop& runLoop, SimPasteboard& pasteboard,
                   int pid);
    ~SimBooksReader();
    SimBooksReader(const SimBooksReader&) = delete;
    SimBooksReader& operator=(const SimBooksReader&) = delete;

    std::optional<std::u16string> copiedText;
    double copyDelay = 0.05;
    std::vector<KeyEvent> keyDowns;

private:
    void receive(const KeyEvent& event);

    SimKeyEventPoster& poster_;
    SimRunLoop& runLoop_;
    SimPasteboard& pasteboard_;
    int pid_;
};

} // namespace velquin
