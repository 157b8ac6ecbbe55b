#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Chooses the calculator's pack from the yeast catalogue by keyboard alone, in the starter
planner whose first source it is and on the calculator itself,
as a screen-reader user would: types part of a product's number into the
product field, hears the matching products as a list, walks it with the arrow
keys, takes one with Enter, and hears the field name the product and the
pack's count become the maker's. Then empties the field again: "Custom".
On the calculator, a number two products share (a vial and a pouch) is heard
with each one's form, and Tab leads from the field to the brewer's own
products, where one is added by keyboard; started again, the app offers it
in the calculator's field and counts the pack with it.

Run it through run-atspi-check, which gives it a private session bus:
  run-atspi-check yeast_chooser_check.py APP
"""

import argparse
import os
import shutil
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_check import CheckFailed, Session, VirtualDisplay, showing, wait_for, walk  # noqa: E402
from xinput import (KEY_ALT, KEY_BACKSPACE, KEY_DOWN, KEY_END, KEY_HOME, KEY_LEFT, KEY_RETURN, KEY_SHIFT,  # noqa: E402
                    KEY_SPACE, KEY_TAB, XInput)

PRODUCT = "Wyeast 2124 Bohemian Lager"
POUCH = "White Labs WLP830 German Lager (Pouch)"
VIAL = "White Labs WLP830 German Lager (Vial)"
# Typed through the keyboard as it comes, in lower case.
OWN = "escarpment labs esc-99 microscope ale"


def listed(session):
    """The product names the open list under the field offers, on the bus."""
    session.app.clearCache()
    products = next((node for node in walk(session.window())
                     if node.getRole() == pyatspi.ROLE_LIST and node.name == "Yeast products" and showing(node)), None)
    if products is None:
        return None
    names = [node.name for node in walk(products, limit=2)
             if node.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL) and node.name]
    return names or None


def check(session, keys):
    # The planner's first source is the calculator's pack.
    session.act(session.find(pyatspi.ROLE_PUSH_BUTTON, "Open navigation menu"), "Press")
    session.act(session.find(pyatspi.ROLE_PUSH_BUTTON, "Starter Planner"), "Press")
    field = session.find(pyatspi.ROLE_TEXT, "Product of 1st source")
    count = session.find(pyatspi.ROLE_TEXT, "Cells per pack (billions) of 1st source")
    # As a pointer user would reach it first; the rest is keys alone.
    box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    keys.click(box.x + box.width // 2, box.y + box.height // 2)
    wait_for("the product field to take the focus",
             lambda: True if field.getState().contains(pyatspi.STATE_FOCUSED) else None, session.timeout)
    keys.type_text("2124")
    offered = wait_for("the products matching 2124",
                       lambda: (lambda n: n if n and PRODUCT in n else None)(listed(session)), session.timeout)
    if offered[0] != "Custom" or any("2124" not in name for name in offered[1:]):
        raise CheckFailed(f"typing 2124 offers {offered}")
    print(f"ok   typing 2124 offers {offered}")
    # Down walks into the list at its first product, the one below "Custom".
    keys.key(KEY_DOWN)
    products = session.find(pyatspi.ROLE_LIST, "Yeast products")
    wait_for("the list to take the focus",
             lambda: True if products.getState().contains(pyatspi.STATE_FOCUSED) else None, session.timeout)
    keys.key(KEY_RETURN)
    wait_for(f"the field to say {PRODUCT!r}", lambda: True if Session.text_of(field) == PRODUCT else None,
             session.timeout)
    wait_for("the pack's count to be the maker's 100 billion",
             lambda: True if Session.text_of(count) == "100.0" else None, session.timeout)
    print(f"ok   Enter took {PRODUCT!r}; the pack counts {Session.text_of(count)} billion")

    # Emptied, the field is "Custom" again and the typed count stays.
    keys.key(KEY_END)
    keys.key(KEY_HOME, (KEY_SHIFT,))
    keys.key(KEY_BACKSPACE)
    keys.key(KEY_RETURN)
    wait_for("the field to be empty", lambda: True if Session.text_of(field) == "" else None, session.timeout)
    if Session.text_of(count) != "100.0":
        raise CheckFailed(f"Custom changed the count to {Session.text_of(count)!r}")
    print("ok   an emptied field is Custom and keeps the count as it was")
    check_calculator(session, keys)
    check_own_yeasts(session, keys)


def check_calculator(session, keys):
    # Back to the calculator, whose pack has a product field of its own.
    keys.key(KEY_LEFT, (KEY_ALT,))
    field = session.find(pyatspi.ROLE_TEXT, "Yeast Product")
    count = session.find(pyatspi.ROLE_TEXT, "Initial Cell Count [billions]:")
    # Below the fold in a window this small: a screen reader moves the
    # focus to it, and the page scrolls it into view.
    field.queryComponent().grabFocus()
    wait_for("the calculator's product field to take the focus",
             lambda: True if field.getState().contains(pyatspi.STATE_FOCUSED) else None, session.timeout)
    keys.type_text("WLP830")
    offered = wait_for("the products matching WLP830",
                       lambda: (lambda n: n if n and POUCH in n else None)(listed(session)), session.timeout)
    if offered != ["Custom", POUCH, VIAL]:
        raise CheckFailed(f"typing WLP830 on the calculator offers {offered}")
    print(f"ok   typing WLP830 on the calculator offers {offered}")
    keys.key(KEY_DOWN)
    products = session.find(pyatspi.ROLE_LIST, "Yeast products")
    wait_for("the list to take the focus",
             lambda: True if products.getState().contains(pyatspi.STATE_FOCUSED) else None, session.timeout)
    keys.key(KEY_RETURN)
    wait_for(f"the field to say {POUCH!r}", lambda: True if Session.text_of(field) == POUCH else None,
             session.timeout)
    # White Labs' PurePitch pouch: the maker's 86 billion, not a vial's 100.
    wait_for("the pack's count to be the pouch's 86 billion",
             lambda: True if Session.text_of(count) == "86.0" else None, session.timeout)
    print(f"ok   Enter took {POUCH!r}; the pack counts {Session.text_of(count)} billion")

    # The brewer's own products are a Tab and a Space away.
    keys.key(KEY_TAB)
    own = session.find(pyatspi.ROLE_PUSH_BUTTON, "Own Yeasts\u2026")
    wait_for("Tab to reach the own yeasts button",
             lambda: True if own.getState().contains(pyatspi.STATE_FOCUSED) else None, session.timeout)
    keys.key(KEY_SPACE)
    session.find(pyatspi.ROLE_PUSH_BUTTON, "Add Product")
    print("ok   Tab and Space lead from the product field to the own yeasts")


def focused(session, node, what):
    wait_for(what, lambda: True if node.getState().contains(pyatspi.STATE_FOCUSED) else None, session.timeout)


def check_own_yeasts(session, keys):
    add = session.find(pyatspi.ROLE_PUSH_BUTTON, "Add Product")
    add.queryComponent().grabFocus()
    focused(session, add, "Add Product to take the focus")
    keys.key(KEY_SPACE)
    maker = session.find(pyatspi.ROLE_TEXT, "Maker:")
    focused(session, maker, "the new product's maker to take the focus")
    # Maker, number and name; the form and the type stay as they are; a
    # field reached by Tab has its text selected, so the count replaces it.
    for text in ("escarpment labs", "esc-99", "microscope ale"):
        keys.type_text(text)
        keys.key(KEY_TAB)
    keys.key(KEY_TAB)
    keys.key(KEY_TAB)
    count = session.find(pyatspi.ROLE_TEXT, "Cells per Pack [billions]:")
    focused(session, count, "the count to take the focus")
    keys.type_text("180")
    keys.key(KEY_TAB)
    keys.type_text("my own count")
    keys.key(KEY_TAB)
    # The maker's attenuation and temperatures, each end a field of its own,
    # then where they were read.
    lowest = session.find(pyatspi.ROLE_TEXT, "Lowest Attenuation [%]:")
    focused(session, lowest, "the lowest attenuation to take the focus")
    for text in ("76", "80", "18", "22", "their data sheet"):
        keys.type_text(text)
        keys.key(KEY_TAB)
    save = session.find(pyatspi.ROLE_PUSH_BUTTON, "Save Product")
    focused(session, save, "Save Product to take the focus")
    keys.key(KEY_SPACE)

    def listed_own():
        session.app.clearCache()
        own = next((node for node in walk(session.window())
                    if node.getRole() == pyatspi.ROLE_LIST and node.name == "Own yeast products" and showing(node)),
                   None)
        names = [node.name for node in walk(own, limit=2)] if own else []
        return True if OWN in names else None

    wait_for(f"the own yeasts to list {OWN!r}", listed_own, session.timeout)
    print(f"ok   {OWN!r} added by keyboard alone")


def check_after_restart(session, keys):
    field = session.find(pyatspi.ROLE_TEXT, "Yeast Product")
    count = session.find(pyatspi.ROLE_TEXT, "Initial Cell Count [billions]:")
    # A window just opened takes the keys once a field in view is clicked.
    volume = session.find(pyatspi.ROLE_TEXT, "Batch Volume:")
    box = volume.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    keys.click(box.x + box.width // 2, box.y + box.height // 2)
    focused(session, volume, "the batch volume to take the focus")
    field.queryComponent().grabFocus()
    focused(session, field, "the calculator's product field to take the focus")
    keys.type_text("microscope")
    offered = wait_for("the brewer's own product after a restart",
                       lambda: (lambda n: n if n and OWN in n else None)(listed(session)), session.timeout)
    if offered != ["Custom", OWN]:
        raise CheckFailed(f"typing microscope after a restart offers {offered}")
    keys.key(KEY_DOWN)
    keys.key(KEY_RETURN)
    wait_for(f"the field to say {OWN!r}", lambda: True if Session.text_of(field) == OWN else None, session.timeout)
    wait_for("the pack's count to be the brewer's 180 billion",
             lambda: True if Session.text_of(count) == "180.0" else None, session.timeout)
    described = "attenuation 76 to 80 %, ferments at 18 to 22 \u00b0C"
    wait_for("the field to describe the maker's ranges typed",
             lambda: True if described in (field.description or "") else None, session.timeout)
    print(f"ok   started again, the calculator offers {OWN!r}, counts its 180 billion and names its ranges")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("app", help="path of the application binary")
    parser.add_argument("--timeout", type=float, default=30.0, help="seconds to wait for each thing")
    arguments = parser.parse_args()
    display = session = keys = None
    home = tempfile.mkdtemp(prefix="tavrin-atspi-")
    try:
        display = VirtualDisplay(arguments.timeout)
        os.environ["DISPLAY"] = display.name
        os.environ.pop("XAUTHORITY", None)
        session = Session(arguments.app, arguments.timeout, home=home)
        keys = XInput()
        check(session, keys)
        # The same home again: what the brewer added is in their data folder.
        session.close()
        session = Session(arguments.app, arguments.timeout, home=home)
        check_after_restart(session, keys)
    except CheckFailed as error:
        print(f"FAIL {error}")
        return 1
    finally:
        if keys is not None:
            keys.close()
        if session is not None:
            session.close()
        if display is not None:
            display.close()
        shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
