#pragma once

#include "platform/ports/Log.h"

#include <chrono>
#include <filesystem>
#include <sys/types.h>

class QMimeData;

namespace velquin {

// The program that keeps offering the CLIPBOARD's contents once this process has exited, until
// another program takes the CLIPBOARD or its lifetime ends.
struct ClipboardKeeper {
    std::filesystem::path executable;
    std::chrono::seconds lifetime;
    // The clipboard it takes: X11's CLIPBOARD, or the Wayland clipboard through the
    // compositor's data control.
    enum class Clipboard { x11, wayland };
    Clipboard clipboard = Clipboard::x11;
};

struct ClipboardHandover {
    enum class Outcome {
        // Another program owns the CLIPBOARD, or no one does: nothing to keep.
        NotOwned,
        // A clipboard manager runs: Qt gives it every format when the QGuiApplication ends.
        ClipboardManager,
        // The keeper owns the CLIPBOARD now, with every format.
        Keeper,
        // The keeper could not be started or did not take the CLIPBOARD: it empties at exit.
        Lost,
    };
    Outcome outcome = Outcome::NotOwned;
    // The keeper's process, for Outcome::Keeper.
    pid_t keeper = -1;
};

// Call when this process is about to exit, its event loop ended and its QGuiApplication still
// alive: without a clipboard manager the CLIPBOARD would empty when its owner exits, and this
// process owns it after putting back what another application had copied. Starts the keeper,
// detached, only when this process owns the CLIPBOARD and no clipboard manager runs; waits a
// few seconds at most for it to take the CLIPBOARD. Main thread.
ClipboardHandover handOverClipboardBeforeExit(Log& log, const ClipboardKeeper& keeper);

// Starts the keeper, detached, with `contents` to offer, every format byte for byte in its
// order; waits a few seconds at most for it to take its clipboard. For a clipboard other than
// Qt's, which this process offers and which empties when it exits. Main thread.
ClipboardHandover handContentsToKeeper(Log& log, const ClipboardKeeper& keeper,
                                       const QMimeData& contents);

} // namespace velquin
