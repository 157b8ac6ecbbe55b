#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""An accessibility monkey: drives the real application for a given time with
random keys, mouse clicks and accessibility-bus actions (buttons pressed and
texts set behind open dialogs too, as a screen reader or a switch device can)
and fails on any sanitizer report or on the application's death or silence.
A clean exit (status 0) is the app's own Quit, which a monkey reaches too: the
application is started again and the run goes on.

Run it through run-monkey, which gives it a private session bus; it starts its
own virtual display. The application runs with its home, data, settings and
working folder in a temporary folder, printing is kept off real printers, and
file dialogs are kept inside that folder: a dialog found outside it is
cancelled at once, and the ways out (parent folder, the places list, typed
paths) are never chosen.

Each run prints its seed; --seed repeats the same choices (the timing of the
application may still differ). On a failure the last actions are printed.
"""

import argparse
import collections
import os
import random
import re
import shutil
import sys
import tempfile
import time

import pyatspi

from atspi_check import APP_NAMES, CheckFailed, Session, VirtualDisplay, showing, walk
import xinput
from xinput import XInput

SANITIZER_REPORT = re.compile(
    r"ERROR: AddressSanitizer|AddressSanitizer:DEADLYSIGNAL|runtime error:|ERROR: LeakSanitizer"
    r"|ERROR: UndefinedBehaviorSanitizer")

DIALOG_ROLES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT, pyatspi.ROLE_FILE_CHOOSER)

# Typed into text fields: numbers a brewer might mean, extremes, words and
# markup; never a path.
TEXTS = ["", "0", "1", "20", "1.050", "1.2", "-3", "0.004", "1e308", "-1e308", "nan", "inf", "99999999999",
         "12,5", "abc", "<b>bold", "&amp;", "\u00d6l\u00e9 \u00fc", "9" * 300, "x" * 2000,
         "monkey", "recipe.xml", "missing.xml", "report.pdf"]
TYPED = "abcdefghijklmnopqrstuvwxyz0123456789 -"

PLAIN_KEYS = [xinput.KEY_TAB, xinput.KEY_RETURN, xinput.KEY_ESCAPE, xinput.KEY_SPACE, xinput.KEY_UP,
              xinput.KEY_DOWN, xinput.KEY_LEFT, xinput.KEY_RIGHT, xinput.KEY_PAGE_UP, xinput.KEY_PAGE_DOWN,
              xinput.KEY_HOME, xinput.KEY_END, xinput.KEY_BACKSPACE]
CHORDS = [(ord("o"), (xinput.KEY_CONTROL,)), (ord("p"), (xinput.KEY_CONTROL,)), (ord("c"), (xinput.KEY_CONTROL,)),
          (ord("a"), (xinput.KEY_CONTROL,)), (ord("v"), (xinput.KEY_CONTROL,)), (ord("z"), (xinput.KEY_CONTROL,)),
          (ord("e"), (xinput.KEY_CONTROL, xinput.KEY_SHIFT)), (xinput.KEY_LEFT, (xinput.KEY_ALT,)),
          (xinput.KEY_TAB, (xinput.KEY_SHIFT,))]
# Keys that take a file dialog to another folder.
# Pasting may bring a path.
LEAVING_KEYS = {xinput.KEY_BACKSPACE, (xinput.KEY_LEFT, (xinput.KEY_ALT,)), (ord("v"), (xinput.KEY_CONTROL,))}

# Inside a file dialog only these are pressed: the rest (parent folder, back,
# the places list, the folder list above) lead out of the home folder.
FILE_DIALOG_ALLOWED = {"Cancel", "Open", "Save", "Choose", "List View", "Detail View", "Create New Folder",
                       "File name:", "Files of type:"}


# The actions that end the application, so that it may exit cleanly after one.
QUIT_NAMES = {"Quit", "Close Window"}

ROLE_WEIGHTS = {pyatspi.ROLE_PUSH_BUTTON: 8, pyatspi.ROLE_CHECK_BOX: 3, pyatspi.ROLE_COMBO_BOX: 3,
                pyatspi.ROLE_TOGGLE_BUTTON: 3}


class Failure(Exception):
    pass


class Monkey:
    def __init__(self, session, rng, keys, stderr_path, home, restart):
        self.session = session
        # Starts the application again after it was asked to quit and did.
        self.restart = restart
        self.quit_asked = False
        self.rng = rng
        self.keys = keys
        self.stderr_path = stderr_path
        self.stderr_offset = 0
        self.home = os.path.realpath(home)
        self.counts = collections.Counter()
        self.history = collections.deque(maxlen=40)
        self.dialog_paths = set()
        self.dialogs_opened = 0
        self.dialog_names = collections.Counter()
        self.candidates = []
        self.windows_key = None
        self.last_answer = time.monotonic()
        self.refresh_seconds = 0.0
        self.file_dialogs = {}  # window path: whether it is a file dialog
        self.folders_left = set()

    # What is on the bus.

    def windows(self):
        """(window, is_file_dialog) for each window of the app showing now."""
        app = self.session.app
        app.clearCache()
        found = []
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is None or not showing(window):
                continue
            if window.path not in self.file_dialogs:
                self.file_dialogs[window.path] = self.is_file_dialog(window)
            found.append((window, self.file_dialogs[window.path]))
        return found

    @staticmethod
    def is_file_dialog(window):
        if window.getRole() not in DIALOG_ROLES:
            return False
        for node in walk(window, limit=6):
            if node.getRole() == pyatspi.ROLE_TEXT and node.name == "File name:":
                return True
        return False

    def note_dialogs(self, windows):
        for window, _ in windows:
            if window.getRole() in DIALOG_ROLES and window.path not in self.dialog_paths:
                self.dialog_paths.add(window.path)
                self.dialogs_opened += 1
                self.dialog_names[window.name or "(unnamed)"] += 1

    def refresh(self, windows):
        """Every actionable object and editable text, behind dialogs too, and
        hidden ones a client can still reach (the side menu's entries)."""
        self.candidates = []
        for window, file_dialog in windows:
            for node in walk(window, limit=30):
                if len(self.candidates) > 1500:
                    break
                try:
                    role = node.getRole()
                    if file_dialog and not self.allowed_in_file_dialog(node, role):
                        continue
                    if role == pyatspi.ROLE_TEXT and node.getState().contains(pyatspi.STATE_EDITABLE):
                        self.candidates.append(("text", node, window, file_dialog, role))
                    names = []
                    try:
                        action = node.queryAction()
                        names = [action.getName(i) for i in range(action.nActions)]
                    except NotImplementedError:
                        pass
                    for name in names:
                        self.candidates.append(("action:" + name, node, window, file_dialog, role))
                except Exception:  # gone meanwhile
                    continue

    @staticmethod
    def allowed_in_file_dialog(node, role):
        if node.name in FILE_DIALOG_ALLOWED:
            return True
        # The files listed in the folder shown: selecting one stays inside.
        if role in (pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TABLE_CELL):
            parent = node.parent
            return parent is not None and parent.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE,
                                                               pyatspi.ROLE_TREE_TABLE) \
                and parent.name not in ("Sidebar",) and not node.name.startswith("/") \
                and node.name not in ("Computer",) and parent.childCount < 400 and not Monkey.in_combo(node)
        return False

    @staticmethod
    def in_combo(node):
        parent = node.parent
        for _ in range(3):
            if parent is None:
                return False
            if parent.getRole() == pyatspi.ROLE_COMBO_BOX:
                return True
            parent = parent.parent
        return False

    def keep_file_dialogs_home(self, windows):
        """A file dialog showing a folder outside the home folder is cancelled."""
        for window, file_dialog in windows:
            if not file_dialog:
                continue
            folder = None
            for node in walk(window, limit=6):
                if node.getRole() == pyatspi.ROLE_COMBO_BOX:
                    try:
                        text = node.queryText()
                        folder = text.getText(0, text.characterCount)
                    except NotImplementedError:
                        folder = node.name
                    break
            if folder and folder.startswith("/") and not os.path.realpath(folder).startswith(self.home):
                for node in walk(window, limit=8):
                    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == "Cancel":
                        node.queryAction().doAction(0)
                        self.counts["file dialogs cancelled outside home"] += 1
                        self.folders_left.add(folder)
                        self.record(f"cancelled a file dialog in {folder}")
                        break

    # Checks.

    def check_alive(self):
        report = self.sanitizer_report()
        if report:
            raise Failure("sanitizer report:\n" + report)
        if self.session.process.poll() is not None:
            time.sleep(0.5)
            report = self.sanitizer_report()
            if self.session.process.returncode == 0 and not report:
                # A clean end: Quit was chosen (on the bus, or by keys and
                # clicks that reached the File menu) and its question, if any,
                # answered. The run goes on with the application started anew.
                how = "as asked on the bus" if self.quit_asked else "from the keyboard or the mouse"
                self.record(f"the application quit {how}; started again")
                self.counts["quits"] += 1
                self.quit_asked = False
                self.session = self.restart()
                self.windows_key = None
                self.last_answer = time.monotonic()
                return
            raise Failure(f"the application died with exit status {self.session.process.returncode}"
                          + ("\n" + report if report else ""))

    def sanitizer_report(self):
        with open(self.stderr_path, "rb") as stream:
            stream.seek(self.stderr_offset)
            new = stream.read().decode("utf-8", "replace")
        match = SANITIZER_REPORT.search(new)
        if match:
            return new[max(0, match.start() - 200):][:12000]
        # Keep a tail, so a report cut across two reads is still found.
        self.stderr_offset += max(0, len(new.encode("utf-8", "replace")) - 200)
        return None

    def record(self, what):
        self.history.append(f"{time.strftime('%H:%M:%S')} {what}")

    # Actions.

    def step(self, windows):
        file_dialog_open = any(file_dialog for _, file_dialog in windows)
        kind = self.rng.choices(["bus", "text", "key", "type", "mouse"], weights=[45, 12, 20, 8, 15])[0]
        if kind in ("bus", "text"):
            pool = [c for c in self.candidates if (c[0] == "text") == (kind == "text")]
            if not pool:
                return
            # Buttons open screens and dialogs; lists and their items are many
            # and mostly alike.
            weights = [ROLE_WEIGHTS.get(c[4], 1) for c in pool]
            what, node, window, in_file_dialog, _ = self.rng.choices(pool, weights=weights)[0]
            label = f"{node.getRoleName()} {node.name!r} in {window.name!r}"
            if kind == "text":
                value = self.rng.choice(TEXTS)
                if in_file_dialog:
                    value = self.rng.choice(["", "missing.xml", "recipe", "monkey.pdf", "sub"])
                self.record(f"set text {value[:40]!r} ({len(value)} chars) in {label}")
                node.queryEditableText().setTextContents(value)
                self.counts["texts set"] += 1
            else:
                name = what.split(":", 1)[1]
                action = node.queryAction()
                names = [action.getName(i) for i in range(action.nActions)]
                if name not in names:
                    return
                self.record(f"{name} on {label}")
                if node.name in QUIT_NAMES:
                    self.quit_asked = True
                action.doAction(names.index(name))
                self.counts["bus actions"] += 1
        elif kind == "key":
            if self.rng.random() < 0.7:
                key, modifiers = self.rng.choice(PLAIN_KEYS), ()
            else:
                key, modifiers = self.rng.choice(CHORDS)
            if file_dialog_open and (key in LEAVING_KEYS or (key, modifiers) in LEAVING_KEYS):
                return
            self.record(f"key {key:#x} with {modifiers}")
            self.keys.key(key, modifiers)
            self.counts["keys"] += 1
        elif kind == "type":
            text = "".join(self.rng.choice(TYPED) for _ in range(self.rng.randint(1, 8)))
            self.record(f"typed {text!r}")
            self.keys.type_text(text)
            self.counts["keys"] += len(text)
        else:
            # Clicks go to any window but a file dialog, whose places and
            # folder buttons lead out of the home folder.
            targets = [window for window, file_dialog in windows if not file_dialog]
            if not targets:
                return
            window = self.rng.choice(targets)
            x, y, width, height = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            if width <= 0 or height <= 0:
                return
            px, py = x + self.rng.randrange(width), y + self.rng.randrange(height)
            button = self.rng.choices([1, 3, 4, 5], weights=[75, 7, 9, 9])[0]
            clicks = 2 if button == 1 and self.rng.random() < 0.15 else 1
            self.record(f"mouse button {button} x{clicks} at {px},{py} in {window.name!r}")
            for _ in range(clicks):
                self.keys.click(px, py, button)
            self.counts["mouse"] += 1

    def run(self, seconds):
        deadline = time.monotonic() + seconds
        steps = 0
        while time.monotonic() < deadline:
            self.check_alive()
            try:
                windows = self.windows()
                self.note_dialogs(windows)
                key = tuple(sorted(w.path for w, _ in windows))
                # Before anything is done in a folder a file dialog has reached.
                self.keep_file_dialogs_home(windows)
                if key != self.windows_key or steps % 25 == 0:
                    began = time.monotonic()
                    self.refresh(windows)
                    self.refresh_seconds += time.monotonic() - began
                    self.windows_key = key
                self.step(windows)
                self.last_answer = time.monotonic()
            except Failure:
                raise
            except Exception as error:  # an object gone meanwhile, a slow answer
                self.counts["actions on vanished objects"] += 1
                self.record(f"  ({type(error).__name__}: {str(error)[:120]})")
                self.check_alive()
                if time.monotonic() - self.last_answer > 60:
                    raise Failure("the application has not answered on the accessibility bus for 60 s")
            steps += 1
            time.sleep(self.rng.choice([0.0, 0.02, 0.05, 0.1, 0.3]))
        self.check_alive()
        return steps


