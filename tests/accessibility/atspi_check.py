#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real application over the accessibility bus, as a screen reader
would, and checks what it hears.

Run it through run-atspi-check, which gives it a private session bus; the
accessibility bus is started on that bus on first demand, and the check starts
its own virtual display. Each check is a function taking a Session; add
new ones to CHECKS.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from xinput import KEY_RETURN, XInput

APP_NAMES = ("Orvanel Tavrin", "orvanel-tavrin")


class CheckFailed(Exception):
    pass


def wait_for(what, probe, timeout):
    """Polls probe() until it gives something other than None."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            found = probe()
            if found is not None:
                return found
        except Exception as error:  # the bus may answer before the app is whole
            last_error = error
        time.sleep(0.2)
    detail = f" (last error: {last_error})" if last_error else ""
    raise CheckFailed(f"timed out after {timeout} s waiting for {what}{detail}")


def walk(node, depth=0, limit=40):
    if node is None or depth > limit:
        return
    yield node
    for index in range(node.childCount):
        yield from walk(node.getChildAtIndex(index), depth + 1, limit)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


class Session:
    """The application under test, found on the accessibility bus."""

    def __init__(self, app_path, timeout, arguments=(), home=None, stderr=None, environment=None):
        """Starts the app with `arguments`, its home, data and settings in
        `home` (a new temporary folder when None, removed on close) and its own
        folder as working folder, so nothing it writes lands outside."""
        self.timeout = timeout
        self.own_home = home is None
        self.home = home or tempfile.mkdtemp(prefix="tavrin-atspi-")
        env = dict(os.environ)
        env.update({
            # The file dialogs open in the home folder.
            "HOME": self.home,
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "QT_QPA_PLATFORM": "xcb",
            "NO_AT_BRIDGE": "0",
        })
        env.update(environment or {})
        self.process = subprocess.Popen([os.path.abspath(app_path), *arguments], env=env, cwd=self.home,
                                         stderr=stderr)
        self.app = wait_for("the application on the accessibility bus", self._find_app, timeout)

    def _find_app(self):
        if self.process.poll() is not None:
            raise CheckFailed(f"the application exited with {self.process.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name in APP_NAMES and app.get_process_id() == self.process.pid:
                return app
        return None

    def alive(self):
        """Raises unless the application is still running."""
        if self.process.poll() is not None:
            raise CheckFailed(f"the application died with exit status {self.process.returncode}")

    def window(self):
        """The main window on the bus."""
        self.app.clearCache()
        for index in range(self.app.childCount):
            child = self.app.getChildAtIndex(index)
            # The title names the screen and the batch before the app.
            if child is not None and child.getRole() == pyatspi.ROLE_FRAME and \
                    any(child.name == name or child.name.endswith(" \u2014 " + name) for name in APP_NAMES):
                return child
        raise CheckFailed("the main window is not on the bus")

    def dialogs(self):
        """The names of the windows showing beside the main one."""
        self.alive()
        self.app.clearCache()
        found = []
        for index in range(self.app.childCount):
            child = self.app.getChildAtIndex(index)
            if child is not None and child.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_FILE_CHOOSER) \
                    and showing(child):
                found.append(child.name)
        return found

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.own_home:
            shutil.rmtree(self.home, ignore_errors=True)

    def find(self, role, name, visible_only=True, within=None):
        """The first object with the role and the name, waiting for it."""

        def probe():
            self.alive()
            self.app.clearCache()
            for node in walk(within or self.app):
                if node.getRole() == role and node.name == name and (not visible_only or showing(node)):
                    return node
            return None

        return wait_for(f"a {role} named {name!r}", probe, self.timeout)

    def act(self, node, action_name):
        action = node.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        if action_name not in names:
            raise CheckFailed(f"{node.name!r} offers no action {action_name!r}, only {names}")
        action.doAction(names.index(action_name))

    @staticmethod
    def text_of(node):
        text = node.queryText()
        return text.getText(0, text.characterCount)


def expect_list_entries(session, expected):
    """Each drop-down list, found by its label, shows the expected entry as its
    text, and its child list holds that entry among the items."""
    for name, entry in expected:
        combo = session.find(pyatspi.ROLE_COMBO_BOX, name)
        heard = wait_for(f"{name!r} to show {entry!r}",
                         lambda: entry if Session.text_of(combo) == entry else None, session.timeout)
        items = [item.name for item in walk(combo.getChildAtIndex(0), limit=2)
                 if item.getRole() in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL)]
        if entry not in items:
            raise CheckFailed(f"{name!r}: {entry!r} is not among its items {items}")
        print(f"ok   {name!r}: {heard!r} (items: {', '.join(items)})")


def check_menu_bar(session):
    """The menu bar is heard with its four menus and their entries; an entry
    says its keys, and the window's title names the screen and the batch."""
    window = session.window()
    expected_title = "Calculator \u2014 New Batch \u2014 Orvanel Tavrin"
    if window.name != expected_title:
        raise CheckFailed(f"the window is called {window.name!r}, not {expected_title!r}")
    bar = wait_for("the menu bar", lambda: next(
        (node for node in walk(session.window()) if node.getRole() == pyatspi.ROLE_MENU_BAR), None),
        session.timeout)
    menus = [bar.getChildAtIndex(index).name for index in range(bar.childCount)]
    if menus != ["File", "Edit", "Go", "Help"]:
        raise CheckFailed(f"the menu bar holds {menus}")
    expected = {"New Batch": "Ctrl+N", "Open\u2026": "Ctrl+O", "Save": "Ctrl+S", "Quit": "Ctrl+Q",
                "Starter Planner": "Ctrl+Shift+L", "Report": "Ctrl+R", "Keyboard Shortcuts": ""}
    heard = {}
    for node in walk(bar):
        if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name in expected:
            action = node.queryAction()
            heard[node.name] = action.getKeyBinding(0) if action.nActions else ""
    for name, keys in expected.items():
        if name not in heard:
            raise CheckFailed(f"no menu entry {name!r} on the bus (heard {sorted(heard)})")
        if keys and keys not in heard[name]:
            raise CheckFailed(f"the menu entry {name!r} says keys {heard[name]!r}, not {keys!r}")
    print(f"ok   menu bar: {menus}, entries with their keys: {heard}")


