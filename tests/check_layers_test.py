#!/usr/bin/env python3
"""Runs tools/check_layers.py over the small trees of tests/layers_data/, each compiled here
into objects laid out as CMake lays them out, and checks that it reports exactly what the
tree's `expect` file lists.

Each line of `expect` is "RULE: MESSAGE" (RULE is calls, holds or includes); a tree without
such lines must pass. The checker runs twice over each tree: with every rule, and without
the includes rule, to show that the symbol rules catch on their own what they claim to.

Usage: check_layers_test.py --compiler CXX [--nm NM] [CASE...]
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "layers_data")
CHECKER = os.path.join(os.path.dirname(HERE), "tools", "check_layers.py")


def compile_tree(compiler, tree, out):
    """Compiles every .cpp of the tree into `out`, keeping its path: (objects, app objects)."""
    objects, app = [], []
    for root, _, files in os.walk(tree):
        for name in sorted(files):
            if not name.endswith(".cpp"):
                continue
            source = os.path.join(root, name)
            rel = os.path.relpath(source, tree)
            obj = os.path.join(out, rel + ".o")
            os.makedirs(os.path.dirname(obj), exist_ok=True)
            # Without optimisation every call is a call, and its line is the one written.
            command = [compiler, "-std=c++20", "-g", "-O0", "-c", "-MD", "-MF", obj + ".d",
                       "-I", os.path.join(tree, "src"), "-o", obj, source]
            result = subprocess.run(command, capture_output=True, text=True)
            if result.returncode != 0:
                sys.exit("cannot compile %s:\n%s" % (source, result.stderr))
            (app if rel.startswith("app" + os.sep) else objects).append(obj)
    return sorted(objects), sorted(app)


def read_expectations(tree):
    expected = []
    with open(os.path.join(tree, "expect"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            rule, _, message = line.partition(": ")
            if rule not in ("calls", "holds", "includes") or not message:
                sys.exit("%s/expect: bad line %r" % (tree, line))
            expected.append((rule, message))
    return expected


def check(case, nm, objects, app, expected, includes):
    command = [sys.executable, CHECKER, "--source-dir", os.path.join(DATA, case), "--nm", nm]
    if not includes:
        command.append("--no-includes")
    command += objects + (["--app"] + app if app else [])
    result = subprocess.run(command, capture_output=True, text=True)
    wanted = [m for rule, m in expected if includes or rule != "includes"]
    reported = [l for l in result.stdout.splitlines() if not l.startswith("layers: ")]
    mode = "every rule" if includes else "without includes"
    faults = []
    if result.returncode != (1 if wanted else 0):
        faults.append("exit status %d, expected %d" % (result.returncode, 1 if wanted else 0))
    faults += ["missing: " + m for m in wanted if m not in reported]
    faults += ["unexpected: " + l for l in reported if l not in wanted]
    if faults:
        print("FAIL %s (%s):\n  %s\n  output:\n%s%s" % (case, mode, "\n  ".join(faults),
                                                       result.stdout, result.stderr))
        return False
    print("ok   %s (%s): %d reported" % (case, mode, len(reported)))
    return True


def main(argv):
    compiler, nm, cases = "c++", "nm", []
    i = 0
    while i < len(argv):
        if argv[i] in ("--compiler", "--nm") and i + 1 < len(argv):
            if argv[i] == "--compiler":
                compiler = argv[i + 1]
            else:
                nm = argv[i + 1]
            i += 2
        else:
            cases.append(argv[i])
            i += 1
    cases = cases or sorted(d for d in os.listdir(DATA) if os.path.isdir(os.path.join(DATA, d)))
    ok = True
    with tempfile.TemporaryDirectory() as scratch:
        for case in cases:
            tree = os.path.join(DATA, case)
            objects, app = compile_tree(compiler, tree, os.path.join(scratch, case))
            expected = read_expectations(tree)
            for includes in (True, False):
                ok = check(case, nm, objects, app, expected, includes) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
