// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

// Deletes objects only from the main event loop. A nested event loop (a
// dialog's exec() or a menu's inside Qt, a drag) runs below frames that still
// use the widgets around it; an object that such a loop deleted would be used
// after it returns. So an object given here while a nested loop runs stays
// until every nested loop has returned, then goes with deleteLater().
class SafeDeletion {
public:
    static void later(QObject* object);
    // True while no event loop runs inside the main one.
    static bool inMainLoop();
};
