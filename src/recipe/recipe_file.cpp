// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe/recipe_file.h"

#include "recipe/beer_json_reader.h"
#include "recipe/beer_xml_reader.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

RecipeReadResult named(RecipeReadResult result, const QString& fileName) {
    if (!result.ok())
        result.error = QStringLiteral("Could not open \"%1\": %2").arg(fileName, result.error);
    return result;
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens without following the caller into a wait: O_NONBLOCK keeps a pipe
// or device from blocking the open, and the type is checked on the opened
// descriptor, so the file cannot be swapped between check and read.
std::optional<QByteArray> readRegularFile(const QString& path, QString* problem) {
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
        *problem =
            S_ISDIR(status.st_mode) ? QStringLiteral("it is a folder") : QStringLiteral("it is not a file");
        return std::nullopt;
    }
    if (status.st_size > RecipeFile::kMaxBytes) {
        *problem = QStringLiteral("the file is larger than %1 MiB, too large for a recipe")
                       .arg(RecipeFile::kMaxBytes / (1024 * 1024));
        return std::nullopt;
    }
    // The size may grow after the check; never read past the bound.
    const QByteArray contents = file.read(RecipeFile::kMaxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        *problem = file.errorString();
        return std::nullopt;
    }
    if (contents.size() > RecipeFile::kMaxBytes) {
        *problem = QStringLiteral("the file is larger than %1 MiB, too large for a recipe")
                       .arg(RecipeFile::kMaxBytes / (1024 * 1024));
        return std::nullopt;
    }
    return contents;
}

} // namespace

RecipeReadResult RecipeFile::read(const QString& path) {
    const QString fileName = QFileInfo(path).fileName();
    QString problem;
    const auto contents = readRegularFile(path, &problem);
    if (!contents)
        return named(RecipeReadResult::failure(problem), fileName);
    return parse(*contents, fileName);
}

RecipeReadResult RecipeFile::parse(const QByteArray& contents, const QString& fileName) {
    // The first character tells the formats apart; a byte order mark and
    // blanks may come before it.
    QByteArrayView view(contents);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    view = view.trimmed();
    if (view.startsWith('{'))
        return named(BeerJsonReader::read(contents), fileName);
    if (view.startsWith('<'))
        return named(BeerXmlReader::read(contents), fileName);
    return named(RecipeReadResult::failure(view.isEmpty()
                                               ? QStringLiteral("the file is empty")
                                               : QStringLiteral("not a BeerXML or BeerJSON recipe file")),
                 fileName);
}
