#!/usr/bin/python3
"""Figures of one running program on the test desktop, for bench/desktop-figures.sh.

  measure.py tray-ready --pid PID --since NS   seconds from NS (CLOCK_REALTIME) until PID's tray
                                               icon is registered with sni-watcher.py
  measure.py memory --pid PID                  resident, proportional (PSS), private dirty and
                                               anonymous memory, MiB
  measure.py mappings --pid PID                the files (and anonymous memory) holding most of
                                               PID's proportional memory, KiB each
  measure.py idle --pid PID --seconds S        CPU time and context switches (all threads) in S
  measure.py syscalls --pid PID --seconds S    system calls (all threads) in S, from strace -c
  measure.py popover --pid PID --trigger T     median milliseconds from the trigger until PID maps
                                               a window; T is "control" (the double-Control
                                               gesture from xdotool) or "signal" (SIGUSR1/SIGUSR2)
  measure.py ca-loads --pid PID --editor NAME  how often PID opens certificate authority files in
                                               each of two gestures over a word of editor NAME
                                               (which shows it), from strace

Each prints one line of figures. Every wait is bounded.
"""

import argparse
import collections
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

import editor
import gesture
import tray_menu
from gi.repository import Gio, GLib

ROUNDS = 5
WORD = "world"
# Where OpenSSL and GnuTLS find certificate authorities on Debian, and the test endpoint's own.
CA_FILE_MARKS = ("/etc/ssl/certs", "ca-certificates.crt", "ca.pem")


def bus_pid(bus_name):
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "GetConnectionUnixProcessID", GLib.Variant("(s)", (bus_name,)),
                          GLib.VariantType.new("(u)"), Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def tray_ready(pid, since_ns):
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline:
        try:
            if any(bus_pid(name) == pid for name, _path in tray_menu.items()):
                return "%.3f s" % ((time.time_ns() - since_ns) / 1e9)
        except GLib.Error:
            pass
        time.sleep(0.005)
    raise TimeoutError("no tray icon of pid %d within 120 s" % pid)


def memory(pid):
    """Resident counts every page mapped, shared library pages whole; proportional (PSS) divides
    each page by the processes that map it; private dirty is what this process alone wrote."""
    kib = {}
    with open("/proc/%d/smaps_rollup" % pid) as rollup:
        for line in rollup:
            fields = line.split()
            if fields[0].endswith(":"):
                kib[fields[0][:-1]] = int(fields[1])
    figures = (kib["Rss"], kib["Pss"], kib["Private_Dirty"], kib["Anonymous"])
    return ("resident %.1f MiB, proportional %.1f MiB, private dirty %.1f MiB, anonymous %.1f MiB"
            % tuple(value / 1024 for value in figures))


def mappings(pid, count=12):
    proportional = collections.Counter()
    with open("/proc/%d/smaps" % pid) as smaps:
        name = None
        for line in smaps:
            fields = line.split()
            if fields[0].endswith(":"):
                if fields[0] == "Pss:":
                    proportional[name] += int(fields[1])
            else:  # a mapping's first line: range, permissions, offset, device, inode, [path]
                name = os.path.basename(fields[5]) if len(fields) > 5 else "[anonymous]"
    return ", ".join("%s %d" % (name, kib) for name, kib in proportional.most_common(count))


def counters(pid):
    """CPU nanoseconds (from schedstat, not the 10 ms ticks of stat) and context switches."""
    cpu = voluntary = involuntary = 0
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as schedstat:
                cpu += int(schedstat.read().split()[0])
            with open("/proc/%d/task/%s/status" % (pid, task)) as status:
                for line in status:
                    if line.startswith("voluntary_ctxt_switches:"):
                        voluntary += int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches:"):
                        involuntary += int(line.split()[1])
        except FileNotFoundError:  # a thread that ended meanwhile
            continue
    return cpu, voluntary, involuntary


def idle(pid, seconds):
    cpu0, voluntary0, involuntary0 = counters(pid)
    time.sleep(seconds)
    cpu1, voluntary1, involuntary1 = counters(pid)
    return "cpu %.2f ms, %d wake-ups (voluntary switches), %d involuntary" % (
        (cpu1 - cpu0) / 1e6, voluntary1 - voluntary0, involuntary1 - involuntary0)


def syscalls(pid, seconds):
    """Counted by strace, which slows what it watches: run apart from the other figures."""
    if shutil.which("strace") is None:
        return "not counted: strace is not installed"
    with tempfile.NamedTemporaryFile(mode="r", suffix=".strace") as summary:
        subprocess.run(["timeout", "--signal=INT", str(seconds), "strace", "-c", "-f", "-q",
                        "-p", str(pid), "-o", summary.name], check=False,
                       stderr=subprocess.DEVNULL, timeout=seconds + 30)
        calls = {}
        for line in summary:
            fields = line.split()
            # % time, seconds, usecs/call, calls, [errors], name
            if len(fields) >= 5 and fields[3].isdigit() and fields[-1] != "total":
                calls[fields[-1]] = int(fields[3])
    top = sorted(calls.items(), key=lambda item: -item[1])[:4]
    return "%d system calls (%s)" % (
        sum(calls.values()), ", ".join("%s %d" % item for item in top) or "none")


