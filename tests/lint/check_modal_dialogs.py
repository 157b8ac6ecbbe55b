#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""No event loop of ours runs inside another.

A nested loop (exec() of a dialog, a menu or an event loop, or a static dialog
function that runs one) lets whatever arrives meanwhile - a click through the
accessibility bus, a timer - delete the objects its caller still uses. The app
opens dialogs through ModalDialog::open instead; the one loop is the
application's own, in main.cpp. Reports each call with its place.
"""
import pathlib
import re
import sys

FORBIDDEN = [
    (re.compile(r"(?:\.|->)\s*exec\s*\("), "exec() runs a nested event loop"),
    (re.compile(r"\bQ(?:File|Input|Color|Font)Dialog::get\w+\s*\("), "a static dialog function runs exec()"),
    (re.compile(r"\bQMessageBox::(?:information|warning|critical|question|about|aboutQt)\s*\("),
     "a static message box runs exec()"),
    (re.compile(r"WA_DeleteOnClose\s*\)"), "a dialog deleted on close may go inside a nested loop of Qt's"),
]
ALLOWED = {("app/main.cpp", "application.exec()")}


def main(root):
    root = pathlib.Path(root)
    problems = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        relative = path.relative_to(root).as_posix()
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            code = line.split("//", 1)[0]
            for pattern, why in FORBIDDEN:
                if pattern.search(code) and not any(
                        relative == where and allowed in code for where, allowed in ALLOWED):
                    problems.append(f"{relative}:{number}: {why}: {line.strip()}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
