#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every source file under src/ is named in its folder's CMakeLists.txt and
every test source under tests/ in tests/CMakeLists.txt, so no file silently
drops out of the build."""
import pathlib
import sys


def main(root):
    root = pathlib.Path(root)
    missing = []
    for folder in sorted(p for p in (root / "src").iterdir() if p.is_dir()):
        listing = (folder / "CMakeLists.txt").read_text(encoding="utf-8")
        for source in sorted(folder.glob("*.[ch]*")):
            if source.suffix in (".cpp", ".h") and source.name not in listing.replace("(", " ").replace(")", " ").split():
                missing.append(f"{source.relative_to(root)} is not listed in {folder.relative_to(root)}/CMakeLists.txt")
    tests = (root / "tests" / "CMakeLists.txt").read_text(encoding="utf-8")
    for source in sorted((root / "tests").glob("*/tst_*.cpp")):
        if f"tavrin_add_test({source.parent.name} {source.stem} " not in tests:
            missing.append(f"{source.relative_to(root)} is not registered in tests/CMakeLists.txt")
    for line in missing:
        print(line)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
