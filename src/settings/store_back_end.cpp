// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store_back_end.h"

#include "settings/folder_locator.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool registered = false;

const QString kNoFolder =
    QStringLiteral("the folder locator is not registered, so the preferences file cannot be found");

QString notRegular(const QString& path) {
    return QStringLiteral("%1 is not a regular file and is left as it is").arg(path);
}

QString tooLarge(const QString& path) {
    return QStringLiteral("%1 is larger than %2 bytes and is left as it is").arg(path).arg(StoreBackEnd::kMaxFileSize);
}

// Reads at most kMaxFileSize + 1 bytes of `path`, which must be a regular
// file. The open never blocks, so a FIFO swapped in after the type check
// cannot hang the caller either.
std::optional<QByteArray> readBounded(const QString& path, QString* error) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        *error = notRegular(path);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.read(StoreBackEnd::kMaxFileSize + 1);
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    if (bytes.size() > StoreBackEnd::kMaxFileSize) {
        *error = tooLarge(path);
        return std::nullopt;
    }
    return bytes;
}

} // namespace

void StoreBackEnd::registerPlugin() { registered = true; }
bool StoreBackEnd::isRegistered() { return registered; }
void StoreBackEnd::unregisterForTesting() { registered = false; }

std::optional<QString> StoreBackEnd::dataFilePath() {
    const auto folder = FolderLocator::applicationDataFolder();
    if (!folder)
        return std::nullopt;
    return QDir(*folder).filePath(QString::fromLatin1(kFileName));
}

std::optional<QJsonObject> StoreBackEnd::parse(const QByteArray& bytes, QString* error) {
    if (bytes.trimmed().isEmpty())
        return QJsonObject{};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString());
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("it does not hold a JSON object");
        return std::nullopt;
    }
    return document.object();
}

std::optional<QJsonObject> StoreBackEnd::read(QString* error) {
    const auto path = dataFilePath();
    if (!path) {
        *error = kNoFolder;
        return std::nullopt;
    }
    // QFileInfo follows symlinks: a link to nowhere does not exist, a link to
    // a device or a FIFO is no file.
    const QFileInfo info(*path);
    if (!info.exists())
        return QJsonObject{};
    if (!info.isFile()) {
        *error = notRegular(*path);
        return std::nullopt;
    }
    if (info.size() > kMaxFileSize) {
        *error = tooLarge(*path);
        return std::nullopt;
    }
    const auto bytes = readBounded(*path, error);
    if (!bytes)
        return std::nullopt;
    QString parseError;
    auto contents = parse(*bytes, &parseError);
    if (!contents)
        *error = QStringLiteral("cannot parse %1: %2").arg(*path, parseError);
    return contents;
}

QByteArray StoreBackEnd::encode(const QJsonObject& contents) {
    return QJsonDocument(contents).toJson(QJsonDocument::Indented);
}

bool StoreBackEnd::fits(const QByteArray& bytes, QString* error) {
    if (bytes.size() <= kMaxFileSize)
        return true;
    *error = QStringLiteral("the preferences file would grow to %1 bytes, past its limit of %2 bytes, so it "
                            "keeps what it holds")
                 .arg(bytes.size())
                 .arg(kMaxFileSize);
    return false;
}

bool StoreBackEnd::write(const QJsonObject& contents, QString* error) { return writeBytes(encode(contents), error); }

bool StoreBackEnd::writeBytes(const QByteArray& bytes, QString* error) {
    // A file that the next start would refuse loses everything in it, so it
    // is never written.
    if (!fits(bytes, error))
        return false;
    const auto path = dataFilePath();
    if (!path) {
        *error = kNoFolder;
        return false;
    }
    return writeFileAtomically(*path, bytes, error);
}

bool StoreBackEnd::writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error) {
    // Whatever else sits in the file's place (a folder, a FIFO, a device)
    // is someone else's and stays; a symlink to nowhere is followed and its
    // target created.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = notRegular(path);
        return false;
    }
    if (!QDir().mkpath(info.absolutePath())) {
        *error = QStringLiteral("cannot create the folder of %1").arg(path);
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    // QSaveFile::commit() would rename a file whose buffered tail failed to
    // reach the disk, so every write and the flush are checked first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

int StoreBackEnd::removeStaleTemporaries() {
    const auto path = dataFilePath();
    if (!path)
        return 0;
    const QFileInfo data(*path);
    // QSaveFile names its temporary after the file it replaces, with six
    // random letters behind a dot. The folder is this app's own, so a name
    // of that shape is taken to be ours.
    const QRegularExpression ours(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(data.fileName()) + QStringLiteral("\\.[A-Za-z]{6}")));
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kStaleAfterSeconds);
    int removed = 0;
    const QDir folder = data.absoluteDir();
    for (const QFileInfo& entry : folder.entryInfoList({data.fileName() + QStringLiteral(".*")},
                                                       QDir::Files | QDir::Hidden | QDir::System)) {
        // A symlink is never ours, whatever it points at.
        if (entry.isSymLink() || !entry.isFile() || !ours.match(entry.fileName()).hasMatch())
            continue;
        if (entry.lastModified().toUTC() >= staleBefore)
            continue;
        if (::unlink(QFile::encodeName(entry.filePath()).constData()) == 0)
            ++removed;
    }
    return removed;
}
