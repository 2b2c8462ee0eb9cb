#!/usr/bin/env python3
"""Fails when a file under src/ includes a header its layer may not see.

The include roots already keep a target from finding another layer's headers; this also catches
what they cannot: a path climbing out with "..", and toolkit or system headers (Qt, X11, the
accessibility bus, GLib, D-Bus) outside the backends and the entry point.
Usage: scripts/check-layers.py [source-folder]
"""
import pathlib
import re
import sys

PRODUCT = ("app", "gesture", "capture", "translate", "typing", "analytics")
PORTS = ("platform/ports/",)
PLATFORM = ("platform/ports/", "platform/services/")

# Folder of src/ -> what its quoted includes may name, and the non-standard headers (in angle
# brackets) it may use. None: anything.
LAYERS = {
    "platform/ports": (PORTS, ()),
    "platform/services": (
        PLATFORM,
        ("curl/", "openssl/", "nlohmann/", "utf8proc.h", "arpa/", "fcntl.h", "pthread.h",
         "sys/", "unistd.h"),
    ),
    **{folder: (PLATFORM + tuple(p + "/" for p in PRODUCT), ("nlohmann/", "utf8proc.h", "cld2/"))
       for folder in PRODUCT},
    "backends/sim": (PLATFORM + ("backends/sim/",), ()),
    "backends/linux": (PLATFORM + ("backends/linux/",), None),
    "main": (None, None),
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)


def layer_of(relative):
    for folder in sorted(LAYERS, key=len, reverse=True):
        if relative == folder or relative.startswith(folder + "/"):
            return folder
    return None


def is_standard(header):
    # The C++ library's headers: lower case, no folder, no extension.
    return "/" not in header and "." not in header and header[:1].islower()


def problems_in(path, relative, layer):
    quoted_allowed, system_allowed = LAYERS[layer]
    for match in INCLUDE.finditer(path.read_text(encoding="utf-8", errors="replace")):
        kind, header = match.groups()
        if ".." in pathlib.PurePosixPath(header).parts:
            yield f'{relative}: "{header}" climbs out of its folder'
        elif kind == '"':
            sibling = (path.parent / header).is_file() and "/" not in header
            if quoted_allowed is not None and not sibling and not header.startswith(quoted_allowed):
                yield f'{relative}: "{header}" is outside what {layer}/ may include'
        elif system_allowed is not None and not is_standard(header) and not header.startswith(system_allowed):
            yield f"{relative}: <{header}> is not a header {layer}/ may use"


def main():
    source = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    problems = []
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(source).as_posix()
        layer = layer_of(relative)
        if layer is None:
            problems.append(f"{relative}: in no known layer")
            continue
        problems.extend(problems_in(path, relative, layer))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
