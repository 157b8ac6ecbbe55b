#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every connection and deferred call in src/ names a context object.

A functor connected without one outlives whatever it captured: it runs after
the receiver is gone. Newer Qt refuses such calls when built with
QT_NO_CONTEXTLESS_CONNECT; the Qt this project builds with does not, so this
check does it: `connect(sender, signal, functor)` and
`QTimer::singleShot(interval, functor)` are reported with their place.
"""
import pathlib
import re
import sys

CALLS = {
    # name: how many top-level arguments the form without a context has
    "connect": 3,
    "QTimer::singleShot": 2,
}


def arguments(text, start):
    """The top-level arguments of the call whose '(' is at `start`."""
    depth, current, found, i = 0, [], [], start
    quote = None
    while i < len(text):
        c = text[i]
        if quote:
            if c == "\\":
                current.append(text[i:i + 2])
                i += 2
                continue
            if c == quote:
                quote = None
        elif text.startswith("//", i):
            # A comment's apostrophes open no character literal.
            end = text.find("\n", i)
            i = len(text) if end < 0 else end
            continue
        elif c in "\"'":
            quote = c
        elif c in "([{":
            depth += 1
            if depth == 1:
                i += 1
                continue
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                found.append("".join(current).strip())
                return found
        elif c == "," and depth == 1:
            found.append("".join(current).strip())
            current = []
            i += 1
            continue
        current.append(c)
        i += 1
    return found


def main(root):
    pattern = re.compile(r"(?<![\w:])(QObject::connect|connect|QTimer::singleShot)\s*\(")
    problems = []
    for path in sorted(pathlib.Path(root).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(encoding="utf-8")
        for match in pattern.finditer(text):
            name = match.group(1).replace("QObject::", "")
            args = arguments(text, match.end() - 1)
            if len(args) == CALLS[name]:
                line = text.count("\n", 0, match.start()) + 1
                problems.append(f"{path}:{line}: {name} without a context object")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
