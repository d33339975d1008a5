#!/usr/bin/env python3
"""Checks that the folders of src/ depend on each other in one direction only, from the
compiled objects rather than from how the sources spell their includes.

The folders, lowest first:
  platform  the platform interface, the host DOS layer, PNG and text-screen helpers
  filesys   drives, directories and file names (FILEFUNC)
  level     the level, its file codec and its editing state
  screen    frame buffer, drawing, pictures, text, data-file loading
  ui        menus, dialogs, the file browser, keys, statistics, help, quitting
  editor    start-up, the editing loop, view, fill tools, pickers
  backend   the SDL2 window and the replay script
  app       the programs' main functions (app/, and quortool in tools/quortool)

An object of a folder may use what objects of its own folder or of lower ones define, never
what only a higher folder defines, however the call was declared. Three rules, each over what
the compiler made:
  calls     every symbol an object leaves undefined (nm -u) and some checked object defines
            must be defined in the object's folder or a lower one. The one exception is the
            platform line: the functions declared in src/platform/platform.h are defined by
            the backends, and every folder calls down into them through that header.
  holds     every global symbol an object defines (inline functions, inline variables,
            templates) must come from a source of its folder or a lower one, as the debug
            information places it (nm -l); a higher folder's inline code compiled into a lower
            object is caught here, however its header was named.
  includes  every header the compiler read for an object (the dependency file beside it,
            <object>.d) must lie in the object's folder or a lower one: "../editor/view.h"
            and <ui/menu.h> are resolved to the files they are.
Symbols from outside the checked objects (the C and C++ libraries, SDL, libpng) are not
looked at. A folder's files may call each other in circles; only the order of folders counts.

Usage: check_layers.py [--source-dir DIR] [--platform-header FILE] [--nm NM] [--no-includes]
                       OBJECT... [--app OBJECT...]
An object's folder is the src/<folder>/ its path ends in (as CMake lays out object files);
objects after --app are the programs' own. Prints every wrong-way dependency and exits 1 when
there is one, 2 when the objects cannot be read.
"""

import functools
import os
import re
import subprocess
import sys

ORDER = ["platform", "filesys", "level", "screen", "ui", "editor", "backend", "app"]
RANK = {name: i for i, name in enumerate(ORDER)}

# One line of `nm -A -C -l`: object, address (blank for an undefined symbol), type, name, and
# after a tab the source place the debug information gives.
NM_LINE = re.compile(r"^(.*?):([0-9a-f]{8,16}| {8,16}) (\S) ([^\t]*)(?:\t(.*))?$")
# Symbol types nm gives a global definition: text, data, bss, read-only, weak, unique, common.
DEFINED_TYPES = set("TDBRGSVWuiC")


def fail(message):
    print("check_layers: " + message, file=sys.stderr)
    sys.exit(2)


def parse_arguments(argv):
    options = {"source_dir": os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
               "platform_header": None, "nm": "nm", "includes": True}
    objects = []  # (path, folder or None to take from the path)
    app = False
    i = 0
    while i < len(argv):
        arg = argv[i]
        if arg in ("--source-dir", "--platform-header", "--nm"):
            if i + 1 >= len(argv):
                fail(arg + " needs a value")
            options[arg[2:].replace("-", "_")] = argv[i + 1]
            i += 2
            continue
        if arg == "--no-includes":
            options["includes"] = False
        elif arg == "--app":
            app = True
        elif arg.startswith("--"):
            fail("unknown option " + arg)
        else:
            objects.append((arg, "app" if app else None))
        i += 1
    if not objects:
        fail("no object files given")
    options["source_dir"] = os.path.realpath(options["source_dir"])
    if options["platform_header"] is None:
        options["platform_header"] = os.path.join(options["source_dir"], "src", "platform",
                                                  "platform.h")
    return options, objects


def folder_of_object(path):
    """The folder an object belongs to, from the last src/<folder>/ of its path."""
    parts = path.replace("\\", "/").split("/")
    for i in range(len(parts) - 2, 0, -1):
        if parts[i - 1] == "src":
            return parts[i], "/".join(parts[i - 1:])
    return None, path


def source_name(path):
    """How messages name an object: the source it was compiled from."""
    path = path.replace("\\", "/")
    _, name = folder_of_object(path)
    if name == path and ".dir/" in path:
        name = path.rsplit(".dir/", 1)[1]
    return name[:-2] if name.endswith(".o") else name


@functools.lru_cache(maxsize=None)
def folder_of_source(path, source_dir):
    """The folder of a project file, or None outside the layers."""
    rel = os.path.relpath(os.path.realpath(path), source_dir)
    if rel.startswith(".."):
        return None, rel
    parts = rel.split(os.sep)
    if len(parts) >= 3 and parts[0] == "src" and parts[1] in RANK:
        return parts[1], rel
    if parts[0] == "app" or parts[:2] == ["tools", "quortool"]:
        return "app", rel
    return None, rel


