// The preference file's parser with any bytes: it gives an object or an
// error message, never anything else, and an object it gives survives being
// written back and read again unchanged (so a rewrite of the file keeps
// whatever else it held).

#include "platform/store_back_end.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray contents(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    QString error;
    const std::optional<QJsonObject> object = StoreBackEnd::parse(contents, &error);
    if (!object) {
        if (error.isEmpty()) {
            std::fputs("property broken: a refused file without a message\n", stderr);
            std::abort();
        }
        return 0;
    }
    QString againError;
    const auto again = StoreBackEnd::parse(QJsonDocument(*object).toJson(QJsonDocument::Indented), &againError);
    if (!again || *again != *object) {
        std::fprintf(stderr, "property broken: the object does not survive a rewrite (%s)\n", qPrintable(againError));
        std::abort();
    }
    return 0;
}
