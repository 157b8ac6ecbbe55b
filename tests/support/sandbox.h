// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// Points the user's data and config folders into a temporary folder before
// the application object exists, so no test can touch the real ones, even one
// that never meant to use storage. Including this header is enough.
namespace test_support {

inline QTemporaryDir& sandboxFolder() {
    static QTemporaryDir folder;
    return folder;
}

inline const bool sandboxed = [] {
    qputenv("XDG_DATA_HOME", sandboxFolder().filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", sandboxFolder().filePath(QStringLiteral("config")).toUtf8());
    return true;
}();

} // namespace test_support