def platform_functions(header):
    """The names of the functions the platform header declares. Without the header there is
    no exception, and every call into a backend is reported."""
    try:
        with open(header, encoding="utf-8") as f:
            text = f.read()
    except FileNotFoundError:
        return set()
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return set(re.findall(r"\b([A-Za-z_]\w*)\s*\(", text))


def function_name(symbol):
    """The plain name of a demangled function: "PlatformPollKey[abi:cxx11]()" gives
    "PlatformPollKey"."""
    name = symbol.split("(", 1)[0]
    return re.sub(r"\[abi:\w+\]", "", name)


def read_symbols(nm, paths):
    """Runs nm once over every object: for each, its global definitions and its undefined
    symbols, each with the source place nm finds for it."""
    result = subprocess.run([nm, "-A", "-C", "-l"] + paths, capture_output=True, text=True)
    if result.returncode != 0:
        fail("nm failed: " + result.stderr.strip())
    defined = {p: {} for p in paths}
    undefined = {p: {} for p in paths}
    for line in result.stdout.splitlines():
        m = NM_LINE.match(line)
        if not m or m.group(1) not in defined:
            continue
        path, address, kind, name, place = m.groups()
        place = place or ""
        if address.strip() == "":
            if kind in "Uwv":
                undefined[path].setdefault(name, place)
        elif kind in DEFINED_TYPES:
            defined[path].setdefault(name, place)
    return defined, undefined


def read_depfile(path):
    """The files a make-style dependency file lists, or None when there is none."""
    try:
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError:
        return None
    text = text.replace("\\\n", " ")
    files = []
    for rule in text.splitlines():
        _, sep, deps = rule.partition(": ")
        if not sep:
            continue
        # Blanks in names are written "\ ".
        for dep in re.split(r"(?<!\\)\s+", deps.strip()):
            if dep:
                files.append(dep.replace("\\ ", " "))
    return files


def place_in_project(place, source_dir):
    """nm's "file:line" as (folder, project-relative "file:line"), or (None, ...)."""
    file, _, line = place.rpartition(":")
    if not file or not line.isdigit():
        return None, place
    folder, rel = folder_of_source(file, source_dir)
    return folder, "%s:%s" % (rel, line)


def main(argv):
    options, objects = parse_arguments(argv)
    source_dir = options["source_dir"]
    folders = {}
    for path, folder in objects:
        if not os.path.isfile(path):
            fail("no object file %s: build the project first" % path)
        if folder is None:
            folder, _ = folder_of_object(path)
            if folder not in RANK:
                fail("%s: folder %s has no place in the layer order" % (path, folder))
        folders[path] = folder
    paths = [p for p, _ in objects]
    platform = platform_functions(options["platform_header"])
    defined, undefined = read_symbols(options["nm"], paths)

    definers = {}  # symbol -> the objects that define it
    for path in paths:
        for name in defined[path]:
            definers.setdefault(name, []).append(path)

    problems = []
    for path in paths:
        own = folders[path]
        me = source_name(path)

        # calls: what the object uses must be defined at its level or below.
        for name, place in sorted(undefined[path].items()):
            where = definers.get(name)
            if not where:
                continue  # outside the project
            if any(RANK[folders[p]] <= RANK[own] for p in where):
                continue
            above = sorted({folders[p] for p in where}, key=RANK.get)
            if above == ["backend"] and function_name(name) in platform:
                continue  # the platform line, called through platform.h
            _, at = place_in_project(place, source_dir)
            at = at if at.startswith(me + ":") else me
            problems.append("%s: %s uses %s, which %s defines (%s)" % (
                at, own, name, " and ".join(above), source_name(where[0])))

        # holds: what the object defines must come from its level or below.
        for name, place in sorted(defined[path].items()):
            folder, at = place_in_project(place, source_dir)
            if folder is not None and RANK[folder] > RANK[own]:
                problems.append("%s: %s holds %s from %s (%s is above %s)" % (
                    me, own, name, at, folder, own))

        # includes: every header read must lie at its level or below.
        if options["includes"]:
            deps = read_depfile(path + ".d")
            if deps is None:
                continue
            # The compiler ran in the build directory the CMakeFiles/ of the object lies in;
            # relative names in the dependency file start there.
            norm = path.replace("\\", "/")
            base = norm.rsplit("/CMakeFiles/", 1)[0] if "/CMakeFiles/" in norm else \
                os.path.dirname(norm)
            seen = set()
            for dep in deps:
                full = os.path.normpath(os.path.join(base, dep))
                folder, rel = folder_of_source(full, source_dir)
                if folder is not None and RANK[folder] > RANK[own] and rel not in seen:
                    seen.add(rel)
                    problems.append("%s: %s includes %s (%s is above %s)" % (
                        me, own, rel, folder, own))

    for line in sorted(set(problems)):
        print(line)
    if problems:
        print("layers: %d dependencies go up the order %s" % (len(set(problems)),
                                                              " ".join(ORDER)))
        return 1
    print("layers: %d objects, every dependency points down" % len(paths))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
