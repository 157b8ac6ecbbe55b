// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/own_images_document.h"

#include <QUrl>

OwnImagesDocument::OwnImagesDocument(QObject* parent)
    : QTextDocument(parent) {}

QVariant OwnImagesDocument::loadResource(int type, const QUrl& name) {
    // Added resources are found before this is asked. The base class decodes
    // a data URL itself; for any other name it would try the file system.
    if (name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
        return QTextDocument::loadResource(type, name);
    return {};
}