def check_calculator_lists(session):
    expect_list_entries(session, [
        ("Type of Fermentation:", "Ale"),
        ("1st Step Method of Aeration:", "None C.White"),
        ("2nd Step Method of Aeration:", "None C.White"),
        ("3rd Step Method of Aeration:", "None C.White"),
    ])


def sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def check_viability_toggle(session):
    """Toggling the checkbox through its accessible action, as voice control
    does, switches the date box and the viability input with it, both ways."""
    checkbox = session.find(pyatspi.ROLE_CHECK_BOX, "Calculate Viability from Date")
    date = session.find(pyatspi.ROLE_PUSH_BUTTON, "Production Date:")
    viability = session.find(pyatspi.ROLE_TEXT, "Viability %:")
    for on in (False, True):
        session.act(checkbox, "Toggle")
        wanted = (on, on, not on)

        def probe():
            now = (checkbox.getState().contains(pyatspi.STATE_CHECKED), sensitive(date), sensitive(viability))
            return now if now == wanted else None

        wait_for(f"box ticked, date box sensitive, viability input sensitive to be {wanted}", probe,
                 session.timeout)
        print(f"ok   toggled {'on' if on else 'off'}: box, date box and viability input in step")


def check_total_margin(session):
    """A growth total says in words what its green tint shows."""
    total = session.find(pyatspi.ROLE_TEXT, "1st Step Total cells at Finish [billions]:")
    # The default batch of 20 litres needs 200 billion cells; the first step
    # grows 205.
    expected = "5 billion cells to spare"
    heard = wait_for(f"the first total to say {expected!r}",
                     lambda: total.description if total.description == expected else None, session.timeout)
    print(f"ok   first total: {heard!r}")


