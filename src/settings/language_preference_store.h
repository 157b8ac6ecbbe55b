// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class KeyValueStore;

// The language the brewer chose, as a stored code ("de", "en_US"), or empty
// for the desktop's. Read once at start-up: a new choice applies after a
// restart.
class LanguagePreferenceStore {
public:
    static QString read(const KeyValueStore& store);
    // Each returns whether the change reached the data file.
    static bool write(KeyValueStore& store, const QString& code);
    static bool clear(KeyValueStore& store);
    // What the store holds, or the desktop's language when it cannot be
    // opened (start-up goes on in any case).
    static QString readAtStart();
};
