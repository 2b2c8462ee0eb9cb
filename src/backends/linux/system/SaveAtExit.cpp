#include "backends/linux/system/SaveAtExit.h"

#include <cstdlib>

namespace velquin {
namespace {

SaveAtExit* armed = nullptr;

} // namespace

SaveAtExit::SaveAtExit(std::function<void()> save)
    : save_(std::move(save))
    , thread_(std::this_thread::get_id()) {
    // Registered once: exit handlers cannot be removed, so a later object takes the same one.
    static const bool registered = std::atexit(&SaveAtExit::runAtExit) == 0;
    if (registered) {
        armed = this;
    }
}

SaveAtExit::~SaveAtExit() {
    if (armed == this) {
        armed = nullptr;
    }
}

void SaveAtExit::runAtExit() {
    SaveAtExit* const saving = armed;
    if (saving == nullptr || saving->thread_ != std::this_thread::get_id()) {
        return;
    }
    armed = nullptr;
    saving->save_();
}

} // namespace velquin