def check_preference_lists(session):
    settings = session.find(pyatspi.ROLE_PUSH_BUTTON, "Preferences")
    session.act(settings, "Press")
    expect_list_entries(session, [
        ("Batch Volume Units:", "Liters"),
        ("Starter Volume Units:", "Liters"),
        ("DME Weight Units:", "Grams"),
    ])


def calculator_screen(session):
    """What the calculator shows: each text field's name and text, in order."""
    return [(node.name, Session.text_of(node)) for node in walk(session.window())
            if node.getRole() == pyatspi.ROLE_TEXT and showing(node)]


def expect_back_on_calculator(session, before, what):
    """The app is alive, no dialog is left, and the calculator is as before."""
    wait_for("every dialog to close", lambda: True if not session.dialogs() else None, session.timeout)
    session.find(pyatspi.ROLE_TEXT, "Batch Volume:", within=session.window())
    after = wait_for("the calculator as before",
                     lambda: calculator_screen(session) if calculator_screen(session) == before else None,
                     session.timeout)
    print(f"ok   {what}: the app is alive and the calculator shows its {len(after)} fields as before")


def open_from_side_menu(session, entry):
    session.act(session.find(pyatspi.ROLE_PUSH_BUTTON, "Open navigation menu"), "Press")
    session.act(session.find(pyatspi.ROLE_PUSH_BUTTON, entry), "Press")


def check_report_closed_under_print_dialog(session):
    """The report's Back, pressed through the bus while its print dialog is
    open, closes the report and its dialog; nothing else changes."""
    before = calculator_screen(session)
    open_from_side_menu(session, "Report")
    session.act(session.find(pyatspi.ROLE_PUSH_BUTTON, "Print report"), "Press")
    opened = wait_for("the print dialog", lambda: session.dialogs() or None, session.timeout)
    session.act(session.find(pyatspi.ROLE_PUSH_BUTTON, "Back", within=session.window()), "Press")
    expect_back_on_calculator(session, before, f"Back under {opened}")


def check_recipe_dialog_cancelled_under_its_warning(session):
    """A missing file name makes the open dialog warn "File not found"; its
    Cancel, pressed through the bus while the warning is up, then the
    warning's OK, leave the calculator as it was."""
    before = calculator_screen(session)
    open_from_side_menu(session, "Open Recipe\u2026")
    dialog = session.find(pyatspi.ROLE_DIALOG, "Open Recipe")
    name = session.find(pyatspi.ROLE_TEXT, "File name:", within=dialog)
    session.act(name, "SetFocus")
    name.queryEditableText().setTextContents("missing-recipe.xml")
    keys = XInput()
    try:
        keys.key(KEY_RETURN)
    finally:
        keys.close()
    warning = session.find(pyatspi.ROLE_ALERT, "Open Recipe")
    session.act(session.find(pyatspi.ROLE_PUSH_BUTTON, "Cancel", within=dialog), "Press")
    time.sleep(0.5)  # the event loop under the warning turns meanwhile
    session.alive()
    session.act(session.find(pyatspi.ROLE_PUSH_BUTTON, "OK", within=warning), "Press")
    expect_back_on_calculator(session, before, "Cancel under the file dialog's warning")


def check_date_box_says_its_date(session):
    """The production date box says the date it shows, not a bare button."""
    date = session.find(pyatspi.ROLE_PUSH_BUTTON, "Production Date:")
    heard = Session.text_of(date)
    if len(heard) != 10 or heard[2] != "/" or heard[5] != "/":
        raise CheckFailed(f"the production date box says {heard!r}, not a day/month/year date")
    print(f"ok   production date box: {heard!r}")


