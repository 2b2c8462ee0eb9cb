#pragma once

namespace velquin {

// A root-window property that Velquin's key poster sets before the keys it types and deletes
// after them. The X server orders the property's notifications with the key events, so a
// listener on any connection tells Velquin's own keys from the user's.
inline constexpr char postedKeysMarkerAtom[] = "_VELQUIN_POSTING_KEYS";

} // namespace velquin