class MapWatch:
    """Notes when each window is mapped, from xev on the root window's substructure."""

    def __init__(self):
        self.process = subprocess.Popen(["xev", "-root", "-event", "substructure"],
                                        stdout=subprocess.PIPE, text=True, bufsize=1)
        self.maps = []
        self.condition = threading.Condition()
        threading.Thread(target=self.read, daemon=True).start()
        time.sleep(0.5)  # xev selects its events before the first measurement

    def read(self):
        for line in self.process.stdout:
            if line.startswith("MapNotify"):
                with self.condition:
                    self.maps.append(time.monotonic())
                    self.condition.notify_all()

    def wait_after(self, since, seconds):
        with self.condition:
            found = self.condition.wait_for(lambda: any(t >= since for t in self.maps), seconds)
            if not found:
                raise TimeoutError("no window mapped within %d s" % seconds)
            return min(t for t in self.maps if t >= since)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=30)


def popover(pid, trigger):
    watch = MapWatch()
    samples = []
    xdotool_runs = []
    try:
        xdotool("mousemove", "--sync", "400", "300")
        for _ in range(ROUNDS):
            if trigger == "control":
                xdotool("keydown", "Control_L", "keyup", "Control_L")
                time.sleep(0.1)
                start = time.monotonic()
                xdotool("keydown", "Control_L")
                xdotool_runs.append((time.monotonic() - start) * 1000)
            else:
                start = time.monotonic()
                os.kill(pid, signal.SIGUSR1)
            samples.append((watch.wait_after(start, 15) - start) * 1000)
            time.sleep(1.0)
            if trigger == "control":
                xdotool("keyup", "Control_L")
            else:
                os.kill(pid, signal.SIGUSR2)
            time.sleep(1.0)
    finally:
        watch.close()
    figures = "median %.1f ms (min %.1f, max %.1f, %d rounds)" % (
        statistics.median(samples), min(samples), max(samples), len(samples))
    if xdotool_runs:
        figures += "; xdotool itself runs %.1f ms" % statistics.median(xdotool_runs)
    return figures


def ca_loads(pid, editor_name):
    """Counted by strace while velquin translates a selected word, twice: the first gesture of the
    run opens the session's first connection, the second may reuse it."""
    if shutil.which("strace") is None:
        return "not counted: strace is not installed"
    app = editor.Editor(editor_name)
    gesture.wait_for("%s's text" % editor_name, app.text_area, 15)
    app.bring_to_front()
    start = app.text().index(WORD)
    if not app.select_word(start, start + len(WORD)):
        return "not counted: could not select %r in %s" % (WORD, editor_name)
    gesture.move_pointer(*app.character_point(start + len(WORD) // 2))
    counts = []
    for _ in range(2):
        with tempfile.NamedTemporaryFile(mode="r", suffix=".strace") as trace:
            tracer = subprocess.Popen(["strace", "-f", "-qq", "-e", "trace=openat,open",
                                       "-e", "signal=none", "-p", str(pid), "-o", trace.name],
                                      stderr=subprocess.DEVNULL)
            time.sleep(1.0)  # attached to every thread
            xdotool("keydown", "Control_L", "keyup", "Control_L")
            time.sleep(0.1)
            xdotool("keydown", "Control_L")
            time.sleep(3.0)  # the translation is in
            xdotool("keyup", "Control_L")
            time.sleep(1.0)
            tracer.send_signal(signal.SIGINT)
            tracer.wait(timeout=10)
            counts.append(sum(1 for line in trace
                              if any(mark in line for mark in CA_FILE_MARKS) and "= -1" not in line))
    return "CA files opened: %d in the first gesture, %d in the second" % tuple(counts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("figure",
                        choices=["tray-ready", "memory", "mappings", "idle", "syscalls", "popover",
                                 "ca-loads"])
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--since", type=int)
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--trigger", choices=["control", "signal"], default="control")
    parser.add_argument("--editor", default="mousepad")
    options = parser.parse_args()
    if options.figure == "tray-ready":
        print(tray_ready(options.pid, options.since))
    elif options.figure == "memory":
        print(memory(options.pid))
    elif options.figure == "mappings":
        print(mappings(options.pid))
    elif options.figure == "idle":
        print(idle(options.pid, options.seconds))
    elif options.figure == "syscalls":
        print(syscalls(options.pid, options.seconds))
    elif options.figure == "ca-loads":
        print(ca_loads(options.pid, options.editor))
    else:
        print(popover(options.pid, options.trigger))
    return 0


if __name__ == "__main__":
    sys.exit(main())
