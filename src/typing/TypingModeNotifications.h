#pragma once

namespace velquin {

// Posted by the typing-mode shortcut, with no sender and no payload.
inline constexpr char openTypingModeNotification[] = "OpenTypingModeNotification";
// Posted by the typing panel's controller when the user paused typing, or pressed Enter with no
// translation shown; the payload holds the input under `spotlightTextKey`.
inline constexpr char spotlightEditingFinished[] = "SpotlightEditingFinished";
inline constexpr char spotlightTextKey[] = "text";
// Posted by the typing panel's controller when the user pressed Enter with a translation shown;
// the payload holds it under `spotlightTranslationKey`.
inline constexpr char spotlightEnterPressedNotification[] = "SpotlightEnterPressedNotification";
inline constexpr char spotlightTranslationKey[] = "translation";

} // namespace velquin