def seed_home(home, fixtures):
    """Recipe files to open, beside the folders the app writes to."""
    for name in ("data", "config", "cache", "Documents"):
        os.makedirs(os.path.join(home, name), exist_ok=True)
    if fixtures and os.path.isdir(fixtures):
        for name in sorted(os.listdir(fixtures))[:12]:
            if name.endswith((".xml", ".json")):
                shutil.copy(os.path.join(fixtures, name), home)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("app", help="path of the application binary (the sanitizer build)")
    parser.add_argument("seconds", type=float, help="how long to drive it")
    parser.add_argument("--seed", type=int, help="the random seed (default: a new one, printed)")
    parser.add_argument("--timeout", type=float, default=60.0, help="seconds to wait for the app to start")
    parser.add_argument("--fixtures", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                           "recipe", "fixtures"),
                        help="a folder of recipe files to put in the home folder")
    arguments = parser.parse_args()
    seed = arguments.seed if arguments.seed is not None else random.SystemRandom().randrange(2 ** 32)
    print(f"monkey: seed {seed}, {arguments.seconds:g} s", flush=True)
    rng = random.Random(seed)
    pyatspi.setTimeout(15000, 30000)

    home = tempfile.mkdtemp(prefix="tavrin-monkey-")
    seed_home(home, arguments.fixtures)
    stderr_path = os.path.join(tempfile.gettempdir(), f"tavrin-monkey-{os.getpid()}.stderr")
    environment = {
        "ASAN_OPTIONS": "detect_leaks=0:abort_on_error=0",
        "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
        # No real printer: the print dialog offers printing to a file only.
        "CUPS_SERVER": os.path.join(home, "no-print-server"),
        "PRINTER": "",
        "LPDEST": "",
    }
    display = session = keys = monkey = None
    failed = None
    started = time.monotonic()
    steps = 0
    try:
        display = VirtualDisplay(arguments.timeout)
        os.environ["DISPLAY"] = display.name
        os.environ.pop("XAUTHORITY", None)
        def start():
            with open(stderr_path, "ab") as stderr:
                return Session(arguments.app, arguments.timeout, home=home, stderr=stderr, environment=environment)

        def restart():
            nonlocal session
            session.close()
            session = start()
            return session

        open(stderr_path, "wb").close()
        session = start()
        keys = XInput()
        monkey = Monkey(session, rng, keys, stderr_path, home, restart)
        steps = monkey.run(arguments.seconds)
    except (Failure, CheckFailed) as error:
        failed = str(error)
    finally:
        if monkey is not None:
            try:
                report = monkey.sanitizer_report()
                if report and not failed:
                    failed = "sanitizer report:\n" + report
            except OSError:
                pass
        if keys is not None:
            keys.close()
        if session is not None:
            session.close()
        if display is not None:
            display.close()
    elapsed = time.monotonic() - started
    if monkey is not None:
        counts = ", ".join(f"{name} {count}" for name, count in sorted(monkey.counts.items()))
        dialogs = ", ".join(f"{name} {count}" for name, count in monkey.dialog_names.most_common())
        print(f"monkey: seed {seed}, {elapsed:.0f} s, {steps} steps: {counts}")
        print(f"monkey: {monkey.refresh_seconds:.0f} s spent reading the accessibility tree")
        if monkey.folders_left:
            print(f"monkey: file dialogs found and cancelled in {', '.join(sorted(monkey.folders_left))}")
        print(f"monkey: {monkey.dialogs_opened} dialogs opened ({dialogs or 'none'})")
    if failed:
        print(f"FAIL (seed {seed}): {failed}")
        if monkey is not None:
            print("last actions:")
            for line in monkey.history:
                print("  " + line)
        print(f"the application's output: {stderr_path}")
        shutil.rmtree(home, ignore_errors=True)
        return 1
    shutil.rmtree(home, ignore_errors=True)
    os.unlink(stderr_path)
    print("ok   no sanitizer report, no death")
    return 0


if __name__ == "__main__":
    sys.exit(main())
