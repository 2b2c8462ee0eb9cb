// The pointer and the windows that show on the active workspace, top first, in the stage's
// coordinates: rectangles and process ids only, never a title or other content.
function velquinScene() {
    const [x, y] = global.get_pointer();
    const workspace = global.workspace_manager.get_active_workspace();
    const rect = r => [r.x, r.y, r.width, r.height];
    const windows = global.get_window_actors()
        .map(actor => actor.get_meta_window())
        .filter(w => w !== null && !w.minimized && w.showing_on_its_workspace() &&
            (w.is_on_all_workspaces() || w.get_workspace() === workspace))
        .reverse()
        .map(w => ({
            pid: Math.max(0, w.get_pid()),
            frame: rect(w.get_frame_rect()),
            buffer: rect(w.get_buffer_rect()),
            active: w.has_focus(),
            x11: w.get_client_type() === Meta.WindowClientType.X11,
        }));
    return JSON.stringify({pointer: [x, y], windows});
}

const velquinInterface = `<node>
  <interface name="org.velquin.Velquin.ShellWindows">
    <method name="Scene"><arg type="s" name="scene" direction="out"/></method>
  </interface>
</node>`;
const velquinObjectPath = '/org/velquin/Velquin/ShellWindows';

// Exported on the shell's own connection, so that an answer comes from org.gnome.Shell's owner.
class VelquinWindowsService {
    start() {
        this._object = Gio.DBusExportedObject.wrapJSObject(velquinInterface,
            {Scene: () => velquinScene()});
        this._object.export(Gio.DBus.session, velquinObjectPath);
    }

    stop() {
        this._object.unexport();
        this._object = null;
    }
}
