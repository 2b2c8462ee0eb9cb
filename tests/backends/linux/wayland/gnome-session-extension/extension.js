// What a person sitting at a fresh GNOME session would have done before working (the overview
// closed), what the tests read through org.gnome.Shell.Eval (answered only in unsafe mode), and
// a file that tells the session's launcher the shell is up, with the displays it serves.
const { GLib } = imports.gi;
const Main = imports.ui.main;

class Extension {
    enable() {
        global.context.unsafe_mode = true;
        if (Main.layoutManager._startingUp)
            this._startup = Main.layoutManager.connect('startup-complete', () => this._ready());
        else
            this._ready();
    }

    disable() {
        if (this._startup) {
            Main.layoutManager.disconnect(this._startup);
            this._startup = 0;
        }
        global.context.unsafe_mode = false;
    }

    _ready() {
        Main.overview.hide();
        const ready = GLib.build_filenamev([GLib.get_user_runtime_dir(), 'gnome-session-ready']);
        const lines = ['WAYLAND_DISPLAY', 'DISPLAY', 'XAUTHORITY'].map(name => `${name}=${GLib.getenv(name) ?? ''}\n`);
        GLib.file_set_contents(ready, lines.join(''));
    }
}

function init() {
    return new Extension();
}
