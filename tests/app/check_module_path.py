#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The built program names its chart module's folder only as a path relative
to itself, never as the build tree's absolute folder, so once installed it
cannot load a module from wherever it was built.

Usage: check_module_path.py <program> <module folder in the build tree> <relative path>
"""
import sys


def encodings(text):
    # Narrow literals and QStringLiteral's UTF-16 both count.
    return [text.encode("utf-8"), text.encode("utf-16-le")]


def main(program, build_folder, relative):
    with open(program, "rb") as file:
        binary = file.read()
    failures = []
    if not any(form in binary for form in encodings(relative)):
        failures.append(f"{program} does not name the relative path {relative!r}")
    if any(form in binary for form in encodings(build_folder)):
        failures.append(f"{program} names the build folder {build_folder!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
