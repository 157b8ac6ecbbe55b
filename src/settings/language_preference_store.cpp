// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/language_preference_store.h"

#include "settings/key_value_store.h"
#include "settings/setting.h"

namespace {

// Only codes made of letters and "_" are ours; anything else reads as the
// desktop's language.
bool isLanguageCode(const std::string& code) {
    if (code.size() > 16)
        return false;
    for (const char c : code)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'))
            return false;
    return true;
}

const Setting<std::string> kLanguage{"language", std::string(), &isLanguageCode};

} // namespace

QString LanguagePreferenceStore::read(const KeyValueStore& store) {
    return QString::fromStdString(kLanguage.read(store));
}

bool LanguagePreferenceStore::write(KeyValueStore& store, const QString& code) {
    if (code.isEmpty())
        return clear(store);
    return store.update({kLanguage.write(code.toStdString())});
}

bool LanguagePreferenceStore::clear(KeyValueStore& store) {
    return store.update({kLanguage.removal()});
}

QString LanguagePreferenceStore::readAtStart() {
    QString error;
    const KeyValueStore* store = KeyValueStore::openNow(&error);
    return store ? read(*store) : QString();
}
