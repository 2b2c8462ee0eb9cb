#pragma once

#include <string>
#include <string_view>

namespace velquin {

// What KWin's modifier-only shortcut for a bare Control tap (`[ModifierOnlyShortcuts]
// Control=service,path,interface,method` in kwinrc) calls: Velquin's translate method.
inline constexpr char kwinControlTapCall[] =
    "org.velquin.Velquin,/org/velquin/Velquin,org.velquin.Velquin.Actions,Translate";

// kwinrc with the Control tap bound to `kwinControlTapCall`, everything else as it was.
struct KWinControlTapEdit {
    enum class Outcome {
        // `text` is the file to write.
        Added,
        // Bound to Velquin already: nothing to write.
        AlreadyThere,
        // The user has bound the Control tap to something else (`other`): left alone.
        TakenByAnother,
        // The file, the group or the key is marked immutable ([$i]): KWin would ignore a change.
        Locked,
    };
    Outcome outcome;
    std::string text;
    std::string other;
};

// Reads kwinrc's text as KConfig does (groups in brackets, `key=value` lines, `[$i]` marks,
// comments) just far enough to change one key; the other lines are kept byte for byte.
KWinControlTapEdit kwinrcWithControlTap(std::string_view kwinrc);

} // namespace velquin
