# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys and mouse on the X display through the XTest extension, by ctypes, so
nothing beyond libX11 and libXtst (both pulled in by at-spi2-core) is needed.

The accessibility bus's own generateKeyboardEvent does not reach a bare Xvfb,
so keys and clicks come from here."""

import ctypes

KEY_RETURN = 0xFF0D
KEY_ESCAPE = 0xFF1B
KEY_TAB = 0xFF09
KEY_SPACE = 0x20
KEY_BACKSPACE = 0xFF08
KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT = 0xFF52, 0xFF54, 0xFF51, 0xFF53
KEY_PAGE_UP, KEY_PAGE_DOWN, KEY_HOME, KEY_END = 0xFF55, 0xFF56, 0xFF50, 0xFF57
KEY_SHIFT, KEY_CONTROL, KEY_ALT = 0xFFE1, 0xFFE3, 0xFFE9


class XInput:
    def __init__(self):
        self._x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        self._xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self._x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self._x11.XFlush.argtypes = [ctypes.c_void_p]
        self._x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self._x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self._xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self._xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self._xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_ulong]
        self._display = self._x11.XOpenDisplay(None)
        if not self._display:
            raise RuntimeError("cannot open the X display")

    def close(self):
        if self._display:
            self._x11.XCloseDisplay(self._display)
            self._display = None

    def _flush(self):
        self._x11.XSync(self._display, 0)

    def key(self, keysym, modifiers=()):
        """Presses and releases one key, with the modifier keys held."""
        held = [self._x11.XKeysymToKeycode(self._display, m) for m in modifiers]
        code = self._x11.XKeysymToKeycode(self._display, keysym)
        if not code:
            return
        for m in held:
            self._xtst.XTestFakeKeyEvent(self._display, m, 1, 0)
        self._xtst.XTestFakeKeyEvent(self._display, code, 1, 0)
        self._xtst.XTestFakeKeyEvent(self._display, code, 0, 0)
        for m in reversed(held):
            self._xtst.XTestFakeKeyEvent(self._display, m, 0, 0)
        self._flush()

    def type_text(self, text):
        for character in text:
            self.key(ord(character))

    def move(self, x, y):
        self._xtst.XTestFakeMotionEvent(self._display, -1, int(x), int(y), 0)
        self._flush()

    def click(self, x, y, button=1):
        self.move(x, y)
        self._xtst.XTestFakeButtonEvent(self._display, button, 1, 0)
        self._xtst.XTestFakeButtonEvent(self._display, button, 0, 0)
        self._flush()
