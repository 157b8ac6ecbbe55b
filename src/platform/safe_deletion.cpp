// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safe_deletion.h"

#include <QObject>
#include <QThread>
#include <QTimer>

namespace {
// Often enough that nothing lingers a visible moment, rare enough to cost
// nothing while a nested dialog is waiting for the user.
constexpr int kRetryMs = 50;
} // namespace

bool SafeDeletion::inMainLoop() { return QThread::currentThread()->loopLevel() <= 1; }

void SafeDeletion::later(QObject* object) {
    if (!object)
        return;
    // deleteLater() from inside a nested loop is carried out by that loop, on
    // its next turn; from the main loop, only once control is back there.
    if (inMainLoop()) {
        object->deleteLater();
        return;
    }
    QTimer::singleShot(kRetryMs, object, [object] { later(object); });
}
