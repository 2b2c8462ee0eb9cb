# shellcheck shell=bash
# Sourced after lib.sh and applications.sh: GNOME's and KDE's own editors and GNOME's terminal on
# the throwaway desktop, each showing a text with a word to select.
#   desktop_start_gnome_kde_applications TEXT   gnome-text-editor (GTK 4) and KWrite (Qt 5)
#                                               showing TEXT, and GNOME Terminal running
#                                               terminal-recorder.sh, each on the bus
#   desktop_start_gnome_kde_editors TEXT        the two editors alone
# The terminal is 40 columns wide, so that TEXT wraps softly onto its second row; its recorder
# records every byte the terminal sends in $DESKTOP_DIR/terminal-bytes.

desktop_start_gnome_kde_applications() {
    desktop_start_gnome_kde_editors "$1"
    : >"$DESKTOP_DIR/terminal-bytes"
    desktop_start_gnome_terminal "$1"
}

desktop_start_gnome_kde_editors() {
    printf '%s\n' "$1" >"$DESKTOP_DIR/gnome-text-editor.txt"
    printf '%s\n' "$1" >"$DESKTOP_DIR/kwrite.txt"
    desktop_start_application gnome-text-editor gnome-text-editor gnome-text-editor \
        --standalone "$DESKTOP_DIR/gnome-text-editor.txt"
    desktop_start_application kwrite kwrite kwrite "$DESKTOP_DIR/kwrite.txt"
}

desktop_terminal_server_up() { desktop_bus_has org.gnome.Terminal; }

# The terminal's server is started here rather than by the session bus, so that it is one of the
# processes the desktop ends; its window belongs to it, not to the client that asks for it.
desktop_start_gnome_terminal() {
    desktop_spawn gnome-terminal /usr/libexec/gnome-terminal-server
    wait_until 30 "GNOME Terminal's server" desktop_terminal_server_up
    gnome-terminal --geometry 40x8+40+520 -- "$DESKTOP_HERE/terminal-recorder.sh" "$1" \
        "$DESKTOP_DIR/terminal-bytes"
    wait_until 30 "GNOME Terminal's window" \
        xdotool search --onlyvisible --pid "$(desktop_pid gnome-terminal)"
    wait_until 30 "GNOME Terminal on the accessibility bus" \
        desktop_application_on_bus gnome-terminal-server
}