def check_planner_reads_well(session):
    """The planner's section titles are headings; its results are read-only
    text, not editable fields; "Use this plan" leaves its message in the
    status line, where it stays after the message itself has gone."""
    open_from_side_menu(session, "Starter Planner")
    session.find(pyatspi.ROLE_PUSH_BUTTON, "Use this plan")
    for title in ("From the Calculator", "Pitch Rate", "Yeast on Hand", "Limits", "Plan", "1st Step",
                  "Methods of Aeration Compared"):
        session.find(pyatspi.ROLE_HEADING, title)
    print("ok   planner: its section titles are headings")
    window = session.window()
    dme = session.find(pyatspi.ROLE_LABEL, "1st Step DME:", within=window)
    said = Session.text_of(dme)
    if not said.endswith(" Grams") or not said[0].isdigit():
        raise CheckFailed(f"the first step's DME reads {said!r}")
    if dme.getState().contains(pyatspi.STATE_EDITABLE) or dme.getState().contains(pyatspi.STATE_FOCUSABLE):
        raise CheckFailed("the first step's DME is announced as a field to edit")
    fields = [node.name for node in walk(window) if node.getRole() == pyatspi.ROLE_TEXT and showing(node)
              and node.name.startswith("1st Step ")]
    if fields:
        raise CheckFailed(f"results still announced as editable fields: {fields}")
    print(f"ok   planner: the first step's DME is read-only text, {said!r}")
    date = Session.text_of(session.find(pyatspi.ROLE_TEXT, "Production date of 1st source", within=window))
    if len(date) != 10 or date[2] != "/" or date[5] != "/":
        raise CheckFailed(f"the first source's production date says {date!r}")
    print(f"ok   planner: the first source's production date says {date!r}")

    session.act(session.find(pyatspi.ROLE_PUSH_BUTTON, "Use this plan"), "Press")
    session.find(pyatspi.ROLE_TEXT, "Batch Volume:", within=session.window())

    def status_line():
        bar = next((node for node in walk(session.window()) if node.getRole() == pyatspi.ROLE_STATUS_BAR), None)
        if bar is None:
            return None
        said = [node.name for node in walk(bar) if node.getRole() == pyatspi.ROLE_LABEL and node.name]
        return said[0] if said and said[0].startswith("Plan used:") else None

    heard = wait_for("the status line to say the plan was used", status_line, session.timeout)
    time.sleep(4.5)  # the message itself is gone by now; the status line keeps it
    if status_line() != heard:
        raise CheckFailed(f"the status line lost {heard!r}")
    print(f"ok   status line: {heard!r}, still there after the message has gone")


CHECKS = [check_menu_bar, check_calculator_lists, check_viability_toggle, check_total_margin, check_date_box_says_its_date,
          check_report_closed_under_print_dialog, check_recipe_dialog_cancelled_under_its_warning,
          check_planner_reads_well, check_preference_lists]


class VirtualDisplay:
    """An Xvfb on a display number it picks itself, so parallel runs never
    race for the same one."""

    def __init__(self, timeout):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
             # Without it the server resets whenever its last client leaves,
             # and a client connecting just then is turned away.
             "-noreset"],
            pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + timeout
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n") and time.monotonic() < deadline:
                chunk = pipe.read(1)
                if not chunk:
                    break
                number += chunk
        if not number.strip().isdigit():
            self.close()
            raise CheckFailed("the virtual display did not start")
        self.name = ":" + number.decode().strip()

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("app", help="path of the application binary")
    parser.add_argument("--timeout", type=float, default=30.0, help="seconds to wait for each thing")
    arguments = parser.parse_args()

    display = None
    session = None
    failures = 0
    try:
        display = VirtualDisplay(arguments.timeout)
        os.environ["DISPLAY"] = display.name
        os.environ.pop("XAUTHORITY", None)
        session = Session(arguments.app, arguments.timeout)
        for check in CHECKS:
            try:
                check(session)
            except CheckFailed as error:
                failures += 1
                print(f"FAIL {check.__name__}: {error}")
                break  # later checks build on the screens the earlier ones left
    except CheckFailed as error:
        failures += 1
        print(f"FAIL {error}")
    finally:
        if session is not None:
            session.close()
        if display is not None:
            display.close()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
