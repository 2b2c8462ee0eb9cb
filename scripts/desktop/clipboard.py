#!/usr/bin/python3
"""The X11 CLIPBOARD on the test desktop: owned by another process with several formats at once
(the tests' clipboard owner program), and read format by format with xclip; PNG images to put on
it. Importable by the desktop tests and figures."""

import os
import random
import select
import signal
import struct
import subprocess
import zlib

READY_SECONDS = 30


class Owner:
    """Runs OWNER_BINARY offering {format: bytes} on the CLIPBOARD, in its own process group, until
    close(); returns from the constructor once it owns the CLIPBOARD."""

    def __init__(self, binary, formats, folder):
        arguments = []
        for index, (target, data) in enumerate(formats.items()):
            path = os.path.join(folder, "clipboard-format-%d" % index)
            with open(path, "wb") as out:
                out.write(data)
            arguments += [target, path]
        ready_read, ready_write = os.pipe()
        self.process = subprocess.Popen([binary, str(ready_write), *arguments],
                                        pass_fds=(ready_write,), start_new_session=True,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(ready_write)
        try:
            with os.fdopen(ready_read) as ready:
                said = _read_line_within(ready, READY_SECONDS)
        except BaseException:
            self.close()
            raise
        if said != "ready\n":
            self.close()
            raise RuntimeError("the clipboard owner did not take the CLIPBOARD (it said %r)" % said)

    def close(self):
        try:
            os.killpg(self.process.pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        try:
            self.process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait(timeout=5)


def _read_line_within(stream, seconds):
    readable, _, _ = select.select([stream], [], [], seconds)
    return stream.readline() if readable else ""


def read(target):
    """The CLIPBOARD's bytes as target, or None when nobody offers it."""
    try:
        result = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target],
                                capture_output=True, timeout=15)
    except subprocess.TimeoutExpired:
        return None
    return result.stdout if result.returncode == 0 else None


def png(width, height, seed=1):
    """A PNG of random opaque pixels: noise does not compress, so the file is about 3 bytes a
    pixel, a stand-in for a photo a user copied."""
    noise = random.Random(seed)
    rows = b"".join(b"\0" + noise.randbytes(width * 3) for _ in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b""))
