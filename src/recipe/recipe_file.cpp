// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe/recipe_file.h"

#include "recipe/beer_json_reader.h"
#include "recipe/beer_xml_reader.h"
#include "recipe/recipe_encoding.h"
#include "recipe/recipe_text.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kMaxFileName = 80;

// The file's name is cut shorter than the message, so what is wrong stays.
RecipeReadResult named(const RecipeReadResult& result, const QString& fileName) {
    if (result.ok())
        return result;
    return RecipeReadResult::failure(QCoreApplication::translate("RecipeFile", "Could not open \"%1\": %2")
                                         .arg(RecipeText::oneLine(fileName, kMaxFileName), result.error));
}

RecipeReadResult notARecipe(bool empty) {
    return RecipeReadResult::failure(
        empty ? QCoreApplication::translate("RecipeFile", "the file is empty")
              : QCoreApplication::translate("RecipeFile", "not a BeerXML or BeerJSON recipe file"));
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// Opens without following the caller into a wait: O_NONBLOCK keeps a pipe
// or device from blocking the open, and the type is checked on the opened
// descriptor, so the file cannot be swapped between check and read.
std::optional<QByteArray> RecipeFile::readRegularFile(const QString& path, qint64 maxBytes, const QString& tooLarge,
                                                      QString* problem) {
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        *problem = systemError(errno);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        *problem = file.errorString();
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        *problem = systemError(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        *problem = S_ISDIR(status.st_mode) ? QCoreApplication::translate("RecipeFile", "it is a folder")
                                           : QCoreApplication::translate("RecipeFile", "it is not a file");
        return std::nullopt;
    }
    if (status.st_size > maxBytes) {
        *problem = tooLarge;
        return std::nullopt;
    }
    // The size may grow after the check; never read past the bound.
    const QByteArray contents = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *problem = file.errorString();
        return std::nullopt;
    }
    if (contents.size() > maxBytes) {
        *problem = tooLarge;
        return std::nullopt;
    }
    return contents;
}

RecipeReadResult RecipeFile::read(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    QString problem;
    const auto contents = readRegularFile(
        path, kMaxBytes,
        QCoreApplication::translate("RecipeFile", "the file is larger than %1 MiB, too large for a recipe")
            .arg(kMaxBytes / (1024 * 1024)),
        &problem);
    if (!contents)
        return named(RecipeReadResult::failure(problem), fileName);
    return parse(*contents, fileName);
}

RecipeReadResult RecipeFile::parse(const QByteArray& contents, const QString& fileName) {
    const RecipeEncoding encoding = RecipeEncoding::of(contents);
    if (encoding.wide()) {
        const auto text = encoding.decode(contents);
        if (!text)
            return named(RecipeReadResult::failure(
                             QCoreApplication::translate("RecipeFile", "the file is not valid %1 text")
                                 .arg(encoding.name())),
                         fileName);
        // The readers take their formats' own encoding: JSON as UTF-8, XML
        // decoded already, its declaration's encoding then moot.
        const QStringView start = QStringView(*text).trimmed();
        if (start.startsWith(QLatin1Char('{')))
            return named(BeerJsonReader::read(text->toUtf8()), fileName);
        if (start.startsWith(QLatin1Char('<')))
            return named(BeerXmlReader::read(*text), fileName);
        return named(notARecipe(start.isEmpty()), fileName);
    }
    // The first character tells the formats apart; blanks may come before it.
    const QByteArrayView text = QByteArrayView(contents).sliced(encoding.markLength());
    const QByteArrayView start = text.trimmed();
    if (start.startsWith('{'))
        return named(BeerJsonReader::read(text.toByteArray()), fileName);
    // Qt's XML reader reads the mark and the declaration itself, so a file
    // in ISO-8859-1 reads as its declaration says.
    if (start.startsWith('<'))
        return named(BeerXmlReader::read(contents), fileName);
    return named(notARecipe(start.isEmpty()), fileName);
}
