#include "platform/store_back_end.h"

#include "platform/folder_locator.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>

namespace {
bool registered = false;
}

void StoreBackEnd::registerPlugin() { registered = true; }
bool StoreBackEnd::isRegistered() { return registered; }
void StoreBackEnd::unregisterForTesting() { registered = false; }

std::optional<QString> StoreBackEnd::dataFilePath() {
    const auto folder = FolderLocator::applicationDataFolder();
    if (!folder)
        return std::nullopt;
    return QDir(*folder).filePath(QString::fromLatin1(kFileName));
}

std::optional<QJsonObject> StoreBackEnd::read(QString* error) {
    const auto path = dataFilePath();
    if (!path) {
        *error = QStringLiteral("the folder locator is not registered, so the preferences file cannot be found");
        return std::nullopt;
    }
    QFile file(*path);
    if (!file.exists())
        return QJsonObject{};
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(*path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return QJsonObject{};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("cannot parse %1 at offset %2: %3")
                     .arg(*path)
                     .arg(parseError.offset)
                     .arg(parseError.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("%1 does not hold a JSON object").arg(*path);
        return std::nullopt;
    }
    return document.object();
}

bool StoreBackEnd::write(const QJsonObject& contents, QString* error) {
    const auto path = dataFilePath();
    if (!path) {
        *error = QStringLiteral("the folder locator is not registered, so the preferences file cannot be found");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(*path).absolutePath())) {
        *error = QStringLiteral("cannot create the folder of %1").arg(*path);
        return false;
    }
    QSaveFile file(*path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(*path, file.errorString());
        return false;
    }
    file.write(QJsonDocument(contents).toJson(QJsonDocument::Indented));
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(*path, file.errorString());
        return false;
    }
    return true;
}
