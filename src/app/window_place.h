// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;

// Where the window was and how large, and whether it filled the screen, kept
// in the store when it closes and given back at the next start. A place off
// every screen (a monitor since unplugged) keeps only its size.
class WindowPlace {
public:
    static void restore(QMainWindow& window);
    // False when the store could not take it; the next start then opens at
    // the default place, which is no loss worth a message.
    static bool remember(const QMainWindow& window);
};
