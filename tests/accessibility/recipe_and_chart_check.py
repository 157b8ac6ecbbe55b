#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts the application with a recipe on its command line, as a file manager
does, and checks over the accessibility bus that the calculator took the batch
from it; then opens the starter planner and checks that the process loaded the
chart module from the one file expected - the build tree's, or the installed
one when the installed program is checked.

Run it through run-atspi-check, which gives it a private session bus:
  run-atspi-check recipe_and_chart_check.py APP RECIPE CHART_MODULE
"""

import argparse
import os
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_check import CheckFailed, Session, VirtualDisplay, wait_for  # noqa: E402

# What the pale ale fixture sets that the calculator's own start values do not.
EXPECTED_GRAVITY = "1.052"


def mapped_files(pid):
    """The files the process has mapped, as the kernel names them."""
    with open(f"/proc/{pid}/maps", encoding="utf-8", errors="replace") as maps:
        return {fields[5].strip() for fields in (line.split(maxsplit=5) for line in maps) if len(fields) == 6}


def check(session, chart_module):
    gravity = session.find(pyatspi.ROLE_TEXT, "Original Gravity [SG]:")
    wait_for(f"the original gravity to read {EXPECTED_GRAVITY!r} from the recipe",
             lambda: True if Session.text_of(gravity) == EXPECTED_GRAVITY else None, session.timeout)
    print(f"ok   the recipe on the command line set the original gravity to {EXPECTED_GRAVITY}")

    module = os.path.realpath(chart_module)
    if module in mapped_files(session.process.pid):
        raise CheckFailed("the chart module was loaded before the planner opened")
    session.act(session.find(pyatspi.ROLE_PUSH_BUTTON, "Open navigation menu"), "Press")
    session.act(session.find(pyatspi.ROLE_PUSH_BUTTON, "Starter Planner"), "Press")

    def loaded():
        return True if module in mapped_files(session.process.pid) else None

    wait_for(f"the planner to load its chart from {module}", loaded, session.timeout)
    others = sorted(path for path in mapped_files(session.process.pid)
                    if os.path.basename(path) == os.path.basename(module) and path != module)
    if others:
        raise CheckFailed(f"a chart module was also loaded from {others}")
    print(f"ok   the planner loaded its chart from {module}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("app", help="path of the application binary")
    parser.add_argument("recipe", help="the pale ale recipe fixture")
    parser.add_argument("chart_module", help="the chart module file the planner must load")
    parser.add_argument("--timeout", type=float, default=30.0, help="seconds to wait for each thing")
    arguments = parser.parse_args()

    display = session = None
    try:
        display = VirtualDisplay(arguments.timeout)
        os.environ["DISPLAY"] = display.name
        os.environ.pop("XAUTHORITY", None)
        session = Session(arguments.app, arguments.timeout, [os.path.abspath(arguments.recipe)])
        check(session, arguments.chart_module)
        return 0
    except CheckFailed as error:
        print(f"FAIL {error}")
        return 1
    finally:
        if session is not None:
            session.close()
        if display is not None:
            display.close()


if __name__ == "__main__":
    sys.exit(main())
