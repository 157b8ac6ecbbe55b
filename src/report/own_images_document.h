// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextDocument>

// A text document that shows only its own images: those added to it as
// resources and those written into its markup as data URLs. It never reads
// a file or fetches anything a name in the markup points at, so markup shown
// in the app or printed cannot reach outside it.
class OwnImagesDocument : public QTextDocument {
    Q_OBJECT
public:
    explicit OwnImagesDocument(QObject* parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
