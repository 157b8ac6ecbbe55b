// SPDX-License-Identifier: GPL-3.0-or-later
#include "binding/change_batcher.h"

#include <QTimer>

ChangeBatcher::ChangeBatcher(QObject* owner)
    : QObject(owner) {}

void ChangeBatcher::markChanged() {
    if (pending_)
        return;
    pending_ = true;
    // Already told by a flush: nothing is left for this turn.
    QTimer::singleShot(0, this, [this] { flush(); });
}

void ChangeBatcher::flush() {
    if (!pending_)
        return;
    // Cleared first: a drawer that changes the state again asks for the
    // next turn rather than being swallowed by this one.
    pending_ = false;
    Q_EMIT changed();
}
