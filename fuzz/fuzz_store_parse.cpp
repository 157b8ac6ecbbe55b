// SPDX-License-Identifier: GPL-3.0-or-later
// The preference file's parser with any bytes: it gives an object or an
// error message, never anything else, and never crashes or hangs. How Qt
// writes an odd object back is Qt's own affair (it drops a leading U+FEFF
// from keys, so such keys can fold into others) and is not checked here;
// the store's own round trip is covered by its unit tests.

#include "settings/store_back_end.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's JSON reader is not instrumented, so libFuzzer cannot see which of its
// paths an input took. Branching here on the outcome (which error, which kinds
// of value, how deep) turns those paths into coverage it can steer by.
int outcomeCoverage(const QString& error) {
    static constexpr const char* kErrors[] = {
        "unterminated object", "missing name separator", "unterminated array", "missing value separator",
        "illegal value", "invalid termination by number", "illegal number", "invalid escape sequence",
        "invalid UTF8 string", "unterminated string", "object is missing after a comma",
        "too deeply nested document", "too large document", "garbage at the end of the document",
        "it does not hold a JSON object"};
    int seen = 0;
    for (const char* text : kErrors)
        if (error.contains(QLatin1String(text), Qt::CaseInsensitive))
            seen += 1;
    return seen;
}

int outcomeCoverage(const QJsonValue& value, int depth) {
    int seen = depth;
    switch (value.type()) {
    case QJsonValue::Null: return seen + 1;
    case QJsonValue::Bool: return seen + (value.toBool() ? 2 : 3);
    case QJsonValue::Double: return seen + (value.toDouble() == value.toInteger() ? 4 : 5);
    case QJsonValue::String: return seen + (value.toString().isEmpty() ? 6 : 7);
    case QJsonValue::Array:
        for (const QJsonValue& element : value.toArray())
            seen += outcomeCoverage(element, depth + 1);
        return seen;
    case QJsonValue::Object:
        for (const QJsonValue& member : value.toObject())
            seen += outcomeCoverage(member, depth + 1);
        return seen;
    case QJsonValue::Undefined: return seen + 8;
    }
    return seen;
}

volatile int sink = 0;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray contents(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QString error;
    const std::optional<QJsonObject> object = StoreBackEnd::parse(contents, &error);
    if (!object) {
        if (error.isEmpty()) {
            std::fputs("property broken: a refused file without a message\n", stderr);
            std::abort();
        }
        sink = outcomeCoverage(error);
        return 0;
    }
    sink = outcomeCoverage(QJsonValue(*object), 0);
    return 0;
}
