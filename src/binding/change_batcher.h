// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// Turns every change made during one event-loop turn into a single signal
// after that turn, so a keystroke that sets off a chain of updates is drawn
// once, from the state as it stands at the end. Owned by the state it
// speaks for: if that goes first, nothing fires.
class ChangeBatcher : public QObject {
    Q_OBJECT
public:
    explicit ChangeBatcher(QObject* owner);

    // Asks for one `changed()` after the current turn; more asks before it
    // fires add nothing.
    void markChanged();
    bool pending() const { return pending_; }
    // The asked-for `changed()` now rather than after the turn, for a
    // window about to paint its first frame; nothing when none is asked.
    void flush();

Q_SIGNALS:
    void changed();

private:
    bool pending_ = false;
};
